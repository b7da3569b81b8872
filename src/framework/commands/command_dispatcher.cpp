#include "framework/commands/command_dispatcher.h"

#include "editor/source_handler.h"
#include "formdesigner/form_handler.h"
#include "framework/commands/command.h"
#include "mainwindow/main_command_handler.h"
#include "mainwindow/main_window.h"
#include "mainwindow/selection.h"
#include "toolwindows/debug/debug_handler.h"
#include "toolwindows/debug/watch_handlers.h"
#include "toolwindows/find/find_replace_handler.h"
#include "toolwindows/find/find_result_handler.h"
#include "toolwindows/immediate/command_widget_handler.h"
#include "toolwindows/project/solution_handler.h"

#include <functional>

KxOrvCmdDispatch::KxOrvCmdDispatch(KxOrvMainWindow* mainWindow)
    : m_mainWindow(mainWindow)
{
    m_handlers[selSolution] = std::make_unique<KxOrvSolutionHandler>(mainWindow);
    m_handlers[selForm] = std::make_unique<KxOrvFormHandler>(mainWindow);
    m_handlers[selSource] = std::make_unique<KxOrvSourceHandler>(mainWindow);
    m_handlers[selFindReplace] = std::make_unique<KxOrvFindReplaceHandler>(mainWindow);
    m_handlers[selFindResult] = std::make_unique<KxOrvFindResultHandler>(mainWindow);
    m_handlers[selDebug] = std::make_unique<KxOrvDebugHandler>();
    m_handlers[selCommand] = std::make_unique<KxOrvCmdHandler>(mainWindow);
    m_handlers[selMainWindow] = std::make_unique<KxOrvMainWinCmdHandler>(mainWindow);
    m_handlers[selWatch] = std::make_unique<KxOrvWatchHandler>(mainWindow);
    m_handlers[selLocalVar] = std::make_unique<KxOrvLocalVarHandler>(mainWindow);
    m_handlers[selPopupWatch] = std::make_unique<KxOrvPopupWatchHandler>(mainWindow);
}

int KxOrvCmdDispatch::execute(KxOrvCmdBase* cmd)
{
    return route(&IKOrvCmdHandler::execute, cmd);
}

int KxOrvCmdDispatch::update(KxOrvCmdBase* cmd)
{
    // All panes share the command: what one of them has hidden must not stay hidden in the next.
    cmd->setVisible(true);
    return route(&IKOrvCmdHandler::update, cmd);
}

bool KxOrvCmdDispatch::keyRunsCommandAt(KxOrvCmdBase* cmd, const QWidget* focus)
{
    cmd->setVisible(true);
    if (paneAtFocusTakes(cmd, focus))
        return true;
    // The constructor made this handler.
    return static_cast<KxOrvMainWinCmdHandler&>(*m_handlers.at(selMainWindow)).isWindowCommand(cmd);
}

bool KxOrvCmdDispatch::paneAtFocusTakes(KxOrvCmdBase* cmd, const QWidget* focus)
{
    const KxOrvSelection* selection = m_mainWindow->selection();
    const auto pane = m_handlers.find(selection->kind());
    if (pane == m_handlers.end() || selection->kind() == selMainWindow || !selection->paneHolds(focus))
        return false;
    return pane->second->update(cmd) == IKOrvCmdHandler::Handled;
}

int KxOrvCmdDispatch::route(Operation operation, KxOrvCmdBase* cmd)
{
    const auto pane = m_handlers.find(m_mainWindow->selection()->kind());
    if (pane != m_handlers.end() && std::invoke(operation, pane->second, cmd) == IKOrvCmdHandler::Handled)
        return IKOrvCmdHandler::Handled;
    return std::invoke(operation, m_handlers.at(selMainWindow), cmd);
}
