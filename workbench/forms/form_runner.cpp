/*
 * Answers what scripts ask of forms and brings the forms' events back to scripts. A request names
 * a form module, whose widgets are built on first use and then shown, closed, read or changed. In
 * the other direction a form reports the name of a procedure, which runs at once inside a script's
 * assignment or else waits in a queue until the debugger can start a run. The debugger's signals
 * drain that queue, lock the forms at a stop and drop them at the end.
 */
#include "forms/form_runner.h"

#include "engine/debugger.h"
#include "forms/running_form.h"
#include "host/controls/control_data.h"
#include "model/form_members.h"
#include "model/form_module.h"
#include "model/project.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace {

// An assignment made by a Change procedure nests in the one that triggered it. With 16, the
// sixteenth nested assignment still goes through and the seventeenth gets an error instead of
// recursing on.
constexpr int kMaxAssignmentDepth = 16;

QJsonObject error(const QString& message)
{
    return {{"error", message}};
}

} // namespace

FormRunner::FormRunner(Debugger& debugger)
    : m_debugger(debugger)
{
    // Queued, so that the next event starts from the event loop and not inside the debugger's own
    // emit.
    connect(&debugger, &Debugger::runReturned, this, &FormRunner::runWaitingEvents, Qt::QueuedConnection);
    connect(&debugger, &Debugger::stopped, this, [this] {
        ++m_stopCount;
        setFormsTakeInput(false);
    });
    connect(&debugger, &Debugger::wentOn, this, [this] { setFormsTakeInput(true); });
    connect(&debugger, &Debugger::aborted, this, &FormRunner::closeForms);
    // The waiting events hold plain pointers to the forms, so both go together. The next use of a
    // form builds it anew from its design.
    connect(&debugger, &Debugger::finished, this, [this] {
        m_waitingEvents.clear();
        m_forms.clear();
    });
}

// Defined here because the header only forward-declares RunningForm, which the map's unique_ptr
// must see complete to delete.
FormRunner::~FormRunner() = default;

// The result carries no form names: the entry at index 2 belongs to the third module of
// formModules(), so the order must stay the same.
QJsonArray FormRunner::describe(Project& project)
{
    QJsonArray forms;
    for (const FormModule* module : project.formModules()) {
        QJsonArray controls;
        for (const KJsControlData* control : module->form().controls()) {
            QJsonArray properties;
            for (const ScriptProperty& property : scriptPropertiesOf(*control))
                properties.append(property.name);
            controls.append(QJsonObject{{"name", control->name()}, {"properties", properties}});
        }
        forms.append(controls);
    }
    return forms;
}

// Success gives an empty object, or "value" for a read; failure gives "error". A "show" of a
// hidden form returns after that form has closed, and a name other than "show" or "close" counts
// as a property access.
QJsonObject FormRunner::call(Project& project, const QString& name, const QJsonArray& arguments)
{
    const QString formName = arguments[0].toString();
    const QVector<FormModule*> modules = project.formModules();
    const auto module = std::find_if(modules.begin(), modules.end(),
                                     [&](const FormModule* form) { return form->moduleName() == formName; });
    if (module == modules.end())
        return error(tr("The form %1 no longer exists").arg(formName));

    if (name == "show")
        show(**module);
    else if (name == "close")
        instanceOf(**module).close();
    else
        return accessProperty(instanceOf(**module), arguments);
    return {};
}

/// The arguments are the form, the control (empty for the form itself), the property and, for an assignment, the value.
QJsonObject FormRunner::accessProperty(RunningForm& form, const QJsonArray& arguments)
{
    const QString control = arguments[1].toString();
    const QString property = arguments[2].toString();
    const QString owner = control.isEmpty() ? arguments[0].toString() : control;
    if (arguments.size() < 4)
        return {{"value", QJsonValue::fromVariant(form.controlProperty(control, property))}};

    if (m_assignmentDepth >= kMaxAssignmentDepth)
        return error(tr("The Change procedures keep changing %1.%2").arg(owner, property));
    // Restores the depth on every return, also the error below. While it is above zero, onEvent()
    // may run a procedure at once.
    const QScopedValueRollback assigning(m_assignmentDepth, m_assignmentDepth + 1);
    if (!form.setControlProperty(control, property, arguments[3].toVariant()))
        return error(tr("%1.%2 cannot take this value").arg(owner, property));
    return {};
}

void FormRunner::show(FormModule& form)
{
    // Posted before the form's own event loop starts, which then delivers it, so that events
    // already waiting can run while the form is open.
    QMetaObject::invokeMethod(this, &FormRunner::runWaitingEvents, Qt::QueuedConnection);
    RunningForm& instance = instanceOf(form);
    if (m_debugger.state() == DebugState::Break && !instance.isVisible())
        instance.setTakesInput(false, true);
    instance.showUntilClosed();
}

bool FormRunner::hasActiveForm() const
{
    return qobject_cast<RunningForm*>(QApplication::activeWindow());
}

RunningForm& FormRunner::instanceOf(FormModule& form)
{
    // The first lookup inserts an empty pointer, which is filled below; later ones find the same
    // form with its values.
    std::unique_ptr<RunningForm>& instance = m_forms[&form];
    if (!instance) {
        instance = std::make_unique<RunningForm>(form.form());
        connect(instance.get(), &RunningForm::eventFired, this,
                [this, project = &form.owningProject(), source = instance.get()](const QString& procedure) {
                    onEvent({project, source, procedure});
                });
    }
    return *instance;
}

void FormRunner::onEvent(const Event& event)
{
    // A script expects the Change procedure to have run when its assignment returns.
    if (m_assignmentDepth > 0 && m_debugger.canStart())
        return runEvent(event);

    // The user's events run once the widget has finished with the key or the click, and those of what a statement
    // changes at a stop run when the stopped run has gone on and returned.
    m_waitingEvents.append(event);
    // Several events post several calls. The first may empty the queue, and the rest then find
    // nothing to do.
    QMetaObject::invokeMethod(this, &FormRunner::runWaitingEvents, Qt::QueuedConnection);
}

void FormRunner::runEvent(const Event& event)
{
    if (event.project->isRunMode() && event.project->functions()->find(toWide(event.procedure)))
        m_debugger.runEvent(*event.project, event.procedure);
}

void FormRunner::runWaitingEvents()
{
    // Asked again before each event, since a run may leave the debugger unable to start another.
    // The event leaves the queue before it runs, because a nested event loop can enter this
    // function again.
    while (m_debugger.canStart() && !m_waitingEvents.isEmpty()) {
        const Event event = m_waitingEvents.takeFirst();
        const int stopsBefore = m_stopCount;
        runEvent(event);
        // A stop has put the editor over the form.
        if (m_stopCount != stopsBefore)
            event.form->bringToFront();
    }
}

void FormRunner::closeForms()
{
    m_waitingEvents.clear();
    for (const auto& form : m_forms)
        form.second->close();
}

void FormRunner::setFormsTakeInput(bool take)
{
    // One that is hidden at the stop takes no input from when a statement shows it.
    for (const auto& form : m_forms)
        form.second->setTakesInput(take || !form.second->isVisible());
}
