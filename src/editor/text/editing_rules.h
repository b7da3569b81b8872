// What pairing, indenting and commenting do to a text, as plain functions that know neither widget nor document.
#pragma once

#include <QString>
#include <QVector>

namespace editing {

/// A line's text and the document position of its first character.
struct Line
{
    int position;
    QString text;
};

/// Replaces `length` characters at a document position. A list of changes is in document order, with all its
/// positions counted in the text as it was before the first.
struct Change
{
    int position;
    int length;
    QString text;
};

/// The bracket or quote that closes `opening`; null for a character that opens nothing.
QChar closingPartner(QChar opening);
bool isClosing(QChar c);
/// Whether `column` lies between an opening character and its partner.
bool isInsideEmptyPair(const QString& line, int column);
/// Whether the text of a key is something to insert.
bool isTypable(const QString& text);

/// The text that follows a line break made at `column`; the cursor then goes back by `*back` characters.
QString autoIndentText(const QString& line, int column, int* back);
int indentationLength(const QString& line);

QVector<Change> indentChanges(const QVector<Line>& lines);
/// Takes from each line one tab, or the last group of up to four spaces of its indentation.
QVector<Change> outdentChanges(const QVector<Line>& lines);
QVector<Change> lineCommentChanges(const QVector<Line>& lines);

struct BlockCommentToggle
{
    QVector<Change> changes;
    /// Where the selected text is after the changes.
    int selectionStart;
    int selectionEnd;
};

/// `first` and `last` are the lines that hold the selection's `start` and `end`.
BlockCommentToggle toggleBlockComment(const Line& first, const Line& last, int start, int end);

} // namespace editing
