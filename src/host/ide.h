// The host application and its IDE object, from which the editor reaches everything else.
#pragma once

#include "host/core_object.h"

#include <vector>

class IKDocument;
class IKJSProject;
class IKOrvToolWindow;
class IKQAVEL;
class IScriptInspector;

/// The suite's applications; the editor names the one it runs in.
enum class ApplicationId : quint32 { Zid = 0x80000117, Nu = 0x800002a1, Rox = 0x800003ff };

enum class DebugState { None = 0, Running = 1, Break = 2 };

class IKMainWindow : public IKCoreObject
{
public:
    /// The window that receives vloMainWindowNotify, usually this one; may be null.
    virtual IKMainWindow* mainWindow() = 0;
};

class IKApplication : public IKCoreObject
{
public:
    /// Which application of the suite this is; the editor's menus and buttons name it.
    virtual ApplicationId applicationId() = 0;
    /// May be null.
    virtual IKMainWindow* mainWindow() = 0;
    /// May be null.
    virtual IKQAVEL* ide() = 0;
};

/// The application that owns the IDE or a host document; null for null.
inline IKApplication* applicationOf(IKCoreObject* ideOrDocument)
{
    return ideOrDocument ? static_cast<IKApplication*>(ideOrDocument->owner()) : nullptr;
}

class IKJSProjectList : public IKCollection<IKJSProject>
{
public:
    /// The project of a host document, or null.
    virtual IKJSProject* find(IKDocument* document) = 0;
};

/// The two checks that compiling can add; the host keeps them between starts.
class IScriptCompilerOptions
{
public:
    /// Compiling rejects assignments, initialised variables and calls outside every function (error kind 15).
    virtual bool disallowInvalidExpressionInGlobal() = 0;
    virtual void setDisallowInvalidExpressionInGlobal(bool on) = 0;
    /// Compiling rejects a name that is declared twice (error kind 16).
    virtual bool disallowIdRedeclaration() = 0;
    virtual void setDisallowIdRedeclaration(bool on) = 0;

protected:
    ~IScriptCompilerOptions() = default;
};

struct ScriptEventObject
{
    int id;
    WString name;
};

/// What the object and event bar lists. A procedure is named "object_event".
class IScriptEventCatalog
{
public:
    /// The bar leaves out objects with this id, which have no events of their own.
    static constexpr int kUnlistedObjectId = 17;

    /// The project's objects that may have event procedures, in the order that the bar lists them.
    virtual std::vector<ScriptEventObject> objects(IKJSProject* project) = 0;
    /// Each event with its parameter list, as in "Click()".
    virtual std::vector<WString> events(int objectId) = 0;

protected:
    ~IScriptEventCatalog() = default;
};

class IKQAVEL : public IKCoreObject
{
public:
    /// The user leaves the editor for the host's own window.
    virtual HRESULT returnToHost() = 0;
    /// One project for each open document; never null.
    virtual IKJSProjectList* projects() = 0;
    /// The project that was last activated, or null.
    virtual IKJSProject* currentProject() = 0;
    /// Break while a script is stopped: the debug views, data tips and step commands work only then.
    virtual DebugState debugState() = 0;
    /// Never null.
    virtual IScriptInspector* inspector() = 0;
    /// Shown in the about box directly after the editor's name.
    virtual const WChar* versionText() = 0;
    /// What the object and event bar above a code window lists; may be null, and the bar stays empty then.
    virtual IScriptEventCatalog* eventCatalog() = 0;
    /// Never null; the options dialog reads and sets it.
    virtual IScriptCompilerOptions* compilerOptions() = 0;
    /// The record of the tool window with id n is item n - 1.
    virtual IKCollection<IKOrvToolWindow>* toolWindows() = 0;
};
