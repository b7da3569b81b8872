// The model of the project tree: a node per project, and its modules under it, in two folders or directly.
#pragma once

#include "toolwindows/project/tree_item.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QIcon>
#include <QPair>

class IKJSProject;

class KTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // The parent chain must reach the main window.
    explicit KTreeModel(QObject* parent);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Shows or hides the folders and builds the whole tree anew from the host.
    void toggleFolders();
    // Both answer the node that is there already rather than add a second one.
    KTreeItem* insertProjectItem(IKDocument* document);
    // The project's node with the nodes of all its modules, announced as one row.
    KTreeItem* insertProjectTree(IKJSProject* project);
    KTreeItem* insertModuleItem(IKDocument* document, KTreeItem::Kind kind, int id);
    void removeNode(KTreeItem* node);
    // Tells the views that the texts of the node and of all below it may have changed.
    void announceTexts(const KTreeItem* node);

    KTreeItem* rootItem() { return &m_root; }
    KTreeItem* findProjectNode(const IKDocument* document, int* row = nullptr) const;
    KTreeItem* findModuleNode(const IKDocument* document, int id) const;
    KTreeItem* findFolderNode(const IKDocument* document, KTreeItem::Kind kind) const;
    QModelIndex indexOf(const KTreeItem* node) const;
    // Null for an invalid index.
    static KTreeItem* itemAt(const QModelIndex& index);

private:
    // These two tell no view.
    KTreeItem* addProjectItem(IKDocument* document);
    KTreeItem* addModuleItem(KTreeItem* projectNode, KTreeItem::Kind kind, int id);
    KTreeItem* addProjectTree(IKJSProject* project);
    void forgetModuleNodes(const KTreeItem* node);

    KTreeItem* parentForModule(KTreeItem* projectNode, KTreeItem::Kind kind) const;
    const KTreeItem* itemOrRoot(const QModelIndex& index) const;

    using ModuleKey = QPair<const IKDocument*, int>;

    KTreeItem m_root;
    // Every module node by its document and id: the explorer finds one for each module that the host announces.
    QHash<ModuleKey, KTreeItem*> m_moduleNodes;
    bool m_foldersShown = true;
    QHash<KTreeItem::Kind, QIcon> m_icons;
};
