// The bookmark and breakpoint operations of the code editor window.
#include "editor/code_editor.h"

#include "editor/code_edit.h"
#include "editor/margins/break_point_editor.h"
#include "framework/translation.h"
#include "host/document/code_document.h"
#include "host/project.h"
#include "mainwindow/areas/sub_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/message_box.h"

#include <QLabel>

#include <algorithm>

namespace {

// The listed line numbers are checked against each block's own status, so a number whose line
// carries no mark is left out. The result follows the document's list, so a caller that needs an
// order has to sort.
QVector<KTextBlock> bookmarksOf(IKJSModuleCode* module)
{
    const IKOrvCodeDocument* document = module->document();
    QVector<KTextBlock> blocks;
    for (const int number : document->bookmarkBlocks()) {
        if (const KTextBlock block = document->findBlockByNumber(number);
            block.bookMarkStatus() != BookMarkStatus::None)
            blocks.append(block);
    }
    return blocks;
}

// Joins the document's two number lists and keeps the blocks that still have a breakpoint. The
// blocks are collected before the caller acts on them, so clearAllBreakPoints() can change
// statuses without walking a list that may change under it.
QVector<KTextBlock> breakPointsOf(IKJSModuleCode* module)
{
    const IKOrvCodeDocument* document = module->document();
    QVector<KTextBlock> blocks;
    for (const int number : document->breakPointBlocks() + document->otherBreakPointBlocks()) {
        const KTextBlock block = document->findBlockByNumber(number);
        if (block.breakPointStatus() != BreakPointStatus::None)
            blocks.append(block);
    }
    return blocks;
}

// Orders lines as a search in one direction meets them.
struct MetEarlier
{
    bool forward;

    bool operator()(const KTextBlock& a, const KTextBlock& b) const
    {
        return forward ? a.blockNumber() < b.blockNumber() : a.blockNumber() > b.blockNumber();
    }
};

} // namespace

// The window's own module comes first.
QList<IKJSModuleCode*> KxOrvCodeEditor::openModules() const
{
    IKJSModuleCode* own = moduleCode();
    // After detachModule() there is no module to start from, so the counts become zero and the
    // clearing commands touch no line.
    if (!own)
        return {};
    QList<IKJSModuleCode*> modules = KxOrvMainWindow::codeWindowsFrom(own->ide(), own);
    const auto isShut = [](IKJSModuleCode* module) { return !isOpenToEditor(module->project()); };
    // The own module is tested like the others and drops out when its project is not open to the
    // editor.
    modules.erase(std::remove_if(modules.begin(), modules.end(), isShut), modules.end());
    return modules;
}

void KxOrvCodeEditor::toggleBookmark(const KTextBlock& block)
{
    const bool marked = block.bookMarkStatus() != BookMarkStatus::None;
    block.setBookMarkStatus(marked ? BookMarkStatus::None : BookMarkStatus::Set);
}

void KxOrvCodeEditor::nextBookmark()
{
    gotoBookmark(Direction::Forward);
}

void KxOrvCodeEditor::previousBookmark()
{
    gotoBookmark(Direction::Backward);
}

// Searches the rest of this module, then the other modules, then this one again from its other end.
void KxOrvCodeEditor::gotoBookmark(Direction direction)
{
    if (!m_moduleWindow)
        return;

    const MetEarlier metEarlier{direction == Direction::Forward};
    QVector<KTextBlock> marks = bookmarksOf(moduleCode());
    std::sort(marks.begin(), marks.end(), metEarlier);
    // upper_bound passes over a bookmark on the cursor's own line, so repeating the command moves
    // on. With marks on 3, 8 and 12 and the cursor on 8, forward finds 12, and backward, in the
    // order 12, 8, 3, finds 3.
    auto target = std::upper_bound(marks.cbegin(), marks.cend(), m_codeEdit->textCursor().block(), metEarlier);
    if (target == marks.cend()) {
        // Nothing lies further on in this module. Another module takes precedence over wrapping
        // around, and without marks here there is nothing to wrap to.
        if (gotoBookmarkInOtherModule(direction) || marks.isEmpty())
            return;
        target = marks.cbegin();
    }
    moveCursorTo(target->position(), target->position());
}

bool KxOrvCodeEditor::gotoBookmarkInOtherModule(Direction direction)
{
    const MetEarlier metEarlier{direction == Direction::Forward};
    QList<IKJSModuleCode*> modules = openModules();
    // The caller searches this module itself, before and after this call, so it must not be found
    // here as another one.
    modules.removeOne(moduleCode());
    if (direction == Direction::Backward)
        std::reverse(modules.begin(), modules.end());

    for (IKJSModuleCode* module : qAsConst(modules)) {
        const QVector<KTextBlock> marks = bookmarksOf(module);
        KxOrvSubWindow* sub = KxOrvMainWindow::fromObject(this)->findSubWindow(module->window());
        // A module without bookmarks, or without a tab and an editor to put the cursor in, is
        // passed over and the search goes on with the next.
        if (marks.isEmpty() || !sub || !sub->tabWindow() || !sub->codeEditor())
            continue;
        // The minimum in search order is the topmost bookmark going forward and the lowest going
        // backward, so no sorting is needed for a single target.
        const int position = std::min_element(marks.begin(), marks.end(), metEarlier)->position();
        sub->codeEditor()->moveCursorTo(position, position);
        sub->codeEditor()->activate();
        sub->activateWindow();
        return true;
    }
    return false;
}

int KxOrvCodeEditor::bookmarkCount() const
{
    int count = 0;
    for (IKJSModuleCode* module : openModules())
        count += bookmarksOf(module).size();
    return count;
}

int KxOrvCodeEditor::breakPointCount() const
{
    int count = 0;
    for (IKJSModuleCode* module : openModules())
        count += breakPointsOf(module).size();
    return count;
}

void KxOrvCodeEditor::clearAllBookmarks()
{
    for (IKJSModuleCode* module : openModules()) {
        for (const KTextBlock& block : bookmarksOf(module))
            block.setBookMarkStatus(BookMarkStatus::None);
    }
    m_breakPointArea.widget->update();
}

// Conditions are dropped here without the question that removeBreakPoint() asks.
void KxOrvCodeEditor::clearAllBreakPoints()
{
    for (IKJSModuleCode* module : openModules()) {
        for (const KTextBlock& block : breakPointsOf(module))
            block.setBreakPoint(BreakPointStatus::None);
    }
    m_breakPointArea.widget->update();
}

KTextBlock KxOrvCodeEditor::contextMenuBlock() const
{
    // What is kept is a height in the view, not a line, so the block is looked up anew on each
    // call.
    return m_codeEdit->blockAtPosition(m_contextMenuY);
}

// None, enabled, disabled, and none again.
bool KxOrvCodeEditor::toggleBreakPoint(const KTextBlock& block)
{
    switch (block.breakPointStatus()) {
    case BreakPointStatus::None:
        // A line of nothing but white space gets no breakpoint, and the result is then false.
        return !block.text().trimmed().isEmpty() && block.setBreakPoint(BreakPointStatus::Enabled);
    case BreakPointStatus::Enabled:
        return block.setBreakPoint(BreakPointStatus::Disabled);
    case BreakPointStatus::Disabled:
        // Goes through the question for a conditional breakpoint, so the line may still have its
        // breakpoint afterwards.
        return removeBreakPoint(block);
    }
    return false;
}

void KxOrvCodeEditor::enableBreakPoint(const KTextBlock& block)
{
    block.setBreakPoint(BreakPointStatus::Enabled);
}

void KxOrvCodeEditor::disableBreakPoint(const KTextBlock& block)
{
    block.setBreakPoint(BreakPointStatus::Disabled);
}

bool KxOrvCodeEditor::removeBreakPoint(const KTextBlock& block)
{
    // The test for a condition is made here. askRemoveConditionalBreakPoint() asks in any case, so
    // a caller that goes to it directly must want the question.
    if (!block.breakPointCondition().isEmpty())
        return askRemoveConditionalBreakPoint(block);
    return block.setBreakPoint(BreakPointStatus::None);
}

bool KxOrvCodeEditor::askRemoveConditionalBreakPoint(const KTextBlock& block)
{
    // The values 0, 1 and 2 follow the order of the three button texts below. Reordering one
    // without the other would carry out the wrong choice.
    enum Button { Remove, Disable, Enable };
    // The button that leaves the status as it is: Disable for a disabled breakpoint, Enable for
    // the rest.
    const Button keepsStatus = block.breakPointStatus() == BreakPointStatus::Disabled ? Disable : Enable;
    // A running macro may edit the text while the box is up.
    const KTextCursor line(block);

    const int answer = KxOrvMessageBox::question(
        KxOrvMainWindow::fromObject(this), editorTitle(),
        orvTr("The condition of this breakpoint will be lost after deletion. Consider disabling this breakpoint only.",
              "TxORV_BREAKPOINTAREA_REMOVETHINTTEXT"),
        orvTr("Remove BreakPoint", "TxORV_BREAKPOINTAREA_REMOVEBREAKPOINT"),
        orvTr("Disable BreakPoint", "TxORV_BREAKPOINTAREA_DISABLEBREAKPOINT"),
        orvTr("Enable BreakPoint", "TxORV_BREAKPOINTAREA_ENABLEBREAKPOINT"), Remove, keepsStatus);

    switch (answer) {
    case Remove:
        // The block is taken from the cursor after the box has closed, not from the parameter,
        // because the cursor follows its line through edits.
        return line.block().setBreakPoint(BreakPointStatus::None);
    case Disable:
        return line.block().setBreakPoint(BreakPointStatus::Disabled);
    case Enable:
        return line.block().setBreakPoint(BreakPointStatus::Enabled);
    default:
        return false;
    }
}

void KxOrvCodeEditor::editBreakPointCondition(const KTextBlock& block)
{
    if (!block.isValid())
        return;
    // Enter in the condition editor finds its line through this cursor, so it must be set before
    // the editor is shown.
    m_conditionLine = KTextCursor(block);
    m_conditionEditor->label()->setText(
        orvTr("Line %1", "TxORV_BREAKPOINTAREA_EDITLABELTEXT").arg(block.blockNumber() + 1));
    m_conditionEditor->lineEdit()->setText(block.breakPointCondition());
    placeConditionEditor();
    m_conditionEditor->show();
    m_conditionEditor->setFocus();
}

void KxOrvCodeEditor::onBreakPointEditReturnPressed()
{
    // Read before closeConditionEditor(), which clears the cursor.
    const KTextBlock block = m_conditionLine.block();
    const bool disabled = block.breakPointStatus() == BreakPointStatus::Disabled;
    // A disabled breakpoint stays disabled with its new condition. In the other cases, a line
    // without a breakpoint included, the result is an enabled one.
    block.setBreakPoint(disabled ? BreakPointStatus::Disabled : BreakPointStatus::Enabled, true,
                        m_conditionEditor->lineEdit()->text());
    closeConditionEditor();
    m_breakPointArea.widget->update();
}

void KxOrvCodeEditor::placeConditionEditor()
{
    // Lays the condition editor over the bottom edge at full width: in a window 600 high, an
    // editor 28 high goes to y = 572.
    m_conditionEditor->setFixedWidth(width());
    m_conditionEditor->move(0, height() - m_conditionEditor->height());
}

void KxOrvCodeEditor::closeConditionEditor()
{
    // Without this return, closing an editor that is not up would pull the focus into the code
    // edit.
    if (m_conditionEditor->isHidden())
        return;
    // First, or Qt would pass the focus on to whichever widget follows the hidden one.
    m_codeEdit->setFocus();
    m_conditionEditor->hide();
    m_conditionLine.toNull();
}
