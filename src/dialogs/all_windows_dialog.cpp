#include "dialogs/all_windows_dialog.h"

#include "dialogs/dialog_helpers.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/module.h"
#include "mainwindow/areas/sub_window.h"
#include "mainwindow/main_window.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace {

const KxOrvDialogBase::Registration registration(dlgAllWindows, &KxOrvAllWindowDialog::createAndRun);

} // namespace

int KxOrvAllWindowDialog::createAndRun(QWidget* parent, void* argument)
{
    return (new KxOrvAllWindowDialog(parent))->run(argument);
}

KxOrvAllWindowDialog::KxOrvAllWindowDialog(QWidget* parent)
    : KxOrvDialogBase(parent)
    , m_windowList(new QListWidget(this))
{
    setWindowTitle(orvTr("Window", "TxORV_WINDOW"));
    setWindowModality(Qt::WindowModal);
    connect(m_windowList, &QListWidget::itemDoubleClicked, this, &KxOrvAllWindowDialog::onWindowItemListDoubleClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_windowList);
    layout->addSpacing(dp(10));
    layout->addWidget(createOkCancelBox(this, &KxOrvAllWindowDialog::onAccept, &KxOrvAllWindowDialog::onReject));
    fixAtSizeHint(this);
}

int KxOrvAllWindowDialog::run(void*)
{
    fillList();
    m_windowList->setCurrentRow(0);
    return exec();
}

void KxOrvAllWindowDialog::fillList()
{
    for (KxOrvSubWindow* sub : KxOrvMainWindow::fromObject(this)->recentSubWindows()) {
        const QString kind =
            asCodeModule(sub->module()) ? orvTr("Sources", "TxORV_Sources") : orvTr("Forms", "TxORV_Forms");
        auto* item = new QListWidgetItem(QStringLiteral("%1 (%2)").arg(sub->windowTitle(), kind));
        item->setData(Qt::UserRole, QVariant::fromValue<void*>(sub));
        m_windowList->insertItem(0, item);
    }
}

void KxOrvAllWindowDialog::onWindowItemListDoubleClicked(QListWidgetItem* item)
{
    m_windowList->setCurrentItem(item);
    onAccept();
}

void KxOrvAllWindowDialog::onAccept()
{
    if (const QListWidgetItem* item = m_windowList->currentItem()) {
        // The host may have closed the window while the list was shown.
        auto* sub = static_cast<KxOrvSubWindow*>(item->data(Qt::UserRole).value<void*>());
        if (KxOrvMainWindow::fromObject(this)->recentSubWindows().contains(sub))
            sub->requestShow();
    }
    accept();
}

void KxOrvAllWindowDialog::onReject()
{
    reject();
}
