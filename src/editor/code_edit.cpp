#include "editor/code_edit.h"

#include "editor/code_editor.h"
#include "editor/completion/code_edit_completer.h"
#include "editor/editor_font.h"
#include "framework/commands/command_manager.h"
#include "framework/menus/menu_ui.h"
#include "host/document/code_document.h"
#include "host/project.h"
#include "host/shell/theme.h"
#include "mainwindow/dock_widget.h"
#include "mainwindow/events.h"
#include "mainwindow/main_window.h"
#include "mainwindow/selection.h"
#include "toolwindows/find/find_replace_widget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int kSpacesPerTab = 4;
constexpr QRgb kFoldShade = qRgba(119, 119, 119, 64);

// Four fills cover the pixels of a one-pixel pen's rectangle, at any scale, in a fraction of the time that its stroke
// takes across the whole width, and none of them twice.
void paintFrame(QPainter& painter, const QRect& frame, const QColor& colour)
{
    const QRectF edges = QRectF(frame).translated(-0.5, -0.5);
    painter.fillRect(QRectF(edges.left(), edges.top(), edges.width(), 1), colour);
    painter.fillRect(QRectF(edges.left(), edges.bottom() - 1, edges.width(), 1), colour);
    painter.fillRect(QRectF(edges.left(), edges.top() + 1, 1, edges.height() - 2), colour);
    painter.fillRect(QRectF(edges.right() - 1, edges.top() + 1, 1, edges.height() - 2), colour);
}

} // namespace

KxOrvCodeEdit::KxOrvCodeEdit(IKOrvCodeDocument* document, IKOrvModuleWindow* window, QWidget* parent)
    : KxOrvPlainTextEdit(document, window, parent)
    , m_completer(new KxOrvCodeEditCompleter(this))
{
    setMouseTracking(true);
    updateCurrentLineFrame();
    connect(this, &KxOrvCodeEdit::cursorPositionChanged, this, &KxOrvCodeEdit::onCursorPositionChanged);
    // A match that the find bar selects moves the caret without cursorPositionChanged().
    connect(this, &KxOrvCodeEdit::caretMoved, this, &KxOrvCodeEdit::updateCurrentLineFrame);
    connect(this, &KxOrvCodeEdit::caretMoved, this, &KxOrvCodeEdit::emitTextEditInfo);
    connect(this, &KxOrvCodeEdit::foldableBlockChanged, this, &KxOrvCodeEdit::updateCurrentLineFrame);
    // Delete and Select All change the figures without moving the cursor.
    connect(this, &KxOrvCodeEdit::contentsChanged, this, &KxOrvCodeEdit::emitTextEditInfo);
    connect(this, &KxOrvCodeEdit::selectionChanged, this, &KxOrvCodeEdit::emitTextEditInfo);
    connect(this, &KxOrvCodeEdit::selectionChanged, this, &KxOrvCodeEdit::updateCurrentLineFrame);
}

bool KxOrvCodeEdit::hasText() const
{
    return document()->characterCount() > 1;
}

bool KxOrvCodeEdit::canClear() const
{
    const KTextCursor cursor = textCursor();
    return cursor.hasSelection() || !cursor.isAtEnd() || hasMultiCursors();
}

bool KxOrvCodeEdit::canComment() const
{
    return isEditable();
}

bool KxOrvCodeEdit::isRedoAvailable() const
{
    return document()->isRedoAvailable();
}

bool KxOrvCodeEdit::isUndoAvailable() const
{
    return document()->isUndoAvailable();
}

IScriptCodeModel* KxOrvCodeEdit::codeModel() const
{
    IKJSProject* project = moduleWindow() ? moduleWindow()->module()->project() : nullptr;
    return isOpenToEditor(project) ? project->codeModel() : nullptr;
}

void KxOrvCodeEdit::listMembers(MemberKind)
{
    m_completer->completeNow();
}

void KxOrvCodeEdit::clearHighlightRanges()
{
    KxOrvPlainTextEdit::clearHighlightRanges();
    applyEditorFont();
}

void KxOrvCodeEdit::repaintView()
{
    clearHighlightRanges();
    viewport()->update();
}

void KxOrvCodeEdit::applyEditorFont()
{
    const QFont codeFont = editorFont(this, font());
    setFont(codeFont);
    setTabStopWidth(kSpacesPerTab * QFontMetricsF(codeFont).horizontalAdvance(QLatin1Char(' ')));
}

QColor KxOrvCodeEdit::highlightColor() const
{
    return KDrawHelpFunc::getColorFromTheme(this, QStringLiteral("KxOrvCodeEdit"), QStringLiteral("highlight"));
}

void KxOrvCodeEdit::setFoldHighlightRect(const QRect& rect)
{
    if (std::exchange(m_foldHighlightRect, rect) != rect)
        viewport()->update();
}

void KxOrvCodeEdit::emitTextEditInfo()
{
    // Typing in one window also moves the cursors of the module's other windows, which must not take the status bar.
    // The current editor's edit speaks even so: a find may put its match there while another window keeps the focus.
    const auto* focused = qobject_cast<KxOrvCodeEdit*>(QApplication::focusWidget());
    if (!moduleWindow() || (focused && focused != this && !isCurrentEdit()))
        return;

    const KTextCursor cursor = textCursor();
    int column = cursor.columnNumber();
    if (cursor.block().text().leftRef(column).contains(QLatin1Char('\t')))
        column += kSpacesPerTab;

    int selectionLength = cursor.selectionEnd() - cursor.selectionStart();
    int selectionLines = cursor.selectedLineCount();
    if (hasMultiCursors()) {
        selectionLength = 0;
        for (const KTextCursor& each : multiCursors())
            selectionLength += each.selectionEnd() - each.selectionStart();
        selectionLines = multiCursors().size();
    }
    emit textEditInfoChanged(document()->characterCount(), blockCount(), cursor.blockNumber() + 1, column,
                             selectionLength, selectionLines);
}

bool KxOrvCodeEdit::isCurrentEdit() const
{
    const KxOrvMainWindow* window = mainWindow();
    const KxOrvCodeEditor* current = window ? window->currentCodeEditor() : nullptr;
    return current && current->codeEdit() == this;
}

void KxOrvCodeEdit::onCursorPositionChanged()
{
    if (!std::exchange(m_quickInfoPosted, true))
        QCoreApplication::postEvent(this, new KCommonEvent(evtAutoQuickInfo));
}

bool KxOrvCodeEdit::event(QEvent* event)
{
    switch (int(event->type())) {
    case QEvent::ShortcutOverride:
        if (leavesKeyToShortcut(static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::ToolTip:
        // Over selected text the pointer is an arrow, ready to drag.
        if (viewport()->cursor().shape() == Qt::IBeamCursor) {
            showHoverTip(viewport()->mapFromGlobal(static_cast<QHelpEvent*>(event)->globalPos()));
            // After an accepted tip Qt asks for the next at the slightest pause, and a data tip would be replaced
            // before the pointer could reach it.
            event->setAccepted(QToolTip::isVisible());
            return true;
        }
        break;
    case QEvent::Resize:
    case QEvent::Hide:
        closeDataTip();
        break;
    case evtAutoQuickInfo:
        m_quickInfoPosted = false;
        showAutomaticQuickInfo();
        break;
    default:
        break;
    }
    return KxOrvPlainTextEdit::event(event);
}

void KxOrvCodeEdit::focusInEvent(QFocusEvent* event)
{
    // The main window is no longer found while it deletes its children.
    KxOrvMainWindow* main = mainWindow();
    if (!main || !moduleWindow())
        return;

    main->selection()->setKind(selSource, this);
    KxOrvPlainTextEdit::focusInEvent(event);
    emitTextEditInfo();
    setOverwriteMode(main->isOverwriteMode());
    if (auto* editor = qobject_cast<KxOrvCodeEditor*>(parentWidget()))
        editor->activate();
    // Otherwise a code edit in the main window would take the attention back as soon as that window is activated.
    if (window() != main)
        main->commandDock()->setFocus();
}

void KxOrvCodeEdit::paintEvent(QPaintEvent* event)
{
    KxOrvPlainTextEdit::paintEvent(event);
    if (!moduleWindow())
        return;

    QPainter painter(viewport());
    // The lower edge lies just below the line, whose last row of pixels belongs to the underscores.
    paintFrame(painter, QRect(0, cursorRect().top(), viewport()->width(), lineHeight() + 1), highlightColor());
    if (m_foldHighlightRect.isValid())
        painter.fillRect(m_foldHighlightRect, QColor::fromRgba(kFoldShade));
}

void KxOrvCodeEdit::updateCurrentLineFrame()
{
    const int current = visualLineOf(textCursor().block());
    const int previous = std::exchange(m_framedLine, current);
    if (previous == current)
        return;
    for (const int line : {previous, current}) {
        const int top = qRound(blockBoundingGeometry(blockForVisualLine(line)).top());
        // At a fractional scale the pen also reaches into the row above.
        viewport()->update(0, top - 1, viewport()->width(), lineHeight() + 2);
    }
}

void KxOrvCodeEdit::resizeEvent(QResizeEvent* event)
{
    const KxOrvMainWindow* main = mainWindow();
    if (KxOrvFindReplaceWidget* bar = main ? main->findReplaceWidget() : nullptr; bar && bar->attachedEdit() == this)
        bar->fitWidth(bar->width());
    KxOrvPlainTextEdit::resizeEvent(event);
}

void KxOrvCodeEdit::contextMenuEvent(QContextMenuEvent* event)
{
    if (QMenu* menu = mainWindow()->cmdMgr()->popupMenu(popupSource))
        menu->popup(event->globalPos());
}

void KxOrvCodeEdit::onNonTypingChange()
{
    m_completer->hidePopup();
}

KxOrvMainWindow* KxOrvCodeEdit::mainWindow() const
{
    return KxOrvMainWindow::fromObject(this);
}

const KxOrvCodeEditorMgr& KxOrvCodeEdit::settings() const
{
    return *mainWindow()->cmdMgr()->codeEditorMgr();
}
