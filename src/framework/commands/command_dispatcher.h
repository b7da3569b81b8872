// Routes a command to the handler of the pane that has the user's attention, and from there to the main window's.
#pragma once

#include "framework/commands/command_handler.h"

#include <memory>
#include <unordered_map>

class KxOrvMainWindow;
class QWidget;

class KxOrvCmdDispatch
{
public:
    explicit KxOrvCmdDispatch(KxOrvMainWindow* mainWindow);

    int execute(KxOrvCmdBase* cmd);
    int update(KxOrvCmdBase* cmd);
    /// Whether a key of the command runs it while this widget has the focus: a window command runs wherever the focus
    /// is, a pane's command only where the pane that has the user's attention holds the focus widget and takes the
    /// command itself. Updates the command.
    bool keyRunsCommandAt(KxOrvCmdBase* cmd, const QWidget* focus);

private:
    using Operation = int (IKOrvCmdHandler::*)(KxOrvCmdBase*);
    int route(Operation operation, KxOrvCmdBase* cmd);
    bool paneAtFocusTakes(KxOrvCmdBase* cmd, const QWidget* focus);

    KxOrvMainWindow* m_mainWindow;
    std::unordered_map<int, std::unique_ptr<IKOrvCmdHandler>> m_handlers; ///< by selection kind
};
