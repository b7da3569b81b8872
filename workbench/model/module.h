// What code modules and user forms have in common: a name, a place in a project, and windows.
#pragma once

#include "host/ide.h"
#include "host/module.h"
#include "host/project.h"
#include "model/model_object.h"
#include "model/module_window.h"

class Project;

class Module
{
public:
    virtual ~Module() = default;

    static Module* of(IKJSModuleBase* face) { return dynamic_cast<Module*>(face); }
    /// The object as the editor sees it.
    virtual IKJSModuleBase* face() = 0;
    /// The code, or a form's XML.
    virtual QString text() const = 0;

    Project& owningProject() const { return m_project; }
    QString moduleName() const { return m_name; }

    QVector<ModuleWindow*> moduleWindows() const { return m_windows.objects(); }
    ModuleWindow* currentWindow() const { return m_currentWindow; }
    /// Makes it the current window of the active module of the current project.
    void activateWindow(ModuleWindow* window);
    void closeWindow(ModuleWindow* window);

    /// From here on the module is on its way out, and can no longer be shown or activated.
    void markClosing() { m_closing = true; }
    bool isMarkedClosing() const { return m_closing; }
    /// Has the windows and then the module announce Closing.
    virtual void close() = 0;

protected:
    class Windows final : public OwningList<IKOrvModuleWindowList, IKOrvModuleWindow, ModuleWindow>
    {
    public:
        explicit Windows(Module& module);
        IKOrvModuleWindow* add(int options) override;

    private:
        Module& m_module;
    };

    Module(Project& project, int id, const QString& name);

    virtual void nameChanged() {}
    ModuleWindow* createWindow();
    IKQAVEL* ideFace() const;
    IKJSProject* projectFace() const;
    HRESULT rename(const QString& name);
    HRESULT removeFromProject();

    Project& m_project;
    const int m_id;
    QString m_name;
    Windows m_windows{*this};

private:
    ModuleWindow* m_currentWindow = nullptr;
    bool m_closing = false;
};

/// Implements IKJSModuleBase for one of its two derived interfaces.
template <class Interface, ModuleKind Kind>
class ModuleOf : public ModelObject<Interface, IKJSModuleBase, Interface>, public Module
{
public:
    IKJSModuleBase* face() override { return this; }

    IKCoreObject* owner() override { return projectFace(); }
    bool isClosing() override { return isMarkedClosing(); }
    IKQAVEL* ide() override { return ideFace(); }
    const WChar* name() override { return toWide(m_name); }
    HRESULT setName(const WChar* name) override { return rename(fromWide(name)); }
    int id() override { return m_id; }
    ModuleKind kind() override { return Kind; }
    IKJSProject* project() override { return projectFace(); }
    HRESULT remove() override { return removeFromProject(); }
    IKOrvModuleWindow* window() override { return currentWindow(); }

    HRESULT activate() override
    {
        activateWindow(currentWindow());
        return S_OK;
    }

    void close() override
    {
        for (ModuleWindow* window : moduleWindows())
            window->announceClosing();
        this->announceClosing();
    }

protected:
    using Module::Module;
};
