#include "editor/minimap/minimap_picture.h"

#include "editor/minimap/minimap_samples.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

void MinimapPicture::setStyle(const QFont& font, int rowHeight, int columns)
{
    constexpr int spacesPerTab = 4;
    const int spaceWidth = qMax(QFontMetrics(font).horizontalAdvance(QLatin1Char(' ')), 1);

    m_rows.clear();
    m_font = font;
    m_option.setWrapMode(QTextOption::NoWrap);
    m_option.setTabStopDistance(spacesPerTab * spaceWidth);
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

bool MinimapPicture::drawRow(int index, const QString& text, QVector<QTextLayout::FormatRange> formats,
                             const QWidget* source)
{
    const QString shownText = text.left(m_columns);
    const auto isCutOff = [this](const QTextLayout::FormatRange& range) { return range.start >= m_columns; };
    formats.erase(std::remove_if(formats.begin(), formats.end(), isCutOff), formats.end());

    Row& row = m_rows[size_t(index)];
    row.stale = false;
    if (row.text == shownText && row.formats == formats)
        return false;
    row.text = shownText;
    row.formats = formats;

    const qreal ratio = source->devicePixelRatioF();
    row.image = QImage(QSize(m_width, m_rowHeight) * ratio, QImage::Format_ARGB32_Premultiplied);
    row.image.setDevicePixelRatio(ratio);
    row.image.fill(Qt::transparent);

    QTextLayout layout(shownText, m_font);
    layout.setTextOption(m_option);
    layout.setFormats(formats);
    layout.beginLayout();
    layout.createLine().setLineWidth(m_width);
    layout.endLayout();

    QPainter painter(&row.image);
    painter.setPen(source->palette().color(QPalette::Text));
    layout.draw(&painter, QPointF());
    return true;
}

void MinimapPicture::paint(QPainter& painter, const QRect& area) const
{
    const int last = qMin(area.bottom() / m_rowHeight, rowCount() - 1);
    for (int row = qMax(area.top() / m_rowHeight, 0); row <= last; ++row)
        painter.drawImage(0, row * m_rowHeight, m_rows[size_t(row)].image);
}
