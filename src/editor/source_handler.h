// The command handler of the code editor: editing, finding, completion, tips, bookmarks and breakpoints,
// all on the main window's current code editor window.
#pragma once

#include "framework/commands/command_handler.h"

class KxOrvMainWindow;

class KxOrvSourceHandler : public IKOrvCmdHandler
{
public:
    explicit KxOrvSourceHandler(KxOrvMainWindow* mainWindow);

    int execute(KxOrvCmdBase* cmd) override;
    int update(KxOrvCmdBase* cmd) override;

private:
    KxOrvMainWindow* m_mainWindow;
};
