// The steps that undo and redo walk, and the rule by which typing merges into one step.
#pragma once

#include "document/line_marks.h"

#include <QString>

#include <vector>

namespace orv {

/// The one primitive that every change of the text is made of.
struct Edit
{
    int position = 0;
    QString removed;
    QString inserted;
    std::vector<DisplacedMark> displacedMarks;
};

struct UndoStep
{
    int id = 0;
    std::vector<Edit> edits;
    int anchorBefore = 0;
    int positionBefore = 0;
    int positionAfter = 0;
    /// Made by keys that type, or delete with Backspace or Delete, rather than by a command.
    bool typed = false;
};

/// Typed steps in a row make one run of typing, or one of deleting, and the run is one step to undo. The caller ends a
/// run when its cursor moves; a line break, any other step, undo, redo and saving end it here.
class UndoHistory
{
public:
    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < int(m_steps.size()); }
    int undoStepId() const { return canUndo() ? m_steps[m_done - 1].id : 0; }

    /// Records a step that has been carried out; false when it joined the run before it, which `continuesRun` allows.
    bool push(UndoStep step, bool continuesRun);
    /// Whether a typed step could still join the last one.
    bool isRunOpen() const { return m_run != Run::None; }
    void endRun() { m_run = Run::None; }
    /// The step that the caller now has to take back, or to carry out again.
    UndoStep& stepBack();
    UndoStep& stepForward();
    void clear();

    bool isModified() const { return m_done != m_cleanAt; }
    void setModified(bool modified);

private:
    enum class Run { None, Typing, Deleting };
    static constexpr int kNever = -1;

    static Run runOf(const UndoStep& step);

    std::vector<UndoStep> m_steps;
    int m_done = 0;
    int m_cleanAt = 0;
    int m_lastId = 0;
    Run m_run = Run::None;
};

} // namespace orv
