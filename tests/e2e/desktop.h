// An X server of the test's own with a window manager, and what any X client can learn about the windows on it.
#pragma once

#include "e2e/child_process.h"

#include <QImage>

#include <xcb/xcb.h>

class Desktop
{
public:
    Desktop();
    ~Desktop();

    bool isReady() const { return m_connection; }
    /// For programs that are to run on this desktop, and know nothing of the real user's.
    QProcessEnvironment environment() const;
    /// Runs a tool to its end and answers what it printed, or nothing if it failed.
    std::optional<QString> run(const QString& program, const QStringList& arguments) const;

    /// The shown windows that the window manager knows of, from the back to the front.
    QVector<xcb_window_t> windows() const;
    xcb_window_t focusWindow() const;
    QString title(xcb_window_t window) const;
    /// Whether the window is a dialog or a box, as its program tells the window manager.
    bool isDialog(xcb_window_t window) const;
    /// On the screen, without the frame.
    QRect geometry(xcb_window_t window) const;
    QImage screenshot() const;

    /// Asks the window's program to answer once it has read all the events that were sent to it earlier.
    void ping(xcb_window_t window);
    bool isPingAnswered();

private:
    xcb_atom_t atom(const QByteArray& name) const;
    QByteArray property(xcb_window_t window, const QByteArray& name) const;

    ChildProcess m_server;
    ChildProcess m_windowManager;
    QString m_display;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    quint32 m_lastPing = 0;
};
