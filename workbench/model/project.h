// A document's script project: its modules, its lock and its switches.
#pragma once

#include "host/project.h"
#include "language/code_model.h"
#include "model/model_object.h"
#include "model/module.h"
#include "model/project_data.h"

#include <QHash>

class CodeModule;
class FormModule;
class Ide;

class Project final : public ModelObject<IKJSProject, IKJSProject>
{
public:
    Project(Ide& ide, IKDocument* document, ProjectData data);

    IKCoreObject* owner() override { return m_document; }
    const WChar* projectName() override { return toWide(m_name); }
    HRESULT setName(const WChar* name) override;
    IKDocument* hostDocument() override { return m_document; }
    IKJSModuleList* modules() override { return &m_modules; }
    IKJSModuleBase* activeModule() override;
    HRESULT activate() override;
    HRESULT compile() override;
    int executionState() override;
    IKJSFunctionList* functions() override;
    HRESULT setModified(bool modified) override;
    HRESULT runStatement(const WChar* text, const WChar* sourceName) override;
    HRESULT createFunction(const WChar* name, int options) override;
    void onFormWindowClosing() override;
    IScriptCodeModel* codeModel() override { return &m_codeModel; }
    ProjectProtection* protection() override { return &m_protection; }
    FileResult importModule(const QString& path, QString* name) override;
    FileResult exportModule(const QString& path, IKJSModuleBase* module, QString* reason = nullptr) override;
    FileResult insertFile(const QString& path, IKJSModuleBase* module, QString* name) override;
    HRESULT setRunMode(bool run) override;
    bool isRunMode() override { return m_runMode; }
    /// From the start of close(), while its modules go.
    bool isClosing() override { return m_closing || ModelObject::isClosing(); }
    /// A dialog may still hold a project that has closed.
    bool isViewable() override { return m_viewable && !isClosing(); }
    bool macrosEnabled() override { return m_macrosEnabled; }

    Ide& ide() const { return m_ide; }
    /// Unique among all projects that the process ever opens.
    int id() const { return m_id; }
    QString name() const { return m_name; }
    ProjectData toData() const;
    bool isModified() const;
    void setViewable(bool viewable) { m_viewable = viewable; }
    /// Switching them off ends the project's scripts and closes its tabs; switching them on brings the tabs back.
    void setMacrosEnabled(bool enabled);
    /// Makes this the current project, with its preferred module shown unless it is locked.
    void show();
    /// Takes the modules away, one by one, and announces Closing; the project reports itself closing all along.
    void close();

    QVector<CodeModule*> codeModules() const;
    QVector<FormModule*> formModules() const;
    /// The code module that was active last, or else the first code module, or else the first form; may be null.
    IKJSModuleBase* preferredModule() const;
    /// For a procedure named after a form, as its event procedures are, the first code module that holds another
    /// procedure of that form; otherwise the preferred module.
    IKJSModuleBase* moduleForProcedure(const QString& name) const;
    /// The form that a procedure is named after, the one with the longest name where several could be; may be null.
    const FormModule* formOfProcedure(const QString& name) const;
    /// Adds the module and shows it; its name must be free and a form's XML sound or empty.
    IKJSModuleBase* addModule(const ModuleData& data);
    void removeModule(Module* module);
    void setActiveModule(Module* module);
    /// Whether the module, or a new one for null, may take that name.
    bool acceptsModuleName(const QString& name, const Module* module) const;

private:
    class Modules final : public IKJSModuleList
    {
    public:
        explicit Modules(Project& project);

        int count() override { return m_owned.count(); }
        IKJSModuleBase* item(int index) override;
        IKJSModuleBase* find(int id) override;
        IKJSModuleBase* add(ModuleKind kind, int options) override;

        QVector<Module*> objects() const { return m_owned.objects(); }
        /// The stem followed by the smallest number from 1 up that makes a name no module has.
        QString firstFreeName(const QString& stem) const;
        Module* append(std::unique_ptr<Module> module);
        std::unique_ptr<Module> take(Module* module);

    private:
        Project& m_project;
        OwningList<IKCollection<Module>, Module, Module> m_owned;
        /// The editor looks modules up by id for every row of its tree.
        QHash<int, Module*> m_byId;
    };

    /// The functions as they were at the last call of functions().
    class Functions final : public IKJSFunctionList
    {
    public:
        int count() override { return items.size(); }
        IKJSFunction* item(int index) override { return items.value(index); }
        IKJSFunction* find(const WChar* name) override;

        QVector<IKJSFunction*> items;
    };

    void suspend();
    void resume();
    Module* createModule(const ModuleData& data);
    QVector<const js::ModuleAnalysis*> analyses();
    std::vector<js::Symbol> formSymbols();

    Ide& m_ide;
    IKDocument* const m_document;
    const int m_id;
    QString m_name;
    ProjectProtection m_protection;
    Modules m_modules{*this};
    Functions m_functions;
    js::CodeModel m_codeModel;
    Module* m_activeModule = nullptr;
    Module* m_lastCodeModule = nullptr;
    int m_lastModuleId = 0;
    /// The ids of the modules that were shown when the macros were switched off.
    QVector<int> m_suspendedModules;
    /// Anything but an edit of code, which each code document keeps track of through undo and redo.
    bool m_modified = false;
    bool m_runMode = true;
    bool m_viewable = true;
    bool m_macrosEnabled = true;
    bool m_closing = false;
};
