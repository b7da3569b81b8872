// The one way to make an undoable edit: begin a FormEdit, change the model through its silent operations, commit.
//
// The undo step holds only what differs between the two states. Changes that go to the model directly, such as a
// property or the z-order, therefore survive the undoing of an unrelated step.
#pragma once

#include "host/controls/control_data.h"

class QUndoStack;

namespace controls {

class FormEdit
{
public:
    // What an edit is to its neighbours on the stack: the move of a fresh duplicate forms one step with it.
    enum Role { Plain, Duplicate, Move };

    explicit FormEdit(KJsFormData* form);

    // For a new container that is about to take over controls of the form.
    void include(const KJsControlPtr& control);
    // Puts a control that is new to the container at the index, last in tab order, at the same place in the form.
    static void adopt(KJsControlDataComposite* container, int index, const KJsControlPtr& control);
    // Names the new controls, arranges the form, selects, reports, and pushes a step unless nothing has changed.
    void commit(QUndoStack* stack, const QVector<KJsControlData*>& selected, Role role = Plain);

    struct State
    {
        KJsControlPtr control;
        KJsPropertyValues values;
        QVector<KJsControlPtr> children;
    };

private:
    KJsFormData* m_form;
    // The controls that were in the form, then the included ones.
    QVector<State> m_before;
    int m_residentCount;
    QVector<KJsControlPtr> m_selectedBefore;
};

} // namespace controls
