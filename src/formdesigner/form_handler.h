// Runs the edit, layout, order and page commands on the design canvas of the current sub-window.
#pragma once

#include "framework/commands/command_handler.h"

class KxOrvFormMdiChild;
class KxOrvMainWindow;

class KxOrvFormHandler : public IKOrvCmdHandler
{
public:
    explicit KxOrvFormHandler(KxOrvMainWindow* mainWindow);

    int execute(KxOrvCmdBase* cmd) override;
    int update(KxOrvCmdBase* cmd) override;

private:
    KxOrvFormMdiChild* currentCanvas() const;

    KxOrvMainWindow* m_mainWindow;
};
