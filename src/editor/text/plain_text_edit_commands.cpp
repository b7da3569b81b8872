// The text widget's editing commands: indenting, commenting, inserting and appending.
#include "editor/text/plain_text_edit.h"

#include "editor/text/editing_rules.h"
#include "framework/commands/command_manager.h"
#include "framework/settings/shortcut_manager.h"
#include "host/document/code_document.h"

#include <QScrollBar>

// Turns the selected lines into lists of text changes and applies each list as one edit block.
// Indenting, outdenting and commenting take selectedLines, let the editing functions work out the
// changes, and pass them to applyChanges. Single-line indenting and clear go through
// editAtEveryCursor instead, and appending uses a cursor of its own.
QVector<editing::Line> KxOrvPlainTextEdit::selectedLines() const
{
    QVector<editing::Line> lines;
    const int end = m_cursor->selectionEnd();
    KTextBlock block = m_document->findBlock(m_cursor->selectionStart());
    // The block holding the selection start is included, so there is a line even without a
    // selection. A line that starts exactly at the selection end counts too: in "ab\ncd",
    // selecting 0 to 3 gives both lines.
    for (; block.isValid() && block.position() <= end; block = block.next())
        lines.append({block.position(), block.text()});
    return lines;
}

// From the last to the first, so that no change moves the place of another.
void KxOrvPlainTextEdit::applyChanges(const QVector<editing::Change>& changes)
{
    m_cursor->beginEditBlock();
    KTextCursor cursor(m_document);
    // The changes must be sorted by position, and their positions refer to the text before any of
    // them is applied.
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        cursor.setPosition(change->position);
        cursor.setPosition(change->position + change->length, QTextCursor::KeepAnchor);
        cursor.insertText(change->text);
    }
    m_cursor->endEditBlock();
}

bool KxOrvPlainTextEdit::isTabTheIndentKey() const
{
    const KxOrvCmdMgr* commands = cmdMgr();
    const KxOrvShortcut* shortcut =
        commands ? commands->shortcutMgr()->shortcutForCommand(commands->getCmd(cmdIndent)) : nullptr;
    return shortcut && shortcut->key() == QKeySequence(Qt::Key_Tab);
}

void KxOrvPlainTextEdit::indent(bool force)
{
    // Without force, a single line is not indented as a whole: it gets a tab at the cursor if Tab
    // is the indent key, and otherwise stays as it is.
    if (force || selectedLineCount() > 1) {
        applyChanges(editing::indentChanges(selectedLines()));
    } else if (isTabTheIndentKey()) {
        // The Tab key types its tab here, in the run of typing around it.
        editAtEveryCursor([this](KTextCursor& cursor) { typeCharacter(cursor, QStringLiteral("\t")); }, true);
        ensureCursorVisible();
    }
}

void KxOrvPlainTextEdit::outdent(bool force)
{
    QVector<editing::Line> lines = selectedLines();
    if (!force && lines.size() == 1) {
        editing::Line& line = lines.front();
        // Only the text before the selection start is kept for the test and for outdentChanges. In
        // a line of four spaces and "foo", column 4 leaves just indentation and outdents, while
        // column 6 leaves "fo" after it and returns.
        line.text.truncate(m_cursor->selectionStart() - line.position);
        if (editing::indentationLength(line.text) < line.text.size())
            return;
    }
    applyChanges(editing::outdentChanges(lines));
}

void KxOrvPlainTextEdit::toggleSelectedLine()
{
    applyChanges(editing::lineCommentChanges(selectedLines()));
}

void KxOrvPlainTextEdit::toggleSelectedBlock()
{
    const QVector<editing::Line> lines = selectedLines();
    const editing::BlockCommentToggle toggle =
        editing::toggleBlockComment(lines.first(), lines.last(), m_cursor->selectionStart(), m_cursor->selectionEnd());
    applyChanges(toggle.changes);

    // The toggle's selection is set after its changes are applied, since its positions belong to
    // the changed text.
    KTextCursor selection = *m_cursor;
    selection.setPosition(toggle.selectionStart);
    selection.setPosition(toggle.selectionEnd, QTextCursor::KeepAnchor);
    setTextCursor(selection, true);
}

// The Delete key comes here as a command, and is undone with the Delete keys around it.
void KxOrvPlainTextEdit::clear()
{
    editAtEveryCursor(&KTextCursor::deleteChar, true);
    ensureCursorVisible();
}

void KxOrvPlainTextEdit::insertPlainText(const QString& text)
{
    m_cursor->insertText(text);
}

void KxOrvPlainTextEdit::append(const QString& text, Qt::TextFormat /*format*/)
{
    appendPlainText(text);
}

void KxOrvPlainTextEdit::appendPlainText(const QString& text)
{
    const bool showsEnd = isVisible() && m_topLine + linesThatFit(m_topLine) >= visualLineCount();
    if (!isVisible())
        m_showCursorOnFirstShow = true;

    KTextCursor cursor = *m_cursor;
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    // An empty document still counts one character, so the first text appended gets no empty line
    // above it.
    if (m_document->characterCount() > 1)
        cursor.insertBlock();
    cursor.insertText(text);
    cursor.endEditBlock();

    if (showsEnd)
        setTopLine(verticalScrollBar()->maximum());
}
