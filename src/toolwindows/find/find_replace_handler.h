// Serves the find and replace commands while the find bar has the user's attention.
#pragma once

#include "framework/commands/command_handler.h"

class KxOrvMainWindow;

class KxOrvFindReplaceHandler : public IKOrvCmdHandler
{
public:
    explicit KxOrvFindReplaceHandler(KxOrvMainWindow* mainWindow);

    int execute(KxOrvCmdBase* cmd) override;
    int update(KxOrvCmdBase* cmd) override;

private:
    KxOrvMainWindow* m_mainWindow;
};
