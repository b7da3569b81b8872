// Carries out the file, view, insert, debug, run, tool, window and help commands and decides their
// states. The dispatcher falls back to it for every command that the current pane does not take.
#pragma once

#include "framework/commands/command_handler.h"

#include <QString>

class KxOrvMainWindow;

class KxOrvMainWinCmdHandler : public IKOrvCmdHandler
{
public:
    explicit KxOrvMainWinCmdHandler(KxOrvMainWindow* mainWindow);

    int execute(KxOrvCmdBase* cmd) override;
    int update(KxOrvCmdBase* cmd) override;

private:
    QString m_lastFolder;
    KxOrvMainWindow* m_mainWindow;
};
