#include "editor/text/line_font.h"

#include <QFontMetricsF>
#include <QtMath>

namespace {

constexpr int maxShapedRuns = 1024;
constexpr ushort controlPictures = 0x2400;

QFont bolder(QFont font)
{
    font.setBold(true);
    return font;
}

int codePointLength(QStringView text, int index)
{
    return text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate() ? 2 : 1;
}

// The document keeps any character. Those that would vanish or break the line get a stand-in of the same length.
QString displayable(QString text)
{
    for (int i = 0; i < text.size(); i += codePointLength(text, i)) {
        const QChar c = text.at(i);
        const bool isLoneSurrogate = c.isSurrogate() && codePointLength(text, i) == 1;
        if (c < u' ')
            text[i] = QChar(controlPictures + c.unicode());
        else if (isLoneSurrogate || c.category() == QChar::Other_Control || c == QChar::LineSeparator
                 || c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace

KLineFont::KLineFont(const QFont& font, qreal tabStopDistance)
    : m_faces{makeFace(font), makeFace(bolder(font))}
    , m_tabStopDistance(tabStopDistance)
    , m_shaped(maxShapedRuns)
{
    const QFontMetricsF metrics(font);
    m_ascent = qRound(metrics.ascent());
    m_lineHeight = qMax(1, qCeil(qMax(metrics.height(), metrics.lineSpacing())));
    for (int c = u' '; c < tableSize; ++c)
        m_advances[c] = metrics.horizontalAdvance(QChar(c));
}

KLineFont::Face KLineFont::makeFace(const QFont& font)
{
    Face face{font, QRawFont::fromFont(font)};
    for (int c = u' '; c < tableSize; ++c)
        face.glyphs[c] = face.rawFont.glyphIndexesForString(QChar(c)).value(0);
    return face;
}

bool KLineFont::matches(const QFont& font, qreal tabStopDistance) const
{
    return font == m_faces[false].font && tabStopDistance == m_tabStopDistance;
}

qreal KLineFont::nextTabStop(qreal x) const
{
    // The slack keeps text that ends a rounding error short of a stop from getting a tab of no width.
    const qreal distance = qMax<qreal>(m_tabStopDistance, 1);
    const qreal slack = advance(u' ') / 2;
    return (std::floor((x + slack) / distance) + 1) * distance;
}

QTextLine KLineFont::shaped(const QString& text, bool bold) const
{
    const auto key = qMakePair(text, bold);
    if (const QTextLayout* known = m_shaped.object(key))
        return known->lineAt(0);

    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);

    auto* layout = new QTextLayout(displayable(text), m_faces[bold].font);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    m_shaped.insert(key, layout);
    return layout->lineAt(0);
}

qreal KLineFont::unshapedWidth(QStringView text) const
{
    qreal width = 0;
    for (int i = 0; i < text.size();) {
        const int length = codePointLength(text, i);
        const uint code = length == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        auto known = m_unshapedAdvances.find(code);
        if (known == m_unshapedAdvances.end()) {
            const QString character = displayable(text.mid(i, length).toString());
            known = m_unshapedAdvances.insert(code, QFontMetricsF(m_faces[false].font).horizontalAdvance(character));
        }
        width += *known;
        i += length;
    }
    return width;
}
