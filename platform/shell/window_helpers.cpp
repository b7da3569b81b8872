/*
 * Offers event sending that tolerates a null receiver, and window classes under X11.
 */
#include "host/shell/window_helpers.h"

#include "shell/x11.h"

#include <QCoreApplication>
#include <QWidget>

bool sendDirectEvent(QObject* receiver, QEvent* event)
{
    return receiver && QCoreApplication::sendEvent(receiver, event);
}

void setWndClassName(QWidget* window, const QString& name)
{
    if (lumshell::x11::isInUse())
        lumshell::x11::setWindowClass(window->winId(), name, QCoreApplication::applicationName());
}
