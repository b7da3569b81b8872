/*
 * Holds one image for each row together with the line, text and formats that it was drawn from.
 * showLines() and followEdit() only reassign lines, the mark methods set stale flags, and
 * drawRow() clears a flag and renders again if the content differs. paint() copies finished
 * images, so it needs no access to the text.
 */
#include "editor/minimap/minimap_picture.h"

#include "editor/minimap/minimap_samples.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kSpacesPerTab = 4;
// In lower rows letters fade to almost nothing, so each is drawn as a stroke of its colour.
constexpr int kLowestLetterRow = 4;
constexpr qreal kStrokeOpacity = 0.75;

} // namespace

void MinimapPicture::setStyle(const QFont& font, int rowHeight, int columns)
{
    // At least one pixel, so that a stroke in drawStrokes() has a width.
    const int spaceWidth = qMax(QFontMetrics(font).horizontalAdvance(QLatin1Char(' ')), 1);

    // drawRow() does not compare the font or size, so rows kept from the old style would go on
    // showing old images.
    m_rows.clear();
    m_font = font;
    m_rowHeight = qMax(rowHeight, 1);
    m_columns = columns;
    m_width = spaceWidth * columns;
}

void MinimapPicture::showLines(const std::vector<int>& lines)
{
    std::vector<Row> rows(lines.size());
    auto old = m_rows.cbegin();
    for (size_t row = 0; row < lines.size(); ++row) {
        old = std::find_if(old, m_rows.cend(), [&](const Row& each) { return each.line >= lines[row]; });
        if (old != m_rows.cend() && old->line == lines[row]) {
            rows[row] = *old;
            continue;
        }
        // Until it is drawn the row keeps what it showed, which flickers less than a gap.
        if (row < m_rows.size())
            rows[row] = m_rows[row];
        rows[row].line = lines[row];
        rows[row].stale = true;
    }
    m_rows = std::move(rows);
}

void MinimapPicture::followEdit(int editedLine, int added)
{
    for (Row& row : m_rows)
        row.line = lineAfterEdit(row.line, editedLine, added);
}

void MinimapPicture::markStale(int line)
{
    for (Row& row : m_rows)
        row.stale |= row.line == line;
}

void MinimapPicture::markAllStale()
{
    for (Row& row : m_rows)
        row.stale = true;
}

std::optional<int> MinimapPicture::firstStaleRow() const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [](const Row& row) { return row.stale; });
    return found == m_rows.end() ? std::nullopt : std::optional(int(found - m_rows.begin()));
}

bool MinimapPicture::drawRow(int index, const QString& text, QVector<QTextLayout::FormatRange> formats,
                             const QWidget* source)
{
    // Cutting text and formats before the comparison keeps changes beyond the last column from
    // causing a redraw.
    const QString shownText = text.left(m_columns);
    const auto isCutOff = [this](const QTextLayout::FormatRange& range) { return range.start >= m_columns; };
    formats.erase(std::remove_if(formats.begin(), formats.end(), isCutOff), formats.end());

    Row& row = m_rows[size_t(index)];
    // Cleared even if nothing changed, or firstStaleRow() would return this row again and painting
    // would not end.
    row.stale = false;
    // A new row has neither text nor image, so an empty line ends here and paint() draws nothing
    // for it.
    if (row.text == shownText && row.formats == formats)
        return false;
    row.text = shownText;
    row.formats = formats;

    const qreal ratio = source->devicePixelRatioF();
    // The size is in device pixels: 120 by 4 at a ratio of 2 becomes 240 by 8. With the ratio set
    // on the image, painting keeps to unscaled coordinates.
    row.image = QImage(QSize(m_width, m_rowHeight) * ratio, QImage::Format_ARGB32_Premultiplied);
    row.image.setDevicePixelRatio(ratio);
    row.image.fill(Qt::transparent);

    QPainter painter(&row.image);
    painter.setPen(source->palette().color(QPalette::Text));
    if (m_rowHeight < kLowestLetterRow)
        drawStrokes(painter, row);
    else
        drawLetters(painter, row);
    return true;
}

void MinimapPicture::drawLetters(QPainter& painter, const Row& row) const
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(kSpacesPerTab * QFontMetricsF(m_font).horizontalAdvance(QLatin1Char(' ')));

    QTextLayout layout(row.text, m_font);
    layout.setTextOption(option);
    layout.setFormats(row.formats);
    layout.beginLayout();
    // Without wrapping one line takes the whole text.
    layout.createLine().setLineWidth(m_width);
    layout.endLayout();
    layout.draw(&painter, QPointF());
}

void MinimapPicture::drawStrokes(QPainter& painter, const Row& row) const
{
    // One colour for each character, starting from the plain text colour; where ranges overlap,
    // the later one wins. Their ends are clamped, as a range may run on past the cut text.
    std::vector<QColor> colors(size_t(row.text.size()), painter.pen().color());
    for (const QTextLayout::FormatRange& range : row.formats) {
        const int start = qBound(0, range.start, row.text.size());
        const int end = qBound(start, range.start + range.length, row.text.size());
        if (range.format.hasProperty(QTextFormat::ForegroundBrush))
            std::fill(colors.begin() + start, colors.begin() + end, range.format.foreground().color());
    }

    const int letterWidth = m_width / m_columns;
    painter.setOpacity(kStrokeOpacity);
    for (int index = 0, column = 0; index < row.text.size(); ++index) {
        const QChar letter = row.text[index];
        // One pixel stays free below the stroke to part the lines, unless the row is a single
        // pixel high.
        if (!letter.isSpace())
            painter.fillRect(column * letterWidth, 0, letterWidth, qMax(m_rowHeight - 1, 1), colors[size_t(index)]);
        // A tab moves on to the next multiple of four: from column 5 it adds 3 and reaches 8.
        column += letter == QLatin1Char('\t') ? kSpacesPerTab - column % kSpacesPerTab : 1;
    }
}

void MinimapPicture::paint(QPainter& painter, const QRect& area) const
{
    // An area from 100 to 139 with rows of 4 touches rows 25 to 34.
    const int last = qMin(area.bottom() / m_rowHeight, rowCount() - 1);
    for (int row = qMax(area.top() / m_rowHeight, 0); row <= last; ++row)
        painter.drawImage(0, row * m_rowHeight, m_rows[size_t(row)].image);
}
