/*
 * Completes names in a plain text edit from the text of one line. updateCompletion() stores where
 * the word starts in m_wordStart, and insertCompletion() and isCursorInWord() later rely on it.
 */
#include "editor/completion/cmd_widget_completer.h"

#include <QPlainTextEdit>
#include <QTextBlock>

KxOrvCmdWidgetCompleter::KxOrvCmdWidgetCompleter(QPlainTextEdit* edit)
    : KxOrvCompleter(edit)
    , m_edit(edit)
{
    connect(this, qOverload<const QString&>(&QCompleter::activated), this, &KxOrvCmdWidgetCompleter::insertCompletion);
}

void KxOrvCmdWidgetCompleter::insertCompletion(const QString& text)
{
    QTextCursor cursor = m_edit->textCursor();
    // A macro's output may have moved the cursor to another line since the list came up.
    if (cursor.block() != m_edit->document()->findBlock(m_wordStart))
        return;
    // Without a selection, this spans the typed letters, which insertText() then replaces: from a
    // cursor at 13 back to a word start at 10.
    cursor.setPosition(m_wordStart, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    m_edit->setTextCursor(cursor);
}

void KxOrvCmdWidgetCompleter::updateCompletion(int reason)
{
    QTextCursor cursor = m_edit->textCursor();
    int column = cursor.positionInBlock();
    QString prefix;
    QHash<QString, int> items;
    // The column goes in as the cursor's and comes back as the start of the word.
    if (!completeLine(cursor.block().text(), &column, &prefix, &items, reason)) {
        hidePopup();
        return;
    }

    m_wordStart = cursor.block().position() + column;
    cursor.setPosition(m_wordStart);
    // cursorRect() counts from the viewport, while the popup is placed relative to the edit.
    showCompletion(prefix, items, m_edit->cursorRect(cursor).translated(m_edit->viewport()->pos()));
}

bool KxOrvCmdWidgetCompleter::isCursorInWord() const
{
    const QTextCursor cursor = m_edit->textCursor();
    const QTextBlock line = cursor.block();
    return KxOrvCompleter::isCursorInWord(line.text(), m_wordStart - line.position(), cursor.positionInBlock());
}
