// Where the characters of one line stand, with x counted from the line's first character. The line is plain
// characters, placed from the font's table, with shaped runs of other text in between. Copies are cheap.
#pragma once

#include <QString>
#include <QTextLine>
#include <QVector>

#include <memory>

class KLineFont;

class KLineLayout
{
public:
    struct ShapedRun
    {
        int start;
        int end;
    };

    struct Extent
    {
        qreal left;
        qreal right;
    };

    KLineLayout(const QString& text, std::shared_ptr<const KLineFont> font);

    const QString& text() const { return m_text; }
    int length() const { return m_text.size(); }
    qreal width() const { return m_edges.last(); }

    qreal cursorToX(int offset) const;
    int xToCursor(qreal x, QTextLine::CursorPosition mode = QTextLine::CursorBetweenCharacters) const;
    /// What the characters from `start` up to `end` cover.
    Extent extent(int start, int end) const;

    /// The left edge of a plain character or, for any offset in a shaped run, of that run.
    qreal edge(int offset) const { return m_edges[offset]; }
    /// The offsets between which lies all that shows from `left` to `right`; they split no shaped run.
    std::pair<int, int> offsetsBetween(qreal left, qreal right) const;
    /// Null for a plain character.
    const ShapedRun* runAt(int offset) const;
    QTextLine shaped(const ShapedRun& run, bool bold = false) const;

private:
    ShapedRun runFrom(int offset) const;
    int offsetAt(qreal x) const;

    QString m_text;
    std::shared_ptr<const KLineFont> m_font;
    QVector<qreal> m_edges; // One for each offset up to and including the length; never decreasing.
    QVector<ShapedRun> m_runs;
};
