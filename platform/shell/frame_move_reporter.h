// Tells our windows where they are while the user drags them.
//
// Some X11 window managers report a move only once the button is up. Their frames do move all the while, so this
// listens to the frame of each window and sends the window the report that the manager holds back.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QObject>

namespace lumshell {

// To be installed as a native event filter of the application, under X11 only.
class FrameMoveReporter : public QObject, public QAbstractNativeEventFilter
{
public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

private:
    using XWindow = quint32;

    void followFrameOf(XWindow window);

    QHash<XWindow, XWindow> m_windowByFrame;
};

} // namespace lumshell
