#include "dialogs/project/property_dialog.h"

#include "dialogs/dialog_helpers.h"
#include "dialogs/project/property_pages.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/ide.h"
#include "mainwindow/main_window.h"
#include "mainwindow/message_box.h"

#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const KxOrvDialogBase::Registration registration(dlgProjectProperty, &KxOrvProjectPropertyDialog::createAndRun);

} // namespace

int KxOrvProjectPropertyDialog::createAndRun(QWidget* parent, void* argument)
{
    return argument ? (new KxOrvProjectPropertyDialog(parent))->run(argument) : Rejected;
}

KxOrvProjectPropertyDialog::KxOrvProjectPropertyDialog(QWidget* parent)
    : KxOrvDialogBase(parent)
{
    setFixedSize(dp(400), dp(360));
}

int KxOrvProjectPropertyDialog::run(void* argument)
{
    m_project = static_cast<IKJSProject*>(argument);
    setWindowTitle(plainWindowTitle(fromWide(m_project->projectName())) + " - " + projectPropertyTitle());
    createTabs();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addSpacing(dp(5));
    layout->addWidget(
        createOkCancelBox(this, &KxOrvProjectPropertyDialog::onAccept, &KxOrvProjectPropertyDialog::onReject));
    return exec();
}

void KxOrvProjectPropertyDialog::createTabs()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setFocusPolicy(Qt::StrongFocus);
    m_commonPage = new KxOrvPPCommWidget(m_project, this);
    m_protectPage = new KxOrvPPProtWidget(*m_project->protection(), this);
    m_tabs->addTab(m_commonPage, orvTr("&Common", "TxORV_PROJECT_PROPERTY_COMMON"));
    m_tabs->addTab(m_protectPage, orvTr("&Protect", "TxORV_PROJECT_PROPERTY_PROTECT"));

    // A page that refuses its input is shown before it says why.
    connect(m_commonPage, &KxOrvPPCommWidget::inputRefused, this, [this] { m_tabs->setCurrentWidget(m_commonPage); });
    connect(m_protectPage, &KxOrvPPProtWidget::inputRefused, this, [this] { m_tabs->setCurrentWidget(m_protectPage); });
}

void KxOrvProjectPropertyDialog::onAccept()
{
    ProjectProtection record;
    if (!m_commonPage->validate(record) || !m_protectPage->validate(record))
        return;

    // Stored before the question, so that a dialog that goes while it is asked has lost nothing.
    const QByteArray oldDigest = m_project->protection()->digest;
    *m_project->protection() = record;
    m_project->setName(toWide(record.name));
    m_project->setModified(true);

    const QPointer<QDialog> self(this);
    if (!oldDigest.isEmpty() && record.digest.isEmpty())
        keepPasswordUnlessConfirmed(oldDigest);
    if (self)
        accept();
}

// Anything but Yes keeps the password, also when the dialog goes with the question.
void KxOrvProjectPropertyDialog::keepPasswordUnlessConfirmed(const QByteArray& digest)
{
    IKQAVEL* ide = KxOrvMainWindow::ideOf(this);
    IKJSProject* project = m_project.get();
    if (confirmClearingPassword())
        return;
    // A document closed meanwhile has taken its project along.
    if (itemsOf(ide->projects()).contains(project))
        project->protection()->digest = digest;
}

bool KxOrvProjectPropertyDialog::confirmClearingPassword()
{
    const int answer = KxOrvMessageBox::information(
        this, changePasswordTitle(), orvTr("Confirm clear password?", "TxORV_PROJECT_PROPERTY_PWD_CLEAR"),
        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes);
    return answer == QDialogButtonBox::Yes;
}

void KxOrvProjectPropertyDialog::onReject()
{
    reject();
}
