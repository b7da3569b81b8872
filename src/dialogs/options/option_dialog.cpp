#include "dialogs/options/option_dialog.h"

#include "dialogs/dialog_helpers.h"
#include "dialogs/options/check_box_pages.h"
#include "dialogs/options/font_color_page.h"
#include "dialogs/options/minimap_page.h"
#include "dialogs/options/shortcut_page.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "mainwindow/main_window.h"
#include "mainwindow/message_box.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QStackedWidget>

#include <algorithm>

namespace {

const KxOrvDialogBase::Registration registration(dlgOption, &KxOrvOptionDialog::createAndRun);

} // namespace

int KxOrvOptionDialog::createAndRun(QWidget* parent, void* argument)
{
    return (new KxOrvOptionDialog(parent))->run(argument);
}

KxOrvOptionDialog::KxOrvOptionDialog(QWidget* parent)
    : KxOrvDialogBase(parent)
    , m_pageList(new QListWidget(this))
    , m_pageStack(new QStackedWidget(this))
{
    setProperty("qtspyName", QStringLiteral("KxOrvOptionDialog"));
    setWindowTitle(orvTr("Qavel Option", "TxORV_OPTION_DIALOG"));
    setFixedSize(dp(600), dp(500));

    m_pageList->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_pageList->setMaximumWidth(dp(150));
    m_pageList->setFocusPolicy(Qt::WheelFocus);
    m_pageList->setSpacing(dp(1));
    usePaleSelection(m_pageList);
    connect(m_pageList, &QListWidget::currentItemChanged, this, &KxOrvOptionDialog::changePage);

    m_pageStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pageStack->setFocusPolicy(Qt::StrongFocus);
    createPages();

    auto* row = new QHBoxLayout;
    row->addWidget(m_pageList);
    row->addWidget(m_pageStack);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addSpacing(dp(5));
    layout->addWidget(createOkCancelBox(this, &KxOrvOptionDialog::onAccept, &KxOrvOptionDialog::onReject));
}

void KxOrvOptionDialog::createPages()
{
    m_fontPage = new KxOrvFontColorWidget(this);
    auto* compiler = new KxOrvCustomCompilerWidget(this);
    auto* codeEditor = new KxOrvCodeEditorWidget(this);
    auto* find = new KxOrvFindReplaceSettingWidget(this);
    auto* shortcut = new KxOrvShortcutWidget(this);
    auto* minimap = new KxOrvMinimapWidget(this);
    addPage(orvTr("Compiler", "TxORV_CUSTOMCOMPILER_TITLE"), compiler);
    addPage(orvTr("Code Editor", "TxORV_CODEEDITOR_TITLE"), codeEditor);
    addPage(orvTr("Find and Replace", "TxORV_FINDRELACE_TITLE"), find);
    addPage(orvTr("Font And Color", "TxORV_FONT_COLOR"), m_fontPage);
    addPage(orvTr("Shortcut", "TxORV_SHORTCUT"), shortcut);
    addPage(orvTr("Minimap", "TxORV_MINIMAP"), minimap);
    // The order of saving: the minimap page comes last, so that a minimap that its save makes is drawn in the new font.
    m_pages = {shortcut, m_fontPage, codeEditor, find, compiler, minimap};
}

void KxOrvOptionDialog::addPage(const QString& title, KxOrvOptionPage* page)
{
    m_pageStack->addWidget(page);
    auto* item = new QListWidgetItem(title, m_pageList);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (m_pageList->count() == 1 || page->isRaised())
        m_pageList->setCurrentItem(item);
}

int KxOrvOptionDialog::run(void*)
{
    m_fontPage->reset();
    return exec();
}

void KxOrvOptionDialog::changePage(QListWidgetItem* current, QListWidgetItem* previous)
{
    m_pageStack->setCurrentIndex(m_pageList->row(current ? current : previous));
}

void KxOrvOptionDialog::onAccept()
{
    savePages();
    recordRaisedPage();
    KxOrvMainWindow::fromObject(this)->saveSettings();
    accept();
}

void KxOrvOptionDialog::onReject()
{
    const QPointer<QDialog> self(this);
    if (isAnyPageChanged() && confirmSaving()) {
        savePages();
        KxOrvMainWindow::fromObject(this)->saveSettings();
    }
    if (!self)
        return;
    recordRaisedPage();
    KxOrvDialogBase::reject();
}

void KxOrvOptionDialog::reject()
{
    onReject();
}

bool KxOrvOptionDialog::isAnyPageChanged() const
{
    return std::any_of(m_pages.begin(), m_pages.end(), [](const KxOrvOptionPage* page) { return page->isChanged(); });
}

bool KxOrvOptionDialog::confirmSaving()
{
    const int answer =
        KxOrvMessageBox::information(this, orvTr("Settings have been changed", "TXORV_SETTING_QUESTION_TITLE"),
                                     orvTr("Do you want to save the changes?", "TXORV_SETTING_QUESTION_DESCRIPTION"),
                                     QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    return answer == QDialogButtonBox::Yes;
}

void KxOrvOptionDialog::savePages()
{
    for (KxOrvOptionPage* page : qAsConst(m_pages))
        page->save();
}

void KxOrvOptionDialog::recordRaisedPage()
{
    for (KxOrvOptionPage* page : qAsConst(m_pages))
        page->setRaised(page == m_pageStack->currentWidget());
}
