// Paints lines of styled text. Backgrounds are filled line by line; the plain glyphs of all lines are gathered
// by colour and drawn by finish(), which takes one painter call for each colour on screen.
#pragma once

#include "editor/text/line_layout.h"

#include <QColor>
#include <QPointF>
#include <QRect>

#include <vector>

class QPainter;
class QTextCharFormat;

/// A colour without alpha leaves what lies under the range as it is.
struct KTextStyle
{
    static KTextStyle fromFormat(const QTextCharFormat& format);

    QRgb foreground = 0;
    QRgb background = 0;
    bool bold = false;
    /// A range that takes in the line's end is filled to the right edge.
    bool fullWidth = false;
};

struct KStyledRange
{
    int start;
    int end;
    KTextStyle style;
};

class KLinePainter
{
public:
    KLinePainter(QPainter& painter, const KLineFont& font, const QRect& clip, QRgb textColor, QRgb baseColor);

    /// Later ranges paint over earlier ones. `origin` is the top left of the line's first character.
    void drawLine(const KLineLayout& line, const QPointF& origin, const std::vector<KStyledRange>& ranges);
    void finish();

private:
    struct Ink
    {
        bool operator==(const Ink& other) const { return color == other.color && bold == other.bold; }

        QRgb color;
        bool bold;
    };

    struct GlyphBatch
    {
        Ink ink;
        std::vector<quint32> glyphs;
        std::vector<QPointF> positions;
    };

    void fillBackground(const KLineLayout& line, const QPointF& origin, const KStyledRange& range);
    void resolveInks(int start, int end, const std::vector<KStyledRange>& ranges);
    void drawShaped(const KLineLayout& line, const QPointF& origin, const KLineLayout::ShapedRun& run, const Ink* inks);
    GlyphBatch& batchFor(const Ink& ink);

    QPainter& m_painter;
    const KLineFont& m_font;
    QRect m_clip;
    QRgb m_textColor;
    QRgb m_baseColor;
    std::vector<Ink> m_inks; // Of each character on screen in the current line.
    std::vector<GlyphBatch> m_batches;
};
