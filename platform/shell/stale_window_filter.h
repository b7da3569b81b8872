// Keeps a harmless X11 error out of the log.
//
// Qt asks the server where a window is whenever the window manager has moved it. A dialog that closes is moved out of
// its frame, and is often destroyed before the question arrives; Qt would then warn of a "BadWindow".
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace lumshell {

// To be installed as a native event filter of the application, under X11 only.
class StaleWindowFilter : public QObject, public QAbstractNativeEventFilter
{
public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;
};

} // namespace lumshell
