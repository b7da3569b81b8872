// How text leaves and enters the text widget: the clipboards, dragging and dropping.
#include "editor/text/plain_text_edit.h"

#include "editor/text/text_edit_mime_data.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QPointer>

// Turns the selection into MIME data for the clipboards and for drags, and inserts incoming text
// at m_cursor. Copying, cutting and dragging share createMimeDataFromSelection, while pasting and
// dropping share insertFromMimeData, which does nothing in a read-only widget. The drag event
// handlers update m_mouse.dragPosition and the auto-scroll before they hand the event to
// sendControlEvent. The control handlers work on document points and decide whether a drop is
// accepted.
QMimeData* KxOrvPlainTextEdit::createMimeDataFromSelection() const
{
    // With several cursors, one without a selection still adds an empty string, so "a", nothing
    // and "b" give "a", an empty line and "b".
    QStringList selections;
    for (const KTextCursor& cursor : m_multi.cursors)
        selections.append(cursor.selectedText());
    return new KTextEditMimeData(hasMultiCursors() ? selections.join(u'\n') : m_cursor->selectedText());
}

bool KxOrvPlainTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText() && !source->text().isEmpty();
}

void KxOrvPlainTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!m_editable || !source || !canInsertFromMimeData(source))
        return;
    m_cursor->beginEditBlock();
    m_cursor->insertText(source->text());
    m_cursor->endEditBlock();
    ensureCursorVisible();
}

bool KxOrvPlainTextEdit::canPaste() const
{
    const QMimeData* data = m_editable ? QApplication::clipboard()->mimeData() : nullptr;
    return data && canInsertFromMimeData(data);
}

void KxOrvPlainTextEdit::copy()
{
    if (canCopy())
        QApplication::clipboard()->setMimeData(createMimeDataFromSelection());
}

void KxOrvPlainTextEdit::cut()
{
    if (!m_editable || !canCopy())
        return;
    // Copying must come first, since the next step removes the text that it reads.
    copy();
    editAtEveryCursor(&KTextCursor::removeSelectedText);
    ensureCursorVisible();
}

void KxOrvPlainTextEdit::paste(QClipboard::Mode mode)
{
    insertFromMimeData(QApplication::clipboard()->mimeData(mode));
}

void KxOrvPlainTextEdit::copyToSelectionClipboard()
{
    QClipboard* clipboard = QApplication::clipboard();
    if (m_cursor->hasSelection() && clipboard->supportsSelection())
        clipboard->setMimeData(createMimeDataFromSelection(), QClipboard::Selection);
}

void KxOrvPlainTextEdit::startDrag()
{
    m_mouse.pressed = false;
    m_mouse.dragStart.reset();
    m_mouse.autoScrollTimer.stop();

    auto* drag = new QDrag(viewport());
    drag->setMimeData(createMimeDataFromSelection());
    // exec() runs an event loop in which this widget may be destroyed. The drag is a child of the
    // viewport and would go with it, so alive is tested before drag or m_cursor is touched.
    const QPointer<KxOrvPlainTextEdit> alive(this);
    const Qt::DropAction action =
        m_editable ? drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction) : drag->exec(Qt::CopyAction);
    // After a move within this viewport, controlDrop has already taken the text from its old
    // place, so it is removed here only for other targets.
    if (alive && action == Qt::MoveAction && drag->target() != viewport())
        m_cursor->removeSelectedText();
}

bool KxOrvPlainTextEdit::canDrop(const QDropEvent* event, int position) const
{
    if (!m_editable || !canInsertFromMimeData(event->mimeData()))
        return false;
    // Both ends count as inside: with 5 to 9 selected, a drop at 5 or 9 is refused, and one at 4
    // or 10 is accepted.
    const bool isIntoDraggedText =
        event->source() == viewport() && m_cursor->selectionStart() <= position && position <= m_cursor->selectionEnd();
    return !isIntoDraggedText;
}

void KxOrvPlainTextEdit::setDropFeedback(const KTextCursor& cursor)
{
    // The old marker has to be repainted before dropFeedback is overwritten. A null cursor stands
    // for no feedback, and then the place of m_cursor is repainted instead.
    repaintText(cursorRectPlusMarkers(m_mouse.dropFeedback.isNull() ? *m_cursor : m_mouse.dropFeedback));
    m_mouse.dropFeedback = cursor;
    repaintText(cursorRectPlusMarkers(cursor.isNull() ? *m_cursor : cursor));
}

void KxOrvPlainTextEdit::dragEnterEvent(QDragEnterEvent* event)
{
    m_mouse.dragPosition = event->pos();
    sendControlEvent(event);
}

void KxOrvPlainTextEdit::dragMoveEvent(QDragMoveEvent* event)
{
    m_mouse.dragPosition = event->pos();
    startAutoScroll();
    sendControlEvent(event);
}

void KxOrvPlainTextEdit::dragLeaveEvent(QDragLeaveEvent* event)
{
    endDragOver(event);
}

void KxOrvPlainTextEdit::dropEvent(QDropEvent* event)
{
    endDragOver(event);
}

void KxOrvPlainTextEdit::endDragOver(QEvent* event)
{
    m_mouse.dragPosition.reset();
    m_mouse.autoScrollTimer.stop();
    sendControlEvent(event);
}

void KxOrvPlainTextEdit::controlDragEnter(QDropEvent* event)
{
    if (m_editable && canInsertFromMimeData(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void KxOrvPlainTextEdit::controlDragMove(QDropEvent* event, const QPointF& point)
{
    const KTextCursor insertion(m_document, hitTest(point));
    if (canDrop(event, insertion.position())) {
        setDropFeedback(insertion);
        event->acceptProposedAction();
    } else {
        setDropFeedback({});
        event->ignore();
    }
}

void KxOrvPlainTextEdit::controlDrop(QDropEvent* event, const QPointF& point)
{
    setDropFeedback({});
    const KTextCursor insertion(m_document, hitTest(point));
    // This test reads the selection of m_cursor, so it must run before that selection is removed
    // or the cursor is moved.
    if (!canDrop(event, insertion.position())) {
        event->ignore();
        return;
    }

    clearMultiCursors();
    // One edit block around removal and insertion makes a move within the text a single undo step.
    m_cursor->beginEditBlock();
    // The drop place is held as a cursor so that it follows this removal: with 2 to 5 selected and
    // a drop at 10, the text goes in at 7.
    if (event->dropAction() == Qt::MoveAction && event->source() == viewport())
        m_cursor->removeSelectedText();
    m_cursor->copy(insertion);
    insertFromMimeData(event->mimeData());
    m_cursor->endEditBlock();

    ensureCursorVisible();
    reportCursorMove();
    event->acceptProposedAction();
}
