// The code modules and user forms of a project, and a code module's functions.
#pragma once

#include "host/core_object.h"
#include "host/module_window.h"

#include <memory>

class IKJSFunction;
class IKJSProject;
class IKOrvCodeDocument;
class IKQAVEL;
class KJSParseResult;
class KJsControlData;
class KJsSelection;

enum class ModuleKind { None = 0, Code = 1, Form = 2 };

class IKJSModuleBase : public IKCoreObject
{
public:
    static constexpr QUuid iid{0x5FE9436A, 0x86FA, 0x4809, 0x9F, 0xCC, 0xDE, 0x79, 0x44, 0xDF, 0xA6, 0x54};

    /// The IDE that the module's project belongs to; never null.
    virtual IKQAVEL* ide() = 0;
    /// Valid until the module is renamed or goes; the editor copies it.
    virtual const WChar* name() = 0;
    /// Announces ModuleRenamed, or refuses with IllegalObjectName.
    virtual HRESULT setName(const WChar* name) = 0;
    /// Unique in its project while the project is open.
    virtual int id() = 0;
    /// Code or Form, fixed for the module's life; the editor casts by it (asCodeModule, asFormModule).
    virtual ModuleKind kind() = 0;
    /// Never null while the module is in its project.
    virtual IKJSProject* project() = 0;
    /// Makes this the active module of its project, and that the current project. Opens no window.
    virtual HRESULT activate() = 0;
    /// Closes the module's windows, announces Closing and takes the module out of its project.
    virtual HRESULT remove() = 0;
    /// The module's first window, which is the one last activated; a module has one even while none is shown.
    virtual IKOrvModuleWindow* window() = 0;
};

class IKOrvModuleWindowList : public IKCollection<IKOrvModuleWindow>
{
public:
    /// Makes another window and announces it with CreateSourceWindow. The editor passes 0.
    virtual IKOrvModuleWindow* add(int options) = 0;
};

class IKJSModuleCode : public IKJSModuleBase
{
public:
    static constexpr QUuid iid{0x8DA216CD, 0xE045, 0x479B, 0x80, 0xDE, 0x2F, 0x16, 0x23, 0x9E, 0xD1, 0x3F};

    /// All windows of the module, oldest first.
    virtual IKOrvModuleWindowList* windows() = 0;
    /// Lives as long as the module.
    virtual IKOrvCodeDocument* document() = 0;
    /// Shows the module with the caret on that line, counted from 1, or on the nearest one.
    virtual HRESULT gotoLine(int line) = 0;
    /// The top-level function at the caret of window(), or null.
    virtual IKJSFunction* currentFunction() = 0;
    /// The tokens and the syntax tree of the current text; asked for anew for every use.
    virtual std::shared_ptr<const KJSParseResult> parseResult() = 0;
};

class IKJSModuleForm : public IKJSModuleBase
{
public:
    static constexpr QUuid iid{0xDD06D03E, 0x984D, 0x4A31, 0x84, 0xEF, 0x29, 0x5E, 0x3E, 0x35, 0x85, 0x61};

    /// The form has edits that are not saved.
    virtual HRESULT setModified(bool modified) = 0;
    /// The form differs from the one that last ran.
    virtual HRESULT setChanged(bool changed) = 0;
    /// The form itself; lives as long as the module.
    virtual KJsControlData* rootControl() = 0;
    /// Lives as long as the module.
    virtual KJsSelection* selection() = 0;
    /// Shows the form to its user and returns when it has closed.
    virtual HRESULT run() = 0;
    /// Called after the user opened the form from the project tree, if openCheck() asks for it.
    virtual void openFollowUp() = 0;
    /// Whether opening the form from the project tree must be followed by openFollowUp().
    virtual bool openCheck() = 0;
};

/// Positions in a code document, the end exclusive.
struct FunctionRange
{
    int start = 0;
    int end = 0;
};

/// A top-level function. The object stays valid as long as its module; once the function has left the text, it has an
/// empty range and neither shows nor runs.
class IKJSFunction : public IKCoreObject
{
public:
    /// May be null.
    virtual IKJSModuleBase* module() = 0;
    /// Valid until the function's text changes; the editor copies it.
    virtual const WChar* name() = 0;
    /// Only a function without parameters runs as a macro.
    virtual int paramCount() = 0;
    /// Where the function stands in its module's document now.
    virtual FunctionRange range() = 0;
    /// Opens the module with the caret in the function.
    virtual HRESULT show() = 0;
    /// Returns when the function has ended; events are processed meanwhile. The editor passes no arguments.
    virtual HRESULT run(int argumentCount, void* arguments, void* result) = 0;
    /// Deletes the function's text.
    virtual HRESULT remove() = 0;
};

/// The module as a code module; null for a form and for null.
inline IKJSModuleCode* asCodeModule(IKJSModuleBase* module)
{
    return module && module->kind() == ModuleKind::Code ? static_cast<IKJSModuleCode*>(module) : nullptr;
}

/// The module as a user form; null for a code module and for null.
inline IKJSModuleForm* asFormModule(IKJSModuleBase* module)
{
    return module && module->kind() == ModuleKind::Form ? static_cast<IKJSModuleForm*>(module) : nullptr;
}

/// All windows of a code module, or the one window of a form.
inline QVector<IKOrvModuleWindow*> windowsOf(IKJSModuleBase* module)
{
    if (IKJSModuleCode* code = asCodeModule(module))
        return itemsOf(code->windows());
    return {module->window()};
}
