#include "model/module_window.h"

#include "model/code_module.h"
#include "model/ide.h"

#include <QScopedValueRollback>

ModuleWindow::ModuleWindow(Module& module)
    : m_module(module)
{
    if (auto* code = dynamic_cast<CodeModule*>(&module))
        m_view = code->hostDocument().createView(this);
}

IKCoreObject* ModuleWindow::owner()
{
    return module();
}

bool ModuleWindow::isClosing()
{
    return WindowRecord::isClosing() || m_module.isMarkedClosing();
}

IKJSModuleBase* ModuleWindow::module()
{
    return m_module.face();
}

void ModuleWindow::setVisible(bool visible)
{
    const bool repeated = m_announcingVisibility && visible == isVisible();
    if (repeated || isClosing() || (visible && !isOpenToEditor(&m_module.owningProject())))
        return;

    const QScopedValueRollback announcing(m_announcingVisibility, true);
    putVisible(visible);
    if (visible)
        m_module.activateWindow(this);
    m_module.owningProject().ide().notify(HostNotify::ModuleWindowShow, this, int(visible));
    if (visible && isVisible())
        activate();
}

HRESULT ModuleWindow::close()
{
    if (isClosing())
        return E_FAIL;
    if (m_module.moduleWindows().size() == 1)
        setVisible(false);
    else
        m_module.closeWindow(this);
    return S_OK;
}

HRESULT ModuleWindow::activate()
{
    if (isClosing() || m_announcingActivation)
        return S_OK;
    const QScopedValueRollback announcing(m_announcingActivation, true);
    m_module.activateWindow(this);
    m_module.owningProject().ide().notify(HostNotify::ModuleSelectionChanged, module());
    return S_OK;
}

void ModuleWindow::showSelection(int anchor, int position)
{
    setVisible(true);
    m_view->showSelection(anchor, position);
}
