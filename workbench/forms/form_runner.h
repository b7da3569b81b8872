// Shows user forms on behalf of scripts, and runs their event procedures. A form keeps its values from its first use
// in a run to the end of that run, whether it is shown or not.
#pragma once

#include "engine/form_host.h"

#include <QObject>
#include <QVector>

#include <map>
#include <memory>

class Debugger;
class RunningForm;

class FormRunner final : public QObject, public FormHost
{
    Q_OBJECT

public:
    explicit FormRunner(Debugger& debugger);
    ~FormRunner() override;

    QJsonArray describe(Project& project) override;
    QJsonObject call(Project& project, const QString& name, const QJsonArray& arguments) override;
    void show(FormModule& form) override;
    bool hasActiveForm() const override;

private:
    struct Event
    {
        Project* project;
        RunningForm* form;
        QString procedure;
    };

    RunningForm& instanceOf(FormModule& form);
    QJsonObject accessProperty(RunningForm& form, const QJsonArray& arguments);
    void onEvent(const Event& event);
    void runEvent(const Event& event);
    void runWaitingEvents();
    void closeForms();
    void setFormsTakeInput(bool take);

    Debugger& m_debugger;
    std::map<FormModule*, std::unique_ptr<RunningForm>> m_forms;
    /// What the user did while a script was busy.
    QVector<Event> m_waitingEvents;
    /// The assignments by scripts that are under way, each inside the Change procedure of the one before.
    int m_assignmentDepth = 0;
    int m_stopCount = 0;
};
