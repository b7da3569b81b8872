/*
 * Binds a form's root data to its selection, and passes XML in and out through the functions of
 * form_xml.h. The root is held by a shared pointer and can outlive the form, so the destructor
 * drops the sinks and then cuts the root's link back.
 */
#include "host/controls/form.h"

#include "controls/model/control_table.h"
#include "controls/model/form_xml.h"
#include "host/controls/selection.h"

KJsForm::KJsForm(const QString& name)
    : m_root(std::make_shared<KJsFormData>(this))
    , m_selection(std::make_unique<KJsSelection>(m_root.get()))
{
    m_root->store(propName, name);
    m_root->store(propCaption, name);
    m_selection->setSelected({m_root.get()});
}

KJsForm::~KJsForm()
{
    // Undo steps may keep the root alive, and whoever watches the selection hears of its end.
    dropSinks();
    // A root that is still held elsewhere would otherwise point to a destroyed form.
    m_root->m_form = nullptr;
}

std::unique_ptr<KJsForm> KJsForm::fromXml(const QString& xml, KJsFormFault* fault)
{
    auto form = std::make_unique<KJsForm>(QString());
    // The root is filled in place, so a failure throws the half-filled form away with its owner.
    if (!controls::formFromXml(xml, *form->m_root, fault))
        return nullptr;
    return form;
}

QString KJsForm::toXml() const
{
    return controls::formToXml(*m_root);
}

QVector<KJsControlData*> KJsForm::controls() const
{
    return m_root->subtree();
}

QString KJsForm::name() const
{
    return m_root->name();
}

void KJsForm::setName(const QString& name)
{
    m_root->store(propName, name);
}

void KJsForm::setRenameHandler(std::function<bool(const QString&)> handler)
{
    m_renameHandler = std::move(handler);
}

void KJsForm::setChangeHandler(std::function<void()> handler)
{
    m_changeHandler = std::move(handler);
}

void KJsForm::dropSinks()
{
    m_selection->dropSinks();
    for (KJsControlData* control : controls())
        control->dropSinks();
}

QString KJsForm::eventObjectName(const KJsControlData* control)
{
    const KJsFormData* form = control->formData();
    // Button1 on Form1 gives Form1_Button1; the form itself, or a control outside a form, goes by
    // its bare name.
    return !form || form == control ? control->name() : form->name() + u'_' + control->name();
}

QStringList KJsForm::events(int controlType)
{
    const controls::ControlInfo* info = controls::findControl(controlType);
    return info ? info->events : QStringList();
}
