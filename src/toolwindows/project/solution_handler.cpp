/*
 * Runs and enables the commands that act on the project explorer's current node. update decides
 * whether a command applies to that node, and execute carries it out. The node is fetched from the
 * tree view on each call, so both follow the selection as it stands at that moment.
 */
#include "toolwindows/project/solution_handler.h"

#include "framework/commands/command.h"
#include "host/ide.h"
#include "host/project.h"
#include "mainwindow/main_window.h"
#include "toolwindows/project/project_explore_widget.h"
#include "toolwindows/project/tree_model.h"
#include "toolwindows/project/tree_view.h"

KxOrvSolutionHandler::KxOrvSolutionHandler(KxOrvMainWindow* mainWindow)
    : m_mainWindow(mainWindow)
{
}

int KxOrvSolutionHandler::execute(KxOrvCmdBase* cmd)
{
    switch (cmd->id()) {
    case cmdInsertUserForm:
        addModule(ModuleKind::Form);
        return Handled;
    case cmdInsertModule:
        addModule(ModuleKind::Code);
        return Handled;
    case cmdRenameModule:
        treeView()->editCurrent();
        return Handled;
    case cmdToggleFolders:
        toggleFolders();
        return Handled;
    default:
        return NotHandled;
    }
}

int KxOrvSolutionHandler::update(KxOrvCmdBase* cmd)
{
    const KTreeItem* node = currentNode();
    bool applies = false;
    switch (cmd->id()) {
    case cmdExportFile:
    case cmdRemove:
    case cmdDeleteModule:
        applies = node && node->isModule();
        break;
    case cmdInsertUserForm:
    case cmdInsertModule:
    case cmdToggleFolders:
        applies = node != nullptr;
        break;
    case cmdRenameModule:
        applies = node && !node->isFolder();
        break;
    default:
        return NotHandled;
    }
    // applies is true only with a node, so the order of the tests keeps a null node from being
    // used. Both the node's own project and the IDE's current one must be open to the editor, and
    // the two may differ.
    cmd->setEnabled(applies && isOpenToEditor(node->project())
                    && isOpenToEditor(m_mainWindow->ide()->currentProject()));
    return Handled;
}

KTreeView* KxOrvSolutionHandler::treeView() const
{
    return m_mainWindow->projectWidget()->treeView();
}

int KxOrvSolutionHandler::addModule(ModuleKind kind)
{
    const KTreeItem* node = currentNode();
    IKJSProject* project = node ? node->project() : nullptr;
    // Without a current node the project is null, so isOpenToEditor has to answer false for null:
    // the project is used right after.
    if (!isOpenToEditor(project))
        return NotHandled;
    project->modules()->add(kind, 0);
    project->setModified(true);
    return Handled;
}

KTreeItem* KxOrvSolutionHandler::currentNode() const
{
    return KTreeModel::itemAt(treeView()->currentIndex());
}

void KxOrvSolutionHandler::toggleFolders()
{
    const KTreeItem* current = currentNode();
    if (!current)
        return;
    // Both values are copied before the switch, because the current node may be a folder that does
    // not outlast it.
    const IKDocument* document = current->document;
    const int moduleId = current->moduleId;

    KxOrvProjectExploreWidget* explorer = m_mainWindow->projectWidget();
    explorer->toggleFolders();

    // A folder that was current has just gone, so its project stands in for it.
    const KTreeModel* model = explorer->model();
    const KTreeItem* node = model->findModuleNode(document, moduleId);
    treeView()->setCurrentIndex(model->indexOf(node ? node : model->findProjectNode(document)));
}
