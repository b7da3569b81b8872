/*
 * Keeps a tree model and its view in step with the projects and modules that come and go. An added
 * object is registered with one of the two sink bases, and its removal comes back through that
 * same sink. Nodes are looked up by host document, plus the id for a module. Expansion lives both
 * in the view and in each node's expanded flag, so it is copied from the view before the folders
 * are toggled and back to it afterwards.
 */
#include "toolwindows/project/project_explore_widget.h"

#include "framework/widget_helpers.h"
#include "host/project.h"
#include "host/shell/skin.h"
#include "toolwindows/project/tree_model.h"
#include "toolwindows/project/tree_view.h"

#include <QDragEnterEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Walks up the parents from the index's item, so a node also counts as containing itself.
bool contains(const KTreeItem* node, const QModelIndex& index)
{
    for (const KTreeItem* above = KTreeModel::itemAt(index); above; above = above->parent) {
        if (above == node)
            return true;
    }
    return false;
}

} // namespace

KxOrvProjectExploreWidget::KxOrvProjectExploreWidget(QWidget* parent)
    : QWidget(parent)
    , KOrvProjectCoreNotify(parent)
    , KOrvModuleCoreNotify(parent)
    , m_treeView(new KTreeView(this))
    , m_model(new KTreeModel(this))
{
    setAcceptDrops(true);
    m_treeView->setModel(m_model);
    m_treeView->verticalScrollBar()->setObjectName(QStringLiteral("KxOrvProjectExploreVScrollBar"));
    m_treeView->horizontalScrollBar()->setObjectName(QStringLiteral("KxOrvProjectExploreHScrollBar"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dp(1), dp(1), dp(1), dp(1));
    layout->setSpacing(0);
    layout->addWidget(m_treeView);

    if (KAppSkin* skin = KAppSkin::current())
        connect(skin, &KAppSkin::skinChanged, this, &KxOrvProjectExploreWidget::onThemeChange);
}

KTreeItem* KxOrvProjectExploreWidget::onProjectAdded(IKJSProject* project)
{
    // The call must name its base: both sinks inherit addCoreObject, and the one chosen decides
    // whether the removal arrives in onProjectRemoved or in onModuleRemoved.
    KOrvProjectCoreNotify::addCoreObject(project);
    // The modules that the host announces next find their nodes there, so the view lays the tree out once.
    KTreeItem* node = m_model->insertProjectTree(project);
    // Must be set before addItem, which passes the flag on to the view. A project that is not open
    // to the editor starts out collapsed.
    node->expanded = isOpenToEditor(project);
    addItem(node);
    return node;
}

void KxOrvProjectExploreWidget::onCodeModuleAdded(IKJSModuleCode* module)
{
    // Listeners hear of the module before it has a node in the tree.
    emit codeModuleAdd(module);
    addModule(module, KTreeItem::CodeModule);
}

void KxOrvProjectExploreWidget::onFormModuleAdded(IKJSModuleForm* module)
{
    addModule(module, KTreeItem::UserForm);
}

bool KxOrvProjectExploreWidget::refreshProjectNode(KTreeItem::Kind kind, IKDocument* document, int id)
{
    // A null node is passed over by selectIfOpen and reported to the caller as false.
    KTreeItem* node = m_model->insertModuleItem(document, kind, id);
    selectIfOpen(node);
    return node != nullptr;
}

void KxOrvProjectExploreWidget::selectModuleNode(IKDocument* document, int id)
{
    selectIfOpen(m_model->findModuleNode(document, id));
}

void KxOrvProjectExploreWidget::collapseProjectNode(IKDocument* document)
{
    m_treeView->collapse(m_model->indexOf(m_model->findProjectNode(document)));
}

void KxOrvProjectExploreWidget::refreshNames()
{
    for (const auto& node : m_model->rootItem()->children)
        modifyItem(node.get());
}

// Collapsed projects are remembered by document and looked up again after the switch, so no node
// pointer is carried across it. With project A expanded and B collapsed, only B's document is
// noted, and only B's flag is forced to false before the flags go back to the view.
void KxOrvProjectExploreWidget::toggleFolders()
{
    std::vector<const IKDocument*> collapsed;
    saveExpandedState(m_model->rootItem());
    for (const auto& node : m_model->rootItem()->children) {
        if (!node->expanded)
            collapsed.push_back(node->document);
    }

    m_model->toggleFolders();

    for (const IKDocument* document : collapsed) {
        if (KTreeItem* node = m_model->findProjectNode(document))
            node->expanded = false;
    }
    restoreExpandedState(m_model->rootItem());
}

void KxOrvProjectExploreWidget::saveExpandedState(KTreeItem* node)
{
    if (node->kind != KTreeItem::Root)
        node->expanded = m_treeView->isExpanded(m_model->indexOf(node));
    for (const auto& child : node->children) {
        // Children without children of their own have nothing to unfold, so their flags stay as
        // they are.
        if (!child->children.empty())
            saveExpandedState(child.get());
    }
}

void KxOrvProjectExploreWidget::restoreExpandedState(KTreeItem* node)
{
    if (node->kind != KTreeItem::Root) {
        // This leaves out the node's whole subtree, so nothing unfolds in a project that is not
        // open to the editor. A collapsed node passes the test: it is collapsed in the view, and
        // its children are still visited.
        if (node->expanded && !isOpenToEditor(node->project()))
            return;
        m_treeView->setExpanded(m_model->indexOf(node), node->expanded);
    }
    for (const auto& child : node->children) {
        if (!child->children.empty())
            restoreExpandedState(child.get());
    }
}

void KxOrvProjectExploreWidget::addItem(KTreeItem* item)
{
    if (item->kind != KTreeItem::Project)
        return;
    restoreExpandedState(item);
    selectLastProject();
}

void KxOrvProjectExploreWidget::removeItem(KTreeItem* item)
{
    if (item->kind != KTreeItem::Project)
        return;
    // The current row leaves the project through its node, as when the module rows went first, so that the view
    // tells the property editor.
    if (contains(item, m_treeView->currentIndex()))
        m_treeView->setCurrentIndex(m_model->indexOf(item));
    m_model->removeNode(item);
    selectLastProject();
}

void KxOrvProjectExploreWidget::modifyItem(KTreeItem* item)
{
    if (item->kind == KTreeItem::Project)
        m_model->announceTexts(item);
}

void KxOrvProjectExploreWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Taken so that the main window does not offer to tear a dragged tab out over the explorer.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

// Answers 0 only for a subject that is no project. A project without a node in the tree still
// counts as dealt with.
int KxOrvProjectExploreWidget::onProjectRemoved(IKCoreObject* subject)
{
    const auto project = queryInterface<IKJSProject>(subject);
    if (!project)
        return 0;
    if (KTreeItem* node = m_model->findProjectNode(project->hostDocument()))
        removeItem(node);
    return 1;
}

int KxOrvProjectExploreWidget::onModuleRemoved(IKCoreObject* subject)
{
    const auto module = queryInterface<IKJSModuleBase>(subject);
    if (!module)
        return 0;
    // A closing project's module rows go with its own. One by one, each would have the view pick a new current row
    // and lay the whole tree out again.
    IKJSProject* project = module->project();
    if (!project->isClosing())
        m_model->removeNode(m_model->findModuleNode(project->hostDocument(), module->id()));
    // Sent for a closing project's modules too, although their rows are not removed one by one, so
    // listeners can let go of each code module.
    if (const auto code = queryInterface<IKJSModuleCode>(subject))
        emit codeModuleDestroy(code);
    return 1;
}

void KxOrvProjectExploreWidget::addModule(IKJSModuleBase* module, KTreeItem::Kind kind)
{
    KOrvModuleCoreNotify::addCoreObject(module);
    refreshProjectNode(kind, module->project()->hostDocument(), module->id());
}

// Does nothing for a null node or a project that is not open to the editor, which leaves the
// current row where it was.
void KxOrvProjectExploreWidget::selectIfOpen(KTreeItem* node)
{
    if (!node || !isOpenToEditor(node->project()))
        return;
    const QModelIndex index = m_model->indexOf(node);
    // A hidden view would only unfold the way to the node that is current when it is shown.
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
        m_treeView->expand(above);
    m_treeView->setCurrentIndex(index);
}

void KxOrvProjectExploreWidget::selectLastProject()
{
    // With 3 projects the row is 2. With none left it is -1, for which the model has to answer an
    // invalid index.
    m_treeView->setCurrentIndex(m_model->index(m_model->rowCount() - 1, 0));
}
