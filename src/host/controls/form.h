// One user form as the host keeps it in a form module: the root control with everything in it, and the selection.
#pragma once

#include "host/controls/control_types.h"
#include "host/export.h"

#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class KJsControlData;
class KJsFormData;
class KJsSelection;

// Where a text first failed to be a sound form. The element and the attribute are empty where the text itself is no
// XML, and the attribute also where the element as a whole is wrong.
struct KJsFormFault
{
    QString element;
    QString attribute;
    qint64 line = 0;
};

class ORVCONTROL_API KJsForm
{
public:
    // An empty form, captioned with its name.
    explicit KJsForm(const QString& name);
    ~KJsForm();
    Q_DISABLE_COPY_MOVE(KJsForm)

    // Null unless the whole text is a sound form; then the fault, when asked for, says what broke it.
    static std::unique_ptr<KJsForm> fromXml(const QString& xml, KJsFormFault* fault = nullptr);
    QString toXml() const;

    KJsFormData* rootControl() const { return m_root.get(); }
    KJsSelection* selection() const { return m_selection.get(); }
    // The form and all its controls, parents before their children.
    QVector<KJsControlData*> controls() const;

    QString name() const;
    // For the host, which has checked the name: the rename handler is not asked.
    void setName(const QString& name);
    // Asked before the property editor renames the form; false refuses. It may call setName.
    void setRenameHandler(std::function<bool(const QString& name)> handler);
    // Called after every change of the design, also while no canvas shows the form.
    void setChangeHandler(std::function<void()> handler);

    // Forgets the sinks of all controls and of the selection. The host calls it when the form's window closes.
    void dropSinks();

    // What precedes "_Click" in the control's event procedures: "UserForm1" or "UserForm1_Label1".
    static QString eventObjectName(const KJsControlData* control);
    // "Click" and "Change" as far as the type has them, its usual event first; empty for an unknown type.
    static QStringList events(int controlType);

private:
    friend class KJsControlData;
    friend class KJsFormData;

    std::shared_ptr<KJsFormData> m_root;
    std::unique_ptr<KJsSelection> m_selection;
    std::function<bool(const QString&)> m_renameHandler;
    std::function<void()> m_changeHandler;
};
