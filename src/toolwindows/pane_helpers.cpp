/*
 * Gives panes access to the main window's commands, menus and selection. The helpers that need the
 * main window find it from the pane on each call, and do nothing or answer null or false when
 * there is none, so a pane can call them at any stage of its life.
 */
#include "toolwindows/pane_helpers.h"

#include "framework/commands/command_manager.h"
#include "framework/menus/menu_ui.h"
#include "framework/settings/shortcut_manager.h"
#include "mainwindow/main_window.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

// Panes get events while the main window is being built and taken down, when there is no manager.
KxOrvCmdMgr* cmdMgrOf(const QWidget* pane)
{
    const KxOrvMainWindow* mainWindow = KxOrvMainWindow::fromObject(pane);
    return mainWindow ? mainWindow->cmdMgr() : nullptr;
}

} // namespace

void takeAttention(const QWidget* pane, SelectionKind kind)
{
    const KxOrvMainWindow* mainWindow = KxOrvMainWindow::fromObject(pane);
    if (mainWindow && mainWindow->selection())
        mainWindow->selection()->setKind(kind, pane);
}

QMenu* contextMenuOf(const QWidget* pane, int menuId)
{
    const KxOrvCmdMgr* cmdMgr = cmdMgrOf(pane);
    return cmdMgr ? cmdMgr->popupMenu(menuId) : nullptr;
}

KxOrvShortcut* controlShortcut(const QWidget* pane, const QKeyEvent* event)
{
    const KxOrvCmdMgr* cmdMgr = cmdMgrOf(pane);
    if (!cmdMgr || !event->modifiers().testFlag(Qt::ControlModifier))
        return nullptr;
    return cmdMgr->shortcutMgr()->shortcutForKey(event);
}

bool runControlShortcut(const QWidget* pane, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    KxOrvShortcut* shortcut = controlShortcut(pane, static_cast<QKeyEvent*>(event));
    if (!shortcut)
        return false;
    // Accepting a ShortcutOverride makes Qt send the key on to the pane as a KeyPress instead of
    // firing a shortcut of its own. A bound key can thus come here twice, and executes only on the
    // KeyPress.
    event->accept();
    if (event->type() == QEvent::KeyPress)
        shortcut->execute();
    return true;
}

void nameScrollBars(QAbstractScrollArea* area, const QString& prefix)
{
    area->verticalScrollBar()->setObjectName(prefix + QLatin1String("VScrollBar"));
    area->horizontalScrollBar()->setObjectName(prefix + QLatin1String("HScrollBar"));
}
