// The call stack's command handler. The view has no commands of its own, so all go on to the main window's handler.
#pragma once

#include "framework/commands/command_handler.h"

class KxOrvDebugHandler : public IKOrvCmdHandler
{
public:
    int execute(KxOrvCmdBase*) override { return NotHandled; }
    int update(KxOrvCmdBase*) override { return NotHandled; }
};
