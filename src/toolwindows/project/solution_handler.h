// The command handler of the project explorer: inserts modules, renames and toggles the folders.
#pragma once

#include "framework/commands/command_handler.h"

class KTreeView;
class KxOrvMainWindow;

class KxOrvSolutionHandler : public IKOrvCmdHandler
{
public:
    explicit KxOrvSolutionHandler(KxOrvMainWindow* mainWindow);

    int execute(KxOrvCmdBase* cmd) override;
    int update(KxOrvCmdBase* cmd) override;

private:
    KxOrvMainWindow* m_mainWindow;
};
