// Has Qt scale the whole program by the screen's factor, in quarter steps.
#pragma once

#include "shell/x11.h"

#include <optional>

namespace lumshell {

// Must live while the application object is constructed, which is when Qt reads what it sets.
class ScreenScaleSetup
{
public:
    ScreenScaleSetup();
    ~ScreenScaleSetup();
    Q_DISABLE_COPY_MOVE(ScreenScaleSetup)

    // Lets a temporary setup last through the constructor call whose argument it passes on.
    int& around(int& argc) const { return argc; }

private:
    std::optional<qreal> dpiThatQtWillSee();

    // Stays connected until Qt is: a server resets when its last client leaves.
    std::optional<x11::ServerProbe> m_server;
    bool m_overridesDpi = false;
};

// The part of the screen's factor that Qt does not apply.
qreal remainingScreenScale();

} // namespace lumshell
