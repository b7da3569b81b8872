/*
 * Two dialogs that collect a new page order and a new page name. The order dialog works on its own
 * list of page pointers, m_order, where entry i is the page shown in row i; a move changes
 * m_order, refills the list and chooses the moved page again.
 */
#include "formdesigner/page_dialogs.h"

#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/controls/control_data.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

KxPageMoveDialog::KxPageMoveDialog(KJsControlData* multiPage)
    : m_pageList(new QListWidget)
    , m_moveUp(new QPushButton(orvTr("Move Up", "TxORV_MoveUp")))
    , m_moveDown(new QPushButton(orvTr("Move Down", "TxORV_MoveDown")))
{
    setWindowTitle(orvTr("Page Order", "TxORV_PAGEORDER"));
    setFixedSize(dp(386), dp(222));

    auto* ok = new QPushButton(orvTr("OK", "TxORV_OK"));
    auto* cancel = new QPushButton(orvTr("Cancel", "TxORV_CANCEL"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {ok, cancel, m_moveUp, m_moveDown})
        buttons->addWidget(button);
    auto* body = new QHBoxLayout;
    body->addWidget(m_pageList);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(windowTitle()));
    layout->addLayout(body);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_moveUp, &QPushButton::clicked, this, &KxPageMoveDialog::onBtnMoveUpClicked);
    connect(m_moveDown, &QPushButton::clicked, this, &KxPageMoveDialog::onBtnMoveDownClicked);
    connect(m_pageList, &QListWidget::currentRowChanged, this, &KxPageMoveDialog::onCurrentRowChanged);

    for (int i = 0; i < multiPage->childCount(); ++i)
        m_order.append(multiPage->child(i));
    refillList();
    // Runs onCurrentRowChanged, which sets the buttons' first state, so the connection and m_order
    // must be ready by now. With a single page, both buttons end up disabled.
    m_pageList->setCurrentRow(0);
}

// Clearing the list loses the current row, so the caller must set it afterwards.
void KxPageMoveDialog::refillList()
{
    m_pageList->clear();
    for (const KJsControlData* page : qAsConst(m_order))
        m_pageList->addItem(page->caption());
}

void KxPageMoveDialog::onBtnMoveUpClicked()
{
    moveCurrentPage(-1);
}

void KxPageMoveDialog::onBtnMoveDownClicked()
{
    moveCurrentPage(1);
}

void KxPageMoveDialog::moveCurrentPage(int step)
{
    const int from = m_pageList->currentRow();
    const int to = from + step;
    // No current row gives -1, and a step of 1 would then lead to row 0, so the start is tested as
    // well as the target.
    if (from < 0 || to < 0 || to >= m_order.size())
        return;

    // With pages A, B, C, row 2 and step -1, the order becomes A, C, B and row 1 is chosen.
    m_order.swapItemsAt(from, to);
    refillList();
    m_pageList->setCurrentRow(to);
}

void KxPageMoveDialog::onCurrentRowChanged(int row)
{
    m_moveUp->setDisabled(row == 0);
    m_moveDown->setDisabled(row == m_order.size() - 1);
}

KxPageRenameDialog::KxPageRenameDialog()
    : m_nameEditor(new QLineEdit)
{
    setWindowTitle(orvTr("&Rename", "TxORV_RENAME"));
    setFixedSize(dp(326), dp(90));

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(orvTr("Page Name", "TxORV_PAGENAME") + QLatin1Char(':')));
    row->addWidget(m_nameEditor);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The text as typed, possibly empty; the dialog accepts it unchecked.
QString KxPageRenameDialog::pageName() const
{
    return m_nameEditor->text();
}
