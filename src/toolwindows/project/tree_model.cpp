/*
 * Serves one tree of project, folder and module nodes to Qt's views and changes it when a caller
 * reports a new or vanished project or module. An index carries its node as the internal pointer,
 * and the invalid index stands for the hidden root. The insert methods first look for an existing
 * node, then wrap the silent add methods in Qt's begin and end calls. A hash of the module nodes
 * mirrors the tree, so code that adds or drops such nodes must change both.
 */
#include "toolwindows/project/tree_model.h"

#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/ide.h"
#include "host/project.h"
#include "mainwindow/main_window.h"

namespace {

constexpr int kIconSize = 16;

struct KindIcon
{
    KTreeItem::Kind kind;
    const char* name;
};

// The root has no entry because it never gets an index of its own, so no view asks for its icon.
constexpr KindIcon kKindIcons[] = {
    {KTreeItem::Project, "tree-prj"},       {KTreeItem::CodeModule, "tree-src"},  {KTreeItem::UserForm, "tree-dlg"},
    {KTreeItem::SourcesFolder, "tree-src"}, {KTreeItem::FormsFolder, "tree-dlg"},
};

QVariant textOf(const KTreeItem& node, int role)
{
    switch (node.kind) {
    case KTreeItem::Project:
        if (IKJSProject* project = node.project()) {
            const QString name = fromWide(project->projectName());
            // The rename editor starts from the bare name, since its text goes back to setName().
            // With the document added, a project "Tools" in "Book1" shows as "Tools (Book1)".
            return role == Qt::EditRole ? name : QStringLiteral("%1 (%2)").arg(name, documentName(node.document));
        }
        break;
    case KTreeItem::CodeModule:
    case KTreeItem::UserForm:
        if (IKJSModuleBase* module = node.module())
            return fromWide(module->name());
        break;
    case KTreeItem::SourcesFolder:
        return orvTr("Sources", "TxORV_Sources");
    case KTreeItem::FormsFolder:
        return orvTr("Forms", "TxORV_Forms");
    case KTreeItem::Root:
        break;
    }
    // A project or module that the host no longer has also ends here, so its row shows no text
    // until the node is removed.
    return {};
}

} // namespace

KTreeModel::KTreeModel(QObject* parent)
    : QAbstractItemModel(parent)
{
    for (const KindIcon& icon : kKindIcons)
        m_icons.insert(icon.kind, loadSkinIcon(this, QLatin1String(icon.name)));
}

QModelIndex KTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // This checks row and column against rowCount() and columnCount(), which keeps the subscript
    // below in range.
    if (!hasIndex(row, column, parent))
        return {};
    return createIndex(row, column, itemOrRoot(parent)->children[size_t(row)].get());
}

QModelIndex KTreeModel::parent(const QModelIndex& index) const
{
    // A project's parent is the root, for which indexOf() answers the invalid index, as Qt expects
    // of a top-level row.
    return indexOf(itemOrRoot(index)->parent);
}

int KTreeModel::rowCount(const QModelIndex& parent) const
{
    return int(itemOrRoot(parent)->children.size());
}

int KTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant KTreeModel::data(const QModelIndex& index, int role) const
{
    const KTreeItem* node = itemAt(index);
    if (node && (role == Qt::DisplayRole || role == Qt::EditRole))
        return textOf(*node, role);
    if (node && role == Qt::DecorationRole)
        return m_icons.value(node->kind).pixmap(dp(kIconSize));
    return {};
}

// The new name comes back with the host's rename notification, so nothing is announced here.
bool KTreeModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    const KTreeItem* node = itemAt(index);
    if (!node || !isOpenToEditor(node->project()))
        return false;

    const QString name = value.toString();
    if (node->kind == KTreeItem::Project)
        return node->project()->setName(toWide(name)) >= 0;
    // Folders are refused here, because module() answers null for a node that is no module. A
    // negative result from the host counts as a refused name.
    IKJSModuleBase* module = node->module();
    return module && module->setName(toWide(name)) >= 0;
}

QVariant KTreeModel::headerData(int, Qt::Orientation, int) const
{
    return {};
}

Qt::ItemFlags KTreeModel::flags(const QModelIndex& index) const
{
    const KTreeItem* node = itemAt(index);
    if (!node)
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Only the kind decides here; whether the project is open to the editor is checked in
    // setData(), when the new name arrives.
    return node->isFolder() ? flags : flags | Qt::ItemIsEditable;
}

// Toggling gives the modules other parents, so the views get a reset instead of single row
// changes. The flag must flip before the rebuild, because addProjectItem() and parentForModule()
// read it.
void KTreeModel::toggleFolders()
{
    beginResetModel();
    m_foldersShown = !m_foldersShown;
    m_root.children.clear();
    // The hash holds plain pointers to the nodes just destroyed, so it has to be emptied before
    // the loop fills it again.
    m_moduleNodes.clear();
    for (IKJSProject* project : itemsOf(KxOrvMainWindow::ideOf(this)->projects()))
        addProjectTree(project)->expanded = isOpenToEditor(project);
    endResetModel();
}

KTreeItem* KTreeModel::insertProjectItem(IKDocument* document)
{
    if (KTreeItem* existing = findProjectNode(document))
        return existing;

    // Rows are appended, so the count before the insertion is the new row: with three projects,
    // row 3 is announced.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    KTreeItem* node = addProjectItem(document);
    endInsertRows();
    return node;
}

KTreeItem* KTreeModel::insertProjectTree(IKJSProject* project)
{
    if (KTreeItem* existing = findProjectNode(project->hostDocument()))
        return existing;

    const int row = rowCount();
    beginInsertRows({}, row, row);
    // The modules need no signals of their own, because no view knows their project's node until
    // the insertion ends.
    KTreeItem* node = addProjectTree(project);
    endInsertRows();
    return node;
}

KTreeItem* KTreeModel::insertModuleItem(IKDocument* document, KTreeItem::Kind kind, int id)
{
    // Other kinds must stop here: parentForModule() takes whatever is not a code module for a
    // form, and the node would land in the hash as a module.
    if (kind != KTreeItem::CodeModule && kind != KTreeItem::UserForm)
        return nullptr;
    if (KTreeItem* existing = findModuleNode(document, id))
        return existing;

    // This may announce a project row of its own, so it has to finish before beginInsertRows()
    // below; Qt does not allow one insertion inside another.
    KTreeItem* projectNode = insertProjectItem(document);
    // The same choice of parent is made again in addModuleItem(), so the row announced is the row
    // where the node lands.
    const QModelIndex parent = indexOf(parentForModule(projectNode, kind));
    const int row = rowCount(parent);
    beginInsertRows(parent, row, row);
    KTreeItem* node = addModuleItem(projectNode, kind, id);
    endInsertRows();
    return node;
}

void KTreeModel::removeNode(KTreeItem* node)
{
    // Null is accepted, so the result of a find method can be passed on unchecked. The root has no
    // parent and stays.
    if (!node || !node->parent)
        return;

    const int row = node->row();
    auto& siblings = node->parent->children;
    beginRemoveRows(indexOf(node->parent), row, row);
    // Persistent indexes still point into the subtree until the removal has ended.
    const std::unique_ptr<KTreeItem> removed = std::move(siblings[size_t(row)]);
    siblings.erase(siblings.begin() + row);
    // Reads the document and id of the removed nodes, so it must run while they are alive.
    // Afterwards the hash no longer points at them.
    forgetModuleNodes(removed.get());
    endRemoveRows();
}

void KTreeModel::announceTexts(const KTreeItem* node)
{
    const QModelIndex index = indexOf(node);
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    if (node->children.empty())
        return;
    // One signal for all the children, so that a project of many modules does not tell its views once for each.
    const int last = int(node->children.size()) - 1;
    emit dataChanged(this->index(0, 0, index), this->index(last, 0, index), {Qt::DisplayRole, Qt::EditRole});
    // Childless nodes are done with the signal above. A project with two folders of three modules
    // each takes six signals for its nine nodes: two for the project and two for each folder.
    for (const auto& child : node->children) {
        if (!child->children.empty())
            announceTexts(child.get());
    }
}

// Leaves *row untouched when no project has that document.
KTreeItem* KTreeModel::findProjectNode(const IKDocument* document, int* row) const
{
    for (const auto& node : m_root.children) {
        if (node->document != document)
            continue;
        if (row)
            *row = node->row();
        return node.get();
    }
    return nullptr;
}

KTreeItem* KTreeModel::findModuleNode(const IKDocument* document, int id) const
{
    return m_moduleNodes.value({document, id});
}

KTreeItem* KTreeModel::findFolderNode(const IKDocument* document, KTreeItem::Kind kind) const
{
    // The folders are a project's own children; its modules lie below them.
    const KTreeItem* projectNode = findProjectNode(document);
    if (!projectNode)
        return nullptr;
    for (const auto& child : projectNode->children) {
        if (child->isFolder() && child->kind == kind)
            return child.get();
    }
    return nullptr;
}

// The root gives the invalid index just as null does, which lets a project be announced under the
// top level.
QModelIndex KTreeModel::indexOf(const KTreeItem* node) const
{
    if (!node || !node->parent)
        return {};
    return createIndex(node->row(), 0, const_cast<KTreeItem*>(node));
}

KTreeItem* KTreeModel::itemAt(const QModelIndex& index)
{
    return static_cast<KTreeItem*>(index.internalPointer());
}

KTreeItem* KTreeModel::addProjectItem(IKDocument* document)
{
    KTreeItem* node = m_root.appendChild(KTreeItem::Project);
    // appendChild() hands down the parent's document, but the root has none. It must be set before
    // the folders are appended, since they and later the modules inherit it.
    node->document = document;
    if (m_foldersShown) {
        node->appendChild(KTreeItem::SourcesFolder);
        node->appendChild(KTreeItem::FormsFolder);
    }
    return node;
}

KTreeItem* KTreeModel::addModuleItem(KTreeItem* projectNode, KTreeItem::Kind kind, int id)
{
    KTreeItem* node = parentForModule(projectNode, kind)->appendChild(kind, id);
    m_moduleNodes.insert({node->document, id}, node);
    return node;
}

KTreeItem* KTreeModel::addProjectTree(IKJSProject* project)
{
    KTreeItem* node = addProjectItem(project->hostDocument());
    for (IKJSModuleBase* module : itemsOf(project->modules())) {
        const ModuleKind kind = module->kind();
        // A module of kind None gets no node, and what is neither None nor Code is shown as a
        // form.
        if (kind != ModuleKind::None)
            addModuleItem(node, kind == ModuleKind::Code ? KTreeItem::CodeModule : KTreeItem::UserForm, module->id());
    }
    return node;
}

// Walks the whole subtree, so that removing a project also forgets the modules inside its folders.
void KTreeModel::forgetModuleNodes(const KTreeItem* node)
{
    if (node->isModule())
        m_moduleNodes.remove({node->document, node->moduleId});
    for (const auto& child : node->children)
        forgetModuleNodes(child.get());
}

KTreeItem* KTreeModel::parentForModule(KTreeItem* projectNode, KTreeItem::Kind kind) const
{
    const auto folderKind = kind == KTreeItem::CodeModule ? KTreeItem::SourcesFolder : KTreeItem::FormsFolder;
    // With folders shown, the project is looked up again by its document, so its node must already
    // hang under the root with both folders made. addProjectItem() sees to that before a module is
    // added.
    return m_foldersShown ? findFolderNode(projectNode->document, folderKind) : projectNode;
}

const KTreeItem* KTreeModel::itemOrRoot(const QModelIndex& index) const
{
    return index.isValid() ? itemAt(index) : &m_root;
}
