#include "document/text_metrics.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

/// Shaping a longer line would be felt at every key, so its characters count as equally wide.
constexpr int kMaxShapedLength = 10000;

} // namespace

TextMetrics::TextMetrics()
{
    setFont(QFont());
}

void TextMetrics::setFont(const QFont& font)
{
    m_font = font;
    m_spaceWidth = std::max<qreal>(QFontMetricsF(font).horizontalAdvance(u' '), 1);
}

qreal TextMetrics::xOfColumn(const QString& line, int column) const
{
    if (column == 0 || line.size() > kMaxShapedLength)
        return kMargin + column * m_spaceWidth;
    QTextLayout layout(line, m_font);
    return kMargin + layOut(layout).cursorToX(column);
}

int TextMetrics::columnAtX(const QString& line, qreal x) const
{
    if (x <= kMargin || line.isEmpty() || line.size() > kMaxShapedLength)
        return std::clamp(qRound((x - kMargin) / m_spaceWidth), 0, line.size());
    QTextLayout layout(line, m_font);
    return layOut(layout).xToCursor(x - kMargin);
}

qreal TextMetrics::xOfIndentation(QStringView line) const
{
    const qreal tabStop = std::max(m_option.tabStopDistance(), m_spaceWidth);
    qreal x = 0;
    for (const QChar character : line) {
        if (character == u'\t')
            x = (std::floor(x / tabStop) + 1) * tabStop;
        else if (character == u' ')
            x += m_spaceWidth;
        else
            break;
    }
    return kMargin + x;
}

QTextLine TextMetrics::layOut(QTextLayout& layout) const
{
    QTextOption option = m_option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

} // namespace orv
