// The command table of a pane: for each of its commands, what it does and when it is enabled.
#pragma once

#include "framework/commands/command.h"
#include "framework/commands/command_handler.h"
#include "framework/commands/command_ids.h"

#include <algorithm>

template <class Pane>
struct PaneCommand
{
    CommandId id;
    void (Pane::*run)();
    bool (Pane::*isEnabled)() const; // Null for a command that is always enabled.
};

template <class Pane, size_t N>
const PaneCommand<Pane>* findPaneCommand(const PaneCommand<Pane> (&table)[N], int id)
{
    const auto* found = std::find_if(table, table + N, [id](const auto& command) { return command.id == id; });
    return found != table + N ? found : nullptr;
}

// These two answer as an IKOrvCmdHandler does, and decline every command for a pane that is null.
template <class Pane, size_t N>
int executePaneCommand(const PaneCommand<Pane> (&table)[N], Pane* pane, const KxOrvCmdBase* cmd)
{
    const PaneCommand<Pane>* command = findPaneCommand(table, cmd->id());
    if (!pane || !command)
        return IKOrvCmdHandler::NotHandled;
    (pane->*command->run)();
    return IKOrvCmdHandler::Handled;
}

template <class Pane, size_t N>
int updatePaneCommand(const PaneCommand<Pane> (&table)[N], const Pane* pane, KxOrvCmdBase* cmd)
{
    const PaneCommand<Pane>* command = findPaneCommand(table, cmd->id());
    if (!pane || !command)
        return IKOrvCmdHandler::NotHandled;
    cmd->setEnabled(!command->isEnabled || (pane->*command->isEnabled)());
    return IKOrvCmdHandler::Handled;
}
