#include "shell/x11.h"

#include <QScopedPointer>
#include <QString>
#include <QX11Info>

#include <xcb/xcb.h>

namespace lumshell::x11 {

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
    const QScopedPointer<xcb_query_pointer_reply_t, QScopedPointerPodDeleter> pointer(
        xcb_query_pointer_reply(connection, request, nullptr));
    return pointer && (pointer->mask & XCB_KEY_BUT_MASK_BUTTON_1);
}

void setWindowClass(WId window, const QString& instanceName, const QString& className)
{
    constexpr int bitsPerCharacter = 8;
    const QByteArray names = instanceName.toLatin1() + '\0' + className.toLatin1() + '\0';
    xcb_change_property(QX11Info::connection(), XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING,
                        bitsPerCharacter, names.size(), names.constData());
}

} // namespace lumshell::x11
