/*
 * Steps through the cached matches, replaces them or lists them in the results pane. Find and
 * Replace Next share m_search, which keeps the scope, the first match found and the end of the
 * last replacement from one step to the next. Moving the cursor or changing text can reset
 * m_search through the real-time search, so both work on copies and store the state again
 * afterwards. Replace All and Find All take a fresh scope on each run.
 */
#include "toolwindows/find/find_replace_widget.h"

#include "editor/code_edit.h"
#include "editor/code_editor.h"
#include "framework/commands/command_ids.h"
#include "framework/dialog_base.h"
#include "framework/translation.h"
#include "host/document/text_block.h"
#include "host/project.h"
#include "mainwindow/dock_widget.h"
#include "mainwindow/main_window.h"
#include "toolwindows/find/find_controls.h"
#include "toolwindows/find/find_result_widget.h"

#include <QLineEdit>

namespace {

// One undo step. The host announces the change at its end, so the matches are walked before any is found anew.
void replaceEach(const Matches& matches, const QString& replacement)
{
    // Needs at least one match, since first() has nothing to return for an empty list.
    // replaceAllMatches() tests for this and replaceNextMatch() passes exactly one.
    KTextCursor block = matches.first();
    block.beginEditBlock();
    for (KTextCursor match : matches)
        match.insertText(replacement);
    block.endEditBlock();
}

// Lists each line that has a match, and answers their number.
int listLines(KxOrvFindResultWidget* pane, const ModuleMatches& found)
{
    const QString project = fromWide(found.module->project()->projectName());
    const QString module = fromWide(found.module->name());
    int lines = 0;
    int lastLine = -1;
    for (const KTextCursor& match : found.matches) {
        const int line = match.blockNumber();
        if (std::exchange(lastLine, line) == line)
            continue;
        // Block numbers count from zero, hence the + 1. The arg() overload with four strings fills
        // all places in one pass, so a "%1" inside the source line is left as it is.
        pane->appendResultLine(
            QStringLiteral("  %1 - %2(%3)\t%4").arg(project, module, QString::number(line + 1), match.block().text()),
            match);
        ++lines;
    }
    return lines;
}

} // namespace

void KxOrvFindReplaceWidget::findNext()
{
    followActiveEditor();
    find(false);
}

void KxOrvFindReplaceWidget::findPrevious()
{
    followActiveEditor();
    find(true);
}

void KxOrvFindReplaceWidget::doFind()
{
    find(m_backward);
}

void KxOrvFindReplaceWidget::onFindOptionsTriggered(QAction* action)
{
    const int command = static_cast<KxOrvFindReplaceActionUi*>(action)->commandId();
    if (command == cmdFindAll) {
        findAll();
        return;
    }
    // Commands other than Find All and Find Previous search forward. The direction is kept for
    // later calls of doFind().
    setBackward(command == cmdFindPrevious);
    doFind();
}

void KxOrvFindReplaceWidget::find(bool backward)
{
    if (!m_edit || findText().isEmpty())
        return;
    addToHistory(m_ui.find, findText());

    // The scope is fixed for the whole search. Selecting a match replaces the user's selection, so
    // a selection scope taken again at the next step would shrink to that match.
    if (m_search.isNew)
        m_search.scope = searchScope();
    const KTextCursor match = nextMatch(m_search.scope, backward, m_edit->textCursor());
    if (match.isNull()) {
        showNotFound();
        return;
    }

    // Opening a module's window counts as a change of the module, but does not end this search.
    const Search search = m_search;
    selectMatch(match);
    // Stored only after selectMatch(), whose cursor move may have reset it. The first match stays
    // the start: with matches A, B and C found from A on, B and C keep A, and coming round to A
    // again shows the message below.
    m_search = {false, search.scope, search.startMatch.isNull() ? match : search.startMatch, {}};

    if (match == search.startMatch)
        showMessage({orvTr("Finding reached the starting point of the search", "TxORV_FINDREPLACEMSG_FINDEND")});
}

KTextCursor KxOrvFindReplaceWidget::nextMatch(const SearchScope& scope, bool backward, const KTextCursor& cursor) const
{
    // Taken from the cursor and not from m_module, because the cursor may be the end of a
    // replacement made in another module.
    IKJSModuleCode* module = moduleOf(cursor);
    return neighbourMatch(matchesInScope(scope, module), module, cursor.position(), backward);
}

void KxOrvFindReplaceWidget::selectMatch(const KTextCursor& match)
{
    if (moduleOf(match) != m_module) {
        // Read before the window is opened, so that moveToEdit() learns the state from before
        // that.
        const bool hadAttention = m_active;
        KxOrvCodeEdit* edit = showEditOf(match, m_mainWindow);
        if (!edit)
            return;
        moveToEdit(edit, hadAttention);
    }
    m_edit->setTextCursor(match, false);
}

// A match that Find Next has selected has the caret at its end, but it is the one that the user means.
KTextCursor KxOrvFindReplaceWidget::matchToReplace() const
{
    // Going on behind the inserted text keeps a replacement from being matched again. Replacing
    // "a" with "aa" at position 5 continues from 7, past both new letters.
    if (!m_search.lastReplaced.isNull())
        return nextMatch(m_search.scope, false, m_search.lastReplaced);

    // With 10 to 13 selected and the caret at 13, a search from the caret would pass over the
    // selected match. So it is first looked for from 10, and taken only if both ends agree with
    // the selection.
    const KTextCursor caret = m_edit->textCursor();
    const KTextCursor selected =
        nextMatch(m_search.scope, false, KTextCursor(caret.document(), caret.selectionStart()));
    const bool isSelected = selected.document() == caret.document()
                            && selected.selectionStart() == caret.selectionStart()
                            && selected.selectionEnd() == caret.selectionEnd();
    if (isSelected)
        return selected;
    // Likewise, a search of the selection starts where that does.
    return m_search.scope.type == KxOrvFindReplaceMgr::CurrentSelection ? selected
                                                                        : nextMatch(m_search.scope, false, caret);
}

void KxOrvFindReplaceWidget::doReplaceNext()
{
    doReplaceNext(false);
}

void KxOrvFindReplaceWidget::doReplaceAll()
{
    doReplaceNext(true);
}

void KxOrvFindReplaceWidget::doReplaceNext(bool all)
{
    if (!m_edit || findText().isEmpty())
        return;
    const QString replacement = m_ui.replace.box->currentText();
    addToHistory(m_ui.find, findText());
    addToHistory(m_ui.replace, replacement);
    // Stores the new text and compares the old one in one step. A changed replacement counts as a
    // fresh attempt, which decides the message shown when nothing is left.
    if (std::exchange(m_lastReplacement, replacement) != replacement)
        m_freshReplacement = true;
    // From here on, Undo means the replacement.
    m_ui.find.box->lineEdit()->setModified(false);
    m_ui.replace.box->lineEdit()->setModified(false);

    if (all)
        replaceAllMatches();
    else
        replaceNextMatch();
}

void KxOrvFindReplaceWidget::replaceNextMatch()
{
    if (m_search.isNew)
        m_search.scope = searchScope();

    const KTextCursor match = matchToReplace();
    if (match.isNull()) {
        // The first failure after a fresh start says that there are no more results; further ones
        // say that the text was not found.
        if (std::exchange(m_freshReplacement, false))
            showMessage({orvTr("No more find result found", "TxORV_FINDREPLACEMSG_NOMORE")});
        else
            showNotFound();
        return;
    }

    // The change of the text starts a new search, but this one goes on, in the same scope.
    SearchScope scope = m_search.scope;
    // Both ends are read and the ranges of the scope adjusted before the text changes, as they are
    // positions in the old text. Replacing 10 to 13 with five characters puts the next starting
    // point at 15.
    const int start = match.selectionStart();
    scope.followReplacement({start, match.selectionEnd()}, m_lastReplacement.size());
    replaceEach({match}, m_lastReplacement);
    m_search = {false, scope, {}, KTextCursor(match.document(), start + m_lastReplacement.size())};
    // Marks once more with the ranges carried along here, because the search started by the text
    // change works out its scope from the cursor.
    if (scope.isPartOfModule())
        markMatches(m_module, scope);
}

void KxOrvFindReplaceWidget::replaceAllMatches()
{
    int replaced = 0;
    // matchesInScope() returns its own list, so the loop is not disturbed when a replacement
    // refreshes the cache. Each module gets its own undo step.
    for (const ModuleMatches& found : matchesInScope(searchScope(), m_module)) {
        if (!found.matches.isEmpty())
            replaceEach(found.matches, m_lastReplacement);
        replaced += found.matches.size();
    }

    // Set after the loop, since the text changes in it can start a new search that raises the flag
    // again.
    m_freshReplacement = false;
    if (replaced == 0)
        showNotFound();
    else
        showMessage({orvTr("Replaced %1 find result", "TxORV_FINDREPLACEMSG_REPLACEALL").arg(replaced)});
}

void KxOrvFindReplaceWidget::findAll()
{
    if (!m_edit || findText().isEmpty())
        return;
    addToHistory(m_ui.find, findText());
    const QVector<ModuleMatches> modules = matchesInScope(searchScope(), m_module);

    KxOrvDockWidget* dock = m_mainWindow->findResultDock();
    dock->setFloating(false);
    dock->show();
    dock->raise();
    KxOrvFindResultWidget* pane = m_mainWindow->findResultWidget();
    // The old listing has to go before the header is written, because the pane takes its first and
    // last lines for header and footer.
    pane->clearAll();
    pane->setFocus();
    pane->followModuleDestruction();

    pane->writeHeader(findText(), checkedOptionLabel(KxOrvFindReplaceMgr::CaseSensitive),
                      checkedOptionLabel(KxOrvFindReplaceMgr::WholeWord),
                      checkedOptionLabel(KxOrvFindReplaceMgr::RegExp), m_ui.scope->currentText());
    int lineCount = 0;
    int moduleCount = 0;
    for (const ModuleMatches& found : modules) {
        // Counts source lines, not matches: three matches on one line add one. Modules without
        // matches add nothing to either total.
        lineCount += listLines(pane, found);
        moduleCount += found.matches.isEmpty() ? 0 : 1;
    }
    pane->appendFooter(orvTr("MatchLine: %1", "TxORV_FINDREUSLT_MATCHLINE").arg(lineCount) + QLatin1String("  ")
                       + orvTr("MatchModule: %1", "TxORV_FINDREUSLT_MATCHMODULE").arg(moduleCount));
}

// Taken by value because showDialog() is given the address of a list it may write to.
void KxOrvFindReplaceWidget::showMessage(QStringList texts)
{
    if (m_settings->showMessage())
        KxOrvDialogBase::showDialog(dlgFindReplaceMessage, window(), &texts);
}

void KxOrvFindReplaceWidget::showNotFound()
{
    showMessage({orvTr("The following specified text was not found", "TxORV_FINDREPLACEMSG_NOTFIND"), findText()});
}
