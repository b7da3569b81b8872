// A document's font and text option, and where they put the characters of a line.
#pragma once

#include <QFont>
#include <QTextOption>

class QTextLayout;
class QTextLine;

namespace orv {

/// Every x is in document coordinates, so it includes the margin.
class TextMetrics
{
public:
    static constexpr qreal kMargin = 4;

    TextMetrics();

    const QFont& font() const { return m_font; }
    void setFont(const QFont& font);
    const QTextOption& option() const { return m_option; }
    void setOption(const QTextOption& option) { m_option = option; }

    qreal xOfColumn(const QString& line, int column) const;
    int columnAtX(const QString& line, qreal x) const;
    /// Where the line's leading tabs and spaces end.
    qreal xOfIndentation(QStringView line) const;

private:
    QTextLine layOut(QTextLayout& layout) const;

    QFont m_font;
    QTextOption m_option;
    qreal m_spaceWidth = 1;
};

} // namespace orv
