#include "editor/text/editing_rules.h"

#include <algorithm>
#include <optional>

namespace editing {

namespace {

constexpr QStringView openingCharacters = u"{[('\"`";
constexpr QStringView closingCharacters = u"}])'\"`";
constexpr int spacesPerIndent = 4;
constexpr int markerLength = 2;
const QLatin1String lineMarker("//");
const QLatin1String openMarker("/*");
const QLatin1String closeMarker("*/");

/// The document positions of the two markers of a block comment.
struct Markers
{
    int open;
    int close;
};

std::optional<Markers> markersAroundSelection(const Line& first, const Line& last, int start, int end)
{
    const QString before = first.text.left(start - first.position);
    const QString after = last.text.mid(end - last.position);
    if (!before.trimmed().endsWith(openMarker) || !after.trimmed().startsWith(closeMarker))
        return std::nullopt;
    return Markers{first.position + before.lastIndexOf(openMarker), end + after.indexOf(closeMarker)};
}

std::optional<Markers> markersOnSelectedLines(const Line& first, const Line& last, int start, int end)
{
    if (first.text.count(openMarker) != 1 || last.text.count(closeMarker) != 1)
        return std::nullopt;
    const Markers markers{first.position + first.text.indexOf(openMarker),
                          last.position + last.text.indexOf(closeMarker)};
    const bool isSelected =
        first.position == last.position
            ? markers.open + markerLength <= markers.close && end >= markers.open && start <= markers.close
            : !first.text.contains(closeMarker) && !last.text.contains(openMarker);
    return isSelected ? std::optional(markers) : std::nullopt;
}

} // namespace

QChar closingPartner(QChar opening)
{
    const auto index = openingCharacters.indexOf(opening);
    return index < 0 ? QChar() : closingCharacters[index];
}

bool isClosing(QChar c)
{
    return closingCharacters.contains(c);
}

bool isInsideEmptyPair(const QString& line, int column)
{
    return column > 0 && column < line.size() && isClosing(line[column])
           && closingPartner(line[column - 1]) == line[column];
}

bool isTypable(const QString& text)
{
    return !text.isEmpty() && (text.front() == u'\t' || QChar::isPrint(text.toUcs4().constFirst()));
}

int indentationLength(const QString& line)
{
    const auto code = std::find_if(line.begin(), line.end(), [](QChar c) { return c != u' ' && c != u'\t'; });
    return int(code - line.begin());
}

QString autoIndentText(const QString& line, int column, int* back)
{
    *back = 0;
    const QString indentation = line.left(indentationLength(line));
    if (column <= indentation.size())
        return line.left(column);

    const QString deeper = indentation + u'\t';
    const bool followsBrace = line[column - 1] == u'{';
    if (column == line.size())
        return followsBrace ? deeper : indentation;
    if (followsBrace && line[column] == u'}') {
        *back = indentation.size() + 1;
        return deeper + u'\n' + indentation;
    }
    if (line[column] == u'{')
        return indentation;
    if (line[column] == u'}')
        return indentation.left(indentation.size() - 1);
    return deeper;
}

QVector<Change> indentChanges(const QVector<Line>& lines)
{
    QVector<Change> changes;
    for (const Line& line : lines)
        changes.append({line.position, 0, QStringLiteral("\t")});
    return changes;
}

QVector<Change> outdentChanges(const QVector<Line>& lines)
{
    QVector<Change> changes;
    for (const Line& line : lines) {
        const int end = indentationLength(line.text);
        if (end == 0)
            continue;
        const int spaces = end - 1 - line.text.lastIndexOf(u'\t', end - 1);
        const int length = spaces == 0 ? 1 : (spaces - 1) % spacesPerIndent + 1;
        changes.append({line.position + end - length, length, {}});
    }
    return changes;
}

QVector<Change> lineCommentChanges(const QVector<Line>& lines)
{
    const auto codeOf = [](const Line& line) { return QStringView(line.text).trimmed(); };
    const bool adds = std::any_of(lines.begin(), lines.end(), [&codeOf](const Line& line) {
        return !codeOf(line).isEmpty() && !codeOf(line).startsWith(lineMarker);
    });

    QVector<Change> changes;
    for (const Line& line : lines) {
        if (codeOf(line).isEmpty())
            continue;
        changes.append(adds ? Change{line.position, 0, lineMarker}
                            : Change{line.position + line.text.indexOf(lineMarker), markerLength, {}});
    }
    return changes;
}

BlockCommentToggle toggleBlockComment(const Line& first, const Line& last, int start, int end)
{
    std::optional<Markers> markers = markersAroundSelection(first, last, start, end);
    if (!markers)
        markers = markersOnSelectedLines(first, last, start, end);
    if (!markers)
        return {{{start, 0, openMarker}, {end, 0, closeMarker}}, start + markerLength, end + markerLength};

    const auto afterRemoval = [&markers](int position) {
        return position - qBound(0, position - markers->open, markerLength)
               - qBound(0, position - markers->close, markerLength);
    };
    return {{{markers->open, markerLength, {}}, {markers->close, markerLength, {}}},
            afterRemoval(start),
            afterRemoval(end)};
}

} // namespace editing
