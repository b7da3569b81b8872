#include "dialogs/find_message_dialog.h"

#include "dialogs/dialog_helpers.h"
#include "framework/commands/command_manager.h"
#include "framework/settings/find_replace_manager.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "mainwindow/main_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const KxOrvDialogBase::Registration registration(dlgFindReplaceMessage, &KxOrvFindReplaceMsgDialog::createAndRun);

} // namespace

int KxOrvFindReplaceMsgDialog::createAndRun(QWidget* parent, void* argument)
{
    return (new KxOrvFindReplaceMsgDialog(parent))->run(argument);
}

KxOrvFindReplaceMsgDialog::KxOrvFindReplaceMsgDialog(QWidget* parent)
    : KxOrvDialogBase(parent)
    , m_settings(KxOrvMainWindow::fromObject(parent)->cmdMgr()->findReplaceMgr())
    , m_firstLabel(createPlainLabel(this))
    , m_secondLabel(createPlainLabel(this))
{
    setProperty("qtspyName", QStringLiteral("KxOrvFindReplaceMsgDialog"));
    setWindowTitle(editorTitle());
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &KxOrvFindReplaceMsgDialog::onAccept);

    auto* alwaysShowBox = createNamed<QCheckBox>("AlwaysShowBox", this);
    alwaysShowBox->setText(orvTr("&Always show this Message", "TxORV_FINDREPLACEMSG_ALWAYSSHOWMSG"));
    alwaysShowBox->setChecked(m_settings->showMessage());
    connect(alwaysShowBox, &QCheckBox::stateChanged, this, &KxOrvFindReplaceMsgDialog::onCheckBoxStateChanged);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(createTextGrid());
    layout->addWidget(buttons);
    layout->addWidget(alwaysShowBox);
}

/// Both texts start in the same column, beside the icon, and wrap at the dialog's edge.
QLayout* KxOrvFindReplaceMsgDialog::createTextGrid()
{
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    auto* iconLabel = new QLabel(this);
    iconLabel->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(iconSize));
    m_secondLabel->setMinimumHeight(iconSize);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(dp(10));
    grid->setColumnStretch(1, 1);
    grid->addWidget(iconLabel, 0, 0);
    grid->addWidget(m_firstLabel, 0, 1);
    grid->addWidget(m_secondLabel, 1, 1);
    return grid;
}

int KxOrvFindReplaceMsgDialog::run(void* argument)
{
    if (const auto* texts = static_cast<const QStringList*>(argument)) {
        m_firstLabel->setText(texts->value(0));
        m_secondLabel->setText(texts->value(1));
    }
    fixWidthAndFitHeight(this, dp(400));
    return exec();
}

void KxOrvFindReplaceMsgDialog::onAccept()
{
    accept();
}

void KxOrvFindReplaceMsgDialog::onCheckBoxStateChanged(int state)
{
    m_settings->setShowMessage(state == Qt::Checked);
}
