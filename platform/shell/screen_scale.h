// Has Qt scale the whole program by the screen's factor, in quarter steps.
#pragma once

#include <QtGlobal>

namespace lumshell {

// Before the application object is constructed.
void prepareScreenScale();

// Once it is. Answers the part of the screen's factor that Qt does not apply.
qreal settleScreenScale();

} // namespace lumshell
