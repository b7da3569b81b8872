/*
 * Routes the find, replace and undo commands to the current code editor or to the bar. Both
 * execute and update go through the same three stages: the commands that open the bar, then the
 * editor table, then the bar table, and a stage that reports Handled ends the walk. Each table
 * entry pairs a command id with the member to run and, for undo, one that tells whether it is
 * available.
 */
#include "toolwindows/find/find_replace_handler.h"

#include "editor/code_editor.h"
#include "mainwindow/main_window.h"
#include "toolwindows/find/find_replace_widget.h"
#include "toolwindows/pane_command.h"

namespace {

using Bar = KxOrvFindReplaceWidget;

constexpr PaneCommand<Bar> kBarCommands[] = {
    {cmdFindNext, &Bar::findNext, nullptr},
    {cmdFindPrevious, &Bar::findPrevious, nullptr},
    {cmdReplaceNext, &Bar::doReplaceNext, nullptr},
    {cmdReplaceAll, &Bar::doReplaceAll, nullptr},
    {cmdCaseSensitive, &Bar::toggleCaseSensitive, nullptr},
    {cmdWholeWord, &Bar::toggleWholeWord, nullptr},
    {cmdUseRegExp, &Bar::toggleRegExp, nullptr},
};

constexpr PaneCommand<KxOrvCodeEditor> kEditorCommands[] = {
    {cmdUndo, &KxOrvCodeEditor::undo, &KxOrvCodeEditor::isUndoAvailable},
};

bool opensBar(const KxOrvCmdBase* cmd)
{
    return cmd->id() == cmdFind || cmd->id() == cmdReplace;
}

// Null for a command that would replace by a text that the user cannot see.
Bar* barFor(const KxOrvCmdBase* cmd, const KxOrvMainWindow* mainWindow)
{
    Bar* bar = mainWindow->findReplaceWidget();
    const bool replaces = cmd->id() == cmdReplaceNext || cmd->id() == cmdReplaceAll;
    // A missing bar gives null as well, so the table helpers meet one kind of absent target in
    // both cases.
    return bar && (!replaces || bar->isReplaceVisible()) ? bar : nullptr;
}

} // namespace

KxOrvFindReplaceHandler::KxOrvFindReplaceHandler(KxOrvMainWindow* mainWindow)
    : m_mainWindow(mainWindow)
{
}

int KxOrvFindReplaceHandler::execute(KxOrvCmdBase* cmd)
{
    KxOrvCodeEditor* editor = m_mainWindow->currentCodeEditor();
    // Without a current code editor both opening commands fall through to the tables, neither of
    // which lists them.
    if (editor && opensBar(cmd)) {
        // The flag is true for Find and false for Replace, the two ids that opensBar lets through.
        m_mainWindow->attachFindReplaceBar(editor->codeEdit(), cmd->id() == cmdFind);
        return Handled;
    }
    if (executePaneCommand(kEditorCommands, editor, cmd) == Handled)
        return Handled;
    return executePaneCommand(kBarCommands, barFor(cmd, m_mainWindow), cmd);
}

int KxOrvFindReplaceHandler::update(KxOrvCmdBase* cmd)
{
    const KxOrvCodeEditor* editor = m_mainWindow->currentCodeEditor();
    if (editor && opensBar(cmd)) {
        cmd->setEnabled(true);
        return Handled;
    }
    if (updatePaneCommand(kEditorCommands, editor, cmd) == Handled)
        return Handled;
    return updatePaneCommand(kBarCommands, barFor(cmd, m_mainWindow), cmd);
}
