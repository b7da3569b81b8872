// Colouring: which stretches of a line have which format type, and how each type looks. The editor parses nothing
// itself; the host's tokens and syntax tree say what the text is.
#pragma once

#include "editor/text/line_painter.h"
#include "framework/settings/text_format_scheme.h"

#include <QTextCharFormat>
#include <QVector>

#include <array>
#include <vector>

class KJSParseResult;
class KTextBlock;

/// Offsets in a line.
struct KSyntaxRange
{
    int start;
    int end;
    FormatType type;
};

/// The ranges of the block that reach between the offsets `from` and `to`: one for each token, then the property and
/// function names, which paint over them. `activeBrackets` are document positions.
std::vector<KSyntaxRange> syntaxHighlightRanges(const KJSParseResult& parse, const KTextBlock& block, int from, int to,
                                                const QVector<int>& activeBrackets);

/// A colour scheme, made ready for painting.
class KSyntaxColours
{
public:
    /// Without a scheme every type is plain.
    explicit KSyntaxColours(const KxOrvTextFormatScheme* scheme);

    const QTextCharFormat& format(FormatType type) const { return m_formats[type]; }
    const KTextStyle& style(FormatType type) const { return m_styles[type]; }

    bool operator==(const KSyntaxColours& other) const { return m_formats == other.m_formats; }
    bool operator!=(const KSyntaxColours& other) const { return !(*this == other); }

private:
    std::array<QTextCharFormat, formatTypeCount> m_formats;
    std::array<KTextStyle, formatTypeCount> m_styles;
};
