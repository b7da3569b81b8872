// The text widget and the input method. Text under composition is left to the input method's own window.
#include "editor/text/plain_text_edit.h"

#include <QInputMethodEvent>

// Applies input method events to the text at every cursor and answers the input method's questions
// about the text around m_cursor. The edit runs through editAtEveryCursor as typing, with
// applyInputMethodEvent called for each cursor. After that, m_caret takes the caret's place within
// the composed text, the view scrolls if needed, and the return value tells whether something was
// committed.
bool KxOrvPlainTextEdit::handleInputMethodEvent(QInputMethodEvent* event)
{
    if (!m_editable || m_cursor->isNull())
        return false;

    const KTextCursor old = *m_cursor;
    // Taken before the edit, so that the distance the caret has moved can be passed on when
    // scrolling.
    const qreal oldX = controlCursorRect(old).center().x();
    bool committed = false;
    const auto apply = [&](KTextCursor& cursor) { committed |= applyInputMethodEvent(event, cursor); };
    editAtEveryCursor(apply, true);
    updatePreeditCursor(event);

    // An input method also sends empty events, as when the focus moves; those must not scroll.
    if (committed || *m_cursor != old || !event->preeditString().isEmpty())
        ensureCursorVisible(qRound(controlCursorRect(*m_cursor).center().x() - oldX));
    finishCursorMove(old);
    return committed;
}

bool KxOrvPlainTextEdit::applyInputMethodEvent(const QInputMethodEvent* event, KTextCursor& cursor)
{
    const QString& commit = event->commitString();
    const bool commits = !commit.isEmpty() || event->replacementLength() > 0;
    // Must be worked out before the selection is removed below: a commit that replaces a selection
    // does not also overwrite the characters after it.
    const bool overwrites = m_overwriteMode && !hasMultiCursors() && !cursor.hasSelection();
    if (commits || !event->preeditString().isEmpty())
        cursor.removeSelectedText();

    if (commits && commit != QLatin1String(" ")) {
        // Inside the caller's typing block, so that undo takes back the overwritten text with the commit.
        if (overwrites) {
            // Counts whole characters, not UTF-16 units, so an emoji overwrites one character. It
            // stops at the line end: committing "ab" before a last "y" deletes just that "y".
            for (int left = commit.toUcs4().size(); left > 0 && !cursor.isAtBlockEnd(); --left)
                cursor.deleteChar();
        }
        KTextCursor replaced = cursor;
        // The replacement start is relative to the cursor: at position 10, start -3 and length 3
        // replace 7 to 10.
        replaced.setPosition(cursor.position() + event->replacementStart());
        replaced.setPosition(replaced.position() + event->replacementLength(), QTextCursor::KeepAnchor);
        replaced.insertText(commit);
        // The closing partner is added only if the commit ended at the cursor, not when it
        // replaced text elsewhere.
        if (!commit.isEmpty() && replaced.position() == cursor.position())
            insertClosingPartner(cursor, commit.back());
    }

    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Selection && attribute.start >= 0) {
            // The attribute counts from the start of the line, not of the document.
            const int start = cursor.block().position() + attribute.start;
            cursor.setPosition(start);
            cursor.setPosition(start + attribute.length, QTextCursor::KeepAnchor);
        }
    }
    return commits;
}

void KxOrvPlainTextEdit::updatePreeditCursor(const QInputMethodEvent* event)
{
    // Without a cursor attribute the caret sits at the end of the composed text and is shown; an
    // attribute of length 0 hides it.
    m_caret.preeditCursor = event->preeditString().size();
    m_caret.hiddenByInputMethod = false;
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor && attribute.start >= 0) {
            m_caret.preeditCursor = attribute.start;
            m_caret.hiddenByInputMethod = attribute.length == 0;
        }
    }
}

QVariant KxOrvPlainTextEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const KTextBlock block = m_cursor->block();
    switch (query) {
    case Qt::ImCurrentSelection:
        return m_cursor->selectedText();
    case Qt::ImCursorRectangle:
        return cursorRect().translated(viewport()->pos());
    case Qt::ImFont:
        return m_cursor->charFormat().font();
    case Qt::ImCursorPosition:
        return m_cursor->columnNumber();
    case Qt::ImSurroundingText:
        return block.text();
    case Qt::ImAnchorPosition:
        // The surrounding text is just the cursor's line, so an anchor outside it is clamped: for
        // a line at 100 with length 20, anchor 90 gives 0 and 130 gives 20.
        return qBound(0, m_cursor->anchor() - block.position(), block.length());
    case Qt::ImInputItemClipRectangle:
        return QAbstractScrollArea::inputMethodQuery(query);
    default:
        return {};
    }
}
