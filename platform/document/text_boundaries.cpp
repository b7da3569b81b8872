#include "document/text_boundaries.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace orv {

namespace {

/// How far around a column graphemes are looked for, so that a step costs the same in any length of line.
constexpr int kGraphemeReach = 64;

enum class CharacterClass { Space, Name, Punctuation };

CharacterClass classAt(QStringView line, int column)
{
    if (line[column].isSpace())
        return CharacterClass::Space;
    return isNameCharacterAt(line, column) ? CharacterClass::Name : CharacterClass::Punctuation;
}

int skipForward(QStringView line, int column, CharacterClass skipped)
{
    while (column < line.size() && classAt(line, column) == skipped)
        ++column;
    return column;
}

int skipBackward(QStringView line, int column, CharacterClass skipped)
{
    while (column > 0 && classAt(line, column - 1) == skipped)
        --column;
    return column;
}

int graphemeBoundary(QStringView line, int column, bool forward)
{
    const int start = std::max(column - kGraphemeReach, 0);
    const int end = std::min(column + kGraphemeReach, int(line.size()));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line.data() + start, end - start);
    finder.setPosition(column - start);
    return start + (forward ? finder.toNextBoundary() : finder.toPreviousBoundary());
}

} // namespace

bool isNameCharacterAt(QStringView line, int column)
{
    const QChar unit = line[column];
    uint codePoint = unit.unicode();
    if (unit.isHighSurrogate() && column + 1 < line.size() && line[column + 1].isLowSurrogate())
        codePoint = QChar::surrogateToUcs4(unit, line[column + 1]);
    else if (unit.isLowSurrogate() && column > 0 && line[column - 1].isHighSurrogate())
        codePoint = QChar::surrogateToUcs4(line[column - 1], unit);
    return QChar::isLetterOrNumber(codePoint) || codePoint == '_' || codePoint == '$' || QChar::isMark(codePoint);
}

int nextCharacter(QStringView line, int column)
{
    return graphemeBoundary(line, column, true);
}

int previousCharacter(QStringView line, int column)
{
    return graphemeBoundary(line, column, false);
}

int nextWordStart(QStringView line, int column)
{
    return skipForward(line, endOfWord(line, column), CharacterClass::Space);
}

int previousWordStart(QStringView line, int column)
{
    column = skipBackward(line, column, CharacterClass::Space);
    return column == 0 ? 0 : skipBackward(line, column, classAt(line, column - 1));
}

int startOfWord(QStringView line, int column)
{
    const bool onWord = column < line.size() && classAt(line, column) != CharacterClass::Space;
    return skipBackward(line, column, onWord ? classAt(line, column) : CharacterClass::Name);
}

int endOfWord(QStringView line, int column)
{
    const bool onWord = column < line.size() && classAt(line, column) != CharacterClass::Space;
    return onWord ? skipForward(line, column, classAt(line, column)) : column;
}

ColumnRange nameAround(QStringView line, int column)
{
    return {skipBackward(line, column, CharacterClass::Name), skipForward(line, column, CharacterClass::Name)};
}

ColumnRange operatorAround(QStringView line, int column)
{
    const auto isOperatorAt = [line](int at) {
        return at >= 0 && at < line.size() && QStringView(u"+-*/%=<>!&|^~?").contains(line[at]);
    };
    ColumnRange range{column, column};
    if (!isOperatorAt(column - 1) || !isOperatorAt(column))
        return range;
    while (isOperatorAt(range.start - 1))
        --range.start;
    while (isOperatorAt(range.end))
        ++range.end;
    return range;
}

} // namespace orv
