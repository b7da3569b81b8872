// All that the shell asks of the X server directly.
#pragma once

#include <QtGui/qwindowdefs.h>

#include <optional>

class QString;

namespace lumshell::x11 {

// The resolution that the user set (Xft.dpi), or else the measured one; nothing without a server. It makes its own
// connection, and so works before there is an application object.
std::optional<qreal> probeDpi();

bool isInUse();
bool isCompositing();

// These need isInUse().

// The button's real state, also while the window manager holds the pointer and Qt hears nothing of it.
bool isLeftButtonDown();
void setWindowClass(WId window, const QString& instanceName, const QString& className);

} // namespace lumshell::x11
