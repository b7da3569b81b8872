// The host's code-writing assistant, which only one application of the suite has.
#pragma once

#include "host/runtime/product.h"
#include "host/shell/application.h"
#include "host/shell/main_window.h"

// The host command that opens the assistant, or null.
inline KCommand* assistantCommand()
{
    const KxApplication* application = KxApplication::instance();
    if (lumrt::appName() != "nu" || !application)
        return nullptr;
    const auto* hostWindow = qobject_cast<KxMainWindow*>(application->currentMainWindow());
    KCommands* commands = hostWindow ? hostWindow->commands() : nullptr;
    return commands ? commands->command("VuDoZodoZudodu") : nullptr;
}
