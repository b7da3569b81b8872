/*
 * Ties the completion list to a line edit: updateCompletion() remembers where the word at the
 * cursor starts and shows the list, and insertCompletion() later puts the chosen name in place of
 * the text from there to the cursor.
 */
#include "editor/completion/line_edit_completer.h"

#include "editor/margins/break_point_editor.h"

KxOrvLineEditCompleter::KxOrvLineEditCompleter(KxOrvBreakPointLineEdit* edit)
    : KxOrvCompleter(edit)
    , m_edit(edit)
{
    connect(this, qOverload<const QString&>(&QCompleter::activated), this, &KxOrvLineEditCompleter::insertCompletion);
}

void KxOrvLineEditCompleter::insertCompletion(const QString& text)
{
    // insert() replaces the selection: with the word starting at 4 and the cursor at 7, three
    // typed characters give way to the whole name.
    m_edit->setSelection(m_wordStart, m_edit->cursorPosition() - m_wordStart);
    m_edit->insert(text);
}

void KxOrvLineEditCompleter::updateCompletion(int reason)
{
    int column = m_edit->cursorPosition();
    QString prefix;
    QHash<QString, int> items;
    if (!completeLine(m_edit->text(), &column, &prefix, &items, reason)) {
        hidePopup();
        return;
    }

    m_wordStart = column;
    showCompletion(prefix, items, m_edit->cursorRect());
}

bool KxOrvLineEditCompleter::isCursorInWord() const
{
    return KxOrvCompleter::isCursorInWord(m_edit->text(), m_wordStart, m_edit->cursorPosition());
}
