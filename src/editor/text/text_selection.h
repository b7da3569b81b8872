// What one paint of the text widget draws over the coloured text: selections, find matches and carets.
#pragma once

#include "editor/text/line_painter.h"
#include "host/document/text_cursor.h"

#include <QPalette>
#include <QTextCharFormat>
#include <QVector>

struct KTextSelection
{
    KTextCursor cursor;
    QTextCharFormat format;
};

struct KTextPaintContext
{
    static constexpr int noCaret = -1;
    /// A caret at offset k of the input method's pre-edit text has the position `preeditCaret - k`.
    static constexpr int preeditCaret = -2;

    int cursorPosition = noCaret;
    QPalette palette;
    QVector<KTextSelection> selections;
    QVector<int> extraCursorPositions;
    KTextStyle matchStyle;
    /// For the match that the text cursor selects.
    KTextStyle currentMatchStyle;
};
