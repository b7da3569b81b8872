/*
 * State flows from the commands to the menus: a menu about to show has the command manager update
 * its command list, then copies text, key and state into its entries and, recursively, its
 * sub-menus. A choice flows back: the entry marks its command as coming from the user interface
 * and passes it to the manager. Entries and menus keep plain pointers to the commands and the
 * manager, so those must outlive them.
 */
#include "framework/menus/menu_ui.h"

#include "framework/commands/command.h"
#include "framework/commands/command_manager.h"
#include "framework/menus/host_names.h"
#include "framework/settings/shortcut_manager.h"
#include "framework/widget_helpers.h"
#include "mainwindow/main_window.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QPixmap>

namespace {

/// These entries line up with neighbours that have an icon.
bool needsPlaceholderIcon(int id)
{
    // The range test relies on the ids from cmdRecentWindow1 to cmdRecentWindow8 being
    // consecutive.
    return (id >= cmdRecentWindow1 && id <= cmdRecentWindow8) || id == cmdTabCloseAllIndividualWindows;
}

QIcon placeholderIcon()
{
    QPixmap pixmap(dp(16), dp(16));
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

KxOrvActionUi::KxOrvActionUi(KxOrvCmdBase* cmd, KxOrvCmdMgr* mgr, QObject* parent)
    : QAction(cmd->text(), parent)
    , m_command(cmd)
    , m_cmdMgr(mgr)
{
    setObjectName(QStringLiteral("KxOrvActionUi-%1").arg(cmd->id()));
    const QIcon icon = loadSkinIcon(this, fileBaseName(cmd->iconPath()));
    // The placeholder stands in only when the skin yields no icon; other entries without an icon
    // stay bare.
    setIcon(icon.isNull() && needsPlaceholderIcon(cmd->id()) ? placeholderIcon() : icon);
    connect(this, &QAction::triggered, this, &KxOrvActionUi::OnTrigger);
}

void KxOrvActionUi::refresh()
{
    const QString key = keyText();
    // A menu draws what follows the tab in its shortcut column, so "Save" with Ctrl+S becomes
    // "Save\tCtrl+S". The key is display text only: no QAction shortcut is set here.
    setText(key.isEmpty() ? commandText() : commandText() + '\t' + key);
    if (m_command->id() == cmdViewApplication)
        setIcon(loadAppMainIcon());
    setEnabled(m_command->isEnabled());
    setVisible(m_command->isVisible());
}

void KxOrvActionUi::OnTrigger()
{
    // The flag has to be set before execute(), so that it already holds while the command runs.
    m_command->setFromUi(true);
    m_cmdMgr->execute(m_command);
}

QString KxOrvActionUi::commandText() const
{
    IKQAVEL* ide = m_cmdMgr->mainWindow()->ide();
    const QString text = m_command->text();
    switch (m_command->id()) {
    case cmdCloseAndReturn:
    case cmdViewApplication:
        return text.arg(hostAppLabel(ide));
    case cmdSave:
        // A file name may contain '&', which a menu would take as a mnemonic mark.
        return text.arg(withoutMnemonics(currentDocumentName(ide)));
    case cmdRemove:
        // While the command is disabled the "%1" is filled with nothing, so no module is named.
        return text.arg(m_command->isEnabled() ? withoutMnemonics(activeModuleName(ide)) : QString());
    default:
        return text;
    }
}

QString KxOrvActionUi::keyText() const
{
    const KxOrvShortcut* shortcut = m_cmdMgr->shortcutMgr()->shortcutForCommand(m_command);
    return shortcut ? shortcut->key().toString(QKeySequence::NativeText) : QString();
}

KxOrvMenuUi::KxOrvMenuUi(KxOrvMenuListCmd* list, KxOrvCmdMgr* mgr, QWidget* parent)
    : QMenu(list->text(), parent)
    , m_list(list)
    , m_cmdMgr(mgr)
{
    setObjectName(QStringLiteral("KxOrvMenuUi-%1").arg(list->id()));
    connect(this, &QMenu::aboutToShow, this, &KxOrvMenuUi::OnShow);
}

void KxOrvMenuUi::addEntry(KxOrvActionUi* entry)
{
    addAction(entry);
    m_entries.append(entry);
}

void KxOrvMenuUi::addSubMenu(KxOrvMenuUi* subMenu)
{
    // addMenu() returns the sub-menu's own action, which gets a name derived from the menu's, such
    // as "KxOrvMenuUi-5-subMenu".
    addMenu(subMenu)->setObjectName(subMenu->objectName() + "-subMenu");
    m_subMenus.append(subMenu);
}

bool KxOrvMenuUi::popupUnlessEmpty(const QPoint& globalPos)
{
    // The refresh has to come before the emptiness test, because it sets which entries are visible
    // and hidden ones don't count. popup() emits aboutToShow, so OnShow() runs a second time when
    // the menu does open.
    OnShow();
    // Separators alone leave a menu empty.
    if (isEmpty())
        return false;
    popup(globalPos);
    return true;
}

void KxOrvMenuUi::OnShow()
{
    // The commands must be updated first, since refresh() only copies the state they hold at that
    // moment.
    m_cmdMgr->updateMenu(m_list);
    refresh();
}

void KxOrvMenuUi::refresh()
{
    for (KxOrvActionUi* entry : qAsConst(m_entries))
        entry->refresh();
    for (KxOrvMenuUi* subMenu : qAsConst(m_subMenus))
        subMenu->refresh();
}

bool KxOrvMenuUi::event(QEvent* event)
{
    // All panes share the menu, so none of them may delete it after use.
    if (event->type() == QEvent::DeferredDelete) {
        // This stops deleteLater() only; a parent that is destroyed still deletes the menu
        // directly.
        event->ignore();
        return true;
    }
    return QMenu::event(event);
}

void KxOrvMenuUi::keyPressEvent(QKeyEvent* event)
{
    const QAction* before = activeAction();
    QMenu::keyPressEvent(event);

    // Unlike popup(), setActiveAction() ties the sub-menu to this one: Left comes back, and a choice closes both.
    QAction* after = activeAction();
    // Acts only when the key moved the selection to another entry whose sub-menu is still closed.
    // The selection can also be null here, for instance after the key closed the menu.
    if (after && after != before && after->menu() && !after->menu()->isVisible())
        setActiveAction(after);
    event->accept();
}

KxorvMenuBarUi::KxorvMenuBarUi(QWidget* parent)
    : QMenuBar(parent)
{
    setProperty("qtspyName", QStringLiteral("KxorvMenuBar"));
    setAcceptDrops(true);
}

void KxorvMenuBarUi::dragEnterEvent(QDragEnterEvent* event)
{
    // Drags arrive here because the constructor turns drops on. The answer is no drop action, and
    // the event isn't accepted.
    event->setDropAction(Qt::IgnoreAction);
}
