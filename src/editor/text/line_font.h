// The editor font as lines of code need it. Code is nearly all ASCII, whose glyphs and advances come from a
// table and need no shaping; everything else is shaped by Qt and remembered.
#pragma once

#include <QCache>
#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>

#include <array>

class KLineFont
{
public:
    KLineFont(const QFont& font, qreal tabStopDistance);

    bool matches(const QFont& font, qreal tabStopDistance) const;
    int lineHeight() const { return m_lineHeight; }
    qreal ascent() const { return m_ascent; }
    qreal nextTabStop(qreal x) const;

    /// Whether the character is a tab or has an entry in the table.
    bool isPlain(QChar c) const { return c == u'\t' || (c.unicode() < tableSize && glyph(c, false) != 0); }
    qreal advance(QChar plain) const { return m_advances[plain.unicode()]; }
    quint32 glyph(QChar plain, bool bold) const { return m_faces[bold].glyphs[plain.unicode()]; }
    const QRawFont& rawFont(bool bold) const { return m_faces[bold].rawFont; }

    /// The text as one shaped line, which stays valid until the next call.
    QTextLine shaped(const QString& text, bool bold = false) const;
    /// The sum of the characters' advances: close to the shaped width, at a fraction of its cost.
    qreal unshapedWidth(QStringView text) const;

private:
    static constexpr int tableSize = 127;

    struct Face
    {
        QFont font;
        QRawFont rawFont;
        std::array<quint32, tableSize> glyphs{};
    };

    static Face makeFace(const QFont& font);

    std::array<Face, 2> m_faces;
    std::array<qreal, tableSize> m_advances{};
    qreal m_tabStopDistance;
    qreal m_ascent;
    int m_lineHeight;
    mutable QCache<QPair<QString, bool>, QTextLayout> m_shaped;
    mutable QHash<uint, qreal> m_unshapedAdvances;
};
