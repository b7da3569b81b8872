// What the debugger needs of whoever shows user forms.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

class FormModule;
class Project;

class FormHost
{
public:
    /// For each form a list of {name, properties}: the form itself, then its controls.
    virtual QJsonArray describe(Project& project) = 0;
    /// Carries out a script's "get", "set", "show" or "close"; answers {value} or {error}.
    virtual QJsonObject call(Project& project, const QString& name, const QJsonArray& arguments) = 0;
    /// Returns when the form has closed.
    virtual void show(FormModule& form) = 0;
    virtual bool hasActiveForm() const = 0;

protected:
    ~FormHost() = default;
};
