// A user's pointer and keyboard. Input enters where the window system's does, so that Qt's own rules for modal
// windows, popups, grabs, shortcuts and context menus apply to it.
//
// Gestures are queued as single moves, each for a turn of its own of whichever event loop runs by then: when a press
// opens a menu or a dialog, the release arrives inside it.
#pragma once

#include <QKeySequence>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>

/// A point of the screen, and the top-level window that is meant there.
struct Spot
{
    static Spot in(QWidget* widget, QPoint point) { return {widget->window(), widget->mapToGlobal(point)}; }

    QPointer<QWidget> window;
    QPoint global;
};

class Hands
{
public:
    bool isIdle() const { return m_moves.empty(); }
    /// Returns only when the event loops that the move has started have ended.
    void makeNextMove();
    /// Queues any other deed behind the input.
    void then(std::function<void()> move) { m_moves.push_back(std::move(move)); }

    Spot pointer() const { return m_pointer; }
    void hover(const Spot& spot);
    void askForToolTip(const Spot& spot);
    void click(const Spot& spot, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {},
               int count = 1);
    /// `meanwhile` may queue moves to be made with the button held.
    void drag(const Spot& from, const Spot& to, Qt::KeyboardModifiers modifiers = {},
              const std::function<void()>& meanwhile = {});
    void turnWheel(const Spot& spot, int notches, Qt::KeyboardModifiers modifiers);

    /// One key with its modifiers, such as "Ctrl+Home".
    void press(const char* chord);
    void type(const QString& text);
    /// Text from an input method; either part may be empty.
    void compose(const QString& committed, const QString& preedit);

    /// Does a window manager's part, which the offscreen platform leaves undone: the focus belongs to the modal
    /// window, or else stays with the last window that had it, and never goes to a popup.
    void settleFocus(QWidget* fallback);

private:
    void sendMouse(QEvent::Type type, const Spot& spot, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void finishDrag(const Spot& from, const Spot& to, Qt::KeyboardModifiers modifiers);

    std::deque<std::function<void()>> m_moves;
    Spot m_pointer;
    Qt::MouseButtons m_buttons;
    QPointer<QWidget> m_front;
    int m_timestamp = 0;
};
