/*
 * Routes commands to the tree of the watch window, the local variables or the popup. The base
 * handler does the work through two tables of commands, and its subclasses differ in the tree that
 * treeOf() finds. The tree is looked up anew for each command, as its view may not exist.
 */
#include "toolwindows/debug/watch_handlers.h"

#include "mainwindow/main_window.h"
#include "toolwindows/debug/watch_popup.h"
#include "toolwindows/debug/watch_widget.h"
#include "toolwindows/pane_command.h"

namespace {

using Tree = KxOrvWatchTreeWidget;

// Each entry joins a command to the method that runs it and the one that tells whether it can run
// now. These act on a row and are offered in every kind of tree.
constexpr PaneCommand<Tree> kRowCommands[] = {
    {cmdCopy, &Tree::copyRow, &Tree::canCopyRow},
    {cmdWatchCopyValue, &Tree::copyValue, &Tree::canCopyValue},
    {cmdWatchEditValue, &Tree::editValue, &Tree::canEditValue},
    {cmdWatchCollapseParent, &Tree::collapseParent, &Tree::canCollapseParent},
};

// Only the watch window has a list that is the user's to change.
constexpr PaneCommand<Tree> kListCommands[] = {
    {cmdWatchEditWatch, &Tree::editWatch, &Tree::canEditWatch},
    {cmdWatchAddWatch, &Tree::addWatch, &Tree::canAddWatch},
    {cmdClear, &Tree::deleteWatch, &Tree::canDeleteWatch},
    {cmdWatchDeleteWatch, &Tree::deleteWatch, &Tree::canDeleteWatch},
    {cmdWatchClearAllWatches, &Tree::clearAllWatches, &Tree::canClearAllWatches},
};

bool isHiddenIn(const Tree* tree, int id)
{
    // Paste is named apart because it is hidden with the list commands without being in their
    // table. A null tree hides nothing.
    return tree && tree->kind() != Tree::Watch && (id == cmdPaste || findPaneCommand(kListCommands, id));
}

template <class View>
Tree* treeIn(const View* view)
{
    return view ? view->tree() : nullptr;
}

} // namespace

KxOrvWatchTreeHandler::KxOrvWatchTreeHandler(KxOrvMainWindow* mainWindow)
    : m_mainWindow(mainWindow)
{
}

int KxOrvWatchTreeHandler::execute(KxOrvCmdBase* cmd)
{
    Tree* tree = treeOf(*m_mainWindow);
    // The counterpart of the hiding in update(): a hidden command must not change the list if it
    // is sent all the same.
    if (isHiddenIn(tree, cmd->id()))
        return NotHandled;
    // The list commands get their turn when the row commands do not handle the command.
    return executePaneCommand(kRowCommands, tree, cmd) == Handled ? Handled
                                                                  : executePaneCommand(kListCommands, tree, cmd);
}

int KxOrvWatchTreeHandler::update(KxOrvCmdBase* cmd)
{
    const Tree* tree = treeOf(*m_mainWindow);
    if (isHiddenIn(tree, cmd->id())) {
        cmd->setVisible(false);
        cmd->setEnabled(false);
        // Claims the command although it is disabled, so that the state just set is the answer.
        return Handled;
    }
    return updatePaneCommand(kRowCommands, tree, cmd) == Handled ? Handled
                                                                 : updatePaneCommand(kListCommands, tree, cmd);
}

KxOrvWatchTreeWidget* KxOrvWatchHandler::treeOf(const KxOrvMainWindow& mainWindow) const
{
    // The view can be null, and treeIn() then gives a null tree.
    return treeIn(mainWindow.watchWidget());
}

KxOrvWatchTreeWidget* KxOrvLocalVarHandler::treeOf(const KxOrvMainWindow& mainWindow) const
{
    return treeIn(mainWindow.localVarWidget());
}

KxOrvWatchTreeWidget* KxOrvPopupWatchHandler::treeOf(const KxOrvMainWindow& mainWindow) const
{
    return treeIn(mainWindow.watchPopup());
}
