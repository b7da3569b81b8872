#include "dialogs/procedure_dialog.h"

#include "dialogs/dialog_helpers.h"
#include "editor/code_editor.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "mainwindow/main_window.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const KxOrvDialogBase::Registration registration(dlgAddProcedure, &KxOrvProceDureDialog::createAndRun);

} // namespace

int KxOrvProceDureDialog::createAndRun(QWidget* parent, void* argument)
{
    return (new KxOrvProceDureDialog(parent))->run(argument);
}

KxOrvProceDureDialog::KxOrvProceDureDialog(QWidget* parent)
    : KxOrvDialogBase(parent)
    , m_nameEdit(createNamed<QLineEdit>("NameEdit", this))
{
    setObjectName(QStringLiteral("KxOrvProceDureDialog"));
    setWindowTitle(orvTr("Add Procedure", "TxORV_INSERT_PROCEDURE_TITLE"));

    m_nameEdit->setMinimumWidth(dp(180));
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(createBuddyLabel(orvTr("Procedure Name", "TxORV_INSERT_PROCEDURE_NAME"), m_nameEdit));
    nameRow->addSpacing(dp(2));
    nameRow->addWidget(m_nameEdit);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(createTypeGroup());
    QDialogButtonBox* buttons =
        createOkCancelBox(this, &KxOrvProceDureDialog::onAccept, &KxOrvProceDureDialog::onReject);
    layout->addWidget(buttons);
    fixAtSizeHint(this);

    // A function without a name would be a syntax error in the user's module.
    const auto updateOkButton = [this, buttons] {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_functionButton->isChecked() || !procedureName().isEmpty());
    };
    connect(m_nameEdit, &QLineEdit::textChanged, this, updateOkButton);
    connect(m_functionButton, &QRadioButton::toggled, this, updateOkButton);
    updateOkButton();
}

QGroupBox* KxOrvProceDureDialog::createTypeGroup()
{
    auto* group = new QGroupBox(orvTr("Procedure Type", "TxORV_INSERT_PROCEDURE_TYPE"), this);
    m_functionButton = createNamed<QRadioButton>("Function", group);
    m_functionButton->setText(orvTr("&Function", "TxORV_INSERT_PROCEDURE_FUNCTION"));
    m_functionButton->setChecked(true);
    auto* otherButton = createNamed<QRadioButton>("Other", group);
    otherButton->setText(orvTr("&Other Procedure", "TxORV_INSERT_PROCEDURE_OTHER"));

    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_functionButton);
    layout->addWidget(otherButton);
    layout->addStretch();
    return group;
}

QString KxOrvProceDureDialog::procedureName() const
{
    return m_nameEdit->text().trimmed();
}

void KxOrvProceDureDialog::onAccept()
{
    const KxOrvMainWindow* mainWindow = KxOrvMainWindow::fromObject(this);
    KxOrvCodeEditor* editor = mainWindow ? mainWindow->currentCodeEditor() : nullptr;
    if (editor && m_functionButton->isChecked())
        editor->onEventActivated(procedureName() + "()");
    accept();
}

void KxOrvProceDureDialog::onReject()
{
    reject();
}
