// Selecting with the pointer in the text widget: by characters, words, lines and columns. Points are in document
// coordinates.
#include "editor/text/plain_text_edit.h"

#include "host/document/code_document.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>

namespace {

// Selects text with the mouse and keeps the state of the gesture in m_mouse between events. A
// press decides what kind of gesture begins: a line selection, an extension, a column selection, a
// possible drag of selected text or a plain caret. Moves with the left button held then carry on
// that kind, and the release ends it. The Qt event handlers deal with scrolling and the input
// panel and hand the event to sendControlEvent, while the control methods work on points in the
// document and report the change through finishCursorMove.
bool holds(const KTextCursor& selection, int position)
{
    // Both ends count: a selection from 3 to 7 holds 3 and 7. An empty one holds nothing.
    return selection.hasSelection() && selection.selectionStart() <= position && position <= selection.selectionEnd();
}

bool isNear(const QPointF& a, const QPointF& b)
{
    return (a - b).manhattanLength() < QApplication::startDragDistance();
}

void selectToNextBlock(KTextCursor& cursor)
{
    // Goes over the line break as well, so the whole line is taken. In the last block there is no
    // break to cross, and the selection stops at the end of the text; if that block is empty,
    // nothing is selected.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
}

} // namespace

void KxOrvPlainTextEdit::mousePressEvent(QMouseEvent* event)
{
    sendControlEvent(event);
}

void KxOrvPlainTextEdit::controlMousePress(const QPointF& point, Qt::KeyboardModifiers modifiers)
{
    const KTextCursor old = *m_cursor;
    m_mouse.pressed = true;
    // Leftovers of an earlier gesture must go before selectByPress, which sets dragStart or
    // columnAnchor afresh where needed.
    m_mouse.dragStart.reset();
    m_mouse.columnAnchor = {};
    clearMultiCursors();
    selectByPress(point, modifiers);
    // A press on selected text may become a drag, so the view must not scroll away under it.
    if (m_editable && !m_mouse.dragStart)
        ensureCursorVisible();
    finishCursorMove(old);
}

void KxOrvPlainTextEdit::selectByPress(const QPointF& point, Qt::KeyboardModifiers modifiers)
{
    // The third click comes as an ordinary press, known by the timer and the point that the double
    // click left behind. It is tested first, since the word selected by then would otherwise make
    // it the start of a drag.
    if (m_mouse.tripleClickTimer.isActive() && isNear(point, m_mouse.tripleClickPoint)) {
        m_mouse.tripleClickTimer.stop();
        m_cursor->movePosition(QTextCursor::StartOfBlock);
        selectToNextBlock(*m_cursor);
        m_mouse.blockSelection = *m_cursor;
    } else if (modifiers == Qt::ShiftModifier) {
        // The word or block selection is kept, so a Shift+click after a double click extends by
        // whole words.
        extendSelection(point);
    } else if (modifiers == Qt::AltModifier) {
        setCursorAtPoint(point);
        m_mouse.columnAnchor = *m_cursor;
    } else if (holds(*m_cursor, hitTest(point)) && isOnText(point)) {
        m_mouse.dragStart = point;
    } else {
        setCursorAtPoint(point);
    }
}

void KxOrvPlainTextEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    sendControlEvent(event);
}

void KxOrvPlainTextEdit::controlMouseDoubleClick(const QPointF& point)
{
    const KTextCursor old = *m_cursor;
    m_mouse.pressed = true;
    m_mouse.dragStart.reset();
    // This clears the word and block selections, so it must run before the new word is stored.
    setCursorAtPoint(point);
    m_cursor->select(KTextCursor::WordUnderCursor);
    m_mouse.wordSelection = *m_cursor;
    m_mouse.tripleClickPoint = point;
    m_mouse.tripleClickTimer.start(QApplication::doubleClickInterval(), this);
    finishCursorMove(old);
    copyToSelectionClipboard();
}

void KxOrvPlainTextEdit::mouseMoveEvent(QMouseEvent* event)
{
    m_mouse.dragPosition.reset();
    // Scrolling goes on only while the left button drags outside the viewport; coming back inside
    // stops it.
    if (m_mouse.pressed && event->buttons().testFlag(Qt::LeftButton) && !viewport()->rect().contains(event->pos()))
        startAutoScroll();
    else
        m_mouse.autoScrollTimer.stop();
    sendControlEvent(event);
}

void KxOrvPlainTextEdit::controlMouseMove(const QPointF& point, Qt::MouseButtons buttons)
{
    if (!buttons.testFlag(Qt::LeftButton)) {
        updatePointerShape(point);
        return;
    }
    if (m_mouse.dragStart) {
        // Small movements are swallowed, so that an unsteady click on the selection neither drags
        // nor changes it.
        if ((point - *m_mouse.dragStart).manhattanLength() > QApplication::startDragDistance())
            startDrag();
        return;
    }
    // The button may be down without a press having begun here; such moves select nothing.
    if (!m_mouse.pressed)
        return;

    const KTextCursor old = *m_cursor;
    if (m_mouse.columnAnchor.isNull())
        extendSelection(point);
    else
        extendColumnSelection(point);
    finishCursorMove(old, true);
}

void KxOrvPlainTextEdit::mouseReleaseEvent(QMouseEvent* event)
{
    sendControlEvent(event);
    if (m_mouse.autoScrollTimer.isActive()) {
        m_mouse.autoScrollTimer.stop();
        ensureCursorVisible();
    }

    // Read and cleared at every release. A click that has just given the widget focus brings up
    // the input panel only if the style asks for it on any click.
    const bool gaveFocus = std::exchange(m_mouse.clickCausedFocus, false);
    if (m_editable && event->button() == Qt::LeftButton && rect().contains(event->pos()) && qApp->autoSipEnabled()
        && (!gaveFocus || style()->styleHint(QStyle::SH_RequestSoftwareInputPanel) == QStyle::RSIP_OnMouseClick)) {
        QGuiApplication::inputMethod()->show();
    }
}

void KxOrvPlainTextEdit::controlMouseRelease(const QPointF& point, Qt::MouseButton button)
{
    const KTextCursor old = *m_cursor;
    if (button == Qt::LeftButton) {
        const bool wasPressed = std::exchange(m_mouse.pressed, false);
        m_mouse.columnAnchor = {};
        // If dragStart is still set, the press on the selection was just a click, and the caret
        // goes there now, dropping the selection.
        if (std::exchange(m_mouse.dragStart, std::nullopt))
            setCursorAtPoint(point);
        else if (wasPressed)
            copyToSelectionClipboard();
        finishCursorMove(old, wasPressed);
    } else if (button == Qt::MiddleButton && m_editable && QApplication::clipboard()->supportsSelection()) {
        clearMultiCursors();
        // The caret has to be in place before the paste, which goes in at the cursor.
        setCursorAtPoint(point);
        finishCursorMove(old);
        paste(QClipboard::Selection);
    }
}

void KxOrvPlainTextEdit::setCursorAtPoint(const QPointF& point)
{
    m_cursor->setPosition(hitTest(point));
    // From here on a drag extends by characters, until a double or triple click stores a new
    // selection.
    m_mouse.wordSelection = {};
    m_mouse.blockSelection = {};
}

void KxOrvPlainTextEdit::extendSelection(const QPointF& point)
{
    const int position = hitTest(point);
    // Blocks come before words, because a triple click leaves the word of its double click stored.
    if (m_mouse.blockSelection.hasSelection())
        extendBlockwiseSelection(position);
    else if (m_mouse.wordSelection.hasSelection())
        extendWordwiseSelection(position, point.x());
    else
        m_cursor->setPosition(position, QTextCursor::KeepAnchor);
}

// The anchor is put on the far side of the clicked line, which therefore stays selected. With that
// line at 10 to 20, dragging up into a line that starts at 0 selects from 20 back to 0; dragging
// down into a line that ends at 30 selects from 10 to 30.
void KxOrvPlainTextEdit::extendBlockwiseSelection(int position)
{
    const KTextCursor& clicked = m_mouse.blockSelection;
    if (position < clicked.selectionStart()) {
        m_cursor->setPosition(clicked.selectionEnd());
        m_cursor->setPosition(position, QTextCursor::KeepAnchor);
        m_cursor->movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    } else {
        m_cursor->setPosition(clicked.selectionStart());
        m_cursor->setPosition(position, QTextCursor::KeepAnchor);
        selectToNextBlock(*m_cursor);
    }
}

void KxOrvPlainTextEdit::extendWordwiseSelection(int position, qreal x)
{
    const KTextCursor& clicked = m_mouse.wordSelection;
    // Back on the clicked word, its own selection is restored, whichever way the drag had gone.
    if (holds(clicked, position)) {
        m_cursor->copy(clicked);
        return;
    }

    KTextCursor word(m_document, position);
    word.select(KTextCursor::WordUnderCursor);
    const qreal startX = rectForPosition(word.selectionStart()).left();
    const qreal endX = rectForPosition(word.selectionEnd()).left();
    // Away from a word, or beside it, the selection stays as it was.
    if (!word.hasSelection() || x < startX || x > endX)
        return;

    m_cursor->setPosition(position < clicked.selectionStart() ? clicked.selectionEnd() : clicked.selectionStart());
    // The nearer edge of the word is taken. For a word from x = 40 to 80, x = 55 goes to its start
    // (15 against 25), and x = 60, a tie, to its end.
    m_cursor->setPosition(x - startX < endX - x ? word.selectionStart() : word.selectionEnd(), QTextCursor::KeepAnchor);
}

void KxOrvPlainTextEdit::extendColumnSelection(const QPointF& point)
{
    const KTextCursor& anchor = m_mouse.columnAnchor;
    const int position = hitTest(point);
    // The cursors are rebuilt from the anchor on each move, so lines that the pointer has left
    // lose theirs.
    m_multi.cursors.clear();
    m_cursor->setPosition(anchor.position());
    viewport()->update();
    if (position == anchor.position())
        return;

    const qreal anchorX = controlCursorRect(anchor).left();
    const bool hasWidth = positionInLine(anchor.block(), point.x()) != anchor.position();
    const int first = visualLineOf(anchor.block());
    const int last = visualLineOf(m_document->findBlock(position));
    const int step = first <= last ? 1 : -1;
    // Runs from the anchor's line towards the pointer and includes both: from 7 to 5 it visits 7,
    // 6 and 5 and stops at 4.
    for (int line = first; line != last + step; line += step) {
        const KTextBlock block = blockForVisualLine(line);
        KTextCursor cursor = *m_cursor;
        cursor.setPosition(positionInLine(block, anchorX));
        // A hand that drags straight down strays by a pixel or two, which must not turn carets into a selection.
        const bool isStraight = !hasWidth && (!anchor.isAtBlockEnd() || isNear(point, {anchorX, point.y()}));
        if (!isStraight)
            cursor.setPosition(positionInLine(block, point.x()), QTextCursor::KeepAnchor);

        // For an anchor at the end of its line, lines that end at the same x have nothing to
        // select but still keep a caret. Other lines without text in the column are left out.
        const bool endsAtAnchor =
            anchor.isAtBlockEnd() && point.x() > anchorX && qRound(controlCursorRect(cursor).left()) == qRound(anchorX);
        if (isStraight || cursor.hasSelection() || endsAtAnchor)
            m_multi.cursors.append(cursor);
    }
    if (hasMultiCursors())
        m_cursor->setPosition(m_multi.cursors.last().position());
}

void KxOrvPlainTextEdit::updatePointerShape(const QPointF& point)
{
    const int position = hitTest(point);
    const auto isUnderPointer = [position](const KTextCursor& cursor) { return holds(cursor, position); };
    const bool overSelection =
        isOnText(point)
        && (isUnderPointer(*m_cursor) || std::any_of(m_multi.cursors.cbegin(), m_multi.cursors.cend(), isUnderPointer));
    const Qt::CursorShape shape = overSelection ? Qt::ArrowCursor : Qt::IBeamCursor;
    // The shape is set only when it differs, since this runs for each move without the left
    // button.
    if (viewport()->cursor().shape() != shape)
        viewport()->setCursor(shape);
}
