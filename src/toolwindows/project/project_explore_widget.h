// The content of the project explorer dock. It keeps the project tree in step with the host and tells the
// find bar and the find results about code modules that come and go.
#pragma once

#include "toolwindows/project/tree_item.h"

#include <QWidget>

class IKJSModuleCode;
class IKJSModuleForm;
class IKJSProject;
class KTreeModel;
class KTreeView;

class KxOrvProjectExploreWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KxOrvProjectExploreWidget(QWidget* parent);

    KTreeView* treeView() const { return m_treeView; }
    // Null until the first project is added.
    KTreeModel* model() const { return m_model; }

    KTreeItem* onProjectAdded(IKJSProject* project);
    void onCodeModuleAdded(IKJSModuleCode* module);
    void onFormModuleAdded(IKJSModuleForm* module);
    bool refreshProjectNode(KTreeItem::Kind kind, IKDocument* document, int id);
    void selectModuleNode(IKDocument* document, int id);
    void collapseProjectNode(IKDocument* document);
    // Shows the names that the host reports now, after a module, project or document was renamed.
    void refreshNames();

    void saveExpandedState(KTreeItem* node);
    void restoreExpandedState(KTreeItem* node);

signals:
    void codeModuleAdd(IKJSModuleCode* module);
    void codeModuleDestroy(IKJSModuleCode* module);

private:
    KTreeView* m_treeView;
    KTreeModel* m_model = nullptr;
};
