// Where characters and words begin and end in one line of code. All offsets are columns of that line.
#pragma once

#include <QStringView>

namespace orv {

struct ColumnRange
{
    int start = 0;
    int end = 0;

    bool isEmpty() const { return start == end; }
};

/// Whether the UTF-16 unit at the column is, or is half of, a character that names are made of.
bool isNameCharacterAt(QStringView line, int column);

/// By whole graphemes; the column must not be at that end of the line.
int nextCharacter(QStringView line, int column);
int previousCharacter(QStringView line, int column);

/// A word is a name or a run of punctuation.
int nextWordStart(QStringView line, int column);
int previousWordStart(QStringView line, int column);
int startOfWord(QStringView line, int column);
int endOfWord(QStringView line, int column);

/// The name that holds or touches the column; empty at the column when there is none.
ColumnRange nameAround(QStringView line, int column);
/// The operator that has characters on both sides of the column; empty at the column when there is none.
ColumnRange operatorAround(QStringView line, int column);

} // namespace orv
