#include "editor/text/line_painter.h"

#include "editor/text/line_font.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextCharFormat>

#include <algorithm>

KTextStyle KTextStyle::fromFormat(const QTextCharFormat& format)
{
    const auto colorOf = [](const QBrush& brush) { return brush.style() == Qt::NoBrush ? 0 : brush.color().rgba(); };
    return {colorOf(format.foreground()), colorOf(format.background()), format.fontWeight() > QFont::Normal,
            format.boolProperty(QTextFormat::FullWidthSelection)};
}

KLinePainter::KLinePainter(QPainter& painter, const KLineFont& font, const QRect& clip, QRgb textColor, QRgb baseColor)
    : m_painter(painter)
    , m_font(font)
    , m_clip(clip)
    , m_textColor(textColor)
    , m_baseColor(baseColor)
{
}

void KLinePainter::drawLine(const KLineLayout& line, const QPointF& origin, const std::vector<KStyledRange>& ranges)
{
    for (const KStyledRange& range : ranges) {
        if (qAlpha(range.style.background) != 0 && range.style.background != m_baseColor)
            fillBackground(line, origin, range);
    }

    const auto [start, end] = line.offsetsBetween(m_clip.left() - origin.x(), m_clip.right() - origin.x());
    resolveInks(start, end, ranges);

    const qreal baseline = origin.y() + m_font.ascent();
    for (int offset = start; offset < end;) {
        if (const KLineLayout::ShapedRun* run = line.runAt(offset)) {
            drawShaped(line, origin, *run, &m_inks[offset - start]);
            offset = run->end;
            continue;
        }
        const QChar c = line.text()[offset];
        if (c > u' ') {
            GlyphBatch& batch = batchFor(m_inks[offset - start]);
            batch.glyphs.push_back(m_font.glyph(c, batch.ink.bold));
            batch.positions.emplace_back(origin.x() + line.edge(offset), baseline);
        }
        ++offset;
    }
}

void KLinePainter::finish()
{
    for (const GlyphBatch& batch : m_batches) {
        QGlyphRun run;
        run.setRawFont(m_font.rawFont(batch.ink.bold));
        run.setRawData(batch.glyphs.data(), batch.positions.data(), int(batch.glyphs.size()));
        m_painter.setPen(QColor::fromRgba(batch.ink.color));
        m_painter.drawGlyphRun(QPointF(), run);
    }
    m_batches.clear();
}

void KLinePainter::fillBackground(const KLineLayout& line, const QPointF& origin, const KStyledRange& range)
{
    const KLineLayout::Extent extent = line.extent(range.start, range.end);
    const int left = qMax(m_clip.left(), qRound(origin.x() + extent.left));
    int right = qRound(origin.x() + extent.right);
    if (range.end > line.length())
        right = range.style.fullWidth ? m_clip.right() + 1 : right + qRound(m_font.advance(u' '));
    right = qMin(right, m_clip.right() + 1);
    if (left < right) {
        m_painter.fillRect(left, qRound(origin.y()), right - left, m_font.lineHeight(),
                           QColor::fromRgba(range.style.background));
    }
}

void KLinePainter::resolveInks(int start, int end, const std::vector<KStyledRange>& ranges)
{
    m_inks.assign(end - start, Ink{m_textColor, false});
    for (const KStyledRange& range : ranges) {
        const int last = qMin(range.end, end);
        for (int offset = qMax(range.start, start); offset < last; ++offset) {
            Ink& ink = m_inks[offset - start];
            if (qAlpha(range.style.foreground) != 0)
                ink.color = range.style.foreground;
            ink.bold |= range.style.bold;
        }
    }
}

// Letters join and combine across a change of colour, so each colour draws the whole run, clipped to its part.
void KLinePainter::drawShaped(const KLineLayout& line, const QPointF& origin, const KLineLayout::ShapedRun& run,
                              const Ink* inks)
{
    const Ink* const last = inks + (run.end - run.start);
    for (const Ink* from = inks; from != last;) {
        const Ink* to = std::find_if_not(from, last, [from](const Ink& ink) { return ink == *from; });
        m_painter.save();
        if (from != inks || to != last) {
            const auto [left, right] = line.extent(run.start + int(from - inks), run.start + int(to - inks));
            m_painter.setClipRect(QRectF(origin.x() + left, origin.y(), right - left, m_font.lineHeight()),
                                  Qt::IntersectClip);
        }
        const QTextLine shaped = line.shaped(run, from->bold);
        m_painter.setPen(QColor::fromRgba(from->color));
        shaped.draw(&m_painter, origin + QPointF(line.edge(run.start), m_font.ascent() - shaped.ascent()));
        m_painter.restore();
        from = to;
    }
}

KLinePainter::GlyphBatch& KLinePainter::batchFor(const Ink& ink)
{
    const auto batch =
        std::find_if(m_batches.begin(), m_batches.end(), [&ink](const GlyphBatch& each) { return each.ink == ink; });
    return batch != m_batches.end() ? *batch : m_batches.emplace_back(GlyphBatch{ink, {}, {}});
}
