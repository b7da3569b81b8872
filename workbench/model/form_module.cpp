/*
 * Joins a form design to the module that stands for it in the project. Changes and renames made in
 * the design come in through handlers and go on to the project, while running and opening go out
 * through the Ide. For code completion, the form and its controls are described as a tree of
 * symbols.
 */
#include "model/form_module.h"

#include "host/controls/control_data.h"
#include "model/form_members.h"
#include "model/ide.h"
#include "model/script_runner.h"

namespace {

js::Symbol symbolOf(const KJsControlData& control)
{
    js::Symbol symbol{control.name(), CompletionObject};
    for (const ScriptProperty& property : scriptPropertiesOf(control))
        symbol.members.push_back({property.name, property.type});
    return symbol;
}

} // namespace

FormModule::FormModule(Project& project, int id, const ModuleData& data)
    : ModuleOf(project, id, data.name)
    , m_form(data.text.isEmpty() ? std::make_unique<KJsForm>(data.name) : KJsForm::fromXml(data.text))
{
    // The module's name wins over the one stored in the XML.
    m_form->setName(data.name);
    m_form->setRenameHandler([this](const QString& name) {
        // The property editor reports a refusal itself.
        return m_project.acceptsModuleName(name, this) && rename(name) == S_OK;
    });
    m_form->setChangeHandler([this] { setModified(true); });
    createWindow();
}

HRESULT FormModule::setModified(bool modified)
{
    // Only setting the flag is passed on; clearing it is left to the project, as
    // Document::saveAs() does.
    return modified ? m_project.setModified(true) : S_OK;
}

KJsControlData* FormModule::rootControl()
{
    return m_form->rootControl();
}

HRESULT FormModule::run()
{
    return m_project.ide().runner().runForm(*this) ? S_OK : E_FAIL;
}

void FormModule::openFollowUp()
{
    activate();
    m_project.ide().offerFormTools();
    m_project.ide().notify(HostNotify::ModuleActivated, &m_project);
}

void FormModule::close()
{
    ModuleOf::close();
    m_form->dropSinks();
}

js::Symbol FormModule::symbol() const
{
    js::Symbol form = symbolOf(*m_form->rootControl());
    form.members.push_back({kShowMethod, CompletionFunction});
    form.members.push_back({kCloseMethod, CompletionFunction});
    for (const KJsControlData* control : m_form->controls()) {
        // The root control is the form itself, whose properties are already in the symbol, so it
        // must not appear again as its own member.
        if (control != m_form->rootControl())
            form.members.push_back(symbolOf(*control));
    }
    return form;
}
