/*
 * Completes names in the code edit by asking the code model about a position in the module.
 * updateCompletion() records the start and length of the word, and insertCompletion() replaces
 * that range once an item is chosen.
 */
#include "editor/completion/code_edit_completer.h"

#include "editor/code_edit.h"
#include "host/code_model.h"
#include "host/document/code_document.h"
#include "host/document/text_block.h"

KxOrvCodeEditCompleter::KxOrvCodeEditCompleter(KxOrvCodeEdit* edit)
    : KxOrvCompleter(edit)
    , m_edit(edit)
{
    connect(this, qOverload<const QString&>(&QCompleter::activated), this, &KxOrvCodeEditCompleter::insertCompletion);
}

void KxOrvCodeEditCompleter::insertCompletion(const QString& text)
{
    KTextCursor cursor = m_edit->textCursor();
    // Take "getValue" at offset 20 with the cursor after "get". An automatic list replaces 20 to
    // 23 and keeps "Value", while an explicit one replaces all 8 letters, up to 28.
    const int wordEnd = isAutomatic() ? cursor.position() : m_wordStart + m_wordLength;
    cursor.setPosition(m_wordStart);
    cursor.setPosition(wordEnd, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    m_edit->setTextCursor(cursor, true);
}

void KxOrvCodeEditCompleter::updateCompletion(int reason)
{
    // An explicit request is about the whole name at the cursor, typing only about what lies before the cursor.
    KTextCursor cursor = m_edit->textCursor();
    if (!isAutomatic())
        cursor.select(KTextCursor::IdentifierUnderCursor);
    const int wordEnd = isAutomatic() ? cursor.position() : cursor.selectionEnd();

    int position = wordEnd;
    QString prefix;
    QHash<QString, int> items;
    // A read-only edit has no use for a list, so it is treated like one without a code model.
    IScriptCodeModel* codeModel = m_edit->isEditable() ? m_edit->codeModel() : nullptr;
    if (!codeModel || !codeModel->completeAt(m_edit->document()->module(), &position, &prefix, &items, reason)) {
        hidePopup();
        return;
    }

    // completeAt() has moved the position to the start of the word, so the cursor now yields the
    // column that isWanted() expects.
    cursor.setPosition(position);
    if (!isWanted(cursor.block().text(), cursor.columnNumber(), prefix)) {
        hidePopup();
        return;
    }
    m_wordStart = position;
    m_wordLength = wordEnd - position;
    showCompletion(prefix, items, m_edit->cursorRect(cursor).translated(m_edit->viewport()->pos()));
}

bool KxOrvCodeEditCompleter::isCursorInWord() const
{
    const KTextCursor cursor = m_edit->textCursor();
    const KTextBlock line = cursor.block();
    return KxOrvCompleter::isCursorInWord(line.text(), m_wordStart - line.position(),
                                          cursor.position() - line.position());
}
