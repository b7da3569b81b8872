// The commands of the Window menu and of a tab's context menu.
#include "framework/commands/command.h"
#include "framework/commands/command_ids.h"
#include "framework/dialog_base.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/module.h"
#include "mainwindow/areas/mdi_area_dialog.h"
#include "mainwindow/areas/mdi_area_widget.h"
#include "mainwindow/areas/sub_window.h"
#include "mainwindow/areas/tab_window.h"
#include "mainwindow/main_command_handler.h"
#include "mainwindow/main_window.h"

#include <QCursor>

namespace {

// Counts the ids from the first to the last, so they must be numbered without gaps. The handlers
// also subtract cmdRecentWindow1 to get an entry's index.
constexpr int kRecentEntries = cmdRecentWindow8 - cmdRecentWindow1 + 1;

// The split commands exist twice, once for the menu and once for the tab, each as a block in the
// order of SplitDirection. The offset in the block is the direction: cmdTabSplitUp + 1 gives the
// direction with value 1. This holds as long as the enum starts at 0, ends with Right and matches
// the order of the ids. Other ids give an empty result.
std::optional<SplitDirection> splitDirectionOf(int id)
{
    for (const int first : {cmdSplitUp, cmdTabSplitUp}) {
        if (id >= first && id <= first + static_cast<int>(SplitDirection::Right))
            return static_cast<SplitDirection>(id - first);
    }
    return {};
}

bool isRecentWindowCommand(int id)
{
    return id >= cmdRecentWindow1 && id <= cmdRecentWindow8;
}

// Entry 0 is the newest.
KxOrvSubWindow* recentEntry(const KxOrvMainWindow* mainWindow, int entry)
{
    const QVector<KxOrvSubWindow*>& recent = mainWindow->recentSubWindows();
    // The list is kept with the newest at its end. With five windows, entry 0 reads index 4 and
    // entry 4 reads index 0; entry 5 gives -1, for which value() returns null instead of failing.
    return recent.value(recent.size() - 1 - entry);
}

bool hasUnpinned(const QList<KxOrvSubWindow*>& subs)
{
    return std::any_of(subs.begin(), subs.end(), [](const KxOrvSubWindow* sub) { return !sub->isPinned(); });
}

// A closed sub-window lives on until the event loop deletes it, so the list stays safe to walk.
void closeUnpinned(const QList<KxOrvSubWindow*>& subs, const KxOrvSubWindow* except = nullptr)
{
    for (KxOrvSubWindow* sub : subs) {
        // Pinned windows stay open, as do those that are not in a tab window.
        if (sub != except && sub->tabWindow() && !sub->isPinned())
            sub->closeWindow();
    }
}

} // namespace

// Acts on the active sub-window, which may be null, so the cases check it before use. The two id
// ranges are tested before the switch because their meaning is worked out from the number. An
// empty answer tells the caller that the id belongs to another group.
std::optional<int> KxOrvMainWinCmdHandler::executeWindowCommand(KxOrvCmdBase* cmd)
{
    const int id = cmd->id();
    if (const std::optional<SplitDirection> direction = splitDirectionOf(id)) {
        split(*direction);
        return Handled;
    }
    if (isRecentWindowCommand(id)) {
        showRecentWindow(id - cmdRecentWindow1);
        return Handled;
    }

    KxOrvSubWindow* active = m_mainWindow->activeSubWindow();
    switch (id) {
    case cmdNewSubWindow:
    case cmdTabNewSubWindow:
        newSubWindow();
        break;
    // All four ids toggle the pin. That is enough because updateWindowCommand() shows just the one
    // of each pair that fits the present state.
    case cmdFixedTab:
    case cmdCancelFixedTab:
    case cmdTabFixedTab:
    case cmdTabCancelFixedTab:
        if (active)
            active->setPinned(!active->isPinned());
        break;
    case cmdOtherSubWindows:
        KxOrvDialogBase::showDialog(dlgAllWindows, m_mainWindow);
        break;
    // A direct close takes a pinned tab too, unlike the commands below that go through
    // closeUnpinned().
    case cmdTabClose:
        if (active)
            active->closeWindow();
        break;
    case cmdTabCloseAll:
        closeUnpinned(m_mainWindow->allSubWindows());
        break;
    // Stays within the area of the active window, so tabs in other areas are untouched.
    case cmdTabCloseAllExceptThis:
        if (active && active->area())
            closeUnpinned(active->area()->subWindows(), active);
        break;
    case cmdTabCloseAllIndividualWindows:
        for (const KxOrvMdiAreaWidget* area : m_mainWindow->allMdiAreas()) {
            // The check keeps the main window out of it, since window() of its own area is the
            // main window itself.
            if (area->isIndividual())
                area->window()->close();
        }
        break;
    case cmdTabCreateIndividualWindow:
        createIndividualWindow();
        break;
    default:
        return {};
    }
    return Handled;
}

void KxOrvMainWinCmdHandler::newSubWindow()
{
    const KxOrvSubWindow* active = m_mainWindow->activeSubWindow();
    IKJSModuleCode* module = asCodeModule(activeModule());
    if (!module || !active || !active->tabWindow())
        return;

    KxTabWindow* tabWindow = active->tabWindow();
    // Read before add(), which may make another tab current. The refresh is meant for the tab that
    // was current when the command came.
    const int index = tabWindow->currentIndex();
    module->windows()->add(0);
    tabWindow->refreshHoverState(index);
}

void KxOrvMainWinCmdHandler::split(SplitDirection direction)
{
    KxOrvSubWindow* active = m_mainWindow->activeSubWindow();
    IKJSModuleCode* module = asCodeModule(activeModule());
    if (!module || !active || !active->tabWindow())
        return;

    // The new window opens as a tab of the current tab window, which must be the one to split.
    active->requestShow();
    KxOrvSubWindow* added = m_mainWindow->findSubWindow(module->windows()->add(0));
    if (!added)
        return;
    // The target has to be read before takeOut(), which removes the new window from that very tab
    // window.
    KxTabWindow* target = added->tabWindow();
    added->takeOut();
    target->area()->splitSubWindow(target, added, direction, true);
}

void KxOrvMainWinCmdHandler::showRecentWindow(int entry)
{
    // An entry past the end of the list gives null and does nothing.
    if (KxOrvSubWindow* sub = recentEntry(m_mainWindow, entry)) {
        sub->requestShow();
        // window() is the top-level window that holds the tab, so a torn-out window comes forward
        // by itself, not the main window.
        KxOrvMainWindow::bringToFront(sub->window());
    }
}

void KxOrvMainWinCmdHandler::createIndividualWindow()
{
    KxOrvSubWindow* active = m_mainWindow->activeSubWindow();
    // The new window takes the size of the area that the tab leaves, and is placed by the cursor.
    if (active && active->area())
        KxOrvMdiAreaDialog::tearOutOnScreen(active, active->area()->size(), QCursor::pos());
}

// Sets enabled and visible states with the same grouping of ids as executeWindowCommand(); an id
// added to one usually needs a case in the other.
std::optional<int> KxOrvMainWinCmdHandler::updateWindowCommand(KxOrvCmdBase* cmd) const
{
    const int id = cmd->id();
    const KxOrvSubWindow* active = m_mainWindow->activeSubWindow();
    // Also guards the uses of `active` below, which stand behind hasTab in their conditions.
    const bool hasTab = active && active->tabWindow() && active->moduleWindow()->isVisible();
    if (splitDirectionOf(id)) {
        cmd->setEnabled(canOpenAnotherWindow() && hasTab && !active->tabWindow()->isSplit());
        return Handled;
    }
    if (isRecentWindowCommand(id)) {
        updateRecentWindow(cmd, id - cmdRecentWindow1);
        return Handled;
    }

    switch (id) {
    case cmdNewSubWindow:
    case cmdTabNewSubWindow:
        cmd->setEnabled(canOpenAnotherWindow());
        break;
    case cmdFixedTab:
    case cmdTabFixedTab:
        cmd->setEnabled(hasTab);
        // The pin and unpin entries share one place in the menu, and one of them is visible at a
        // time. Without a tab the pin entry shows, disabled; a pinned tab hides it and shows the
        // unpin entry.
        cmd->setVisible(!hasTab || !active->isPinned());
        break;
    case cmdCancelFixedTab:
    case cmdTabCancelFixedTab:
        cmd->setEnabled(hasTab);
        cmd->setVisible(hasTab && active->isPinned());
        break;
    case cmdOtherSubWindows:
        // Offered once there are more windows than the numbered entries can list, that is from the
        // ninth on.
        cmd->setVisible(m_mainWindow->recentSubWindows().size() > kRecentEntries);
        break;
    case cmdTabCloseAll:
        cmd->setEnabled(hasUnpinned(m_mainWindow->allSubWindows()));
        break;
    case cmdTabCloseAllExceptThis:
        cmd->setEnabled(canCloseOthers());
        break;
    case cmdTabCloseAllIndividualWindows:
        cmd->setEnabled(m_mainWindow->allMdiAreas().size() > 1);
        break;
    default:
        return {};
    }
    return Handled;
}

// A form or no active module answers false, as new windows are opened on code modules alone.
bool KxOrvMainWinCmdHandler::canOpenAnotherWindow() const
{
    IKJSModuleCode* module = asCodeModule(activeModule());
    return module && module->window()->isVisible();
}

bool KxOrvMainWinCmdHandler::canCloseOthers() const
{
    // Looks at the active window's area, the same one that cmdTabCloseAllExceptThis walks.
    const KxOrvSubWindow* active = m_mainWindow->activeSubWindow();
    if (!active || !active->area())
        return false;
    const QList<KxOrvSubWindow*> subs = active->area()->subWindows();
    const auto isOtherTab = [active](const KxOrvSubWindow* sub) { return sub != active && sub->tabWindow(); };
    return hasUnpinned(subs) && std::any_of(subs.begin(), subs.end(), isOtherTab);
}

void KxOrvMainWinCmdHandler::updateRecentWindow(KxOrvCmdBase* cmd, int entry) const
{
    const KxOrvSubWindow* sub = recentEntry(m_mainWindow, entry);
    // Unused entries are hidden, so the menu is as long as the list of recent windows, up to the
    // last numbered entry.
    cmd->setVisible(sub);
    if (!sub)
        return;
    const QString folder = sub->codeEditor() ? orvTr("Sources", "TxORV_Sources") : orvTr("Forms", "TxORV_Forms");
    // Entry 0 for a code window titled "Tools" reads "1 Tools (Sources)". The three values are
    // filled in by one arg() call, so a "%3" inside a title is left alone.
    cmd->setText(
        QStringLiteral("%1 %2 (%3)").arg(QString::number(entry + 1), withoutMnemonics(sub->windowTitle()), folder));
}
