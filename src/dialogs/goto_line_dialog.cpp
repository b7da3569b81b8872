#include "dialogs/goto_line_dialog.h"

#include "dialogs/dialog_helpers.h"
#include "editor/code_edit.h"
#include "editor/code_editor.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/document/text_cursor.h"
#include "host/module.h"
#include "mainwindow/main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const KxOrvDialogBase::Registration registration(dlgGotoLine, &KxOrvGotolineDialog::createAndRun);

} // namespace

int KxOrvGotolineDialog::createAndRun(QWidget* parent, void* argument)
{
    const KxOrvMainWindow* mainWindow = KxOrvMainWindow::fromObject(parent);
    KxOrvCodeEditor* editor = mainWindow ? mainWindow->currentCodeEditor() : nullptr;
    return editor ? (new KxOrvGotolineDialog(parent, editor))->run(argument) : Rejected;
}

KxOrvGotolineDialog::KxOrvGotolineDialog(QWidget* parent, KxOrvCodeEditor* editor)
    : KxOrvDialogBase(parent)
    , m_editor(editor)
    , m_lineLabel(new QLabel(this))
    , m_lineEdit(new QLineEdit(this))
    , m_validator(new KOrvBoundedIntValidator(this))
{
    setProperty("qtspyName", QStringLiteral("KxOrvGotolineDialog"));
    setWindowTitle(orvTr("Gotoline", "TxORV_GOTOLINE_TITLE"));
    setWindowModality(Qt::WindowModal);

    KxOrvCodeEdit* edit = editor->codeEdit();
    edit->setProperty("qtspyName", QStringLiteral("CodeEdit"));
    connect(edit, &KxOrvCodeEdit::blockCountChanged, this, &KxOrvGotolineDialog::onBlockCountChanged);
    onBlockCountChanged(edit->blockCount());

    m_lineEdit->setFixedWidth(dp(260));
    m_lineEdit->setValidator(m_validator);
    m_lineEdit->setText(QString::number(edit->textCursor().blockNumber() + 1));
    m_lineEdit->selectAll();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lineLabel);
    layout->addSpacing(dp(2));
    layout->addWidget(m_lineEdit);
    layout->addWidget(createOkCancelBox(this, &KxOrvGotolineDialog::onAccept, &QDialog::reject));
    fixAtSizeHint(this);
}

void KxOrvGotolineDialog::onAccept()
{
    if (IKJSModuleCode* module = m_editor ? m_editor->moduleCode() : nullptr)
        module->gotoLine(m_validator->locale().toInt(m_lineEdit->text()));
    accept();
}

void KxOrvGotolineDialog::onBlockCountChanged(int count)
{
    m_lineLabel->setText(orvTr("LineNumber(1-%1)", "TxORV_GOTOLINE_DESCRIPTION").arg(count));
    m_validator->setRange(1, count);
}
