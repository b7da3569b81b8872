// Where the lines of a text stand after later edits. The engine runs a module's code as it was when a run loaded it,
// and tells of its lines by their numbers then; the editor shows the text as it is now.
#pragma once

#include <optional>
#include <vector>

struct KLineChange;

class LineTrail
{
public:
    /// From now on, follows each line of a text of that many. Until then, every line stands where it stood.
    void start(int lineCount);
    /// Moves the lines as breakpoints move through an edit, and through the undo that takes it back.
    void follow(const KLineChange& change);

    /// Where a line of the text at the start stands now. One whose text has gone stands where the text went.
    int lineNow(int lineThen) const;
    /// The line of the text at the start that stands there now; none for one that has been written since.
    std::optional<int> lineThen(int lineNow) const;

private:
    struct Line
    {
        int now = 0;
        bool gone = false;
    };

    /// A line of those that an edit replaced, as it was before the edit.
    struct ReplacedLine
    {
        size_t index = 0;
        Line before;
    };

    bool m_started = false;
    /// In the order of the lines at the start, which their lines now keep.
    std::vector<Line> m_lines;
    /// Of each edit across lines since the start that undo may still take back, the last one last.
    std::vector<std::vector<ReplacedLine>> m_replaced;
};
