#include "shell/frame_move_reporter.h"

#include "shell/x11.h"

#include <QWidget>

#include <xcb/xcb.h>

namespace lumshell {

bool FrameMoveReporter::nativeEventFilter(const QByteArray&, void* message, long*)
{
    constexpr int sentByClientBit = 0x80;
    switch (static_cast<xcb_generic_event_t*>(message)->response_type & ~sentByClientBit) {
    case XCB_REPARENT_NOTIFY:
        followFrameOf(static_cast<xcb_reparent_notify_event_t*>(message)->window);
        break;
    case XCB_DESTROY_NOTIFY:
        m_windowByFrame.remove(static_cast<xcb_destroy_notify_event_t*>(message)->window);
        break;
    case XCB_CONFIGURE_NOTIFY: {
        const XWindow window = m_windowByFrame.value(static_cast<xcb_configure_notify_event_t*>(message)->window);
        if (window != XCB_NONE && x11::isLeftButtonDown())
            x11::reportGeometry(window);
        break;
    }
    default:
        break;
    }
    return false;
}

void FrameMoveReporter::followFrameOf(XWindow window)
{
    const QWidget* widget = QWidget::find(window);
    if (!widget || !widget->isWindow())
        return;
    const WId frame = x11::outermostWindow(window);
    if (frame != window) {
        x11::listenToGeometry(frame);
        m_windowByFrame.insert(XWindow(frame), window);
    }
}

} // namespace lumshell
