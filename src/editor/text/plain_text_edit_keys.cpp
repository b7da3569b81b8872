// How the text widget turns keys into cursor moves and edits. Undo, the clipboard and Select All come as commands.
#include "editor/text/plain_text_edit.h"

#include "editor/text/editing_rules.h"
#include "framework/commands/command_manager.h"
#include "framework/settings/code_editor_manager.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

namespace {

// Turns key presses into cursor moves, edits or scrolling. A read-only widget just scrolls; an
// editable one tries the page moves first, then the tables of cursor moves, then the editing keys,
// and a key that none of them takes is ignored. Edits are passed as small functions to be run at
// the cursors, so the code for one caret also serves several. Typing, deleting and moving share
// m_skipOverCount, the number of automatically inserted closing characters that may still be typed
// over. Once a key has been handled, the old cursor is compared with the new one to scroll and
// finish the move.
struct KeyMove
{
    QKeySequence::StandardKey key;
    QTextCursor::MoveOperation operation;
    QTextCursor::MoveMode mode = QTextCursor::MoveAnchor;
};

constexpr auto keep = QTextCursor::KeepAnchor;

// The first entry that matches the event wins. Entries without a third member move the anchor
// along and so drop the selection; those with keep extend it.
constexpr KeyMove cursorMoves[] = {
    {QKeySequence::MoveToNextChar, QTextCursor::Right},
    {QKeySequence::MoveToPreviousChar, QTextCursor::Left},
    {QKeySequence::MoveToNextLine, QTextCursor::Down},
    {QKeySequence::MoveToPreviousLine, QTextCursor::Up},
    {QKeySequence::MoveToNextWord, QTextCursor::WordRight},
    {QKeySequence::MoveToPreviousWord, QTextCursor::WordLeft},
    {QKeySequence::MoveToStartOfLine, QTextCursor::StartOfLine},
    {QKeySequence::MoveToEndOfLine, QTextCursor::EndOfLine},
    {QKeySequence::MoveToStartOfBlock, QTextCursor::StartOfBlock},
    {QKeySequence::MoveToEndOfBlock, QTextCursor::EndOfBlock},
    {QKeySequence::MoveToStartOfDocument, QTextCursor::Start},
    {QKeySequence::MoveToEndOfDocument, QTextCursor::End},
    {QKeySequence::SelectNextChar, QTextCursor::Right, keep},
    {QKeySequence::SelectPreviousChar, QTextCursor::Left, keep},
    {QKeySequence::SelectNextLine, QTextCursor::Down, keep},
    {QKeySequence::SelectPreviousLine, QTextCursor::Up, keep},
    {QKeySequence::SelectNextWord, QTextCursor::WordRight, keep},
    {QKeySequence::SelectPreviousWord, QTextCursor::WordLeft, keep},
    {QKeySequence::SelectStartOfLine, QTextCursor::StartOfLine, keep},
    {QKeySequence::SelectEndOfLine, QTextCursor::EndOfLine, keep},
    {QKeySequence::SelectStartOfBlock, QTextCursor::StartOfBlock, keep},
    {QKeySequence::SelectEndOfBlock, QTextCursor::EndOfBlock, keep},
    {QKeySequence::SelectStartOfDocument, QTextCursor::Start, keep},
    {QKeySequence::SelectEndOfDocument, QTextCursor::End, keep},
};

// Here the operation gives just the direction. These are looked up before cursorMoves, and
// pageUpDown does the moving.
constexpr KeyMove pageMoves[] = {
    {QKeySequence::MoveToNextPage, QTextCursor::Down},
    {QKeySequence::MoveToPreviousPage, QTextCursor::Up},
    {QKeySequence::SelectNextPage, QTextCursor::Down, keep},
    {QKeySequence::SelectPreviousPage, QTextCursor::Up, keep},
};

// The mode member is not used for these, as deleteOver selects with keep whatever the entry says.
// Deleting to the end of the line goes to the end of the block, so a wrapped line is not cut at
// its visual end.
constexpr KeyMove deletingMoves[] = {
    {QKeySequence::DeleteEndOfWord, QTextCursor::NextWord},
    {QKeySequence::DeleteStartOfWord, QTextCursor::PreviousWord},
    {QKeySequence::DeleteEndOfLine, QTextCursor::EndOfBlock},
};

constexpr Qt::Key plainEditingKeys[] = {Qt::Key_Tab,    Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Enter,
                                        Qt::Key_Delete, Qt::Key_Home,      Qt::Key_End,    Qt::Key_Left,
                                        Qt::Key_Right,  Qt::Key_Up,        Qt::Key_Down};

constexpr QKeySequence::StandardKey modifiedEditingKeys[] = {
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::Cut,
    QKeySequence::Redo,
    QKeySequence::Undo,
    QKeySequence::SelectAll,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToStartOfDocument,
    QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfBlock,
    QKeySequence::SelectStartOfDocument,
    QKeySequence::SelectEndOfDocument,
};

template <size_t count>
const KeyMove* moveFor(const QKeyEvent* event, const KeyMove (&moves)[count])
{
    // Matching goes through the platform's own bindings for each standard key, so the tables name
    // no actual key combinations.
    const auto move =
        std::find_if(moves, moves + count, [event](const KeyMove& each) { return event->matches(each.key); });
    return move == moves + count ? nullptr : move;
}

void applyMove(KTextCursor& cursor, const KeyMove& move)
{
    // In the last block there is no line below to move to, so the selection is taken to the end of
    // the text instead. Only the selecting key does this; a plain Down keeps its operation.
    const bool selectsPastLastLine = move.key == QKeySequence::SelectNextLine && !cursor.block().next().isValid();
    cursor.movePosition(selectsPastLastLine ? QTextCursor::End : move.operation, move.mode);
}

void deleteOver(KTextCursor& cursor, const KeyMove& move)
{
    // With a selection, the word deletions remove just what is selected. Deleting to the end of
    // the block still moves the position there first, with the anchor left in place.
    if (!cursor.hasSelection() || move.operation == QTextCursor::EndOfBlock)
        cursor.movePosition(move.operation, keep);
    cursor.removeSelectedText();
}

QChar characterAfter(const KTextCursor& cursor)
{
    // At the end of a block the column equals the length of the text, where at() would be out of
    // range, so a null character stands for "nothing follows".
    return cursor.isAtBlockEnd() ? QChar() : cursor.block().text().at(cursor.columnNumber());
}

} // namespace

// True means that the widget wants the key for itself. A read-only widget claims none.
bool KxOrvPlainTextEdit::keepsFromShortcuts(const QKeyEvent* event) const
{
    if (!m_editable)
        return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier || modifiers == Qt::KeypadModifier) {
        // Qt numbers its non-character keys from Key_Escape upwards, so anything below is a
        // character: Key_A is 0x41 and passes. The list adds the few special keys that edit or
        // move without a modifier.
        return event->key() < Qt::Key_Escape
               || std::count(std::begin(plainEditingKeys), std::end(plainEditingKeys), event->key()) > 0;
    }
    // Copy, Undo and the like are claimed here, yet with Ctrl held neither cursorMoveKeyEvent nor
    // editingKeyEvent takes them, so controlKeyPress ends by ignoring the event.
    return std::any_of(std::begin(modifiedEditingKeys), std::end(modifiedEditingKeys),
                       [event](QKeySequence::StandardKey key) { return event->matches(key); });
}

void KxOrvPlainTextEdit::keyPressEvent(QKeyEvent* event)
{
    // Accepted up front; the paths that find no use for the key set it back to ignored.
    event->accept();
    if (!m_editable)
        readOnlyKeyPress(event);
    else if (const KeyMove* move = moveFor(event, pageMoves))
        pageUpDown(move->operation, move->mode);
    else
        controlKeyPress(event);
}

// With no caret to move, Space pages down and Shift+Space up. Home and End count only without
// modifiers, and the base class gets the rest, such as the arrow and page keys.
void KxOrvPlainTextEdit::readOnlyKeyPress(QKeyEvent* event)
{
    QScrollBar* bar = verticalScrollBar();
    const bool isPlain = event->modifiers() == Qt::NoModifier;
    const bool isShifted = event->modifiers().testFlag(Qt::ShiftModifier);
    if (event->key() == Qt::Key_Space)
        bar->triggerAction(isShifted ? QAbstractSlider::SliderPageStepSub : QAbstractSlider::SliderPageStepAdd);
    else if (event->key() == Qt::Key_Home && isPlain)
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
    else if (event->key() == Qt::Key_End && isPlain)
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void KxOrvPlainTextEdit::controlKeyPress(QKeyEvent* event)
{
    const KTextCursor old = *m_cursor;
    // Measured before anything changes, since an edit can shift the text under the old position. A
    // caret that goes from x = 100 to x = 108 passes 8 to ensureCursorVisible.
    const qreal oldX = controlCursorRect(old).center().x();
    if (!cursorMoveKeyEvent(event) && !editingKeyEvent(event)) {
        event->ignore();
        return;
    }
    ensureCursorVisible(qRound(controlCursorRect(*m_cursor).center().x() - oldX));
    finishCursorMove(old, m_cursor->hasSelection() && *m_cursor != old);
}

bool KxOrvPlainTextEdit::cursorMoveKeyEvent(const QKeyEvent* event)
{
    const KeyMove* move = moveFor(event, cursorMoves);
    if (!move)
        return false;

    // Moving away gives up the right to type over closing characters, so one typed after a move is
    // inserted as usual.
    m_skipOverCount = 0;
    if (hasMultiCursors()) {
        for (KTextCursor& cursor : m_multi.cursors)
            applyMove(cursor, *move);
        settleMultiCursors();
    } else {
        applyMove(*m_cursor, *move);
    }
    return true;
}

bool KxOrvPlainTextEdit::editingKeyEvent(const QKeyEvent* event)
{
    // Shift is tolerated, as it is easily still held. Ctrl+Backspace fails this test and can reach
    // deletingMoves as the deletion of a word.
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier))
        typeAtEveryCursor([this](KTextCursor& cursor) { deleteBackward(cursor); });
    else if (event->matches(QKeySequence::InsertParagraphSeparator))
        editAtEveryCursor([this](KTextCursor& cursor) { insertLineBreak(cursor); });
    else if (event->matches(QKeySequence::Delete))
        typeAtEveryCursor(&KTextCursor::deleteChar);
    else if (const KeyMove* move = moveFor(event, deletingMoves))
        editAtEveryCursor([move](KTextCursor& cursor) { deleteOver(cursor, *move); });
    else
        return !event->modifiers().testFlag(Qt::ControlModifier) && insertTypedText(event);
    return true;
}

void KxOrvPlainTextEdit::typeAtEveryCursor(const CursorEdit& edit)
{
    // Lowers the flag just for this edit and restores the previous value on every way out. Line
    // breaks and the deletions in deletingMoves call editAtEveryCursor directly and leave the flag
    // alone.
    const QScopedValueRollback<bool> typing(m_reportNonTypingChange, false);
    editAtEveryCursor(edit, true);
}

// One event may carry several keys, each of which pairs and steps over by itself.
bool KxOrvPlainTextEdit::insertTypedText(const QKeyEvent* event)
{
    if (!editing::isTypable(event->text()))
        return false;
    // Split by code point rather than by QChar, so that a character made of two surrogates is
    // inserted whole.
    const QVector<uint> codePoints = event->text().toUcs4();
    typeAtEveryCursor([&](KTextCursor& cursor) {
        for (const uint codePoint : codePoints)
            typeCharacter(cursor, QString::fromUcs4(&codePoint, 1));
    });
    return true;
}

void KxOrvPlainTextEdit::typeCharacter(KTextCursor& cursor, const QString& character)
{
    // Overwriting takes out the next character first. At the end of a block that would be the line
    // break, and the next line would be pulled up, so there the text is just inserted.
    if (m_overwriteMode && !hasMultiCursors() && !cursor.hasSelection() && !cursor.isAtBlockEnd())
        cursor.deleteChar();

    const QChar typed = character.front();
    // After "(" the text is "()" with the caret between and a count of 1. Typing ")" then steps
    // over the existing one and brings the count to 0; another ")" is inserted.
    if (m_skipOverCount > 0 && !cursor.hasSelection() && editing::isClosing(typed) && characterAfter(cursor) == typed) {
        --m_skipOverCount;
        cursor.setPosition(cursor.position() + 1);
        return;
    }
    cursor.insertText(character);
    insertClosingPartner(cursor, typed);
}

void KxOrvPlainTextEdit::insertClosingPartner(KTextCursor& cursor, QChar opening)
{
    const QChar closing = editing::closingPartner(opening);
    if (closing.isNull())
        return;
    // The caret goes back between the two characters. The count belongs to the widget, not to a
    // cursor, so each cursor that inserts a pair adds one.
    cursor.insertText(closing);
    cursor.setPosition(cursor.position() - 1);
    ++m_skipOverCount;
}

void KxOrvPlainTextEdit::deleteBackward(KTextCursor& cursor)
{
    if (!hasMultiCursors() && !cursor.hasSelection()
        && editing::isInsideEmptyPair(cursor.block().text(), cursor.columnNumber())) {
        // The pair may have been in the text already, with a count of 0, hence the lower bound.
        // The closing character goes here and the opening one below.
        m_skipOverCount = qMax(0, m_skipOverCount - 1);
        cursor.deleteChar();
    }
    cursor.deletePreviousChar();
}

void KxOrvPlainTextEdit::insertLineBreak(KTextCursor& cursor)
{
    const KxOrvCmdMgr* commands = cmdMgr();
    // Without a command manager, indentation counts as switched on. With several cursors the break
    // is always plain.
    if (hasMultiCursors() || (commands && !commands->codeEditorMgr()->autoIndent())) {
        cursor.insertBlock();
        return;
    }

    // The selection has to go first, because the indentation is worked out from the line and
    // column that remain.
    cursor.removeSelectedText();
    int back = 0;
    const QString indentation = editing::autoIndentText(cursor.block().text(), cursor.columnNumber(), &back);
    // The break is the document's to choose, which may end its lines in two characters.
    const int split = indentation.size() - back;
    cursor.insertBlock();
    cursor.insertText(indentation.left(split));
    if (back > 0) {
        const int inside = cursor.position();
        cursor.insertBlock();
        cursor.insertText(indentation.mid(split + 1));
        // The second line was inserted after the caret's place, so the caret is brought back to
        // the end of the first.
        cursor.setPosition(inside);
    }
}
