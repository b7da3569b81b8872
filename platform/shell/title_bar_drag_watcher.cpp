/*
 * Recognises a drag by the window frame from the move and resize events it causes, and polls the
 * button to find its end. eventFilter() starts a drag, and the running timer marks it as in
 * progress until endDragIfReleased() stops it. Only one window is followed at a time.
 */
#include "shell/title_bar_drag_watcher.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>

#include <chrono>
#include <utility>

namespace lumshell {
namespace {

constexpr std::chrono::milliseconds releasePollInterval(20);

void sendFrameEvent(QWidget* window, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held)
{
    // The window may have been destroyed during the drag, which clears its QPointer.
    if (!window)
        return;
    const QPoint pointer = QCursor::pos();
    QMouseEvent event(type, window->mapFromGlobal(pointer), pointer, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace

TitleBarDragWatcher::TitleBarDragWatcher(std::function<bool()> isLeftButtonDown, QObject* parent)
    : QObject(parent)
    , m_isLeftButtonDown(std::move(isLeftButtonDown))
{
    m_releasePoll.setInterval(releasePollInterval);
    connect(&m_releasePoll, &QTimer::timeout, this, &TitleBarDragWatcher::endDragIfReleased);
}

bool TitleBarDragWatcher::eventFilter(QObject* watched, QEvent* event)
{
    const bool geometryChange = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    // Spontaneous events come from the window system, which leaves out the program's own calls to
    // move() and resize(). An application's filter sees objects of every kind, so the type check
    // has to precede the cast.
    if (geometryChange && event->spontaneous() && !m_releasePoll.isActive() && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (isHeldByFrame(widget))
            beginDrag(widget);
    }
    return false;
}

bool TitleBarDragWatcher::isHeldByFrame(const QWidget* widget) const
{
    // Floating docks are frameless here and drag themselves; a non-client press would start a second drag.
    const bool framed = widget->isWindow() && !widget->windowFlags().testFlag(Qt::FramelessWindowHint);
    // If Qt knows of a pressed button, the press was in the window's contents and not on its
    // frame.
    return framed && widget->isVisible() && QGuiApplication::mouseButtons() == Qt::NoButton && m_isLeftButtonDown();
}

void TitleBarDragWatcher::beginDrag(QWidget* window)
{
    m_dragged = window;
    // The timer starts before the press is sent, so that window moves caused by its handler do not
    // begin another drag.
    m_releasePoll.start();
    sendFrameEvent(window, QEvent::NonClientAreaMouseButtonPress, Qt::LeftButton, Qt::LeftButton);
}

void TitleBarDragWatcher::endDragIfReleased()
{
    if (m_isLeftButtonDown())
        return;
    m_releasePoll.stop();
    // The member is cleared before any handler runs. The local QPointer becomes null if the
    // release handler deletes the window, and the move is then skipped.
    const QPointer<QWidget> window = std::exchange(m_dragged, nullptr);
    sendFrameEvent(window, QEvent::NonClientAreaMouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    sendFrameEvent(window, QEvent::NonClientAreaMouseMove, Qt::NoButton, Qt::NoButton);
}

} // namespace lumshell
