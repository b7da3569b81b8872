/*
 * Takes every text change down one path: setText, replace, undo and redo all reach changeText,
 * which alters the lines, moves tracked positions and views along, tells the observers which lines
 * were replaced and widens m_pending. When the whole operation is over, announceChange turns
 * m_pending into one round of notifications. Editing callers open a block with beginEditBlock,
 * call replace as often as they need and close with endEditBlock, which pushes the collected edits
 * to the history together.
 */
#include "document/code_document.h"

#include "document/document_view.h"
#include "document/tracked_positions.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

/// Walks a copy, since a listener may remove itself or another one.
template <class Listener, class Call>
void forEachListener(const QVector<Listener*>& listeners, Call call)
{
    const QVector<Listener*> snapshot = listeners;
    for (Listener* listener : snapshot) {
        // The reference still shows the live list, so a listener that an earlier call removed, and
        // perhaps destroyed, is skipped. One added during the walk is not called.
        if (listeners.contains(listener))
            call(*listener);
    }
}

template <class Predicate>
QSet<int> linesWhere(const LineMarks& marks, Predicate matches)
{
    QSet<int> lines;
    for (const auto& [line, mark] : marks.all()) {
        if (matches(mark))
            lines.insert(line);
    }
    return lines;
}

void answer(int* out, int value)
{
    if (out)
        *out = value;
}

} // namespace

CodeDocument::CodeDocument(IKJSModuleCode* module)
    : m_module(module)
    , m_link(std::make_shared<DocumentLink>())
{
    m_link->document = this;
}

CodeDocument::~CodeDocument()
{
    // Views and text blocks share the link and may outlive the document; the null tells them that
    // it is gone. DocumentView's destructor tests for it before it calls removeView.
    m_link->document = nullptr;
}

KTextBlock CodeDocument::findBlock(int position) const
{
    return position < 0 ? KTextBlock() : findBlockByNumber(m_lines.lineAt(std::min(position, characterCount())));
}

KTextBlock CodeDocument::findBlockByNumber(int number) const
{
    return number >= 0 && number < blockCount() ? KTextBlock(m_link, number) : KTextBlock();
}

QSet<int> CodeDocument::breakPointBlocks() const
{
    return linesWhere(m_marks, [](const LineMark& mark) { return mark.breakPoint == BreakPointStatus::Enabled; });
}

QSet<int> CodeDocument::otherBreakPointBlocks() const
{
    return linesWhere(m_marks, [](const LineMark& mark) { return mark.breakPoint == BreakPointStatus::Disabled; });
}

QSet<int> CodeDocument::bookmarkBlocks() const
{
    return linesWhere(m_marks, [](const LineMark& mark) { return mark.bookmark == BookMarkStatus::Set; });
}

QVector<KBreakPoint> CodeDocument::breakPoints() const
{
    QVector<KBreakPoint> result;
    for (const auto& [line, mark] : m_marks.all()) {
        if (mark.hasBreakPoint())
            result.append({line, mark.breakPoint == BreakPointStatus::Enabled, mark.condition});
    }
    return result;
}

void CodeDocument::setMark(int line, const LineMark& mark)
{
    m_marks.set(line, mark);
    // A breakpoint or a bookmark set is a command of its own.
    m_history.endRun();
    broadcast(DocumentNotify::BlockUpdated, line);
    broadcast(DocumentNotify::UpdateRequest);
    announceBreakPoints();
}

void CodeDocument::setDefaultTextOption(const QTextOption& option)
{
    m_metrics.setOption(option);
    broadcast(DocumentNotify::DocumentChanged, 0, characterCount(), characterCount());
}

void CodeDocument::setDefaultFont(const QFont& font)
{
    if (font == m_metrics.font())
        return;
    m_metrics.setFont(font);
    broadcast(DocumentNotify::DocumentChanged, 0, characterCount(), characterCount());
}

void CodeDocument::setModified(bool modified)
{
    m_history.setModified(modified);
    announceState();
}

std::unique_ptr<IKOrvDocumentView> CodeDocument::createView(IKOrvModuleWindow* window)
{
    auto view = std::make_unique<DocumentView>(*this, window);
    // The list does not own the view. The caller does, and the view's destructor takes it off the
    // list again.
    m_views.append(view.get());
    return view;
}

const FoldState* CodeDocument::foldsOf(const IKOrvModuleWindow* window) const
{
    for (const DocumentView* view : m_views) {
        if (view->window() == window)
            return &view->folds();
    }
    return nullptr;
}

void CodeDocument::setText(const QString& text)
{
    // Marks, undo steps and an open step all refer to the old text, so they go first. The new text
    // bypasses replace, which means that it leaves no undo step and also gets into a document that
    // is not editable.
    m_marks.clear();
    m_history.clear();
    m_openStep = {};
    changeText(0, m_lines.length(), text);
    for (TrackedPositions* positions : m_link->tracked)
        positions->resetToStart();
    for (DocumentView* view : std::as_const(m_views))
        view->folds().unfoldAll();
    announceChange();
}

void CodeDocument::beginEditBlock(int anchor, int position, const std::shared_ptr<TrackedPositions>& cursor, bool typed)
{
    // Only the outermost block records a cursor: a begin inside a begin just raises the depth, and
    // its arguments are ignored.
    if (m_editDepth++ > 0)
        return;
    m_openStep.anchorBefore = anchor;
    m_openStep.positionBefore = position;
    m_openStep.typed = typed;
    // Typing goes on with the run only if the cursor still holds the very same tracked positions
    // object. Equal positions in another object do not count.
    m_openStepContinuesRun = typed && m_history.isRunOpen() && m_runCursor.lock() == cursor;
}

void CodeDocument::endEditBlock(int position, const std::shared_ptr<TrackedPositions>& cursor)
{
    if (m_editDepth == 0 || --m_editDepth > 0)
        return;
    // Without edits there is no pending change either, and announceChange must not run.
    if (m_openStep.edits.empty()) {
        // A closing bracket typed over only moves the cursor on, and the run with it.
        if (m_openStepContinuesRun)
            m_runCursor = cursor;
        m_openStep = {};
        return;
    }
    m_openStep.positionAfter = position;
    // The exchange leaves an empty step for the next block. The flag has to be set before
    // announceChange, which takes m_pending away and sends UndoCommandAdded by it.
    m_pending->addedUndoStep = m_history.push(std::exchange(m_openStep, {}), m_openStepContinuesRun);
    if (m_history.isRunOpen())
        m_runCursor = cursor;
    else
        m_runCursor.reset();
    announceChange();
}

void CodeDocument::replace(int from, int to, const QString& text)
{
    Q_ASSERT(m_editDepth > 0);
    if (!m_editable || (from == to && text.isEmpty()))
        return;
    // The removed text is read before the change, because takeBack needs it later. The empty last
    // field is filled by carryOut with the marks that the edit displaced.
    m_openStep.edits.push_back({from, m_lines.text(from, to), text, {}});
    carryOut(m_openStep.edits.back());
}

void CodeDocument::undo(int* position, int* anchor)
{
    // A caller that gets -1 back knows that nothing was undone. Either pointer may be null.
    answer(position, -1);
    answer(anchor, -1);
    if (!canWalkHistory() || !m_history.canUndo())
        return;

    const UndoStep& step = m_history.stepBack();
    // Each position holds for the text as the edits before it left it, so the last edit goes
    // first. If "ab" went in at 5 and then "x" at 0, "ab" sits at 6 until "x" is gone.
    std::for_each(step.edits.rbegin(), step.edits.rend(), [this](const Edit& edit) { takeBack(edit); });
    answer(position, step.positionBefore);
    answer(anchor, step.anchorBefore);
    announceChange();
}

void CodeDocument::redo(int* position, int* anchor)
{
    answer(position, -1);
    answer(anchor, -1);
    if (!canWalkHistory() || !m_history.canRedo())
        return;

    UndoStep& step = m_history.stepForward();
    // The edits run in their first order, and carryOut stores the displaced marks afresh for the
    // next undo, which is why the step is not const here.
    for (Edit& edit : step.edits)
        carryOut(edit);
    answer(position, step.positionAfter);
    answer(anchor, step.positionAfter);
    announceChange();
}

void CodeDocument::carryOut(Edit& edit)
{
    edit.displacedMarks = m_marks.follow(changeText(edit.position, edit.position + edit.removed.size(), edit.inserted));
}

void CodeDocument::takeBack(const Edit& edit)
{
    // The mirror image of carryOut: the range spans the inserted text, and the removed text takes
    // its place.
    const LineChange change = changeText(edit.position, edit.position + edit.inserted.size(), edit.removed, true);
    m_marks.followUndo(change, edit.displacedMarks);
}

LineChange CodeDocument::changeText(int from, int to, const QString& text, bool takesBack)
{
    const int length = m_lines.length();
    if (!m_pending)
        m_pending = PendingChange{length, m_lines.lineCount(), length, length, false};
    // Both ends only shrink while changes pile up. In a text of 10, replacing 4 to 6 by three
    // characters leaves head 4 and tail 4; inserting one at 8 in the resulting 11 cuts the tail to
    // 3. The length must therefore be the one before this replacement.
    m_pending->unchangedHead = std::min(m_pending->unchangedHead, from);
    m_pending->unchangedTail = std::min(m_pending->unchangedTail, length - to);

    LineChange change = m_lines.replace(from, to, text);
    change.takesBack = takesBack;
    ++m_revision;
    TrackedPositions::poolPairs(m_link);
    for (TrackedPositions* positions : m_link->tracked)
        positions->follow(from, to, text.size());
    for (DocumentView* view : std::as_const(m_views))
        view->follow(from, change);
    // Observers hear of each replacement at once, when more edits of the same step may still
    // follow; textChanged comes once, after the last.
    forEachListener(m_observers, [&change](IKOrvDocumentObserver& observer) { observer.linesReplaced(change); });
    return change;
}

void CodeDocument::announceChange()
{
    // Needs at least one changeText since the last announcement. Emptying m_pending before anyone
    // is told lets a listener that edits the text start a change of its own.
    const PendingChange change = *std::exchange(m_pending, std::nullopt);
    const int from = change.unchangedHead;
    // With an old length of 10, a new length of 12, head 4 and tail 3, this reports 3 characters
    // removed and 5 added at position 4.
    const int removed = change.oldLength - change.unchangedTail - from;
    const int added = m_lines.length() - change.unchangedTail - from;
    const int addedLines = blockCount() - change.oldLineCount;
    const int firstLine = m_lines.lineAt(from);
    const int lastLine = m_lines.lineAt(from + added);

    broadcast(DocumentNotify::DocumentChanged, from, removed, added);
    announceBlocks(firstLine, lastLine, addedLines);
    if (addedLines != 0)
        broadcast(DocumentNotify::BlockCountChanged, blockCount());
    broadcast(DocumentNotify::ContentsChanged);
    // The folds of all views settle before the first view announces its cursor.
    forEachListener(m_views, [](DocumentView& view) { view.settleFolds(); });
    forEachListener(m_views, [](DocumentView& view) { view.announceCursor(); });
    announceState();
    if (change.addedUndoStep)
        broadcast(DocumentNotify::UndoCommandAdded);

    forEachListener(m_observers, [](IKOrvDocumentObserver& observer) { observer.textChanged(); });
    announceBreakPoints();
}

void CodeDocument::announceBlocks(int first, int last, int addedLines)
{
    int budget = kMaxBlockNotifications;
    for (int line = first; line <= last && budget > 0; ++line, --budget)
        broadcast(line > last - addedLines ? DocumentNotify::BlockAdded : DocumentNotify::BlockDirty, line);
    for (int deleted = 0; deleted < -addedLines && budget > 0; ++deleted, --budget)
        broadcast(DocumentNotify::BlockDeleted, std::min(last + 1, blockCount() - 1));
}

void CodeDocument::announceState()
{
    // Stores the new value and compares it with the old in one go, so a state is broadcast only
    // when it differs from the one last told.
    const auto changes = [](bool& announced, bool now) { return std::exchange(announced, now) != now; };
    if (changes(m_announced.canUndo, isUndoAvailable()))
        broadcast(DocumentNotify::UndoAvailable, isUndoAvailable());
    if (changes(m_announced.canRedo, isRedoAvailable()))
        broadcast(DocumentNotify::RedoAvailable, isRedoAvailable());
    if (changes(m_announced.modified, isModified())) {
        broadcast(DocumentNotify::ModificationChanged, isModified());
        forEachListener(m_observers,
                        [this](IKOrvDocumentObserver& observer) { observer.modificationChanged(isModified()); });
    }
}

void CodeDocument::announceBreakPoints()
{
    if (m_marks.takeBreakPointsChanged())
        forEachListener(m_observers, [](IKOrvDocumentObserver& observer) { observer.breakPointsChanged(); });
}

void CodeDocument::broadcast(DocumentNotify code, vloValue p1, vloValue p2, vloValue p3)
{
    forEachListener(m_views, [&](DocumentView& view) { view.notify(code, p1, p2, p3); });
}

} // namespace orv

std::unique_ptr<IKOrvHostDocument> createCodeDocument(IKJSModuleCode* module)
{
    return std::make_unique<orv::CodeDocument>(module);
}
