/*
 * Shows a listing of matches and leads from its lines to the code. A listing is written through
 * m_writer inside one edit block, which writeHeader() opens and appendFooter() closes; each result
 * line carries its match as block user data. Cursor moves end in showCurrentLine(), which
 * highlights the line and opens its match, unless m_suppress is set. The highlight itself is the
 * record of the line shown last, from which Next and Previous go on.
 */
#include "toolwindows/find/find_result_widget.h"

#include "editor/code_edit.h"
#include "framework/commands/command_ids.h"
#include "framework/translation.h"
#include "host/module.h"
#include "host/shell/gesture_to_mouse_helper.h"
#include "mainwindow/main_window.h"
#include "toolwindows/find/find_matches.h"
#include "toolwindows/pane_helpers.h"
#include "toolwindows/project/project_explore_widget.h"

#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTextBlock>

namespace {

// The missing alpha does not matter: QColor ignores it when built from a QRgb and is opaque.
constexpr QRgb kHighlightColor = 0x0077DD;

// The text block owns this object once it is set as user data, and deletes it along with itself.
struct KxOrvFindResultData : QTextBlockUserData
{
    explicit KxOrvFindResultData(const KTextCursor& match)
        : match(match)
    {
    }

    // Follows the edits of its module; null once that is gone.
    KTextCursor match;
};

// The cast holds because appendResultLine() is the only place that sets user data. Header and
// footer have none and give null.
KxOrvFindResultData* resultOf(const QTextBlock& line)
{
    return static_cast<KxOrvFindResultData*>(line.userData());
}

// Tells result lines by position: the first line is the header and the last the footer. Of five
// lines the middle three qualify; with only a header and a footer none does.
bool isResultLine(const QTextBlock& line)
{
    return line.isValid() && line.previous().isValid() && line.next().isValid();
}

bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Qt would start a new line at these, which the code document takes for ordinary characters.
QString onOneLine(QString text)
{
    constexpr char16_t kFrameStart = 0xFDD0;
    constexpr char16_t kFrameEnd = 0xFDD1;
    // Each entry must stay one block, or the header, the footer and the attached matches would no
    // longer fit their lines. One character becomes one space, so a CR LF pair leaves two.
    for (const QChar c : {QChar(u'\n'), QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator),
                          QChar(kFrameStart), QChar(kFrameEnd)})
        text.replace(c, QLatin1Char(' '));
    return text;
}

} // namespace

KxOrvFindResultWidget::KxOrvFindResultWidget(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(true);
    setUndoRedoEnabled(false);
    nameScrollBars(this, QStringLiteral("KxOrvFindResult"));
    new GestureToMouseHelper(viewport(), GestureToMouseHelper::AllGestures);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &KxOrvFindResultWidget::onCursorPositionChanged);
}

void KxOrvFindResultWidget::followModuleDestruction()
{
    // Called for each new listing; the unique connection keeps the slot from running several times
    // per destroyed module.
    connect(KxOrvMainWindow::fromObject(this)->projectWidget(), &KxOrvProjectExploreWidget::codeModuleDestroy, this,
            &KxOrvFindResultWidget::onCodeModuleDestroy, Qt::UniqueConnection);
}

void KxOrvFindResultWidget::onCodeModuleDestroy(IKJSModuleCode* module)
{
    for (QTextBlock line = document()->firstBlock(); line.isValid(); line = line.next()) {
        KxOrvFindResultData* result = resultOf(line);
        // The line stays in the listing and can still be highlighted, but no longer opens
        // anything.
        if (result && moduleOf(result->match) == module)
            result->match.toNull();
    }
}

void KxOrvFindResultWidget::writeHeader(const QString& findText, const QString& caseLabel,
                                        const QString& wholeWordLabel, const QString& regExpLabel,
                                        const QString& scopeText)
{
    QStringList parts{quoted(findText), caseLabel, wholeWordLabel, regExpLabel, quoted(scopeText)};
    // Drops the options that came with an empty label. The quoted parts contain at least their
    // quotation marks and so remain.
    parts.removeAll(QString());

    m_writer = QTextCursor(document());
    // Stays open across the calls that follow, so each writeHeader() needs its appendFooter().
    m_writer.beginEditBlock();
    m_writer.insertText(orvTr("FindAll", "TxORV_FIND_REPLACE_FINDALL") + QLatin1Char(' ')
                        + onOneLine(parts.join(QLatin1String(", "))));
}

void KxOrvFindResultWidget::appendResultLine(const QString& text, const KTextCursor& match)
{
    m_writer.insertBlock();
    m_writer.insertText(onOneLine(text));
    // Set after insertBlock(), when the writer stands in the new line; before that, the match
    // would be attached to the line above.
    m_writer.block().setUserData(new KxOrvFindResultData(match));
}

void KxOrvFindResultWidget::appendFooter(const QString& text)
{
    m_writer.insertBlock();
    m_writer.insertText(text);
    // Closes the edit block and leaves m_writer detached from the document.
    std::exchange(m_writer, {}).endEditBlock();
    // The insertions carried the pane's own cursor along to the end. The header is not a result
    // line, so moving there opens nothing.
    moveCursor(QTextCursor::Start);
}

bool KxOrvFindResultWidget::hasText() const
{
    return !document()->isEmpty();
}

bool KxOrvFindResultWidget::canCopyLine() const
{
    return isOnResultLine() || textCursor().hasSelection();
}

bool KxOrvFindResultWidget::isOnResultLine() const
{
    return isResultLine(textCursor().block());
}

bool KxOrvFindResultWidget::hasResultLines() const
{
    // Checking the second line is enough: without results it is the footer or does not exist.
    return isResultLine(document()->firstBlock().next());
}

void KxOrvFindResultWidget::onCursorPositionChanged()
{
    if (!m_suppress)
        showCurrentLine(Focus::StayInPane);
}

void KxOrvFindResultWidget::showCurrentLine(Focus focus)
{
    const QTextBlock line = textCursor().block();
    if (!isResultLine(line))
        return;
    // Comes before the test for a match, so that a line whose module is gone still becomes the
    // reference for Next and Previous.
    highlightLine(line);

    const KxOrvFindResultData* result = resultOf(line);
    if (!result || result->match.isNull())
        return;
    const KTextCursor match = result->match;
    KxOrvCodeEdit* edit = showEditOf(match, KxOrvMainWindow::fromObject(this));
    if (edit)
        edit->setTextCursor(match, true);

    // Opening a module gives its editor the focus.
    if (edit && focus == Focus::GoToEditor)
        edit->setFocus();
    else
        setFocus();
}

void KxOrvFindResultWidget::highlightLine(const QTextBlock& line)
{
    // The cursor selects no text; the full width property is what colours the whole line.
    QTextEdit::ExtraSelection highlight{QTextCursor(line), {}};
    highlight.format.setBackground(QColor(kHighlightColor));
    highlight.format.setForeground(palette().highlightedText());
    highlight.format.setProperty(QTextFormat::FullWidthSelection, true);
    setExtraSelections({highlight});
}

QTextBlock KxOrvFindResultWidget::highlightedLine() const
{
    const QList<QTextEdit::ExtraSelection> highlights = extraSelections();
    return highlights.isEmpty() ? QTextBlock() : highlights.first().cursor.block();
}

void KxOrvFindResultWidget::setCursorQuietly(const QTextCursor& cursor)
{
    // Restores the previous value on leaving, so it can be nested in code that is already quiet.
    const QScopedValueRollback<bool> quiet(m_suppress, true);
    setTextCursor(cursor);
}

void KxOrvFindResultWidget::gotoCurrent()
{
    showCurrentLine(Focus::GoToEditor);
}

void KxOrvFindResultWidget::gotoNext()
{
    const QTextBlock next = referenceLine().next();
    // Wraps around: after the last result comes the footer, which is not a result line, so the
    // first result is taken.
    gotoLine(isResultLine(next) ? next : document()->firstBlock().next());
}

void KxOrvFindResultWidget::gotoPrevious()
{
    const QTextBlock previous = referenceLine().previous();
    // From the first result the line above is the header, so this goes to the last result, just
    // before the footer.
    gotoLine(isResultLine(previous) ? previous : document()->lastBlock().previous());
}

QTextBlock KxOrvFindResultWidget::referenceLine() const
{
    // Preferred to the cursor, which a right click or a dragged selection can move without showing
    // the line.
    const QTextBlock highlighted = highlightedLine();
    return highlighted.isValid() ? highlighted : textCursor().block();
}

void KxOrvFindResultWidget::gotoLine(const QTextBlock& line)
{
    // The fallback of the callers is the footer, the header or an invalid block when there are no
    // results.
    if (!isResultLine(line))
        return;
    QTextCursor cursor(line);
    // A new cursor would forget the horizontal position that the Up and Down keys try to keep.
    cursor.setVerticalMovementX(textCursor().verticalMovementX());
    // Moved quietly so that the line is shown once, by gotoCurrent(), which hands the focus to the
    // editor.
    setCursorQuietly(cursor);
    gotoCurrent();
}

void KxOrvFindResultWidget::copyLine()
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        setCursorQuietly(cursor);
    }
    // copy() asks createMimeDataFromSelection() for its data, which gives none without this flag.
    const QScopedValueRollback<bool> requested(m_copyRequested, true);
    copy();
}

void KxOrvFindResultWidget::clearLine()
{
    if (!isOnResultLine()) {
        clearAll();
        return;
    }
    const QScopedValueRollback<bool> quiet(m_suppress, true);
    QTextCursor cursor(textCursor().block());
    // Tested before the removal, after which the highlight would slide onto a neighbouring line.
    if (cursor.block() == highlightedLine())
        setExtraSelections({});
    // Selects the line together with the separator before it, so no blank line remains. The cursor
    // is then at the end of the line above, and NextBlock takes it to the one that moved up:
    // clearing A from header, A, B leaves it on B.
    cursor.select(QTextCursor::BlockUnderCursor);
    cursor.removeSelectedText();
    cursor.movePosition(QTextCursor::NextBlock);
    setTextCursor(cursor);
}

void KxOrvFindResultWidget::clearAll()
{
    setExtraSelections({});
    clear();
}

bool KxOrvFindResultWidget::event(QEvent* event)
{
    // Has to come first, because the next test swallows the key presses that shortcuts consist of.
    if (runControlShortcut(this, event))
        return true;
    // Reporting the key as handled keeps typing out of the listing, as the pane is not set
    // read-only; arrow keys pass on to move the cursor.
    if (event->type() == QEvent::KeyPress && !isArrowKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QPlainTextEdit::event(event);
}

void KxOrvFindResultWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // The context menu acts on this line, without opening it.
        setCursorQuietly(cursorForPosition(event->pos()));
    } else if (!event->modifiers().testFlag(Qt::ShiftModifier) && textCursor().hasSelection()) {
        // A press inside a selection would start to drag text that this pane does not hand out.
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setCursorQuietly(cursor);
    }
    QPlainTextEdit::mousePressEvent(event);
}

// Dragging a selection opens nothing.
void KxOrvFindResultWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QScopedValueRollback<bool> quiet(m_suppress, true);
    QPlainTextEdit::mouseMoveEvent(event);
}

void KxOrvFindResultWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class is not called, so no word gets selected. The line under the cursor is opened
    // again, now with the focus in the editor.
    event->ignore();
    gotoCurrent();
}

void KxOrvFindResultWidget::focusInEvent(QFocusEvent* event)
{
    takeAttention(this, selFindResult);
    QPlainTextEdit::focusInEvent(event);
}

void KxOrvFindResultWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (QMenu* menu = contextMenuOf(this, popupFindResult))
        menu->popup(event->globalPos());
}

void KxOrvFindResultWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::IgnoreAction);
}

QMimeData* KxOrvFindResultWidget::createMimeDataFromSelection() const
{
    // The flag is up only during copyLine(), so other requests, such as a drag, get no data.
    return m_copyRequested ? QPlainTextEdit::createMimeDataFromSelection() : nullptr;
}

// The middle button would paste into the listing.
void KxOrvFindResultWidget::insertFromMimeData(const QMimeData*) {}
