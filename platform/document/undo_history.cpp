#include "document/undo_history.h"

#include <algorithm>
#include <iterator>

namespace orv {

namespace {

bool hasLineBreak(const QString& text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

} // namespace

// A run stays in one line, so that undo never takes back more than the user sees at once.
UndoHistory::Run UndoHistory::runOf(const UndoStep& step)
{
    const auto breaksLine = [](const Edit& edit) { return hasLineBreak(edit.removed) || hasLineBreak(edit.inserted); };
    if (!step.typed || std::any_of(step.edits.begin(), step.edits.end(), breaksLine))
        return Run::None;
    const auto inserts = [](const Edit& edit) { return !edit.inserted.isEmpty(); };
    return std::any_of(step.edits.begin(), step.edits.end(), inserts) ? Run::Typing : Run::Deleting;
}

bool UndoHistory::push(UndoStep step, bool continuesRun)
{
    m_steps.resize(size_t(m_done));
    if (m_cleanAt > m_done)
        m_cleanAt = kNever;

    const Run run = runOf(step);
    const bool joins = continuesRun && run != Run::None && run == m_run;
    m_run = run;
    if (joins) {
        // Taken back last to first, the edits of both undo the run whatever their places.
        UndoStep& last = m_steps.back();
        std::move(step.edits.begin(), step.edits.end(), std::back_inserter(last.edits));
        last.positionAfter = step.positionAfter;
        return false;
    }

    step.id = ++m_lastId;
    m_steps.push_back(std::move(step));
    ++m_done;
    return true;
}

UndoStep& UndoHistory::stepBack()
{
    endRun();
    return m_steps[--m_done];
}

UndoStep& UndoHistory::stepForward()
{
    endRun();
    return m_steps[m_done++];
}

void UndoHistory::clear()
{
    m_steps.clear();
    m_done = 0;
    m_cleanAt = 0;
    endRun();
}

// The saved state stays a place that undo can stop at.
void UndoHistory::setModified(bool modified)
{
    m_cleanAt = modified ? kNever : m_done;
    endRun();
}

} // namespace orv
