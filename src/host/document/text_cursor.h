// A position or a selection in a code document, and the only way to edit it. A cursor keeps marking the same text
// through edits made by other cursors, never stops inside a surrogate pair or a CR LF, and turns null when its document
// is destroyed.
//
// Copies are cheap, and so are the matches of a find, however many: they share one sorted array until they are moved. A
// window's cursor and its copies step over that window's folded lines.
#pragma once

#include "host/export.h"

#include <QMetaType>
#include <QString>
#include <QTextCursor>
#include <QVector>

#include <memory>
#include <vector>

class IKOrvCodeDocument;
class KTextBlock;
class QRegExp;
class QTextCharFormat;

namespace orv {
class CodeDocument;
class DocumentView;
class FoldState;
class TrackedPositions;
} // namespace orv

class ORV_API KTextCursor
{
public:
    /// Moves are named as in Qt: QTextCursor::Down, QTextCursor::KeepAnchor.
    using MoveMode = QTextCursor::MoveMode;
    using MoveOperation = QTextCursor::MoveOperation;

    enum SelectionType {
        WordUnderCursor = 0, // the name that touches the cursor, or the operator around it
        Document = 3,
        IdentifierUnderCursor = 4 // the name alone
    };

    enum FindFlag { FindCaseSensitive = 1, FindWholeWord = 2, FindRegularExpression = 4 };

    KTextCursor() = default;
    explicit KTextCursor(IKOrvCodeDocument* document, int position = 0);
    explicit KTextCursor(const KTextBlock& block);

    /// Same document, anchor and position.
    bool operator==(const KTextCursor& other) const;
    bool operator!=(const KTextCursor& other) const { return !(*this == other); }

    /// Takes the other's place and selection but stays its window's cursor, unlike assignment.
    void copy(const KTextCursor& other);

    bool isNull() const;
    void toNull();
    IKOrvCodeDocument* document() const;

    /// -1 for a null cursor.
    int position() const;
    int anchor() const;
    int selectionStart() const;
    int selectionEnd() const;

    bool hasSelection() const;
    /// Line ends come as they are in the text, normally as line feeds.
    QString selectedText() const;
    /// The lines that the selection touches; 0 without one.
    int selectedLineCount() const;

    KTextBlock block() const;
    int blockNumber() const;
    /// The offset in the block.
    int columnNumber() const;
    bool isAtBlockEnd() const;
    bool isAtEnd() const;
    /// Carries the document's default font.
    QTextCharFormat charFormat() const;
    /// The x in document coordinates that Up and Down aim at: the cursor's own, unless it has just moved up or down.
    int verticalMovementX() const;
    /// Whether the position lies on a line that this cursor's window hides.
    bool isInsideFoldedBlocks(int position) const;

    /// A position outside the text goes to the nearer end. Moving sends no notification.
    void setPosition(int position, MoveMode mode = QTextCursor::MoveAnchor);
    /// Answers whether the cursor moved or lost its selection.
    bool movePosition(MoveOperation operation, MoveMode mode = QTextCursor::MoveAnchor, int count = 1);
    void select(SelectionType type);
    void clearSelection();

    /// Each replaces or removes the selection when there is one.
    void insertText(const QString& text);
    void insertBlock();
    void deleteChar();
    void deletePreviousChar();
    void removeSelectedText();

    /// Everything between the outermost pair, through whichever cursor, is one undo step and one contents change. Undo
    /// returns to the selection that this cursor had at the beginning.
    void beginEditBlock();
    /// Begins a block of what the user types, or deletes with Backspace or Delete. Such blocks in a row, in one line,
    /// through this cursor and with the cursor left where the last one put it, make one undo step. Any other step, a
    /// move of this cursor, undo, redo, saving and a breakpoint or bookmark set in between start a new one.
    void beginTypingBlock();
    void endEditBlock();

    /// Every match in the whole document, first to last unless backward. Matches are never empty, do not overlap and do
    /// not span lines; an invalid expression has none. Flags are FindFlags.
    QVector<KTextCursor> find(const QString& text, bool backward, int flags) const;
    QVector<KTextCursor> find(const QRegExp& expression, bool backward, int flags) const;
    /// Marks a cursor as a find highlight. clearFind on any cursor of the document takes the selection from all cursors
    /// so marked; other matches keep theirs.
    void setFromFind(bool fromFind);
    void clearFind();

private:
    friend class orv::DocumentView;

    orv::CodeDocument* owner() const;
    void place(int anchor, int position);
    void moveByLines(int count, MoveMode mode);
    void moveBySteps(MoveOperation operation, MoveMode mode, int count);
    void replace(int from, int to, const QString& text);
    QVector<KTextCursor> cursorsForMatches(std::vector<int> bounds, bool backward) const;

    /// The selection's start is at m_index of the positions, and its end follows it.
    std::shared_ptr<orv::TrackedPositions> m_positions;
    std::weak_ptr<const orv::FoldState> m_folds;
    int m_index = 0;
    int m_findGeneration = 0;
    /// The x that Up and Down keep, good while the text has this revision.
    int m_keptX = -1;
    int m_keptXRevision = 0;
    bool m_positionFirst = false;
};

Q_DECLARE_TYPEINFO(KTextCursor, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(KTextCursor)
