// All that the shell asks of the X server directly.
#pragma once

#include <QtGui/qwindowdefs.h>

class QString;

namespace lumshell::x11 {

bool isInUse();
bool isCompositing();

// These need isInUse().

// The button's real state, also while the window manager holds the pointer and Qt hears nothing of it.
bool isLeftButtonDown();
void setWindowClass(WId window, const QString& instanceName, const QString& className);

} // namespace lumshell::x11
