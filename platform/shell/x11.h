// All that the shell asks of the X server directly.
#pragma once

#include <QtGui/qwindowdefs.h>

#include <optional>

class QString;
struct xcb_connection_t;

namespace lumshell::x11 {

// A connection of its own, for what must be known before there is an application object.
class ServerProbe
{
public:
    ServerProbe();
    ~ServerProbe();
    Q_DISABLE_COPY_MOVE(ServerProbe)

    // The resolution that the user set (Xft.dpi), or else the measured one; nothing without a server.
    std::optional<qreal> dpi() const;

private:
    xcb_connection_t* m_connection;
};

bool isInUse();
bool isCompositing();

// These need isInUse().

// The button's real state, also while the window manager holds the pointer and Qt hears nothing of it.
bool isLeftButtonDown();
void setWindowClass(WId window, const QString& instanceName, const QString& className);

} // namespace lumshell::x11
