// The text widget's cursors: moving the text cursor, telling the listeners, editing with several cursors, and undo.
#include "editor/text/plain_text_edit.h"

#include "host/document/code_document.h"
#include "host/document/foldable_blocks.h"

#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>

// Moves m_cursor and tells listeners, and keeps the extra cursors in m_multi in step with edits
// and undo. Ordinary moves go from setTextCursor, which drops the extra cursors, through
// placeCursor to finishCursorMove, which repaints and reports. Edits go through editAtEveryCursor,
// which notes where the cursors stood under the document's undo step so that undo can put them
// back. The m_caret fields remember what was last reported, so that unchanged positions and
// selection states are not announced again.
void KxOrvPlainTextEdit::setTextCursor(const KTextCursor& cursor, bool emitSignal)
{
    if (cursor.document() != m_document)
        return;
    const KTextCursor target = cursor; // The argument may be one of the cursors that are about to go.
    clearMultiCursors();
    {
        // A quiet move holds back cursorPositionChanged and keeps pageRow, but caretMoved is still
        // emitted.
        const QScopedValueRollback<bool> quietly(m_caret.movingQuietly, !emitSignal);
        placeCursor(target);
    }
    if (!emitSignal)
        onCursorPositionChanged();
}

void KxOrvPlainTextEdit::setCursorPosition(int position, KTextCursor::MoveMode mode)
{
    KTextCursor cursor = *m_cursor;
    cursor.setPosition(position, mode);
    setTextCursor(cursor, true);
}

void KxOrvPlainTextEdit::moveCursor(KTextCursor::MoveOperation operation, KTextCursor::MoveMode mode)
{
    KTextCursor cursor = *m_cursor;
    cursor.movePosition(operation, mode);
    setTextCursor(cursor, true);
}

void KxOrvPlainTextEdit::selectAll()
{
    const KTextCursor old = *m_cursor;
    clearMultiCursors();
    m_cursor->select(KTextCursor::Document);
    // The view is not scrolled here, unlike in placeCursor, so selecting everything does not jump
    // to the end.
    finishCursorMove(old, *m_cursor != old);
}

// Leaves the extra cursors alone, which undo and redo rely on. Folds at both ends of the selection
// are opened first, so that the lines are visible when the view scrolls to the cursor.
void KxOrvPlainTextEdit::placeCursor(const KTextCursor& cursor)
{
    if (m_folds) {
        m_folds->reveal(m_document->findBlock(cursor.anchor()));
        m_folds->reveal(cursor.block());
    }
    const KTextCursor old = *m_cursor;
    m_cursor->copy(cursor);
    ensureCursorVisible();
    finishCursorMove(old);
}

void KxOrvPlainTextEdit::finishCursorMove(const KTextCursor& old, bool selectionExtended)
{
    setBlinkingCursorEnabled(hasFocus() && m_editable && m_moduleWindow);
    repaintOldAndNewSelection(old);
    reportCursorMove();
    updateSelectionState(selectionExtended);
}

void KxOrvPlainTextEdit::reportCursorMove()
{
    updateMicroFocus();
    // Stores the new position and compares the old one with it in one step. The input method is
    // updated before this test, because the text or the selection can change while the position
    // stays the same.
    if (std::exchange(m_caret.reportedPosition, m_cursor->position()) == m_cursor->position())
        return;
    if (!m_caret.movingQuietly) {
        m_caret.pageRow.reset();
        emit cursorPositionChanged();
    }
    emit caretMoved();
}

void KxOrvPlainTextEdit::updateSelectionState(bool selectionExtended)
{
    const bool hasSelection = canCopy();
    const bool stateChanged = std::exchange(m_caret.reportedSelection, hasSelection) != hasSelection;
    if (stateChanged)
        emit copyAvailable(hasSelection);
    // A selection growing from 3 to 5 characters does not change the state, so selectionChanged is
    // then emitted only if the caller passes selectionExtended.
    if (stateChanged || selectionExtended)
        emit selectionChanged();
}

bool KxOrvPlainTextEdit::canCopy() const
{
    return m_cursor->hasSelection()
           || std::any_of(m_multi.cursors.begin(), m_multi.cursors.end(), std::mem_fn(&KTextCursor::hasSelection));
}

int KxOrvPlainTextEdit::selectedLineCount() const
{
    return m_cursor->selectedLineCount();
}

QString KxOrvPlainTextEdit::selectedTextOrWord() const
{
    KTextCursor cursor = *m_cursor;
    if (!cursor.hasSelection())
        cursor.select(KTextCursor::IdentifierUnderCursor);
    return cursor.selectedText();
}

void KxOrvPlainTextEdit::clearMultiCursors()
{
    if (hasMultiCursors())
        viewport()->update();
    m_multi.cursors.clear();
}

// Cursors that a move or an edit has brought together would each type the same character there.
void KxOrvPlainTextEdit::settleMultiCursors()
{
    QSet<int> taken;
    QVector<KTextCursor>& cursors = m_multi.cursors;
    // The set is captured by reference, so copies of the predicate share it. The first cursor at a
    // position stays: 4, 9, 4 becomes 4, 9, and m_cursor then goes to 9. There must be at least
    // one cursor.
    const auto isDouble = [&taken](const KTextCursor& cursor) {
        const int countBefore = taken.size();
        taken.insert(cursor.position());
        return taken.size() == countBefore;
    };
    cursors.erase(std::remove_if(cursors.begin(), cursors.end(), isDouble), cursors.end());
    m_cursor->copy(cursors.last());
    viewport()->update();
}

void KxOrvPlainTextEdit::saveMultiCursorState()
{
    m_multi.saved.clear();
    // Saved as plain numbers, because the cursors themselves move with the edit that follows.
    for (const KTextCursor& cursor : qAsConst(m_multi.cursors))
        m_multi.saved.append({cursor.anchor(), cursor.position()});
}

void KxOrvPlainTextEdit::editAtEveryCursor(const CursorEdit& edit, bool typed)
{
    const int stepBefore = m_document->undoStepId();
    saveMultiCursorState();

    if (typed)
        m_cursor->beginTypingBlock();
    else
        m_cursor->beginEditBlock();
    if (hasMultiCursors()) {
        std::for_each(m_multi.cursors.begin(), m_multi.cursors.end(), edit);
        settleMultiCursors();
    } else {
        edit(*m_cursor);
    }
    m_cursor->endEditBlock();

    // If the step id has not changed, nothing is stored, so an entry already held for that step
    // keeps the places from before its first edit.
    if (hasMultiCursors() && m_document->undoStepId() != stepBefore)
        m_multi.history.insert(m_document->undoStepId(), m_multi.saved);
    reportCursorMove();
    updateSelectionState();
}

void KxOrvPlainTextEdit::undo()
{
    // Must be read before the undo, while the id still names the step about to be taken back. Redo
    // looks at the id afterwards for the same reason.
    const QVector<MultiCursors::Place> places = m_multi.history.value(m_document->undoStepId());
    int position = -1;
    int anchor = -1;
    m_document->undo(&position, &anchor);
    if (position < 0)
        return;

    const auto cursorAt = [this](const MultiCursors::Place& place) {
        KTextCursor cursor = *m_cursor;
        cursor.setPosition(place.anchor);
        cursor.setPosition(place.position, QTextCursor::KeepAnchor);
        return cursor;
    };
    m_multi.cursors.clear();
    std::transform(places.begin(), places.end(), std::back_inserter(m_multi.cursors), cursorAt);
    m_mouse.wordSelection = {};
    m_mouse.blockSelection = {};
    // Without saved places, the anchor and position reported by the document give the one cursor.
    // setTextCursor would not do here, as it would clear the cursors just restored.
    placeCursor(cursorAt(places.isEmpty() ? MultiCursors::Place{anchor, position} : places.last()));
    viewport()->update();
}

void KxOrvPlainTextEdit::redo()
{
    int position = -1;
    m_document->redo(&position, nullptr);
    if (position < 0)
        return;

    // Cursors that undo has restored for this step have followed its edits.
    if (hasMultiCursors() && m_multi.history.contains(m_document->undoStepId()))
        placeCursor(m_multi.cursors.last());
    else
        setCursorPosition(position);
}
