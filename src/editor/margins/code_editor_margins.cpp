// The three margins of the code editor window: their sizes and what the mouse does on them.
#include "editor/code_editor.h"

#include "editor/code_edit.h"
#include "editor/margins/margin_metrics.h"
#include "framework/commands/command_manager.h"
#include "framework/menus/menu_ui.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/document/code_document.h"
#include "host/document/foldable_blocks.h"
#include "host/shell/gesture_to_mouse_helper.h"
#include "mainwindow/main_window.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QToolTip>

// std::exchange() stores the new height and returns the old one, so the margin is repainted only
// when the height changes. An empty value means that the mouse marks nothing.
void KxOrvCodeEditor::HoverMargin::setHoverY(std::optional<int> y)
{
    if (std::exchange(hoverY, y) != y)
        widget->update();
}

void KxOrvCodeEditor::createMargins(const QString& moduleName)
{
    // The margins are plain widgets: the event filter brings their painting and mouse events to
    // eventFilter(). The opaque attribute promises that each paint fills what it is asked for,
    // which lets updateLineNumberArea() scroll by copying pixels. The order of the calls is the
    // order in the layout.
    const auto addMargin = [this](const char* name) {
        auto* margin = new QWidget(this);
        margin->setObjectName(QLatin1String(name));
        margin->setAttribute(Qt::WA_OpaquePaintEvent);
        margin->installEventFilter(this);
        m_layout->addWidget(margin);
        return margin;
    };

    QWidget* breakPoints = m_breakPointArea.widget = addMargin("BreakPointArea");
    breakPoints->setProperty("qtspyName", QStringLiteral("BrkPointArea-") + moduleName);
    breakPoints->setMinimumWidth(dp(margin::kBreakPointWidth));
    breakPoints->setCursor(Qt::PointingHandCursor);
    // Without tracking, move events would come only while a button is held, and the hover mark
    // could not follow the mouse.
    breakPoints->setMouseTracking(true);
    // The menu is opened from the right button press, so the separate context menu event is not
    // wanted, neither here nor in the parent.
    breakPoints->setContextMenuPolicy(Qt::PreventContextMenu);
    new GestureToMouseHelper(breakPoints, GestureToMouseHelper::TapAndLongPress);

    m_lineNumberArea = addMargin("LineNumberArea");
    // The signal connected below reports only later changes, so the first width has to be set by
    // hand.
    updateLineNumberAreaWidth(m_codeEdit->blockCount());

    QWidget* folding = m_foldingArea.widget = addMargin("FoldingArea");
    folding->setProperty("qtspyName", QStringLiteral("FoldingArea-") + moduleName);
    folding->setMinimumWidth(dp(margin::kFoldingWidth));
    folding->setMouseTracking(true);

    // Taken before caretMoved is connected, so that the first move knows which line has to lose
    // its emphasis.
    m_currentLineNumber = m_codeEdit->textCursor().blockNumber();
    connect(m_codeEdit, &KxOrvCodeEdit::blockCountChanged, this, &KxOrvCodeEditor::updateLineNumberAreaWidth);
    connect(m_codeEdit, &KxOrvCodeEdit::updateRequest, this, &KxOrvCodeEditor::updateLineNumberArea);
    connect(m_codeEdit, &KxOrvCodeEdit::caretMoved, this, &KxOrvCodeEditor::updateCurrentLineNumber);
    connect(m_codeEdit, &KxOrvCodeEdit::foldableBlockChanged, this, qOverload<>(&QWidget::update));
}

// Zeros stand in for the digits: 150 lines are measured as "000", and 5 lines as "00", so that
// going from 9 to 10 lines does not shift the code. The window's own font is measured, and
// paintLineNumberArea() uses no larger point size than that font has.
int KxOrvCodeEditor::lineNumberAreaWidth() const
{
    constexpr int fewestDigits = 2;
    const int digits = qMax(QString::number(m_codeEdit->blockCount()).size(), fewestDigits);
    return fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0'))) + 2 * dp(margin::kLineNumberPadding);
}

// The parameter only fits the signal; the count is read from the edit again.
void KxOrvCodeEditor::updateLineNumberAreaWidth(int)
{
    m_lineNumberArea->setMinimumWidth(lineNumberAreaWidth());
}

// A dy of zero asks for a repaint of the given rows. Any other value moves the margin's top
// rect.height() pixels by copying, so that only the uncovered strip is painted anew and what lies
// below that height stays where it is.
void KxOrvCodeEditor::updateLineNumberArea(const QRect& rect, int dy)
{
    for (QWidget* margin : {m_breakPointArea.widget, m_lineNumberArea, m_foldingArea.widget}) {
        if (dy == 0)
            margin->update(0, rect.y(), margin->width(), rect.height());
        else if (margin->underMouse())
            margin->update(); // What is drawn for the mouse must not scroll with the lines.
        else
            margin->scroll(0, dy, QRect(0, 0, margin->width(), rect.height()));
    }
}

void KxOrvCodeEditor::updateCurrentLineNumber()
{
    const int current = m_codeEdit->textCursor().blockNumber();
    const int previous = std::exchange(m_currentLineNumber, current);
    if (previous == current)
        return;
    for (const int number : {previous, current}) {
        const QRect line =
            m_codeEdit->blockBoundingGeometry(m_codeEdit->document()->findBlockByNumber(number)).toRect();
        m_lineNumberArea->update(0, line.top(), m_lineNumberArea->width(), line.height());
    }
}

bool KxOrvCodeEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Without a module window none of the handlers below runs, the painting included, and the
    // margins behave as plain widgets.
    if (!m_moduleWindow)
        return false;

    // The wheel scrolls the code from any margin. The event is passed on unchanged, so its
    // position is still that of the margin.
    if (event->type() == QEvent::Wheel) {
        m_codeEdit->wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    if (watched == m_breakPointArea.widget)
        return filterBreakPointAreaEvent(event);
    if (watched == m_foldingArea.widget)
        return filterFoldingAreaEvent(event);
    if (watched == m_lineNumberArea && event->type() == QEvent::Paint)
        return paintLineNumberArea(static_cast<QPaintEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

bool KxOrvCodeEditor::filterBreakPointAreaEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second of two quick clicks arrives as a double click instead of a press. Handled alike,
    // two quick clicks toggle twice rather than once.
    case QEvent::MouseButtonDblClick: {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton)
            showBreakPointMenu(press);
        // Only a left press on a line counts as handled; a right press is passed on even after its
        // menu was asked for.
        return press->button() == Qt::LeftButton && onBreakPointAreaClicked(press);
    }
    case QEvent::MouseMove:
        return onBreakPointAreaMouseMove(static_cast<QMouseEvent*>(event));
    case QEvent::Leave:
        m_breakPointArea.setHoverY({});
        return false;
    case QEvent::Paint:
        return paintBreakPointArea(static_cast<QPaintEvent*>(event));
    default:
        return false;
    }
}

bool KxOrvCodeEditor::filterFoldingAreaEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* press = static_cast<QMouseEvent*>(event);
        return press->button() == Qt::LeftButton && onFoldingAreaClicked(press);
    }
    case QEvent::MouseMove:
        // Only the height is kept here. Which region to highlight is worked out by the repaint
        // that a new height causes.
        m_foldingArea.setHoverY(static_cast<QMouseEvent*>(event)->y());
        return false;
    case QEvent::Leave:
        m_foldingArea.setHoverY({});
        return false;
    case QEvent::Paint:
        return paintFoldingArea(static_cast<QPaintEvent*>(event));
    default:
        return false;
    }
}

bool KxOrvCodeEditor::onBreakPointAreaClicked(QMouseEvent* event)
{
    // The margin's y is used as the edit's y without conversion, so the margins and the edit must
    // begin at the same height. The same holds for each lookup by mouse position here.
    const KTextBlock block = m_codeEdit->blockAtPosition(event->y());
    if (!block.isValid())
        return false;
    // Else the hover mark would make a breakpoint that this click removes look as if it were still there.
    m_breakPointArea.setHoverY({});
    toggleBreakPoint(block);
    return true;
}

bool KxOrvCodeEditor::onBreakPointAreaMouseMove(QMouseEvent* event)
{
    const KTextBlock block = m_codeEdit->blockAtPosition(event->y());
    // The hover mark offers a new breakpoint, so it shows only on a line that has none. Moving
    // onto a line with a breakpoint, or below the last line, clears it.
    const bool isFree = block.isValid() && block.breakPointStatus() == BreakPointStatus::None;
    m_breakPointArea.setHoverY(isFree ? std::optional(event->y()) : std::nullopt);

    if (const QString condition = block.breakPointCondition(); !condition.isEmpty()) {
        const QString title = orvTr("Condition", "TxORV_BREAKPOINTAREA_CONDITION");
        QToolTip::showText(event->globalPos(), plainToolTip(title + QLatin1String(" : ") + condition));
    } else {
        // Within the margin no leave event comes between two lines, so the tip of the line just
        // left has to be hidden here.
        QToolTip::hideText();
    }
    return block.isValid();
}

void KxOrvCodeEditor::showBreakPointMenu(QMouseEvent* event)
{
    m_contextMenuY = event->y();
    m_breakPointArea.setHoverY({}); // No leave event comes while the menu has the mouse.
    // The menu's commands go to the current pane, which has to be this window.
    m_codeEdit->setFocus(Qt::MouseFocusReason);
    activate();
    // Below the last line no entry applies.
    if (KxOrvMenuUi* menu = KxOrvMainWindow::fromObject(this)->cmdMgr()->popupMenu(popupBreakPoint))
        menu->popupUnlessEmpty(event->globalPos());
}

bool KxOrvCodeEditor::onFoldingAreaClicked(QMouseEvent* event)
{
    KFoldableBlocks* folds = m_codeEdit->foldableBlocks();
    if (const KTextBlock block = m_codeEdit->blockAtPosition(event->y()); block.isValid()) {
        if (const BlockFoldedStatus status = folds->getBlockFoldedStatus(block); status != BlockFoldedStatus::None)
            folds->setBlockFoldedStatus(block, status != BlockFoldedStatus::Folded);
    }
    // Unlike a click on the breakpoint margin, this one keeps the hover, so the region at the
    // mouse can be highlighted after it opens. The press counts as handled even where there is
    // nothing to fold.
    m_foldingArea.setHoverY(event->y());
    return true;
}

// Looked up afresh on each call, since the margin stores a height and not a line: after scrolling
// or folding, another line may lie under a mouse that has not moved. An invalid block means that
// no line is hovered.
KTextBlock KxOrvCodeEditor::hoveredBlock(const HoverMargin& margin) const
{
    return margin.hoverY ? m_codeEdit->blockAtPosition(*margin.hoverY) : KTextBlock();
}
