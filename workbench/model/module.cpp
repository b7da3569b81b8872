#include "model/module.h"

#include "model/ide.h"

Module::Windows::Windows(Module& module)
    : m_module(module)
{
}

IKOrvModuleWindow* Module::Windows::add(int)
{
    ModuleWindow* window = m_module.createWindow();
    m_module.activateWindow(window);
    m_module.m_project.ide().notify(HostNotify::CreateSourceWindow, window);
    return window;
}

Module::Module(Project& project, int id, const QString& name)
    : m_project(project)
    , m_id(id)
    , m_name(name)
{
}

ModuleWindow* Module::createWindow()
{
    ModuleWindow* window = m_windows.append(std::make_unique<ModuleWindow>(*this));
    if (!m_currentWindow)
        m_currentWindow = window;
    return window;
}

void Module::activateWindow(ModuleWindow* window)
{
    if (window->isClosing())
        return;
    m_currentWindow = window;
    m_project.setActiveModule(this);
}

void Module::closeWindow(ModuleWindow* window)
{
    std::unique_ptr<ModuleWindow> closed = m_windows.take(window);
    if (m_currentWindow == window)
        m_currentWindow = moduleWindows().last();
    closed->announceClosing();
    m_project.ide().retire(std::move(closed));
}

IKQAVEL* Module::ideFace() const
{
    return &m_project.ide();
}

IKJSProject* Module::projectFace() const
{
    return &m_project;
}

HRESULT Module::rename(const QString& name)
{
    if (name == m_name)
        return S_OK;
    if (!m_project.acceptsModuleName(name, this)) {
        m_project.ide().notify(HostNotify::IllegalObjectName);
        return E_FAIL;
    }
    m_name = name;
    nameChanged();
    m_project.setModified(true);
    m_project.ide().notify(HostNotify::ModuleRenamed, face());
    return S_OK;
}

HRESULT Module::removeFromProject()
{
    if (m_closing)
        return E_FAIL;
    m_project.removeModule(this);
    return m_project.setModified(true);
}
