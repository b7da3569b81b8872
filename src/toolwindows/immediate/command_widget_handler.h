// Serves the editing commands while the immediate window has the focus.
#pragma once

#include "framework/commands/command_handler.h"

class KxOrvMainWindow;

class KxOrvCmdHandler : public IKOrvCmdHandler
{
public:
    explicit KxOrvCmdHandler(KxOrvMainWindow* mainWindow);

    int execute(KxOrvCmdBase* cmd) override;
    int update(KxOrvCmdBase* cmd) override;

private:
    KxOrvMainWindow* m_mainWindow;
};
