// A host document and its script project.
#pragma once

#include "host/core_object.h"
#include "host/module.h"
#include "host/runtime/system.h"

#include <QByteArray>

class IScriptCodeModel;

class IKDocument : public IKCoreObject
{
public:
    /// The name that the user knows the document by; the caller frees it (see documentName).
    virtual HRESULT name(BSTR* out) = 0;
    /// The host asks for a file name when it needs one, and reports a failure itself. The editor passes 0.
    virtual HRESULT save(int options) = 0;
    /// Converts the document's VBA code, and deletes that code if asked to.
    virtual HRESULT vba2Js(bool deleteVbaCode) = 0;
};

/// A project's view lock. The project dialogs assign its fields in place.
struct ProjectProtection
{
    static constexpr quint32 kUnlocked = 2;

    QString name;
    QString description;
    QString password; ///< As last typed. The host never stores it.
    QByteArray digest; ///< SHA-256 of the password in lowercase hexadecimal; empty without a password.
    quint32 state = 0; ///< kUnlocked once the password was given. The host never stores it.
    bool lock = false;

    bool isLocked() const { return lock && !digest.isEmpty() && state != kUnlocked; }
};

/// How importing, exporting or inserting a file ended.
enum class FileResult {
    Ok = 0,
    NotFound = 2,
    OpenFailed = 3,
    NameInUse = 4,
    IllegalName = 5, ///< The host has told the user itself.
    FormNameInUse = 6,
    BadContent = 7,
};

class IKJSModuleList : public IKCollection<IKJSModuleBase>
{
public:
    /// The module with that id, or null.
    virtual IKJSModuleBase* find(int id) = 0;
    /// Adds a module under a free name and announces it with ModuleAdded. The editor passes 0.
    virtual IKJSModuleBase* add(ModuleKind kind, int options) = 0;
};

class IKJSFunctionList : public IKCollection<IKJSFunction>
{
public:
    /// The first function of that name, or null.
    virtual IKJSFunction* find(const WChar* name) = 0;
};

class IKJSProject : public IKCoreObject
{
public:
    static constexpr QUuid iid{0xA1345987, 0xE414, 0x43FB, 0xAF, 0xD5, 0xF2, 0x9C, 0xCE, 0x21, 0xF7, 0xB2};

    /// Valid until the project is renamed; the editor copies it.
    virtual const WChar* projectName() = 0;
    /// Announces RefreshProjectTitles, or refuses with IllegalObjectName.
    virtual HRESULT setName(const WChar* name) = 0;
    /// The document that holds the project; never null while the project is open.
    virtual IKDocument* hostDocument() = 0;
    /// Never null.
    virtual IKJSModuleList* modules() = 0;
    /// The module that was last activated, or null.
    virtual IKJSModuleBase* activeModule() = 0;
    /// Makes this the current project.
    virtual HRESULT activate() = 0;
    /// Checks the code without running it; errors arrive as notifications.
    virtual HRESULT compile() = 0;
    /// 0 or more while statements and forms may run; negative during a stop, when the inspector evaluates instead.
    virtual int executionState() = 0;
    /// The top-level functions of all code modules; may be null.
    virtual IKJSFunctionList* functions() = 0;
    /// The document has changes that are not saved.
    virtual HRESULT setModified(bool modified) = 0;
    /// Runs a line of the immediate window; its output arrives as CommandWindowAppend before the call returns.
    virtual HRESULT runStatement(const WChar* text, const WChar* sourceName) = 0;
    /// Shows the function of that name, after making it if there is none; fails for an illegal name. The editor passes
    /// 0.
    virtual HRESULT createFunction(const WChar* name, int options) = 0;
    /// A design canvas of the project is about to go.
    virtual void onFormWindowClosing() = 0;
    /// Completion and tips for the project's code; may be null, and the editor then offers none.
    virtual IScriptCodeModel* codeModel() = 0;
    /// The project's own record; never null.
    virtual ProjectProtection* protection() = 0;
    /// Adds the file as a module; `name` receives the name that it has or would have had.
    virtual FileResult importModule(const QString& path, QString* name) = 0;
    /// Writes the module's code, or its form, to the file; `reason`, when given, receives the system's words for a
    /// failure.
    virtual FileResult exportModule(const QString& path, IKJSModuleBase* module, QString* reason = nullptr) = 0;
    /// Inserts the file's text at the module's caret.
    virtual FileResult insertFile(const QString& path, IKJSModuleBase* module, QString* name) = 0;
    /// False is design mode, in which no event procedure runs.
    virtual HRESULT setRunMode(bool run) = 0;
    /// The Design Mode command is checked while this answers false.
    virtual bool isRunMode() = 0;
    /// False when the host lets nobody see the project, with or without a password.
    virtual bool isViewable() = 0;
    /// False when the document's macros are turned off: the editor then runs nothing and sends MacrosDisabled.
    virtual bool macrosEnabled() = 0;
};

/// Whether the editor may show and change the project's modules; false for null.
inline bool isOpenToEditor(IKJSProject* project)
{
    return project && project->isViewable() && !project->protection()->isLocked();
}

/// The document's name; empty for null.
inline QString documentName(IKDocument* document)
{
    BSTR name = nullptr;
    if (!document || document->name(&name) < 0)
        return {};
    const QString text = fromWide(name);
    SysFreeString(name);
    return text;
}
