// What the model needs of whoever runs its code.
#pragma once

#include "host/ide.h"
#include "host/inspector.h"

class FormModule;
class Project;

class ScriptRunner
{
public:
    virtual IScriptInspector* inspector() = 0;
    virtual DebugState state() const = 0;
    /// False while a script is busy or stopped.
    virtual bool canStart() const = 0;

    /// These report their own failures, and return when the work has ended.
    virtual bool compile(Project& project) = 0;
    virtual bool runFunction(Project& project, const QString& name) = 0;
    virtual bool runStatement(Project& project, const QString& text) = 0;
    virtual bool runForm(FormModule& form) = 0;

protected:
    ~ScriptRunner() = default;
};
