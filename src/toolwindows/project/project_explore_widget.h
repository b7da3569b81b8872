// The content of the project explorer dock. It keeps the project tree in step with the host and tells the
// find bar and the find results about code modules that come and go.
#pragma once

#include "toolwindows/project/explorer_sinks.h"
#include "toolwindows/project/tree_item.h"

#include <QWidget>

class IKJSModuleCode;
class IKJSModuleForm;
class IKJSProject;
class KTreeModel;
class KTreeView;

class KxOrvProjectExploreWidget : public QWidget, private KOrvProjectCoreNotify, private KOrvModuleCoreNotify
{
    Q_OBJECT

public:
    explicit KxOrvProjectExploreWidget(QWidget* parent);

    KTreeView* treeView() const { return m_treeView; }
    KTreeModel* model() const { return m_model; }

    KTreeItem* onProjectAdded(IKJSProject* project);
    void onCodeModuleAdded(IKJSModuleCode* module);
    void onFormModuleAdded(IKJSModuleForm* module);
    bool refreshProjectNode(KTreeItem::Kind kind, IKDocument* document, int id);
    void selectModuleNode(IKDocument* document, int id);
    void collapseProjectNode(IKDocument* document);
    // Shows the names that the host reports now, after a module, project or document was renamed.
    void refreshNames();

    // Shows or hides the folders; the projects keep their expansion.
    void toggleFolders();
    void saveExpandedState(KTreeItem* node);
    void restoreExpandedState(KTreeItem* node);

signals:
    // Never emitted: the tree view opens a module itself.
    void doubleClickedItemActive(IKDocument* document, int id);
    void codeModuleAdd(IKJSModuleCode* module);
    void codeModuleDestroy(IKJSModuleCode* module);

public slots:
    // Has no effect: the solution handler toggles the folders.
    void showFolderActionTrrigerHandler() {}
    // These act on project nodes only.
    void addItem(KTreeItem* item);
    void removeItem(KTreeItem* item);
    void modifyItem(KTreeItem* item);
    // Has no effect: the style sheet and the icons follow the skin by themselves.
    void onThemeChange() {}

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    int onProjectRemoved(IKCoreObject* subject) override;
    int onModuleRemoved(IKCoreObject* subject) override;

    void addModule(IKJSModuleBase* module, KTreeItem::Kind kind);
    void selectIfOpen(KTreeItem* node);
    void selectLastProject();

    KTreeView* m_treeView;
    KTreeModel* m_model;
};
