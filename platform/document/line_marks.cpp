#include "document/line_marks.h"

#include "document/line_store.h"

#include <utility>

namespace orv {

LineMark LineMarks::at(int line) const
{
    const auto found = m_marks.find(line);
    return found == m_marks.end() ? LineMark() : found->second;
}

void LineMarks::set(int line, const LineMark& mark)
{
    const LineMark old = at(line);
    m_breakPointsChanged |= old.breakPoint != mark.breakPoint || old.condition != mark.condition;
    if (mark.isEmpty())
        m_marks.erase(line);
    else
        m_marks[line] = mark;
}

void LineMarks::clear()
{
    while (!m_marks.empty())
        set(m_marks.begin()->first, {});
}

std::vector<DisplacedMark> LineMarks::follow(const LineChange& change)
{
    std::vector<DisplacedMark> displaced;
    if (change.staysInOneLine())
        return displaced;

    std::map<int, LineMark> followed;
    for (const auto& [line, mark] : m_marks) {
        int newLine = change.follow(line);
        // Of two joined lines that both have a mark, the upper one keeps it.
        if (newLine >= 0 && !followed.emplace(newLine, mark).second)
            newLine = -1;
        if (line >= change.first && line <= change.oldLast)
            displaced.push_back({line, newLine, mark});
        m_breakPointsChanged |= newLine != line && mark.hasBreakPoint();
    }
    m_marks = std::move(followed);
    return displaced;
}

void LineMarks::followUndo(const LineChange& change, std::vector<DisplacedMark> displaced)
{
    // A mark that survived the edit goes back as it is now: the user may have changed or removed it since.
    for (DisplacedMark& entry : displaced) {
        if (entry.newLine >= 0) {
            entry.mark = at(entry.newLine);
            set(entry.newLine, {});
        }
    }
    follow(change);
    for (const DisplacedMark& entry : displaced) {
        if (!entry.mark.isEmpty())
            set(entry.oldLine, entry.mark);
    }
}

bool LineMarks::takeBreakPointsChanged()
{
    return std::exchange(m_breakPointsChanged, false);
}

} // namespace orv
