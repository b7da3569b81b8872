#include "dialogs/input_box_dialog.h"

#include "dialogs/dialog_helpers.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/notify.h"
#include "host/runtime/system.h"
#include "host/shell/application.h"
#include "host/shell/fitted_text.h"
#include "host/shell/main_window.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace {

const KxOrvDialogBase::Registration registration(dlgInputBox, &KxOrvInputBoxDialog::createAndRun);

int twipsToPixels(qint64 twips, int dpi)
{
    constexpr int twipsPerInch = 1440;
    return static_cast<int>(twips * dpi / twipsPerInch);
}

QString hostCaption()
{
    const KxApplication* application = KxApplication::instance();
    const KMainWindow* window = application ? application->currentMainWindow() : nullptr;
    return window ? window->caption() : QString();
}

} // namespace

int KxOrvInputBoxDialog::createAndRun(QWidget* parent, void* argument)
{
    return (new KxOrvInputBoxDialog(parent))->run(argument);
}

KxOrvInputBoxDialog::KxOrvInputBoxDialog(QWidget* parent)
    : KxOrvDialogBase(parent)
    , m_promptLabel(createPlainLabel(this))
    , m_inputEdit(createNamed<QLineEdit>("InputLine", this))
{
    setProperty("qtspyName", QStringLiteral("KxOrvInputBoxDialog"));
    m_promptLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* row = new QHBoxLayout;
    row->addWidget(m_promptLabel, 1);
    row->addWidget(createOkCancelBox(this, &KxOrvInputBoxDialog::onBtnOkClick, &QDialog::reject, Qt::Vertical));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_inputEdit);
}

int KxOrvInputBoxDialog::run(void* argument)
{
    m_request = static_cast<const vloInputRequest*>(static_cast<const vloNotify*>(argument));
    ensurePolished();
    m_promptLabel->setText(m_request->prompt());
    KDrawHelpFunc::breakWordsToFit(m_promptLabel);
    setWindowTitle(plainWindowTitle(m_request->title().isEmpty() ? hostCaption() : m_request->title()));
    m_inputEdit->setText(m_request->defaultText());
    m_inputEdit->selectAll();
    m_inputEdit->setFocus();

    fixWidthAndFitHeight(this, dp(360), dp(112));
    move(requestedPosition());
    return exec();
}

/// A coordinate that the request leaves open centres the box on its parent.
QPoint KxOrvInputBoxDialog::requestedPosition() const
{
    const QRect reference =
        parentWidget() ? QRect(parentWidget()->pos(), parentWidget()->size()) : screen()->geometry();
    const int x = twipsToPixels(m_request->x, logicalDpiX());
    const int y = twipsToPixels(m_request->y, logicalDpiY());
    return {x > 0 ? x : reference.x() + reference.width() / 2 - width() / 2,
            y > 0 ? y : reference.y() + reference.height() / 2 - height() / 2};
}

void KxOrvInputBoxDialog::onBtnOkClick()
{
    const QString text = m_inputEdit->text();
    if (BSTR* result = m_request->result())
        *result = SysAllocStringLen(toWide(text), static_cast<unsigned>(text.size()));
    accept();
}
