/*
 * Works out where a cursor would land, without moving it. stepInLine turns a position into a
 * column, lets a boundary function act on that one line and turns the result back; stepForward and
 * stepBackward add the crossing from line to line. The window's own moves then pass through
 * shownAtOrAfter or shownAtOrBefore, which lead out of folded lines. positionAfterLines counts
 * shown lines instead of text lines.
 */
#include "document/cursor_moves.h"

#include "document/code_document.h"
#include "document/fold_state.h"
#include "document/text_boundaries.h"

#include <algorithm>

namespace orv {

namespace {

using ColumnStep = int (*)(QStringView line, int column);

int stepInLine(const LineStore& lines, int position, ColumnStep step)
{
    const int line = lines.lineAt(position);
    const int start = lines.lineStart(line);
    // A position may lie past the line's end and still belong to the line, so it is pulled back to
    // keep the column inside the view.
    return start + step(lines.lineView(line), std::min(position, lines.lineEnd(line)) - start);
}

int stepForward(const LineStore& lines, int position, ColumnStep step)
{
    const int line = lines.lineAt(position);
    if (position < lines.lineEnd(line))
        return stepInLine(lines, position, step);
    // From the end of a line, any step stops at the start of the next, even a word step: if the
    // next line is indented, NextWord lands before the indent, not on the word. On the last line
    // the position stays.
    return line + 1 < lines.lineCount() ? lines.lineStart(line + 1) : position;
}

int stepBackward(const LineStore& lines, int position, ColumnStep step)
{
    const int line = lines.lineAt(position);
    // From behind the line's end, the first step back only reaches that end.
    if (position > lines.lineEnd(line))
        return lines.lineEnd(line);
    if (position > lines.lineStart(line))
        return stepInLine(lines, position, step);
    return line > 0 ? lines.lineEnd(line - 1) : position;
}

int shownAtOrAfter(const LineStore& lines, const FoldState* folds, int position)
{
    const int line = lines.lineAt(position);
    return folds && folds->isHidden(line) ? lines.lineStart(folds->shownLineAtOrBelow(line)) : position;
}

int shownAtOrBefore(const LineStore& lines, const FoldState* folds, int position)
{
    const int line = lines.lineAt(position);
    return folds && folds->isHidden(line) ? lines.lineEnd(folds->shownLineAtOrAbove(line)) : position;
}

} // namespace

int positionAfterStep(const CodeDocument& document, const FoldState* folds, int position,
                      QTextCursor::MoveOperation operation)
{
    const LineStore& lines = document.lines();
    const int line = lines.lineAt(position);
    switch (operation) {
    case QTextCursor::Start:
        return 0;
    case QTextCursor::End:
        return lines.length();
    case QTextCursor::StartOfLine:
    case QTextCursor::StartOfBlock:
        return lines.lineStart(line);
    case QTextCursor::EndOfLine:
    case QTextCursor::EndOfBlock:
        return lines.lineEnd(line);
    case QTextCursor::PreviousBlock:
        return line > 0 ? lines.lineStart(line - 1) : position;
    case QTextCursor::NextBlock:
        return line + 1 < lines.lineCount() ? lines.lineStart(line + 1) : position;
    case QTextCursor::StartOfWord:
        return stepInLine(lines, position, startOfWord);
    case QTextCursor::EndOfWord:
        return stepInLine(lines, position, endOfWord);
    case QTextCursor::PreviousCharacter:
        return stepBackward(lines, position, previousCharacter);
    case QTextCursor::NextCharacter:
        return stepForward(lines, position, nextCharacter);
    case QTextCursor::PreviousWord:
        return stepBackward(lines, position, previousWordStart);
    case QTextCursor::NextWord:
        return stepForward(lines, position, nextWordStart);
    case QTextCursor::Left:
        return shownAtOrBefore(lines, folds, stepBackward(lines, position, previousCharacter));
    case QTextCursor::Right:
        return shownAtOrAfter(lines, folds, stepForward(lines, position, nextCharacter));
    case QTextCursor::WordLeft:
        return shownAtOrBefore(lines, folds, stepBackward(lines, position, previousWordStart));
    case QTextCursor::WordRight:
        return shownAtOrAfter(lines, folds, stepForward(lines, position, nextWordStart));
    default:
        return position;
    }
}

int positionAfterLines(const CodeDocument& document, const FoldState* folds, int position, int lineCount, qreal x)
{
    const LineStore& lines = document.lines();
    const int line = lines.lineAt(position);
    const int shownLines = lines.lineCount() - (folds ? folds->hiddenLineCount() : 0);
    const int from = folds ? folds->visualLineOfBlock(line) : line;
    const int to = from + std::clamp(lineCount, -from, shownLines - 1 - from);
    // At the first or last shown line the cursor keeps its column and is not drawn towards x.
    if (to == from)
        return position;

    const int target = folds ? folds->blockOfVisualLine(to) : to;
    return lines.lineStart(target) + document.metrics().columnAtX(lines.lineText(target), x);
}

} // namespace orv
