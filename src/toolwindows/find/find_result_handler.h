// Serves the commands of the find results pane.
#pragma once

#include "framework/commands/command_handler.h"

class KxOrvMainWindow;

class KxOrvFindResultHandler : public IKOrvCmdHandler
{
public:
    explicit KxOrvFindResultHandler(KxOrvMainWindow* mainWindow);

    int execute(KxOrvCmdBase* cmd) override;
    int update(KxOrvCmdBase* cmd) override;

private:
    KxOrvMainWindow* m_mainWindow;
};
