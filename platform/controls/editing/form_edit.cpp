#include "controls/editing/form_edit.h"

#include "controls/model/control_table.h"
#include "controls/model/hit_test.h"
#include "controls/model/layout.h"
#include "host/controls/form.h"
#include "host/controls/selection.h"

#include <QSet>
#include <QUndoStack>

namespace controls {
namespace {

using State = FormEdit::State;
using Controls = QVector<KJsControlPtr>;

State stateOf(const KJsControlPtr& control)
{
    return {control, control->storedValues(),
            control->isSimpleControl() ? Controls() : containerOf(control.get())->children()};
}

Controls shared(const QVector<KJsControlData*>& controls)
{
    Controls result;
    for (KJsControlData* control : controls)
        result.append(control->shared_from_this());
    return result;
}

Controls common(const Controls& list, const Controls& other)
{
    Controls result;
    std::copy_if(list.begin(), list.end(), std::back_inserter(result),
                 [&](const auto& c) { return other.contains(c); });
    return result;
}

// Gives a name to the newcomers that have none, or whose own has been taken in the meantime.
void nameNewcomers(KJsFormData& form, const QSet<KJsControlData*>& residents)
{
    const QVector<KJsControlData*> controls = form.subtree().mid(1);
    QSet<QString> taken;
    for (KJsControlData* control : controls) {
        if (residents.contains(control))
            taken.insert(control->name().toCaseFolded());
    }

    QHash<int, int> lastNumbers;
    for (KJsControlData* control : controls) {
        if (residents.contains(control))
            continue;
        const ControlInfo& info = *findControl(control->type());
        QString name = control->name();
        while (name.isEmpty() || taken.contains(name.toCaseFolded()))
            name = QLatin1String(info.name) + QString::number(++lastNumbers[info.type]);
        if (control->name().isEmpty() && info.has(Captioned))
            control->store(propCaption, name);
        control->store(propName, name);
        taken.insert(name.toCaseFolded());
    }
}

void turnPagesTo(const KJsControlData& control)
{
    for (const KJsControlData* c = &control; c->parent(); c = c->parent()) {
        if (c->type() == ctPage)
            c->parent()->store(propValue, c->index());
    }
}

void announceNewcomers(KJsFormData& form, const QSet<KJsControlData*>& residents)
{
    for (KJsControlData* control : form.subtree()) {
        if (!residents.contains(control) && residents.contains(control->parent())) {
            vloNotify record(FormNotify::ControlsAdded, control);
            form.fireNotify(&record);
        }
    }
}

// One side of an edit: the controls that differ, with only the values that differ, and the selection.
struct Side
{
    QVector<State> states;
    Controls selected;
};

void restoreChildren(const Side& from, const Side& to)
{
    // All leave before any arrives, so that no container is ever inside itself.
    for (int i = 0; i < to.states.size(); ++i) {
        for (const KJsControlPtr& child : from.states[i].children) {
            if (!to.states[i].children.contains(child))
                containerOf(to.states[i].control.get())->removeChild(child.get());
        }
    }
    for (int i = 0; i < to.states.size(); ++i) {
        const Controls& had = from.states[i].children;
        const Controls& wanted = to.states[i].children;
        const bool reordered = common(had, wanted) != common(wanted, had);
        for (int index = 0; index < wanted.size(); ++index) {
            if (reordered || !had.contains(wanted[index]))
                containerOf(to.states[i].control.get())->insertChild(index, wanted[index]);
        }
    }
}

class FormCommand : public QUndoCommand
{
public:
    FormCommand(KJsFormData* form, FormEdit::Role role, Side before, Side after)
        : m_form(std::static_pointer_cast<KJsFormData>(form->shared_from_this()))
        , m_role(role)
        , m_steps{{std::move(before), std::move(after)}}
    {
    }

    int id() const override { return 0; }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const FormCommand*>(other);
        if (m_role != FormEdit::Duplicate || next->m_role != FormEdit::Move)
            return false;
        m_steps += next->m_steps;
        m_role = FormEdit::Plain;
        return true;
    }

    void undo() override
    {
        for (auto step = m_steps.crbegin(); step != m_steps.crend(); ++step)
            apply(step->after, step->before);
    }

    void redo() override
    {
        // The stack redoes a command when it is pushed, but the edit has been made by then.
        if (!std::exchange(m_pushed, true))
            return;
        for (const Step& step : qAsConst(m_steps))
            apply(step.before, step.after);
    }

private:
    struct Step
    {
        Side before;
        Side after;
    };

    void apply(const Side& from, const Side& to)
    {
        if (!m_form->form())
            return;
        const QVector<KJsControlData*> present = m_form->subtree();
        const QSet<KJsControlData*> residents(present.begin(), present.end());

        restoreChildren(from, to);
        for (const State& state : to.states) {
            for (auto value = state.values.begin(); value != state.values.end(); ++value)
                state.control->store(value.key(), value.value());
        }
        nameNewcomers(*m_form, residents);

        QVector<KJsControlData*> selected;
        for (const KJsControlPtr& control : to.selected) {
            // A page is selected only for the moment of its deletion.
            selected.append(control->type() == ctPage ? control->parent() : control.get());
            turnPagesTo(*control);
        }
        announceNewcomers(*m_form, residents);
        m_form->commitChange();
        m_form->form()->selection()->setSelected(selected);
    }

    std::shared_ptr<KJsFormData> m_form;
    FormEdit::Role m_role;
    QVector<Step> m_steps;
    bool m_pushed = false;
};

// Strips from two states of a control what they share; false when nothing is left.
bool keepDifference(State& before, State& after)
{
    for (const KJSControlPropertyId id : before.values.keys()) {
        // Names change only to avoid a clash, which is looked into anew each time.
        if (id == propName || before.values.value(id) == after.values.value(id)) {
            before.values.remove(id);
            after.values.remove(id);
        }
    }
    if (before.children == after.children)
        before.children = after.children = {};
    return !before.values.isEmpty() || before.children != after.children;
}

} // namespace

FormEdit::FormEdit(KJsFormData* form)
    : m_form(form)
    , m_selectedBefore(shared(form->form()->selection()->currentSelected()))
{
    for (KJsControlData* control : form->subtree())
        m_before.append(stateOf(control->shared_from_this()));
    m_residentCount = m_before.size();
}

void FormEdit::include(const KJsControlPtr& control)
{
    m_before.append(stateOf(control));
}

void FormEdit::adopt(KJsControlDataComposite* container, int index, const KJsControlPtr& control)
{
    const QPointF position = control->relative2globalPoint() - container->relative2globalPoint();
    control->storeGeometry(QRect(position.toPoint(), control->geometry().size()));
    if (control->hasProperty(propTabIndex) && control->parent() != container)
        control->store(propTabIndex, kLastTabIndex);
    container->insertChild(index, control);
}

void FormEdit::commit(QUndoStack* stack, const QVector<KJsControlData*>& selected, Role role)
{
    QSet<KJsControlData*> residents;
    for (int i = 0; i < m_residentCount; ++i)
        residents.insert(m_before[i].control.get());
    nameNewcomers(*m_form, residents);
    for (KJsControlData* control : m_form->subtree()) {
        if (!control->isSimpleControl())
            renumberTabOrder(*containerOf(control));
    }
    m_form->arrangeAll();

    Side before{{}, m_selectedBefore};
    Side after{{}, shared(selected)};
    for (State old : qAsConst(m_before)) {
        if (State now = stateOf(old.control); keepDifference(old, now)) {
            before.states.append(old);
            after.states.append(now);
        }
    }
    if (!before.states.isEmpty()) {
        stack->push(new FormCommand(m_form, role, before, after));
        announceNewcomers(*m_form, residents);
        m_form->commitChange();
    }
    m_form->form()->selection()->setSelected(selected);
}

} // namespace controls
