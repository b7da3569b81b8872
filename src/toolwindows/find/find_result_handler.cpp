/*
 * Binds the commands of the find results pane to the pane's methods through one table, used both
 * to run a command and to update its state. The pane is fetched from the main window on each call
 * and not kept.
 */
#include "toolwindows/find/find_result_handler.h"

#include "mainwindow/main_window.h"
#include "toolwindows/find/find_result_widget.h"
#include "toolwindows/pane_command.h"

namespace {

using Pane = KxOrvFindResultWidget;

// clearLine() has no condition of its own because it also works off a result line, where it clears
// the whole pane.
constexpr PaneCommand<Pane> kCommands[] = {
    {cmdCopy, &Pane::copyLine, &Pane::canCopyLine},
    {btnCopy, &Pane::copyLine, &Pane::canCopyLine},
    {cmdClear, &Pane::clearLine, nullptr},
    {cmdSelectAll, &Pane::selectAll, &Pane::hasText},
    {cmdFindResultClearAll, &Pane::clearAll, &Pane::hasText},
    {cmdFindResultGoto, &Pane::gotoCurrent, &Pane::isOnResultLine},
    {cmdFindResultGotoNext, &Pane::gotoNext, &Pane::hasResultLines},
    {cmdFindResultGotoPrevious, &Pane::gotoPrevious, &Pane::hasResultLines},
};

} // namespace

KxOrvFindResultHandler::KxOrvFindResultHandler(KxOrvMainWindow* mainWindow)
    : m_mainWindow(mainWindow)
{
}

int KxOrvFindResultHandler::execute(KxOrvCmdBase* cmd)
{
    return executePaneCommand(kCommands, m_mainWindow->findResultWidget(), cmd);
}

int KxOrvFindResultHandler::update(KxOrvCmdBase* cmd)
{
    return updatePaneCommand(kCommands, m_mainWindow->findResultWidget(), cmd);
}
