/*
 * Carries out commands on the current code editor and decides when they are enabled. execute()
 * offers a command to three switches in turn, for editing, looking up and marking, and stops at
 * the first that knows its id. update() first asks enabledState() and then
 * updateMarginMenuEntry(), which covers the ids of the breakpoint margin's menu. A command that
 * none of them knows, or one that finds no editor, is answered with NotHandled, apart from the
 * go-to-line dialog. An id added to an execute switch needs its counterpart on the update side.
 */
#include "editor/source_handler.h"

#include "editor/code_edit.h"
#include "editor/code_editor.h"
#include "framework/commands/command.h"
#include "framework/dialog_base.h"
#include "mainwindow/main_window.h"
#include "toolwindows/find/find_replace_widget.h"

#include <QTimer>

#include <optional>

namespace {

// Long enough for the menu or shortcut that asked for a tip to finish, which would hide the tip again.
constexpr int kTipDelayMs = 100;

bool isBlank(const KTextBlock& block)
{
    return block.text().trimmed().isEmpty();
}

// Takes the command and not just its id, because indenting and outdenting also pass on whether it
// came from the user interface. Where there is both a cmd and a btn id, they share one branch here
// and in enabledState().
bool executeEditing(KxOrvCodeEditor* editor, const KxOrvCmdBase* cmd)
{
    switch (cmd->id()) {
    case cmdUndo:
    case btnUndo:
        editor->undo();
        return true;
    case cmdRedo:
    case btnRedo:
        editor->redo();
        return true;
    case cmdCut:
    case btnCut:
        editor->cut();
        return true;
    case cmdCopy:
    case btnCopy:
        editor->copy();
        return true;
    case cmdPaste:
    case btnPaste:
        editor->paste();
        return true;
    case cmdToggleLineComment:
    case btnToggleLineComment:
        editor->toggleLineComment();
        return true;
    case cmdToggleBlockComment:
    case btnToggleBlockComment:
        editor->toggleBlockComment();
        return true;
    case cmdClear:
        editor->clear();
        return true;
    case cmdSelectAll:
        editor->selectAll();
        return true;
    case cmdIndent:
        editor->indent(cmd->fromUi());
        return true;
    case cmdOutdent:
        editor->outdent(cmd->fromUi());
        return true;
    default:
        return false;
    }
}

bool executeLookUp(KxOrvMainWindow* mainWindow, KxOrvCodeEditor* editor, int id)
{
    switch (id) {
    case cmdFind:
    case cmdReplace:
        mainWindow->attachFindReplaceBar(editor->codeEdit(), id == cmdFind);
        return true;
    case cmdFindNext:
        // Works on the main window's find widget and not on the editor, which is why
        // enabledState() ties these two commands to that widget being visible.
        mainWindow->findReplaceWidget()->findNext();
        return true;
    case cmdFindPrevious:
        mainWindow->findReplaceWidget()->findPrevious();
        return true;
    case cmdListProperties:
        editor->codeEdit()->listMembers(KxOrvCodeEdit::MemberKind::Properties);
        return true;
    case cmdListConstants:
        editor->codeEdit()->listMembers(KxOrvCodeEdit::MemberKind::Constants);
        return true;
    case cmdQuickInfo:
        // The editor is the timer's context object, so if it is destroyed during the delay the
        // call is dropped.
        QTimer::singleShot(kTipDelayMs, editor, &KxOrvCodeEditor::showQuikInfo);
        return true;
    case cmdParameterInfo:
        QTimer::singleShot(kTipDelayMs, editor, &KxOrvCodeEditor::showParameterInfo);
        return true;
    default:
        return false;
    }
}

bool executeMarking(KxOrvCodeEditor* editor, int id)
{
    // Two different lines are in play: the plain commands act on the cursor's line, the cmdArea
    // ones on the line for which the context menu was opened, and these need not be the same.
    const KTextBlock cursorBlock = editor->codeEdit()->textCursor().block();
    switch (id) {
    case cmdToggleBookmark:
        editor->toggleBookmark(cursorBlock);
        return true;
    case cmdNextBookmark:
        editor->nextBookmark();
        return true;
    case cmdPreviousBookmark:
        editor->previousBookmark();
        return true;
    case cmdClearAllBookmarks:
        editor->clearAllBookmarks();
        return true;
    case cmdToggleBreakpoint:
        editor->toggleBreakPoint(cursorBlock);
        return true;
    case cmdClearAllBreakpoints:
        editor->clearAllBreakPoints();
        return true;
    case cmdInsertBreakpoint:
        // The same call serves lines without a breakpoint and lines with a disabled one;
        // enabledState() offers the command for both.
        editor->enableBreakPoint(cursorBlock);
        return true;
    case cmdClearBreakpoint:
        editor->removeBreakPoint(cursorBlock);
        return true;
    case cmdInvalidBreakpoint:
        editor->disableBreakPoint(cursorBlock);
        return true;
    case cmdAreaAddBreakPoint:
    case cmdAreaEnableBreakPoint:
        editor->enableBreakPoint(editor->contextMenuBlock());
        return true;
    case cmdAreaAddBreakPointWithCondition:
    case cmdAreaEditBreakPoint:
        editor->editBreakPointCondition(editor->contextMenuBlock());
        return true;
    case cmdAreaRemoveBreakPoint:
        editor->removeBreakPoint(editor->contextMenuBlock());
        return true;
    case cmdAreaDisableBreakPoint:
        editor->disableBreakPoint(editor->contextMenuBlock());
        return true;
    default:
        return false;
    }
}

// Empty for a command that is left to the main window.
std::optional<bool> enabledState(const KxOrvMainWindow* mainWindow, const KxOrvCodeEditor* editor, int id)
{
    const KTextBlock line = editor->codeEdit()->textCursor().block();
    // On a blank line the answer is empty rather than false. update() then finds no margin entry
    // for the id either, and returns NotHandled without touching the command.
    const auto unlessBlank = [&line](bool enabled) { return isBlank(line) ? std::nullopt : std::optional(enabled); };

    switch (id) {
    case cmdUndo:
    case btnUndo:
        return editor->isUndoAvailable();
    case cmdRedo:
    case btnRedo:
        return editor->isRedoAvailable();
    case cmdCut:
    case cmdCopy:
    case btnCut:
    case btnCopy:
        return editor->canCopy();
    case cmdPaste:
    case btnPaste:
        return editor->canPaste();
    case cmdToggleLineComment:
    case cmdToggleBlockComment:
    case btnToggleLineComment:
    case btnToggleBlockComment:
        return editor->canComment();
    case cmdClear:
        return editor->canClear();
    case cmdSelectAll:
        return editor->hasText();
    case cmdFind:
    case cmdReplace:
    case cmdGotoLine:
    case cmdIndent:
    case cmdOutdent:
    case cmdListProperties:
    case cmdListConstants:
    case cmdQuickInfo:
    case cmdParameterInfo:
    case cmdToggleBookmark:
        return true;
    case cmdNextBookmark:
    case cmdPreviousBookmark:
    case cmdClearAllBookmarks:
        return editor->bookmarkCount() != 0;
    case cmdToggleBreakpoint:
        return unlessBlank(true);
    case cmdClearAllBreakpoints:
        return editor->breakPointCount() != 0;
    case cmdInsertBreakpoint:
        return unlessBlank(line.breakPointStatus() != BreakPointStatus::Enabled);
    case cmdClearBreakpoint:
        // Has no test for a blank line, so a breakpoint whose line has since been emptied can
        // still be removed.
        return line.breakPointStatus() != BreakPointStatus::None;
    case cmdInvalidBreakpoint:
        return unlessBlank(line.breakPointStatus() == BreakPointStatus::Enabled);
    case cmdFindNext:
    case cmdFindPrevious:
        return mainWindow->findReplaceWidget()->isVisible();
    default:
        return std::nullopt;
    }
}

// The breakpoint margin's menu shows only the entries that apply to the line that was clicked.
bool updateMarginMenuEntry(KxOrvCmdBase* cmd, const KTextBlock& line)
{
    // On a line with a disabled breakpoint the entries to remove, edit and enable it appear, while
    // those to add and disable are hidden.
    const BreakPointStatus status = line.breakPointStatus();
    bool applies = false;
    switch (cmd->id()) {
    case cmdAreaAddBreakPoint:
    case cmdAreaAddBreakPointWithCondition:
        applies = line.isValid() && status == BreakPointStatus::None;
        break;
    case cmdAreaRemoveBreakPoint:
    case cmdAreaEditBreakPoint:
        applies = status != BreakPointStatus::None;
        break;
    case cmdAreaDisableBreakPoint:
        applies = status == BreakPointStatus::Enabled;
        break;
    case cmdAreaEnableBreakPoint:
        applies = status == BreakPointStatus::Disabled;
        break;
    default:
        return false;
    }
    cmd->setVisible(applies);
    // On a blank line without a breakpoint the add entries are visible but greyed. Where a
    // breakpoint exists, its entries stay enabled even if the line is blank.
    cmd->setEnabled(applies && (status != BreakPointStatus::None || !isBlank(line)));
    return true;
}

} // namespace

KxOrvSourceHandler::KxOrvSourceHandler(KxOrvMainWindow* mainWindow)
    : m_mainWindow(mainWindow)
{
}

int KxOrvSourceHandler::execute(KxOrvCmdBase* cmd)
{
    const int id = cmd->id();
    // Comes before the editor is fetched, so the dialog opens even when there is no current code
    // editor.
    if (id == cmdGotoLine) {
        KxOrvDialogBase::showDialog(dlgGotoLine, m_mainWindow);
        return Handled;
    }

    KxOrvCodeEditor* editor = m_mainWindow->currentCodeEditor();
    const bool handled =
        editor
        && (executeEditing(editor, cmd) || executeLookUp(m_mainWindow, editor, id) || executeMarking(editor, id));
    return handled ? Handled : NotHandled;
}

int KxOrvSourceHandler::update(KxOrvCmdBase* cmd)
{
    const KxOrvCodeEditor* editor = m_mainWindow->currentCodeEditor();
    if (!editor)
        return NotHandled;

    // Tests whether there is an answer, not what it is: a false still disables the command and
    // counts as handled.
    if (const std::optional<bool> enabled = enabledState(m_mainWindow, editor, cmd->id())) {
        cmd->setEnabled(*enabled);
        return Handled;
    }
    return updateMarginMenuEntry(cmd, editor->contextMenuBlock()) ? Handled : NotHandled;
}
