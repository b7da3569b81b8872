// A user form as a module of its project.
#pragma once

#include "host/controls/form.h"
#include "language/code_model.h"
#include "model/module.h"
#include "model/project_data.h"

class FormModule final : public ModuleOf<IKJSModuleForm, ModuleKind::Form>
{
public:
    FormModule(Project& project, int id, const ModuleData& data);

    HRESULT setModified(bool modified) override;
    /// Every run starts from the design as it stands, so there is nothing to keep in step.
    HRESULT setChanged(bool) override { return S_OK; }
    KJsControlData* rootControl() override;
    KJsSelection* selection() override { return m_form->selection(); }
    HRESULT run() override;
    void openFollowUp() override;
    bool openCheck() override { return window()->isVisible(); }
    QString text() const override { return m_form->toXml(); }
    void close() override;

    KJsForm& form() const { return *m_form; }
    /// The form as a script sees it: its methods, properties and controls.
    js::Symbol symbol() const;

private:
    void nameChanged() override { m_form->setName(m_name); }

    const std::unique_ptr<KJsForm> m_form;
};
