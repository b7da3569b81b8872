#include "model/line_trail.h"

#include "host/document/host_document.h"

#include <algorithm>

void LineTrail::start(int lineCount)
{
    m_started = true;
    m_replaced.clear();
    m_lines.resize(size_t(std::max(lineCount, 1)));
    for (size_t line = 0; line < m_lines.size(); ++line)
        m_lines[line] = {int(line), false};
}

void LineTrail::follow(const KLineChange& change)
{
    // A change within one line moves no line, nor does the undo that takes it back, which stays in one line too: typing
    // costs nothing here.
    if (!m_started || change.staysInOneLine())
        return;
    // Undo of an edit from before the start finds none of its lines here, and puts nothing back.
    std::vector<ReplacedLine> putBack;
    if (change.takesBack && !m_replaced.empty()) {
        putBack = std::move(m_replaced.back());
        m_replaced.pop_back();
    }

    std::vector<ReplacedLine> replaced;
    const auto touched = std::lower_bound(m_lines.begin(), m_lines.end(), change.first,
                                          [](const Line& line, int first) { return line.now < first; });
    for (auto line = touched; line != m_lines.end(); ++line) {
        if (line->now <= change.oldLast)
            replaced.push_back({size_t(line - m_lines.begin()), *line});
        const int now = change.follow(line->now);
        line->gone |= now < 0;
        line->now = now < 0 ? change.first : now;
    }
    // As breakpoints do, the lines of an edit that undo takes back return where they were, gone or not.
    for (const ReplacedLine& line : putBack)
        m_lines[line.index] = line.before;
    if (!change.takesBack)
        m_replaced.push_back(std::move(replaced));
}

int LineTrail::lineNow(int lineThen) const
{
    if (!m_started || lineThen < 0)
        return lineThen;
    const size_t last = m_lines.size() - 1;
    if (size_t(lineThen) > last)
        return m_lines[last].now + lineThen - int(last);
    return m_lines[size_t(lineThen)].now;
}

std::optional<int> LineTrail::lineThen(int lineNow) const
{
    if (!m_started)
        return lineNow;
    const auto found = std::lower_bound(m_lines.begin(), m_lines.end(), lineNow,
                                        [](const Line& line, int now) { return line.now < now; });
    // Of lines that an edit has joined, the upper one holds the place, as it holds the breakpoint.
    for (auto line = found; line != m_lines.end() && line->now == lineNow; ++line) {
        if (!line->gone)
            return int(line - m_lines.begin());
    }
    return std::nullopt;
}
