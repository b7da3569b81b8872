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

// The window manager's frame around a window, or the window itself when it has none.
WId outermostWindow(WId window);
// Asks for the moves, resizes and the end of another program's window.
void listenToGeometry(WId window);
// Tells one of our windows its place on the screen, as a window manager does after moving it.
void reportGeometry(WId window);

} // namespace lumshell::x11
