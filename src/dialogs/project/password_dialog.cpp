#include "dialogs/project/password_dialog.h"

#include "dialogs/dialog_helpers.h"
#include "dialogs/project/password.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/shell/theme.h"
#include "mainwindow/message_box.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

const KxOrvDialogBase::Registration registration(dlgProjectPassword, &KxOrvProjectPasswordDialog::createAndRun);

} // namespace

int KxOrvProjectPasswordDialog::createAndRun(QWidget* parent, void* argument)
{
    return (new KxOrvProjectPasswordDialog(parent))->run(argument);
}

KxOrvProjectPasswordDialog::KxOrvProjectPasswordDialog(QWidget* parent)
    : KxOrvDialogBase(parent)
    , m_passwordEdit(new QLineEdit(this))
{
    setWindowTitle(orvTr("Password", "TxORV_PROJECT_PROPERTY_PWD_FOR_TITLE"));
    // The dark skin writes its dialogs' labels in white.
    if (!KDrawHelpFunc::isDarkSkin())
        setWidgetBackground(this, QColor(240, 240, 240));
    setUpPasswordEdit(m_passwordEdit);
    m_passwordEdit->setMinimumWidth(dp(200));

    auto* editColumn = new QVBoxLayout;
    editColumn->addStretch(1);
    editColumn->addWidget(createBuddyLabel(orvTr("&Password", "TxORV_PROJECT_PROPERTY_PWD"), m_passwordEdit));
    editColumn->addWidget(m_passwordEdit);

    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->addStretch(1);
    buttonColumn->addWidget(createOkCancelBox(this, &KxOrvProjectPasswordDialog::onAccept,
                                              &KxOrvProjectPasswordDialog::onReject, Qt::Vertical));

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(editColumn);
    layout->addSpacing(dp(5));
    layout->addLayout(buttonColumn);
    resize(sizeHint());
}

int KxOrvProjectPasswordDialog::run(void* argument)
{
    m_project = static_cast<IKJSProject*>(argument);
    if (m_project)
        setWindowTitle(plainWindowTitle(fromWide(m_project->projectName())) + ' ' + windowTitle());
    return exec();
}

void KxOrvProjectPasswordDialog::onAccept()
{
    if (!m_project)
        return;

    const QString password = m_passwordEdit->text();
    ProjectProtection* protection = m_project->protection();
    if (qstrcmp(KxOrvSmartBuffer::sha256Hex(password).toUtf8().constData(), protection->digest.constData()) != 0) {
        m_passwordEdit->selectAll();
        m_passwordEdit->setFocus();
        KxOrvMessageBox::warning(this, orvTr("Project Locked", "TxORV_PROJECT_PROPERTY_PROJECT_LOCKED"),
                                 orvTr("Invalid Password", "TxORV_PROJECT_PROPERTY_PWD_INVALID"));
        return;
    }
    protection->state = ProjectProtection::kUnlocked;
    protection->password = password;
    accept();
}

void KxOrvProjectPasswordDialog::onReject()
{
    reject();
}
