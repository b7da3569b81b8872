#include "toolwindows/immediate/command_widget.h"

#include "editor/completion/cmd_widget_completer.h"
#include "editor/editor_font.h"
#include "framework/commands/command_ids.h"
#include "host/shell/gesture_to_mouse_helper.h"
#include "host/shell/skin.h"
#include "mainwindow/main_window.h"
#include "toolwindows/pane_helpers.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>

namespace {

// These are the editor's commands, whose keys the user may have changed.
bool isClipboardKey(const QKeyEvent* event)
{
    return event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy)
           || event->matches(QKeySequence::Paste);
}

bool typesText(const QKeyEvent* event)
{
    return !event->text().isEmpty() && event->text().front().category() != QChar::Other_Control;
}

} // namespace

KxOrvCommandWidget::KxOrvCommandWidget(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_completer(new KxOrvCmdWidgetCompleter(this))
{
    nameScrollBars(this, QStringLiteral("KxOrvCommand"));
    new GestureToMouseHelper(viewport(), GestureToMouseHelper::TapAndLongPress);
    if (KAppSkin* skin = KAppSkin::current())
        connect(skin, &KAppSkin::skinChanged, this, &KxOrvCommandWidget::onThemeChange);
    // Commands, a chosen completion and undo move the cursor and change the text without a key of this window.
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &KxOrvCommandWidget::dropStrayComposition);
    connect(document(), &QTextDocument::contentsChange, this, &KxOrvCommandWidget::dropStrayComposition);
}

void KxOrvCommandWidget::applyEditorFont()
{
    setFont(editorFont(this, font()));
}

bool KxOrvCommandWidget::hasText() const
{
    return !document()->isEmpty();
}

bool KxOrvCommandWidget::hasSelection() const
{
    return textCursor().hasSelection();
}

bool KxOrvCommandWidget::isUndoAvailable() const
{
    return document()->isUndoAvailable();
}

bool KxOrvCommandWidget::isRedoAvailable() const
{
    return document()->isRedoAvailable();
}

void KxOrvCommandWidget::appendOutput(const QString& text)
{
    if (text.isEmpty())
        return;
    endComposition();
    // Output comes at any time, and must not take the place of what the user has selected.
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    insertOutputLines(cursor, text);
    setTextCursor(cursor);
    if (cursor.atEnd()) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        // Output is read from the start of its lines, however long the last one is.
        horizontalScrollBar()->setValue(0);
    }
}

// Output takes lines of its own and leaves the cursor at the start of the line after it, where the user types next.
// An empty line stays below it for that, so a run of outputs fills one line after the other; after a line of text,
// the next line is the one to run next, unless there is none.
void KxOrvCommandWidget::insertOutputLines(QTextCursor& cursor, const QString& text)
{
    if (cursor.block().length() == 1) {
        cursor.insertText(text + QLatin1Char('\n'));
        return;
    }
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QLatin1Char('\n') + text);
    if (cursor.block().next().isValid())
        cursor.movePosition(QTextCursor::NextBlock);
    else
        cursor.insertText(QStringLiteral("\n"));
}

bool KxOrvCommandWidget::event(QEvent* event)
{
    // A key that the input method has let through ends its composition, as a click does, before it moves anything.
    if (event->type() == QEvent::KeyPress)
        endComposition();
    if (runControlShortcut(this, event))
        return true;
    if (event->type() == QEvent::KeyPress && isClipboardKey(static_cast<QKeyEvent*>(event)))
        return true;
    // The text has no tips, and Qt's search for one runs past its end while an input method is composing.
    if (event->type() == QEvent::ToolTip)
        return QAbstractScrollArea::event(event);
    return QPlainTextEdit::event(event);
}

void KxOrvCommandWidget::keyPressEvent(QKeyEvent* event)
{
    if (m_completer->popupTakesKey(event)) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        enterLine();
        return;
    }
    if (event->key() == Qt::Key_Insert && !(event->modifiers() & ~Qt::KeypadModifier)) {
        KxOrvMainWindow* mainWindow = KxOrvMainWindow::fromObject(this);
        mainWindow->setOverwriteMode(!mainWindow->isOverwriteMode());
    }
    editWithKey(event);
    m_completer->event(event);
}

void KxOrvCommandWidget::enterLine()
{
    const QString line = textCursor().block().text().trimmed();
    moveCursor(QTextCursor::EndOfBlock);
    const int endOfLine = textCursor().position();
    // The list that the last key asked for would open while the line runs.
    m_completer->hidePopup();

    // The line may stop at a breakpoint, and the user may do anything before it returns.
    const QPointer<KxOrvCommandWidget> alive = this;
    if (!line.isEmpty())
        emit enterKeyTrriger(line);
    if (!alive)
        return;

    // Output has taken the cursor on to the line after it already.
    if (textCursor().position() == endOfLine) {
        if (!line.isEmpty() && textCursor().block().next().isValid())
            moveCursor(QTextCursor::NextBlock);
        else
            insertPlainText(QStringLiteral("\n"));
    }
    ensureCursorVisible();
    setFocus();
}

void KxOrvCommandWidget::editWithKey(QKeyEvent* event)
{
    // Only typing takes the block cursor for a selection: Left could not get past it, nor Backspace reach behind it.
    if (!typesText(event) && event->key() != Qt::Key_Shift)
        hideOverwriteCursor();
    QPlainTextEdit::keyPressEvent(event);
    if (typesText(event) || !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        showOverwriteCursor();
}

void KxOrvCommandWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift)
        showOverwriteCursor();
}

// Qt counts the text that is being composed when it maps a point to a position, which may then lie past the end.
void KxOrvCommandWidget::endComposition()
{
    if (m_composition.isNull())
        return;
    // An input method hands over its text now, which ends the composition.
    QGuiApplication::inputMethod()->commit();
    dropStrayComposition();
}

// What the input method still composes belongs nowhere once the cursor has left it or the text has changed under it.
// Qt would end a composition only in the cursor's line, so it is taken out of the layout of its own line here.
void KxOrvCommandWidget::dropStrayComposition()
{
    if (m_inInputMethod || m_composition.isNull())
        return;
    const QTextBlock line = std::exchange(m_composition, {}).block();
    if (QTextLayout* layout = line.layout(); layout && !layout->preeditAreaText().isEmpty()) {
        // The edit block has the line laid out again.
        QTextCursor relayout(line);
        relayout.beginEditBlock();
        layout->setPreeditArea(-1, QString());
        layout->clearFormats();
        relayout.endEditBlock();
    }
    // Qt also forgets where its cursor stood in the composed text, and the input method what it held.
    const QScopedValueRollback<bool> inInputMethod(m_inInputMethod, true);
    QInputMethodEvent end;
    QPlainTextEdit::inputMethodEvent(&end);
    QGuiApplication::inputMethod()->reset();
}

void KxOrvCommandWidget::mousePressEvent(QMouseEvent* event)
{
    endComposition();
    hideOverwriteCursor();
    QPlainTextEdit::mousePressEvent(event);
    showOverwriteCursor();
}

void KxOrvCommandWidget::showOverwriteCursor()
{
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection() || cursor.atBlockEnd() || !KxOrvMainWindow::fromObject(this)->isOverwriteMode())
        return;
    cursor.movePosition(QTextCursor::NextCharacter);
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    m_overwriteCursor = cursor;
}

void KxOrvCommandWidget::hideOverwriteCursor()
{
    const QTextCursor shown = std::exchange(m_overwriteCursor, {});
    QTextCursor cursor = textCursor();
    if (cursor == shown && cursor.anchor() == shown.anchor()) {
        cursor.clearSelection();
        setTextCursor(cursor);
    }
}

bool KxOrvCommandWidget::showsLastLine() const
{
    return verticalScrollBar()->value() == verticalScrollBar()->maximum();
}

// A layout switch resizes the window, and the base keeps the top line: the newest lines would go out of view.
void KxOrvCommandWidget::resizeEvent(QResizeEvent* event)
{
    const bool showedEnd = showsLastLine();
    QPlainTextEdit::resizeEvent(event);
    if (showedEnd)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

// The base sizes its scroll range to the line height only on a resize or a change of the line count: after a new
// font alone, the range would stay that of the old font and the last lines could not be reached.
void KxOrvCommandWidget::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        QResizeEvent unchanged(size(), size());
        resizeEvent(&unchanged);
    }
}

void KxOrvCommandWidget::focusInEvent(QFocusEvent* event)
{
    takeAttention(this, selCommand);
    QPlainTextEdit::focusInEvent(event);
}

void KxOrvCommandWidget::inputMethodEvent(QInputMethodEvent* event)
{
    {
        const QScopedValueRollback<bool> inInputMethod(m_inInputMethod, true);
        QPlainTextEdit::inputMethodEvent(event);
    }
    m_composition = event->preeditString().isEmpty() ? QTextCursor() : textCursor();
    m_completer->event(event);
}

void KxOrvCommandWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (QMenu* menu = contextMenuOf(this, popupCommand))
        menu->exec(event->globalPos());
}

void KxOrvCommandWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::IgnoreAction);
}
