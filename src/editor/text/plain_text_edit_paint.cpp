// The text widget's painting, which looks only at the lines and columns on screen, and what it repaints when.
#include "editor/text/plain_text_edit.h"

#include "editor/text/plain_text_document_layout.h"
#include "editor/text/syntax_colours.h"
#include "framework/widget_helpers.h"
#include "host/document/code_document.h"
#include "host/document/foldable_blocks.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

// Paints the visible lines and decides which areas need painting again. A paint event collects the
// lines in its region, gathers carets, selections and match colours into one context, then draws
// indent guides, text and carets, in that order. Each line of text is drawn from a list of styled
// ranges, built anew from its syntax, matches, selections, block caret and fold marker. The rest
// turns changes of cursor, selection or caret blinking into updates of the viewport, kept as small
// as is easily possible.
constexpr QRgb matchColor = 0xff8b05f8;
constexpr QRgb currentMatchColor = 0xffbc33ee;
constexpr QRgb findModeMatchColor = 0xff909c7e;
constexpr int guideShortening = 6;
constexpr int caretMarkerWidth = 4;

// Unscaled, the dashes that a one-pixel pen would stroke are filled, which takes a fraction of the time; each line
// starts its pattern afresh.
void fillDashes(QPainter& painter, const QVector<QLine>& verticalLines)
{
    constexpr int dash = 4;
    constexpr int period = dash + 2;
    QVector<QRect> dashes;
    for (const QLine& line : verticalLines) {
        // Both ends of a line are inclusive. From y = 0 to 19 the dashes start at 0, 6, 12 and 18,
        // and the last is cut to 19 - 18 + 1 = 2 pixels.
        for (int y = line.y1(); y <= line.y2(); y += period)
            dashes.append(QRect(line.x1(), y, 1, qMin(dash, line.y2() - y + 1)));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::gray);
    painter.drawRects(dashes);
    painter.setBrush(Qt::NoBrush);
}

void appendSelectionRanges(const KTextPaintContext& context, const KTextBlock& block, const KLineLayout& layout,
                           std::vector<KStyledRange>& ranges)
{
    for (const KTextSelection& selection : context.selections) {
        const int start = selection.cursor.selectionStart() - block.position();
        const int end = selection.cursor.selectionEnd() - block.position();
        // The block's length includes its line break. For a block at 100 with a length of 11, a
        // selection from 105 to 108 gives 5 to 8. One from 105 to 115 runs past the break and,
        // with a layout of 10, gives 5 to 11, one place beyond the text. One that ends at 100 is
        // skipped.
        if (start < block.length() && end > 0 && start < end) {
            ranges.push_back({qMax(0, start), end < block.length() ? end : layout.length() + 1,
                              KTextStyle::fromFormat(selection.format)});
        }
    }
}

} // namespace

// The cursors must come in document order, because firstMatchEndingAfter searches them by halving.
// Empty ones are dropped.
void KxOrvPlainTextEdit::setFindSelections(const QVector<KTextCursor>& cursors, bool findMode)
{
    m_findMatches.clear();
    m_findMatches.reserve(cursors.size());
    for (const KTextCursor& cursor : cursors) {
        if (cursor.hasSelection()) {
            m_findMatches.append(cursor);
            m_findMatches.last().setFromFind(true);
        }
    }
    m_findMode = findMode;
    viewport()->update();
}

void KxOrvPlainTextEdit::clearExtraSelections()
{
    m_findMatches.clear();
    viewport()->update();
}

void KxOrvPlainTextEdit::setFindMode(bool findMode)
{
    // Changes no pixels by itself; the new colours show at the next paint.
    m_findMode = findMode;
}

// Edits move the matches but never reorder them.
QVector<KTextCursor>::const_iterator KxOrvPlainTextEdit::firstMatchEndingAfter(int position) const
{
    // A match that ends exactly at the position is passed over: with matches at 2 to 5, 8 to 10
    // and 14 to 16, position 10 gives the third. Cost grows with the logarithm of the number of
    // matches, which counts because this runs for each painted line.
    return std::partition_point(m_findMatches.begin(), m_findMatches.end(),
                                [position](const KTextCursor& match) { return match.selectionEnd() <= position; });
}

QPalette::ColorGroup KxOrvPlainTextEdit::selectionColorGroup() const
{
    return hasFocus() ? QPalette::Active : QPalette::Inactive;
}

KTextPaintContext KxOrvPlainTextEdit::getPaintContext(const QVector<VisibleLine>& lines) const
{
    KTextPaintContext context;
    context.palette = m_palette;
    colourFindSelections(m_findMode, context);
    const bool showsCarets = m_editable && m_caret.on && isEnabled() && !m_caret.hiddenByInputMethod;
    // One main caret is shown at a time: the place of a drop comes first, then the caret inside
    // text being composed, then the widget's own.
    if (!m_mouse.dropFeedback.isNull())
        context.cursorPosition = m_mouse.dropFeedback.position();
    else if (showsCarets && m_caret.preeditCursor != 0)
        context.cursorPosition = KTextPaintContext::preeditCaret - m_caret.preeditCursor;
    else if (showsCarets)
        context.cursorPosition = m_cursor->position();

    if (m_cursor->hasSelection() && !hasMultiCursors()) {
        const auto match = firstMatchEndingAfter(m_cursor->selectionStart());
        // If the selection is itself a find match, the usual highlight is left out, so that the
        // colour of the current match shows.
        if (match == m_findMatches.end() || *match != *m_cursor)
            appendSelectionFormat(*m_cursor, context);
    }

    // Needs at least one line, which paintEvent makes sure of before calling.
    const int from = lines.first().block.position();
    const int to = lines.last().block.position() + lines.last().block.length();
    for (const KTextCursor& cursor : m_multi.cursors) {
        // A cursor that ends exactly at the first visible position is kept, since its caret may be
        // on screen.
        if (cursor.selectionEnd() < from || cursor.selectionStart() >= to)
            continue;
        appendSelectionFormat(cursor, context);
        if (showsCarets && cursor.position() != context.cursorPosition)
            context.extraCursorPositions.append(cursor.position());
    }
    return context;
}

void KxOrvPlainTextEdit::colourFindSelections(bool findMode, KTextPaintContext& context) const
{
    KTextStyle style;
    // Taken from the active group whether or not the widget has focus, so matches look the same in
    // both cases.
    style.foreground = m_palette.color(QPalette::Active, QPalette::HighlightedText).rgba();
    style.fullWidth = true;
    style.background = findMode ? findModeMatchColor : matchColor;
    context.matchStyle = style;
    // In find mode the current match gets the same background as the others.
    style.background = findMode ? findModeMatchColor : currentMatchColor;
    context.currentMatchStyle = style;
}

void KxOrvPlainTextEdit::appendSelectionFormat(const KTextCursor& cursor, KTextPaintContext& context) const
{
    QTextCharFormat format;
    format.setBackground(context.palette.brush(selectionColorGroup(), QPalette::Highlight));
    format.setForeground(context.palette.brush(selectionColorGroup(), QPalette::HighlightedText));
    if (style()->styleHint(QStyle::SH_RichText_FullWidthSelection, nullptr, viewport()))
        format.setProperty(QTextFormat::FullWidthSelection, true);
    context.selections.append({cursor, format});
}

void KxOrvPlainTextEdit::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().base());
    const QVector<VisibleLine> lines = visibleLines(event->region());
    // The background is already filled at this point, so an empty view still gets painted. The
    // fold data is used without further checks by the guides and the fold markers.
    if (lines.isEmpty() || !m_folds)
        return;

    QRect clip = event->rect();
    const qreal documentRight = contentOffset().x() + m_layout->frameBoundingRect().width();
    // Keeps text out of the right margin of the document.
    clip.setRight(qMin(clip.right(), int(documentRight - m_document->documentMargin())));

    const KTextPaintContext context = getPaintContext(lines);
    paintIndentGuides(painter, lines);
    paintText(painter, clip, lines, context);
    paintCarets(painter, context);
}

void KxOrvPlainTextEdit::paintIndentGuides(QPainter& painter, const QVector<VisibleLine>& lines) const
{
    const int offset = horizontalOffset();
    QVector<QLine> guides;
    for (const auto& [block, rect] : lines) {
        const QVector<KDashedLineOffset> offsets = m_folds->getDashedLineOffsetList(block);
        for (const KDashedLineOffset& guide : offsets) {
            const int x = qRound(guide.x) - offset;
            guides.append({x, rect.top(), x, rect.bottom() - (guide.shortened ? guideShortening : 0)});
        }
    }
    // At most a translation means one unit per pixel, which fillDashes relies on. Under any
    // scaling the pen draws the lines instead.
    if (painter.deviceTransform().type() <= QTransform::TxTranslate) {
        fillDashes(painter, guides);
        return;
    }
    QPen pen(Qt::gray, 1, Qt::DashLine, Qt::SquareCap, Qt::RoundJoin);
    pen.setCosmetic(true); // At a fractional scale the guides would differ in width.
    painter.setPen(pen);
    painter.drawLines(guides);
}

void KxOrvPlainTextEdit::paintText(QPainter& painter, const QRect& clip, const QVector<VisibleLine>& lines,
                                   const KTextPaintContext& context)
{
    const QRgb textColor = palette().color(QPalette::Text).rgba();
    const QRgb baseColor = palette().color(QPalette::Base).rgba();
    const qreal left = contentOffset().x() + m_document->documentMargin();
    const KSyntaxColours& colours = syntaxColours();
    // Without a block caret this is an invalid block, which equals none of the visible lines.
    const KTextBlock caretBlock =
        showsBlockCaret(context.cursorPosition) ? m_document->findBlock(context.cursorPosition) : KTextBlock();

    KLinePainter linePainter(painter, m_layout->lineFont(), clip, textColor, baseColor);
    std::vector<KStyledRange> ranges;
    for (const auto& [block, rect] : lines) {
        const KLineLayout layout = m_layout->textLayout(block);
        // Only the columns within the clip are looked up, so a very long line costs no more than
        // the part on screen.
        const auto [from, to] = layout.offsetsBetween(clip.left() - left, clip.right() - left);

        // The vector is reused to save allocations. Its ranges may overlap, and all go to drawLine
        // as one list, so keep the order in which they are added: syntax, matches, selections,
        // caret, fold marker.
        ranges.clear();
        for (const KSyntaxRange& range : syntaxRanges(block, from, to))
            ranges.push_back({range.start, range.end, colours.style(range.type)});
        appendMatchRanges(context, block.position(), from, qMin(to, block.length()), ranges);
        appendSelectionRanges(context, block, layout, ranges);
        if (block == caretBlock) {
            // The cursor finds the end of the character, because adding 1 could split one that
            // takes two code units. The swapped colours make the block.
            KTextCursor next(m_document, context.cursorPosition);
            next.movePosition(QTextCursor::NextCharacter);
            ranges.push_back({context.cursorPosition - block.position(), next.columnNumber(), {baseColor, textColor}});
        }
        appendMarkerRange(block, ranges);
        linePainter.drawLine(layout, QPointF(left, rect.top()), ranges);
    }
    linePainter.finish();
}

void KxOrvPlainTextEdit::appendMatchRanges(const KTextPaintContext& context, int lineStart, int from, int to,
                                           std::vector<KStyledRange>& ranges) const
{
    // Starts at the first match that reaches into the visible columns and stops at the first that
    // begins after them, so the rest are not looked at.
    auto match = firstMatchEndingAfter(lineStart + from);
    for (; match != m_findMatches.end() && match->selectionStart() < lineStart + to; ++match) {
        // An edit can shrink a stored match to nothing.
        if (!match->hasSelection())
            continue;
        // The start is negative for a match that began on an earlier line.
        ranges.push_back({match->selectionStart() - lineStart, match->selectionEnd() - lineStart,
                          *match == *m_cursor ? context.currentMatchStyle : context.matchStyle});
    }
}

void KxOrvPlainTextEdit::appendMarkerRange(const KTextBlock& block, std::vector<KStyledRange>& ranges) const
{
    const KFoldableBlockPtr fold = m_folds->findFolded(block.blockNumber());
    if (!fold)
        return;
    QTextLayout::FormatRange marker = fold->getFormatRange();
    // The marker stands for the folded text, so it is highlighted only when the main selection
    // covers the whole fold.
    if (m_cursor->selectionStart() <= fold->foldStart() && fold->foldEnd() <= m_cursor->selectionEnd()) {
        marker.format.setBackground(m_palette.brush(selectionColorGroup(), QPalette::Highlight));
        marker.format.setForeground(m_palette.brush(selectionColorGroup(), QPalette::HighlightedText));
    }
    ranges.push_back({marker.start, marker.start + marker.length, KTextStyle::fromFormat(marker.format)});
}

bool KxOrvPlainTextEdit::showsBlockCaret(int position) const
{
    // At the end of a block there is no character to invert, so the thin caret is used there even
    // in overwrite mode. Negative positions are not places in the text.
    return m_overwriteMode && position >= 0 && !KTextCursor(m_document, position).isAtBlockEnd();
}

void KxOrvPlainTextEdit::paintCarets(QPainter& painter, const KTextPaintContext& context) const
{
    const auto paintCaret = [&](int position, const QColor& color) {
        QRect caret = rectForPosition(position).translated(contentOffset()).toRect();
        caret.setWidth(m_layout->cursorWidth());
        painter.fillRect(caret, color);
    };
    const QColor textColor = palette().color(QPalette::Text);
    // A block caret has been drawn with the text already. Among several cursors the main one is
    // red, to tell it from the others.
    if (context.cursorPosition >= 0 && !showsBlockCaret(context.cursorPosition))
        paintCaret(context.cursorPosition, hasMultiCursors() ? QColor(Qt::red) : textColor);
    for (const int position : context.extraCursorPositions)
        paintCaret(position, textColor);
}

QRect KxOrvPlainTextEdit::visiblePartOf(const QRectF& rect) const
{
    // Rounded outwards, so that partly covered pixels are repainted too.
    return (rect.translated(contentOffset()) & viewport()->rect()).toAlignedRect();
}

void KxOrvPlainTextEdit::repaintContents(const QRectF& rect)
{
    // An invalid rectangle stands for the whole viewport here, whereas repaintText repaints
    // nothing for one. Areas off screen send no updateRequest either.
    const QRect area = rect.isValid() ? visiblePartOf(rect) : viewport()->rect();
    if (area.isEmpty())
        return;
    viewport()->update(area);
    emit updateRequest(area, 0);
}

// For what concerns the text alone, like a caret or a selection: the margins are left as they are.
void KxOrvPlainTextEdit::repaintText(const QRectF& rect)
{
    viewport()->update(visiblePartOf(rect));
}

void KxOrvPlainTextEdit::updateBlock(const KTextBlock& block)
{
    if (block.isValid())
        repaintContents(rowRect(block));
}

QRectF KxOrvPlainTextEdit::cursorRectPlusMarkers(const KTextCursor& cursor) const
{
    // The caret's rectangle is widened on both sides, so what is drawn next to it is repainted
    // with it.
    const int markers = dp(caretMarkerWidth);
    return cursor.isNull() ? QRectF() : controlCursorRect(cursor).adjusted(-markers, 0, markers, 0);
}

void KxOrvPlainTextEdit::repaintCursor()
{
    // With a null old cursor, only the present caret or selection is repainted.
    repaintOldAndNewSelection({});
}

void KxOrvPlainTextEdit::repaintOldAndNewSelection(const KTextCursor& old)
{
    const auto repaint = [this](const KTextCursor& cursor) {
        repaintText(cursor.hasSelection() ? selectionRect(cursor) : cursorRectPlusMarkers(cursor));
    };
    // Two selections with the same anchor differ only between their positions. With the anchor at
    // 10 and the position going from 20 to 25, just 20 to 25 is repainted, which keeps dragging
    // over long texts cheap.
    if (m_cursor->hasSelection() && old.hasSelection() && m_cursor->anchor() == old.anchor()) {
        KTextCursor difference(m_document, old.position());
        difference.setPosition(m_cursor->position(), QTextCursor::KeepAnchor);
        repaint(difference);
        return;
    }
    if (!old.isNull())
        repaint(old);
    repaint(*m_cursor);
}

void KxOrvPlainTextEdit::repaintCursors()
{
    // The carets may be spread over many lines, so the whole viewport is updated at once.
    if (hasMultiCursors())
        viewport()->update();
    else
        repaintText(cursorRectPlusMarkers(*m_cursor));
}

void KxOrvPlainTextEdit::setBlinkingCursorEnabled(bool enable)
{
    // The flash time covers one showing and one hiding, so 1000 ms gives a timer of 500. A time of
    // zero or less means no blinking: the caret then stays on. Disabling both stops the timer and
    // hides the caret.
    if (enable && QApplication::cursorFlashTime() > 0)
        m_caret.blinkTimer.start(QApplication::cursorFlashTime() / 2, this);
    else
        m_caret.blinkTimer.stop();
    m_caret.on = enable;
    repaintCursors();
}

void KxOrvPlainTextEdit::blink()
{
    const bool mayShow = !m_cursor->hasSelection() || style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected);
    // Where the style wants no blinking caret beside a selection, the caret goes off at the next
    // tick and stays off until the selection is gone.
    m_caret.on = !m_caret.on && mayShow;
    repaintCursors();
}
