// A new user of the real workbench program, with a keyboard, a pointer and a home folder.
//
// Each step returns when the program has dealt with it. A step that goes wrong fails the test and leaves a screenshot
// in the working folder; the steps after it do nothing, so a journey needs no checks between them.
#pragma once

#include "e2e/desktop.h"

#include <QTemporaryDir>

inline const QString kEditorTitle = QStringLiteral("ZID JavaScript Editor");
inline const QString kHostTitle = QStringLiteral("Workbench");
inline const QString kHostQuestionTitle = QStringLiteral("Workbench");
inline const QString kAlertTitle = QStringLiteral("Macro");

class User
{
public:
    explicit User(Desktop& desktop);
    ~User();

    QString path(const QString& name) const { return m_home.filePath(name); }
    QString settingsPath() const { return path("data/zid/qavel/qavel.cfg"); }
    /// Writes a document with a code module for each text, named Module1, Module2 and so on, and answers its path.
    QString writeDocument(const QString& name, const QStringList& codes) const;

    ChildProcess& workbench() { return m_workbench; }
    xcb_window_t editor() const { return m_editor; }
    void setVariable(const QString& name, const QString& value) { m_environment.insert(name, value); }

    /// Starts the workbench and waits for the editor.
    void start(const QStringList& arguments = {});
    /// Closes the editor and then the workbench's own window, which may ask about unsaved documents.
    void closeWindows();
    /// The workbench must end with success, and must have printed nothing.
    void awaitCleanExit();
    void quit();

    /// Presses one key after the other, named as for xdotool: "ctrl+s F5".
    void press(const QString& keys);
    void type(const QString& text);
    /// Points are relative to the window that was last waited for.
    void click(QPoint point);
    void doubleClick(QPoint point);
    void drag(QPoint from, QPoint to);
    /// The parts of a drag.
    void grab(QPoint point);
    void moveTo(QPoint point);
    void drop();
    void xdotool(const QStringList& arguments);

    void await(const QString& what, const std::function<bool()>& condition);
    /// Waits until a window with that title, other than the editor's main window, has the focus.
    xcb_window_t awaitWindow(const QString& title);
    /// Waits until a box with that title has the focus; a main window of the same title does not count.
    xcb_window_t awaitBox(const QString& title);
    void awaitEditor();
    QString clipboard() const;

private:
    xcb_window_t awaitFocus(const QString& what, const std::function<bool(xcb_window_t)>& isWanted);
    void settle();
    void fail(const QString& message);
    QString endOfWorkbench() const;

    Desktop& m_desktop;
    const QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    ChildProcess m_workbench;
    xcb_window_t m_editor = XCB_NONE;
    QPoint m_origin;
};

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
/// The texts of a saved document's modules.
QStringList savedModules(const QString& path);
