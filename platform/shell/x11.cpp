/*
 * Asks and tells the X server things through XCB. ServerProbe opens a connection of its own, so it
 * works before Qt has one. The free functions use Qt's connection and therefore need a running
 * application on X11; only isInUse() and isCompositing() may be called on other platforms. Queries
 * wait for the server's answer, while changes are sent without waiting.
 */
#include "shell/x11.h"

#include <QByteArrayList>
#include <QScopedPointer>
#include <QString>
#include <QX11Info>

#include <xcb/xcb.h>

#include <cstring>

namespace lumshell::x11 {
namespace {

// XCB allocates replies with malloc() and leaves them to the caller, so they have to be released
// with free().
template <typename T>
using Reply = QScopedPointer<T, QScopedPointerPodDeleter>;

QByteArray resourceDatabase(xcb_connection_t* connection, xcb_window_t root)
{
    // The length is counted in units of four bytes, so this allows 4 MiB.
    constexpr quint32 maximumWords = 1 << 20;
    const xcb_get_property_cookie_t request =
        xcb_get_property(connection, false, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, maximumWords);
    const Reply<xcb_get_property_reply_t> property(xcb_get_property_reply(connection, request, nullptr));
    if (!property)
        return {};
    // Copies the bytes, because the reply is freed on return.
    return {static_cast<const char*>(xcb_get_property_value(property.data())),
            xcb_get_property_value_length(property.data())};
}

} // namespace

ServerProbe::ServerProbe()
    : m_connection(xcb_connect(nullptr, nullptr))
{
}

ServerProbe::~ServerProbe()
{
    xcb_disconnect(m_connection);
}

std::optional<qreal> ServerProbe::dpi() const
{
    if (xcb_connection_has_error(m_connection))
        return std::nullopt;

    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    const QByteArray key = "Xft.dpi:";
    const QByteArrayList resources = resourceDatabase(m_connection, screen->root).split('\n');
    for (const QByteArray& resource : resources) {
        // A line "Xft.dpi: 120" gives 120. This setting takes precedence over the physical size
        // below.
        if (resource.startsWith(key))
            return resource.mid(key.size()).trimmed().toDouble();
    }

    constexpr qreal millimetresPerInch = 25.4;
    // A server may give no physical size, and dividing by zero has to be avoided. With 1080 pixels
    // on 286 mm the result is about 95.9.
    if (screen->height_in_millimeters == 0)
        return std::nullopt;
    return screen->height_in_pixels * millimetresPerInch / screen->height_in_millimeters;
}

bool isInUse()
{
    return QX11Info::isPlatformX11();
}

bool isCompositing()
{
    return isInUse() && QX11Info::isCompositingManagerRunning();
}

bool isLeftButtonDown()
{
    xcb_connection_t* connection = QX11Info::connection();
    const xcb_query_pointer_cookie_t request = xcb_query_pointer(connection, QX11Info::appRootWindow());
    const Reply<xcb_query_pointer_reply_t> pointer(xcb_query_pointer_reply(connection, request, nullptr));
    // This is the server's own view of the button, whether or not Qt saw the press. Without a
    // reply the button counts as up.
    return pointer && (pointer->mask & XCB_KEY_BUT_MASK_BUTTON_1);
}

void setWindowClass(WId window, const QString& instanceName, const QString& className)
{
    constexpr int bitsPerCharacter = 8;
    // WM_CLASS is two strings in this order, each with a terminating zero. "editor" and "App" make
    // 11 bytes.
    const QByteArray names = instanceName.toLatin1() + '\0' + className.toLatin1() + '\0';
    xcb_change_property(QX11Info::connection(), XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING,
                        bitsPerCharacter, names.size(), names.constData());
}

WId outermostWindow(WId window)
{
    xcb_connection_t* connection = QX11Info::connection();
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    // Climbs until the parent is the root window, which under a window manager that adds frames
    // ends at the frame. If a query fails, the last window reached is returned.
    return !tree || tree->parent == tree->root ? window : outermostWindow(tree->parent);
}

// Here and below the window may have gone meanwhile, which is no error worth a warning.
void listenToGeometry(WId window)
{
    xcb_connection_t* connection = QX11Info::connection();
    const quint32 mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // The mask replaces any that this connection had on the window, so Qt would lose the other
    // events of a window of its own. Checked and discarded, an error is dropped instead of
    // reaching Qt's event queue.
    xcb_discard_reply(connection,
                      xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &mask).sequence);
    // Nothing here waits for a reply, so the request could otherwise linger in the output buffer.
    xcb_flush(connection);
}

// Sends the window a notice of its present geometry, as if it had just been configured.
void reportGeometry(WId window)
{
    xcb_connection_t* connection = QX11Info::connection();
    const Reply<xcb_get_geometry_reply_t> size(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    // The geometry reply gives a position relative to the parent, so the window's corner is
    // translated to root coordinates, and only the size is taken from the other reply.
    const Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, QX11Info::appRootWindow(), 0, 0), nullptr));
    if (!size || !origin)
        return;

    xcb_configure_notify_event_t report = {};
    report.response_type = XCB_CONFIGURE_NOTIFY;
    report.event = report.window = window;
    report.x = origin->dst_x;
    report.y = origin->dst_y;
    report.width = size->width;
    report.height = size->height;

    // Every event is sent at the same length, which is more than this one's.
    char wireEvent[32] = {};
    std::memcpy(wireEvent, &report, sizeof report);
    // The event goes to clients that selected this mask on the window, as listenToGeometry() does.
    xcb_discard_reply(
        connection,
        xcb_send_event_checked(connection, false, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, wireEvent).sequence);
    xcb_flush(connection);
}

} // namespace lumshell::x11
