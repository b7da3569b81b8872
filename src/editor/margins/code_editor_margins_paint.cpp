// How the three margins of the code editor window are painted. Each looks at the lines on screen only.
#include "editor/code_editor.h"

#include "editor/code_edit.h"
#include "editor/margins/margin_metrics.h"
#include "editor/text/line_font.h"
#include "editor/text/line_painter.h"
#include "framework/widget_helpers.h"
#include "host/document/foldable_blocks.h"
#include "host/ide.h"
#include "host/inspector.h"
#include "host/module.h"
#include "host/shell/theme.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr QRgb kLineNumberColor = 0xff6a9fc6;
constexpr QRgb kCurrentLineNumberColor = 0xfffc9100;
// Block numbers start at 0, so this value matches no line and no arrow is drawn for it.
constexpr int kNoLine = -1;

// The icon of an existing breakpoint wins over the hover mark, and null means that nothing is
// drawn. A condition changes the icon of an enabled breakpoint only.
const char* breakPointIconName(const KTextBlock& block, bool hovered)
{
    switch (block.breakPointStatus()) {
    case BreakPointStatus::Disabled:
        return "hollowreddot";
    case BreakPointStatus::Enabled:
        return block.breakPointCondition().isEmpty() ? "reddot" : "reddotwithcondition";
    case BreakPointStatus::None:
        break;
    }
    return hovered ? "reddothover" : nullptr;
}

// The line of the module on which a frame of the stopped script stands.
int lineOfFrame(IKJSModuleCode* module, int index)
{
    const std::vector<ScriptStackFrame>& frames = module->ide()->inspector()->callStack();
    // An empty call stack fails the range test for every index. A frame in another module is left
    // out too, since its line number would mark an unrelated line here.
    if (index < 0 || size_t(index) >= frames.size() || frames[size_t(index)].module != module)
        return kNoLine;
    return frames[size_t(index)].line;
}

// Beside code in a small font the marks shrink to the height of a line.
int markSize(const KxOrvCodeEdit* edit)
{
    return qMin(dp(margin::kIconSize), edit->lineHeight());
}

// The margins are opaque, so that they scroll by copying, and show no lines beside the horizontal scroll bar.
void beginMarginPaint(QPainter& painter, const QWidget* margin, const KxOrvCodeEdit* edit)
{
    // Filled before the clip is set, so that the strip beside the scroll bar gets its background
    // although no line may be drawn there.
    painter.fillRect(margin->rect(), margin->palette().window());
    painter.setClipRect(0, 0, margin->width(), edit->viewport()->height());
}

// An icon is loaded at its first use and taken from the cache afterwards. It is returned by value,
// so a later insertion into the hash cannot invalidate it.
QIcon cachedSkinIcon(QHash<QByteArray, QIcon>& cache, QObject* owner, const char* name)
{
    auto icon = cache.find(name);
    if (icon == cache.end())
        icon = cache.insert(name, loadSkinIcon(owner, QLatin1String(name)));
    return *icon;
}

} // namespace

QIcon KxOrvCodeEditor::foldIcon(const char* name)
{
    return cachedSkinIcon(m_foldIcons, this, name);
}

QImage KxOrvCodeEditor::marginImage(const char* name)
{
    // Only the icon is cached; the image is made at the present mark size on each call, so a
    // change of the code font needs no clearing of the cache.
    return cachedSkinIcon(m_marginIcons, this, name).pixmap(markSize(m_codeEdit)).toImage();
}

bool KxOrvCodeEditor::paintBreakPointArea(QPaintEvent* event)
{
    constexpr qreal arrowInset = 0.88;
    const int width = dp(margin::kBreakPointWidth);
    const int size = markSize(m_codeEdit);
    const int markLeft = (width - size) / 2;
    // The factor moves the arrows slightly to the right of the other marks: with a width of 24 and
    // a size of 20, marks start at 2 and arrows at int(12 - 10 * 0.88) = 3.
    const int arrowLeft = int(width * 0.5 - size / 2 * arrowInset);

    IKJSModuleCode* module = moduleCode();
    const int executionLine = lineOfFrame(module, 0);
    const int chosenFrameLine = lineOfFrame(module, module->ide()->inspector()->currentFrame());
    const KTextBlock hovered = hoveredBlock(m_breakPointArea);

    QPainter painter(m_breakPointArea.widget);
    beginMarginPaint(painter, m_breakPointArea.widget, m_codeEdit);
    for (const auto& line : m_codeEdit->visibleLines(event->region())) {
        const int top = line.rect.top() + (m_codeEdit->lineHeight() - size) / 2;
        const auto draw = [&](const char* name, int left) {
            painter.drawImage(QRect(left, top, size, size), marginImage(name));
        };

        // The order of drawing is the order of stacking: a bookmark lies over the breakpoint, and
        // an arrow over both.
        if (const char* name = breakPointIconName(line.block, line.block == hovered))
            draw(name, markLeft);
        if (line.block.bookMarkStatus() == BookMarkStatus::Set)
            draw("bookmark", markLeft);
        // Where both frames stand on the same line, only the arrow of the execution line is drawn.
        if (line.block.blockNumber() == executionLine)
            draw("yellowarrow", arrowLeft);
        else if (line.block.blockNumber() == chosenFrameLine)
            draw("currentstack", arrowLeft);
    }
    return true;
}

bool KxOrvCodeEditor::paintLineNumberArea(QPaintEvent* event)
{
    // Beside code in a small font the numbers shrink too, or they would overlap.
    QFont numberFont = m_lineNumberArea->font();
    numberFont.setPointSizeF(qMin(fontInfo().pointSizeF(), m_codeEdit->fontInfo().pointSizeF()));
    // The font object is kept between paints and replaced only when the wanted font differs, for
    // instance after the code font was made smaller than the window's.
    if (!m_lineNumberFont || !m_lineNumberFont->matches(numberFont, 0))
        m_lineNumberFont = std::make_shared<KLineFont>(numberFont, 0);
    // Centres the number in the code line: heights of 20 and 16 give an inset of 2.
    const int inset = (m_codeEdit->lineHeight() - m_lineNumberFont->lineHeight()) / 2;
    const int right = m_lineNumberArea->width() - dp(margin::kLineNumberPadding);
    const int current = m_codeEdit->textCursor().blockNumber();

    QPainter painter(m_lineNumberArea);
    beginMarginPaint(painter, m_lineNumberArea, m_codeEdit);
    KLinePainter numbers(painter, *m_lineNumberFont, event->rect(), kLineNumberColor, 0);
    for (const auto& line : m_codeEdit->visibleLines(event->region())) {
        // Blocks count from 0 and the shown numbers from 1.
        const KLineLayout number(QString::number(line.block.blockNumber() + 1), m_lineNumberFont);
        std::vector<KStyledRange> emphasis;
        if (line.block.blockNumber() == current)
            emphasis.push_back({0, number.length(), {kCurrentLineNumberColor}});
        // Subtracting the width aligns the numbers at their right edge, and rounding starts each
        // one on a whole pixel.
        numbers.drawLine(number, QPointF(qRound(right - number.width()), line.rect.top() + inset), emphasis);
    }
    numbers.finish();
    return true;
}

bool KxOrvCodeEditor::paintFoldingArea(QPaintEvent* event)
{
    QPainter painter(m_foldingArea.widget);
    beginMarginPaint(painter, m_foldingArea.widget, m_codeEdit);
    QRect marginRect;
    QRect editRect;
    // foldRegionRects() sets both rectangles or neither. When it fails, the edit is handed an
    // empty rectangle below, which takes back an earlier highlight. The highlight in the code
    // therefore follows the painting of this margin, which setHoverY() triggers, and would go
    // stale if the margin were not repainted.
    if (foldRegionRects(marginRect, editRect))
        painter.fillRect(marginRect, m_codeEdit->highlightColor());
    m_codeEdit->setFoldHighlightRect(editRect);

    KFoldableBlocks* folds = m_codeEdit->foldableBlocks();
    const QColor lineColor = KDrawHelpFunc::getColorFromTheme(this, QStringLiteral("common"), QStringLiteral("text"));
    for (const auto& line : m_codeEdit->visibleLines(event->region())) {
        const QRect rect(0, line.rect.top(), m_foldingArea.widget->width(), m_codeEdit->lineHeight());
        if (const BlockFoldedStatus status = folds->getBlockFoldedStatus(line.block);
            status != BlockFoldedStatus::None) {
            foldIcon(status == BlockFoldedStatus::Folded ? "folded" : "unfolded").paint(&painter, rect);
            // A line with a fold icon gets no guide lines, even if it lies inside an outer region.
            continue;
        }
        const BlockFoldedPosition position = folds->getBlockFoldedPosition(line.block);
        // In a margin 16 wide the middle is 7: the guide runs down that column, and on the last
        // line of a region a foot of 9 pixels leads from it to the right edge, on the lowest pixel
        // row of the line.
        const int middle = rect.center().x();
        if (position != BlockFoldedPosition::Outside)
            painter.fillRect(middle, rect.top(), 1, rect.height(), lineColor);
        if (position == BlockFoldedPosition::LastLine)
            painter.fillRect(middle, rect.bottom(), rect.width() - middle, 1, lineColor);
    }
    return true;
}

// The visible part of the open fold region on whose first line the mouse rests.
bool KxOrvCodeEditor::foldRegionRects(QRect& marginRect, QRect& editRect) const
{
    const KTextBlock block = hoveredBlock(m_foldingArea);
    const KFoldableBlockPtr region =
        block.isValid() ? m_codeEdit->foldableBlocks()->find(block.blockNumber()) : nullptr;
    // A folded region has no open lines to highlight. The rectangles stay as the caller made them.
    if (!region || region->isFolded(m_moduleWindow))
        return false;

    const QRectF first = m_codeEdit->blockBoundingGeometry(region->foldBlockStart());
    const QRectF last = m_codeEdit->blockBoundingGeometry(region->foldBlockEnd());
    // Cuts the region to the window: with the first line at -40, the last at 100, a line height of
    // 20 and a window 300 high, the highlight runs from 0 to 120. The line height is added because
    // last.top() is only where the last line begins.
    const int top = qMax(qRound(first.top()), 0);
    const int bottom = qMin(qRound(last.top()) + m_codeEdit->lineHeight(), height());
    // Both rectangles share top and height, so that the highlight runs on from the margin into the
    // code without a step.
    marginRect = QRect(0, top, m_foldingArea.widget->width(), bottom - top);
    editRect = QRect(0, top, m_codeEdit->viewport()->width(), bottom - top);
    return true;
}
