#include "dialogs/project/property_pages.h"

#include "dialogs/dialog_helpers.h"
#include "dialogs/project/password.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/project.h"
#include "mainwindow/message_box.h"
#include "toolwindows/project/project_name.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

QString projectPropertyTitle()
{
    return orvTr("ORV Project Property", "TxORV_PROJECT_PROPERTY_TITLE");
}

QString changePasswordTitle()
{
    return orvTr("Change Password", "TxORV_PROJECT_PROPERTY_PWD_CHANGED");
}

KxOrvPPCommWidget::KxOrvPPCommWidget(IKJSProject* project, QWidget* parent)
    : QWidget(parent)
    , m_nameEdit(createNamed<QLineEdit>("LEProjectName", this))
    , m_descriptionEdit(createNamed<QLineEdit>("LEProjectDesc", this))
{
    m_nameEdit->setText(fromWide(project->projectName()));
    m_descriptionEdit->setText(project->protection()->description);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(dp(10));
    layout->addWidget(createBuddyLabel(orvTr("Project &Name", "TxORV_PROJECT_PROPERTY_NAME"), m_nameEdit));
    layout->addWidget(m_nameEdit);
    layout->addWidget(createBuddyLabel(orvTr("Project &Desc", "TxORV_PROJECT_PROPERTY_DESC"), m_descriptionEdit));
    layout->addWidget(m_descriptionEdit);
    layout->addStretch();
}

bool KxOrvPPCommWidget::validate(ProjectProtection& record)
{
    record.name = m_nameEdit->text().trimmed();
    record.description = m_descriptionEdit->text();
    if (isValidProjectName(record.name))
        return true;

    emit inputRefused();
    m_nameEdit->setFocus();
    KxOrvMessageBox::warning(this, projectPropertyTitle(),
                             orvTr("Not a legal object name", "TxORV_INVALID_OBJECTNAME"));
    return false;
}

KxOrvPPProtWidget::KxOrvPPProtWidget(const ProjectProtection& protection, QWidget* parent)
    : QWidget(parent)
    , m_lockBox(createNamed<QCheckBox>("CBLockProject", this))
    , m_passwordEdit(createNamed<QLineEdit>("LEPwd", this))
    , m_confirmEdit(createNamed<QLineEdit>("LEConfirmPwd", this))
{
    m_lockBox->setText(orvTr("&Lock project on view", "TxORV_PROJECT_PROPERTY_LOCK_DESC"));
    m_lockBox->setChecked(protection.lock);
    for (QLineEdit* edit : {m_passwordEdit, m_confirmEdit}) {
        setUpPasswordEdit(edit);
        edit->setText(protection.password);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(dp(10));
    layout->addWidget(createLockGroup());
    layout->addWidget(createPasswordGroup());
    layout->addStretch();
}

QGroupBox* KxOrvPPProtWidget::createLockGroup()
{
    auto* group = new QGroupBox(orvTr("Lock Project", "TxORV_PROJECT_PROPERTY_LOCK_TITLE"), this);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_lockBox);
    return group;
}

QGroupBox* KxOrvPPProtWidget::createPasswordGroup()
{
    auto* group =
        new QGroupBox(orvTr("View password for project properties", "TxORV_PROJECT_PROPERTY_PWD_TITLE"), this);
    auto* grid = new QGridLayout(group);
    grid->setColumnMinimumWidth(0, dp(100));
    grid->addWidget(createBuddyLabel(orvTr("&Password", "TxORV_PROJECT_PROPERTY_PWD"), m_passwordEdit), 0, 0);
    grid->addWidget(m_passwordEdit, 0, 1);
    grid->addWidget(createBuddyLabel(orvTr("Con&firm Password", "TxORV_PROJECT_PROPERTY_PWD_CONFIRM"), m_confirmEdit),
                    1, 0);
    grid->addWidget(m_confirmEdit, 1, 1);
    return group;
}

bool KxOrvPPProtWidget::validate(ProjectProtection& record)
{
    const QString password = m_passwordEdit->text();
    if (password != m_confirmEdit->text()) {
        m_passwordEdit->clear();
        m_confirmEdit->clear();
        refuse(orvTr("The passwords you typed do not match. Type a new password in each of the two text boxes",
                     "TxORV_PROJECT_PROPERTY_PWD_CHANGED_DESC"));
        return false;
    }
    if (m_lockBox->isChecked() && password.isEmpty()) {
        refuse(orvTr("Invalid Password", "TxORV_PROJECT_PROPERTY_PWD_INVALID"));
        return false;
    }

    record.lock = m_lockBox->isChecked();
    record.state = ProjectProtection::kUnlocked;
    record.password = password;
    record.digest = password.isEmpty() ? QByteArray() : KxOrvSmartBuffer::sha256Hex(password).toUtf8();
    return true;
}

void KxOrvPPProtWidget::refuse(const QString& reason)
{
    emit inputRefused();
    m_passwordEdit->setFocus();
    KxOrvMessageBox::warning(this, changePasswordTitle(), reason);
}
