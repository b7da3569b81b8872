/*
 * Turns gestures into a queue of small moves and hands Qt the matching events, one move for each
 * call of makeNextMove(). The gesture methods only queue; whether a window is still there, shown
 * or blocked is tested when a move runs. Mouse buttons, pointer movement and keys enter through
 * QTest's low-level handlers, while wheel, tool tip, drop and input method events are sent
 * straight to their receiver. The moves share the held buttons, a clock that only goes forward and
 * the front window. Keys go to that window, so settleFocus() has to run before them and again
 * after windows open or close.
 */
#include "workbench/drive/hands.h"

#include <QApplication>
#include <QDrag>
#include <QFileDialog>
#include <QTest>
#include <QWindow>

namespace {

/// Longer than any double click.
constexpr int kPauseMs = 1000;
// Qt measures wheel turns in eighths of a degree, and a common mouse reports 120 for one notch.
// Ten notches down are thus sent as -1200.
constexpr int kWheelNotch = 120;

/// Stray input to a file dialog could reach any file of the machine.
bool isFileDialogInFront()
{
    return qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
}

// Null for a widget that is missing, destroyed or hidden, so callers need just this one test.
QWindow* shownWindow(const QWidget* widget)
{
    return widget && widget->isVisible() ? widget->windowHandle() : nullptr;
}

/// Null also when a modal window keeps input from it.
QWindow* reachableWindow(const Spot& spot)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != spot.window ? nullptr : shownWindow(spot.window);
}

bool takesFocus(const QWidget* window)
{
    return shownWindow(window) && window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip;
}

// Qt's codes for printable ASCII keys equal the characters, with letters in upper case: Key_A is
// 0x41 and gives "a". Keys such as Home, and all chords with Ctrl, carry no text.
QString textOfKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ControlModifier)
        return {};
    if (key <= Qt::Key_AsciiTilde)
        return QChar(key).toLower();
    const char ascii = key == Qt::Key_Return ? '\r' : key == Qt::Key_Tab ? '\t' : key == Qt::Key_Backspace ? '\b' : 0;
    return ascii ? QString(QLatin1Char(ascii)) : QString();
}

} // namespace

// The move is taken out of the queue before it runs. It may start an event loop from which this
// method is called again, and a move still at the front would then run twice. The queue must not
// be empty.
void Hands::makeNextMove()
{
    const std::function<void()> move = std::move(m_moves.front());
    m_moves.pop_front();
    move();
}

void Hands::hover(const Spot& spot)
{
    // Set while queuing, so pointer() tells where the queued gestures will end, not where the
    // cursor is now.
    m_pointer = spot;
    then([spot] {
        QCursor::setPos(spot.global);
        // The offscreen platform queues a move for this, and delivers its queue whenever a window is created. Better
        // now than in the middle of opening a sub-menu, which Qt does not survive.
        QWindow().create();
    });
    // The jump in time keeps a press from forming a double click with the previous gesture. From
    // 10, the clock goes to 1010, the movement gets 1011, and a double click presses at 1012 and
    // 1014, close enough together to count as one.
    then([=] {
        m_timestamp += kPauseMs;
        sendMouse(QEvent::MouseMove, spot, Qt::NoButton, {});
    });
}

void Hands::askForToolTip(const Spot& spot)
{
    hover(spot);
    then([spot] {
        if (!reachableWindow(spot))
            return;
        if (QWidget* widget = spot.window->childAt(spot.window->mapFromGlobal(spot.global))) {
            QHelpEvent event(QEvent::ToolTip, widget->mapFromGlobal(spot.global), spot.global);
            QApplication::sendEvent(widget, &event);
        }
    });
}

void Hands::click(const Spot& spot, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int count)
{
    hover(spot);
    while (count-- > 0) {
        then([=] { sendMouse(QEvent::MouseButtonPress, spot, button, modifiers); });
        then([=] { sendMouse(QEvent::MouseButtonRelease, spot, button, modifiers); });
    }
}

// `meanwhile` is called at once, between queuing the halfway point and the end, so its moves run
// with the button held. From (100,100) to (300,200), the pointer passes (200,150). Events keep
// going to the window of the press, as with a grabbed mouse, and finishDrag() follows both
// movements because either may start a QDrag.
void Hands::drag(const Spot& from, const Spot& to, Qt::KeyboardModifiers modifiers,
                 const std::function<void()>& meanwhile)
{
    const auto moveTo = [=](QPoint global) {
        then([=] {
            sendMouse(QEvent::MouseMove, {from.window, global}, Qt::NoButton, modifiers);
            finishDrag(from, to, modifiers);
        });
    };
    hover(from);
    then([=] { sendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton, modifiers); });
    moveTo((from.global + to.global) / 2);
    if (meanwhile)
        meanwhile();
    moveTo(to.global);
    then([=] { sendMouse(QEvent::MouseButtonRelease, {from.window, to.global}, Qt::LeftButton, modifiers); });
    m_pointer = to;
}

/// The offscreen platform gives up every QDrag at once, so its data is carried to the target afterwards.
void Hands::finishDrag(const Spot& from, const Spot& to, Qt::KeyboardModifiers modifiers)
{
    QDrag* drag = from.window ? from.window->findChild<QDrag*>() : nullptr;
    if (!drag || !reachableWindow(to))
        return;
    // Without a parent, the drag is not found and delivered again after the next movement, and it
    // does not die with the source window if the drop destroys that.
    drag->setParent(nullptr);

    const QPointer<QWindow> window = to.window->windowHandle();
    const QPoint point = window->mapFromGlobal(to.global);
    QDragEnterEvent enter(point, drag->supportedActions(), drag->mimeData(), Qt::LeftButton, modifiers);
    QDragMoveEvent move(point, drag->supportedActions(), drag->mimeData(), Qt::LeftButton, modifiers);
    QDropEvent drop(point, drag->supportedActions(), drag->mimeData(), Qt::LeftButton, modifiers);
    QDragLeaveEvent leave;
    QApplication::sendEvent(window, &enter);
    QApplication::sendEvent(window, &move);
    // As in a real drag, only a target that accepted the last movement gets the drop; others are
    // told that the drag has left.
    QApplication::sendEvent(window, move.isAccepted() ? static_cast<QEvent*>(&drop) : &leave);
}

void Hands::turnWheel(const Spot& spot, int notches, Qt::KeyboardModifiers modifiers)
{
    hover(spot);
    then([=] {
        if (QWindow* window = reachableWindow(spot)) {
            QWheelEvent event(window->mapFromGlobal(spot.global), spot.global, {}, {0, notches * kWheelNotch},
                              Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(window, &event);
        }
    });
}

// The window need not be reachable: a press behind a modal dialog is passed on too, and Qt decides
// what becomes of it. m_buttons is updated before the event is sent, since Qt expects the state
// after the change.
void Hands::sendMouse(QEvent::Type type, const Spot& spot, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QWindow* window = shownWindow(spot.window);
    // A release whose press was never sent, for instance because a file dialog was in front, is
    // dropped. A held button is released even in front of a file dialog, or else it would stay
    // down for all later gestures.
    if (type == QEvent::MouseButtonRelease) {
        if (!m_buttons.testFlag(button))
            return;
        // Qt must hear of it, also when the window of the press has gone.
        window = window ? window : shownWindow(m_front);
        m_buttons.setFlag(button, false);
    }
    if (!window || (type != QEvent::MouseButtonRelease && isFileDialogInFront()))
        return;
    if (type == QEvent::MouseButtonPress) {
        m_buttons |= button;
        if (takesFocus(spot.window) && reachableWindow(spot) && !QApplication::activePopupWidget()) {
            spot.window->activateWindow();
            QApplication::setActiveWindow(spot.window);
        }
    }
    qt_handleMouseEvent(window, window->mapFromGlobal(spot.global), spot.global, m_buttons, button, type, modifiers,
                        ++m_timestamp);
}

void Hands::press(const char* chord)
{
    // Takes only the first chord of the sequence, as one number with the modifiers in its high
    // bits. "Ctrl+A" is split into Key_A and ControlModifier.
    const int combination = QKeySequence(QLatin1String(chord))[0];
    const int key = combination & ~Qt::KeyboardModifierMask;
    const Qt::KeyboardModifiers modifiers(combination & Qt::KeyboardModifierMask);
    sendKey(key, modifiers, textOfKey(key, modifiers));
}

void Hands::type(const QString& text)
{
    for (const QChar character : text) {
        if (character == u'\n')
            press("Return");
        else
            sendKey(character.toUpper().unicode(), {}, character);
    }
}

// Press and release are separate moves that each look up the front window, so when a press opens a
// dialog, the release can go to that dialog.
void Hands::sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        then([=] {
            if (QWindow* window = shownWindow(m_front); window && !isFileDialogInFront())
                qt_handleKeyEvent(window, type, key, modifiers, text);
        });
    }
}

void Hands::compose(const QString& committed, const QString& preedit)
{
    then([=] {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !focus->testAttribute(Qt::WA_InputMethodEnabled) || isFileDialogInFront())
            return;
        // The cursor attribute puts a visible caret behind the preedit text, at position 2 for
        // "zh".
        QInputMethodEvent event(preedit, {{QInputMethodEvent::Cursor, preedit.size(), 1}});
        event.setCommitString(committed);
        QApplication::sendEvent(focus, &event);
    });
}

// The candidates stand in order of precedence, and takesFocus() passes over null, hidden windows,
// popups and tool tips. When a popup is active, the last front window therefore keeps the
// keyboard. If nothing qualifies, m_front is null and keys are dropped.
void Hands::settleFocus(QWidget* fallback)
{
    const std::initializer_list<QWidget*> candidates{QApplication::activeModalWidget(), QApplication::activeWindow(),
                                                     m_front, fallback};
    const auto found = std::find_if(candidates.begin(), candidates.end(), takesFocus);
    m_front = found != candidates.end() ? *found : nullptr;
    if (m_front && QGuiApplication::focusWindow() != m_front->windowHandle())
        m_front->activateWindow();
}
