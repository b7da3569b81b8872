#include "document/undo_history.h"

namespace orv {

namespace {

bool isOneCharacter(const QString& text)
{
    return (text.size() == 1 && text.front() != u'\n') || (text.size() == 2 && text.front().isHighSurrogate());
}

/// A character typed, perhaps over a selection, or one taken by Backspace or Delete.
bool isTyping(const UndoStep& step)
{
    if (step.edits.size() != 1)
        return false;
    const Edit& edit = step.edits.front();
    if (!edit.inserted.isEmpty())
        return isOneCharacter(edit.inserted);
    return isOneCharacter(edit.removed) && step.anchorBefore == step.positionBefore;
}

bool endsWord(QChar earlier, QChar later)
{
    return !earlier.isSpace() && later.isSpace();
}

bool mergeInsertion(Edit& run, const Edit& next)
{
    if (!next.removed.isEmpty() || next.position != run.position + run.inserted.size()
        || endsWord(run.inserted.back(), next.inserted.front())) {
        return false;
    }
    run.inserted += next.inserted;
    return true;
}

bool mergeRemoval(Edit& run, const Edit& next)
{
    if (next.position == run.position && !endsWord(run.removed.back(), next.removed.front())) {
        run.removed += next.removed;
        return true;
    }
    if (next.position + next.removed.size() == run.position && !endsWord(run.removed.front(), next.removed.back())) {
        run.removed.prepend(next.removed);
        run.position = next.position;
        return true;
    }
    return false;
}

bool merge(Edit& run, const Edit& next)
{
    if (run.inserted.isEmpty() != next.inserted.isEmpty())
        return false;
    return next.inserted.isEmpty() ? mergeRemoval(run, next) : mergeInsertion(run, next);
}

} // namespace

bool UndoHistory::push(UndoStep step)
{
    m_steps.resize(size_t(m_done));
    if (m_cleanAt > m_done)
        m_cleanAt = kNever;

    // The saved state stays a place that undo can stop at.
    const bool mayMerge = m_lastStepIsTyping && isModified();
    m_lastStepIsTyping = isTyping(step);
    if (mayMerge && m_lastStepIsTyping && merge(m_steps.back().edits.front(), step.edits.front())) {
        m_steps.back().positionAfter = step.positionAfter;
        return false;
    }

    step.id = ++m_lastId;
    m_steps.push_back(std::move(step));
    ++m_done;
    return true;
}

UndoStep& UndoHistory::stepBack()
{
    m_lastStepIsTyping = false;
    return m_steps[--m_done];
}

UndoStep& UndoHistory::stepForward()
{
    return m_steps[m_done++];
}

void UndoHistory::clear()
{
    m_steps.clear();
    m_done = 0;
    m_cleanAt = 0;
    m_lastStepIsTyping = false;
}

} // namespace orv
