/*
 * Maps command ids to member functions of the immediate window in a single table. Both execute and
 * update search it, so a command is run and enabled from the same row. The window is fetched from
 * the main window on each call, and while it is null both answer NotHandled.
 */
#include "toolwindows/immediate/command_widget_handler.h"

#include "mainwindow/main_window.h"
#include "toolwindows/immediate/command_widget.h"
#include "toolwindows/pane_command.h"

namespace {

using Pane = KxOrvCommandWidget;

// The search stops at the first row with the id, so a second row for the same id would never be
// reached.
constexpr PaneCommand<Pane> kCommands[] = {
    {cmdUndo, &Pane::undo, &Pane::isUndoAvailable}, {btnUndo, &Pane::undo, &Pane::isUndoAvailable},
    {cmdRedo, &Pane::redo, &Pane::isRedoAvailable}, {btnRedo, &Pane::redo, &Pane::isRedoAvailable},
    {cmdCut, &Pane::cut, &Pane::hasSelection},      {btnCut, &Pane::cut, &Pane::hasSelection},
    {cmdCopy, &Pane::copy, &Pane::hasSelection},    {btnCopy, &Pane::copy, &Pane::hasSelection},
    {cmdPaste, &Pane::paste, &Pane::canPaste},      {btnPaste, &Pane::paste, &Pane::canPaste},
    {cmdClearAll, &Pane::clear, &Pane::hasText},    {cmdSelectAll, &Pane::selectAll, &Pane::hasText},
};

} // namespace

KxOrvCmdHandler::KxOrvCmdHandler(KxOrvMainWindow* mainWindow)
    : m_mainWindow(mainWindow)
{
}

int KxOrvCmdHandler::execute(KxOrvCmdBase* cmd)
{
    return executePaneCommand(kCommands, m_mainWindow->commandWidget(), cmd);
}

int KxOrvCmdHandler::update(KxOrvCmdBase* cmd)
{
    return updatePaneCommand(kCommands, m_mainWindow->commandWidget(), cmd);
}
