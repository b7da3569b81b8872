// Where one step of a move operation leads. Left, Right, WordLeft, WordRight, Up and Down go by what a window shows;
// the other moves go by the text alone.
#pragma once

#include <QTextCursor>

namespace orv {

class CodeDocument;
class FoldState;

/// For every operation but Up and Down. `folds` may be null. The position itself when there is nowhere to go.
int positionAfterStep(const CodeDocument& document, const FoldState* folds, int position,
                      QTextCursor::MoveOperation operation);

/// The place nearest to x on the shown line that lies `lineCount` lines below, or as far as the text goes.
int positionAfterLines(const CodeDocument& document, const FoldState* folds, int position, int lineCount, qreal x);

} // namespace orv
