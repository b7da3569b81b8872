// The project tree: opens modules, keeps unviewable and locked projects shut, and renames in place.
#pragma once

#include <QTreeView>

class IKJSModuleBase;

class KTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit KTreeView(QWidget* parent);

    void editCurrent();

public slots:
    void onExpanded(const QModelIndex& index);
    void onSkinChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // Activates the node's module in the host and answers it; for any other node, its project.
    IKJSModuleBase* activateNode(const QModelIndex& index);
    void focusOpenWindow(IKJSModuleBase* module);
    void askToOpen(QPersistentModelIndex index);

    // Qt holds plain indexes while it handles a key, so a project that the key cannot open is asked about afterwards.
    bool m_handlingKey = false;
    QPersistentModelIndex m_refusedProject;
};
