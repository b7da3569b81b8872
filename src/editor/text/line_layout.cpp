#include "editor/text/line_layout.h"

#include "editor/text/line_font.h"

#include <algorithm>

namespace {

// Shaping all of a longer line would stall every key typed in it, so only what is painted gets shaped.
constexpr int maxExactlyMeasuredLength = 10000;
constexpr int maxRunLength = 256;

} // namespace

KLineLayout::KLineLayout(const QString& text, std::shared_ptr<const KLineFont> font)
    : m_text(text)
    , m_font(std::move(font))
    , m_edges(text.size() + 1)
{
    qreal* const edges = m_edges.data();
    qreal x = 0;
    for (int offset = 0; offset < length();) {
        const QChar c = text[offset];
        if (m_font->isPlain(c)) {
            edges[offset++] = x;
            x = c == u'\t' ? m_font->nextTabStop(x) : x + m_font->advance(c);
            continue;
        }
        const ShapedRun run = runFrom(offset);
        if (run.start < offset)
            x = edges[run.start];
        std::fill(edges + run.start, edges + run.end, x);
        x += length() <= maxExactlyMeasuredLength
                 ? shaped(run).naturalTextWidth()
                 : m_font->unshapedWidth(QStringView(text).mid(run.start, run.end - run.start));
        m_runs.append(run);
        offset = run.end;
    }
    edges[length()] = x;
}

// A run takes in the plain letter that its first mark sits on, and the spaces between its words, so that a
// right-to-left phrase reads in its order without reordering the code around it.
KLineLayout::ShapedRun KLineLayout::runFrom(int offset) const
{
    const bool followsPlain = offset > (m_runs.isEmpty() ? 0 : m_runs.last().end) && m_text[offset - 1] != u'\t';
    ShapedRun run{followsPlain && m_text[offset].isMark() ? offset - 1 : offset, offset + 1};
    for (int i = run.end; i < length(); ++i) {
        const QChar c = m_text[i];
        const bool completesPair = c.isLowSurrogate() && m_text[i - 1].isHighSurrogate();
        if (i - run.start >= maxRunLength && !completesPair)
            break;
        if (!m_font->isPlain(c))
            run.end = i + 1;
        else if (c != u' ')
            break;
    }
    return run;
}

const KLineLayout::ShapedRun* KLineLayout::runAt(int offset) const
{
    const auto run = std::partition_point(m_runs.begin(), m_runs.end(),
                                          [offset](const ShapedRun& each) { return each.end <= offset; });
    return run != m_runs.end() && run->start <= offset ? &*run : nullptr;
}

QTextLine KLineLayout::shaped(const ShapedRun& run, bool bold) const
{
    return m_font->shaped(m_text.mid(run.start, run.end - run.start), bold);
}

qreal KLineLayout::cursorToX(int offset) const
{
    offset = qBound(0, offset, length());
    const ShapedRun* run = runAt(offset);
    return edge(offset) + (run ? shaped(*run).cursorToX(offset - run->start) : 0);
}

int KLineLayout::offsetAt(qreal x) const
{
    const auto next = std::upper_bound(m_edges.begin(), m_edges.end(), x);
    return qMax(0, int(next - m_edges.begin()) - 1);
}

int KLineLayout::xToCursor(qreal x, QTextLine::CursorPosition mode) const
{
    const int offset = offsetAt(x);
    if (offset == length())
        return offset;
    if (const ShapedRun* run = runAt(offset))
        return run->start + shaped(*run).xToCursor(x - edge(offset), mode);
    const bool isNearerToNext = x > (edge(offset) + edge(offset + 1)) / 2;
    return mode == QTextLine::CursorBetweenCharacters && isNearerToNext ? offset + 1 : offset;
}

KLineLayout::Extent KLineLayout::extent(int start, int end) const
{
    start = qBound(0, start, length());
    end = qBound(start, end, length());
    if (m_runs.isEmpty() || start == end)
        return {edge(start), edge(end)};

    // Within a right-to-left run the later offset is the one further left.
    const auto partOf = [&](const ShapedRun& run) -> Extent {
        if (start <= run.start && run.end <= end)
            return {edge(run.start), edge(run.end)};
        const QTextLine line = shaped(run);
        const qreal from = line.cursorToX(qMax(start, run.start) - run.start);
        const qreal to = line.cursorToX(qMin(end, run.end) - run.start);
        return {edge(run.start) + qMin(from, to), edge(run.start) + qMax(from, to)};
    };
    const ShapedRun* first = runAt(start);
    const ShapedRun* last = runAt(end - 1);
    return {first ? partOf(*first).left : edge(start), last ? partOf(*last).right : edge(end)};
}

std::pair<int, int> KLineLayout::offsetsBetween(qreal left, qreal right) const
{
    // One character more on either side, as a glyph may reach beyond its advance.
    int start = qMax(0, offsetAt(left) - 1);
    int end = qMin(length(), offsetAt(right) + 2);
    if (const ShapedRun* run = runAt(start))
        start = run->start;
    if (const ShapedRun* run = runAt(end - 1))
        end = run->end;
    return {start, end};
}
