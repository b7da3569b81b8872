// The breakpoints and bookmarks of a document, which stay with their lines through edits.
#pragma once

#include "host/document/text_block.h"

#include <QString>

#include <map>
#include <vector>

struct KLineChange;

namespace orv {

struct LineMark
{
    BreakPointStatus breakPoint = BreakPointStatus::None;
    QString condition;
    BookMarkStatus bookmark = BookMarkStatus::None;

    bool hasBreakPoint() const { return breakPoint != BreakPointStatus::None; }
    bool isEmpty() const { return !hasBreakPoint() && bookmark == BookMarkStatus::None; }
};

/// What an edit did to the mark of one of the lines that it touched, for undo.
struct DisplacedMark
{
    int oldLine = 0;
    /// -1 when the mark went with its line.
    int newLine = -1;
    LineMark mark;
};

class LineMarks
{
public:
    const std::map<int, LineMark>& all() const { return m_marks; }
    LineMark at(int line) const;
    void set(int line, const LineMark& mark);
    void clear();

    std::vector<DisplacedMark> follow(const KLineChange& change);
    /// Follows the change that takes an edit back, and puts the marks that the edit displaced where they were.
    void followUndo(const KLineChange& change, std::vector<DisplacedMark> displaced);

    /// Whether a breakpoint was set, changed, moved or removed since the last call.
    bool takeBreakPointsChanged();

private:
    std::map<int, LineMark> m_marks;
    bool m_breakPointsChanged = false;
};

} // namespace orv
