#include "document/text_search.h"

#include "document/line_store.h"
#include "document/text_boundaries.h"
#include "host/document/text_cursor.h"

#include <QRegExp>

namespace orv {

namespace {

constexpr ColumnRange kNoMatch{-1, -1};

Qt::CaseSensitivity caseSensitivity(int flags)
{
    return flags & KTextCursor::FindCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

bool isWholeWord(QStringView line, ColumnRange match)
{
    return (match.start == 0 || !isNameCharacterAt(line, match.start - 1))
           && (match.end == line.size() || !isNameCharacterAt(line, match.end));
}

bool splitsSurrogatePair(QStringView line, int column)
{
    return column > 0 && column < line.size() && line[column].isLowSurrogate() && line[column - 1].isHighSurrogate();
}

/// `matchFrom(text, column)` gives the first match at or after the column, or kNoMatch.
template <class Matcher>
std::vector<int> collectMatches(const LineStore& lines, int flags, Matcher matchFrom)
{
    const bool wholeWords = flags & KTextCursor::FindWholeWord;
    std::vector<int> bounds;
    for (int line = 0; line < lines.lineCount(); ++line) {
        const QString text = lines.lineText(line);
        for (int column = 0; column < text.size();) {
            ColumnRange match = matchFrom(text, column);
            if (match.start < 0)
                break;
            column = match.start + 1;
            if (match.isEmpty() || splitsSurrogatePair(text, match.start))
                continue;
            // An expression's "." matches one UTF-16 unit, but replacing half a character would corrupt it.
            if (splitsSurrogatePair(text, match.end))
                ++match.end;
            if (wholeWords && !isWholeWord(text, match))
                continue;
            bounds.push_back(lines.lineStart(line) + match.start);
            bounds.push_back(lines.lineStart(line) + match.end);
            column = match.end;
        }
    }
    return bounds;
}

} // namespace

std::vector<int> findAll(const LineStore& lines, const QString& text, int flags)
{
    if (text.isEmpty())
        return {};
    return collectMatches(lines, flags, [&text, sensitivity = caseSensitivity(flags)](const QString& line, int column) {
        const int start = line.indexOf(text, column, sensitivity);
        return start < 0 ? kNoMatch : ColumnRange{start, start + text.size()};
    });
}

std::vector<int> findAll(const LineStore& lines, const QRegExp& expression, int flags)
{
    if (expression.isEmpty() || !expression.isValid())
        return {};
    QRegExp matcher = expression;
    matcher.setCaseSensitivity(caseSensitivity(flags));
    return collectMatches(lines, flags, [&matcher](const QString& line, int column) {
        const int start = matcher.indexIn(line, column);
        return start < 0 ? kNoMatch : ColumnRange{start, start + matcher.matchedLength()};
    });
}

} // namespace orv
