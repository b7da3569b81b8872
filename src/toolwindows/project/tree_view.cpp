#include "toolwindows/project/tree_view.h"

#include "formdesigner/properties/property_editor.h"
#include "framework/commands/command_manager.h"
#include "framework/dialog_base.h"
#include "framework/menus/menu_ui.h"
#include "host/ide.h"
#include "host/project.h"
#include "host/shell/gesture_to_mouse_helper.h"
#include "host/shell/skin.h"
#include "mainwindow/areas/sub_window.h"
#include "mainwindow/areas/tab_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/selection.h"
#include "toolwindows/project/tree_model.h"

#include <QMetaProperty>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

// Keeps the rename editor within its row.
class KTreeViewItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override
    {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        editor->setGeometry(editor->x(), option.rect.y(), editor->width(), option.rect.height());
    }

    // The host answers a refused name with a modal box. The view goes on using the editor after the
    // commit, and the box's event loop may close and delete it meanwhile (the host moves the tree on,
    // a module goes away), so the name reaches the host only once the view is done with the editor.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QVariant name = editor->metaObject()->userProperty().read(editor);
        QMetaObject::invokeMethod(
            model,
            [model, name, node = QPersistentModelIndex(index)] {
                if (node.isValid())
                    model->setData(node, name);
            },
            Qt::QueuedConnection);
    }
};

void openModule(IKJSModuleBase* module)
{
    module->activate();
    module->window()->setVisible(true);
    if (const auto form = queryInterface<IKJSModuleForm>(module); form && form->openCheck())
        form->openFollowUp();
}

} // namespace

KTreeView::KTreeView(QWidget* parent)
    : QTreeView(parent)
{
    setObjectName(QStringLiteral("KTreeView"));
    setHeaderHidden(true);
    // Every row is one line beside an icon; the view then need not measure each row of a long project.
    setUniformRowHeights(true);
    setEditTriggers(NoEditTriggers);
    setItemDelegate(new KTreeViewItemDelegate(this));
    // The menu opens on the release of the right button.
    setContextMenuPolicy(Qt::PreventContextMenu);
    new GestureToMouseHelper(viewport(), GestureToMouseHelper::AllGestures);

    connect(this, &QTreeView::expanded, this, &KTreeView::onExpanded);
    if (KAppSkin* skin = KAppSkin::current())
        connect(skin, &KAppSkin::skinChanged, this, &KTreeView::onSkinChanged);
}

void KTreeView::editCurrent()
{
    if (currentIndex().flags().testFlag(Qt::ItemIsEditable))
        edit(currentIndex(), AllEditTriggers, nullptr);
}

void KTreeView::onExpanded(const QModelIndex& index)
{
    const KTreeItem* node = KTreeModel::itemAt(index);
    IKJSProject* project = node->project();
    if (!project || isOpenToEditor(project))
        return;

    collapse(index);
    if (node->kind != KTreeItem::Project)
        return;
    if (m_handlingKey)
        m_refusedProject = index;
    else
        askToOpen(index);
}

// The document may be closed while a box is up.
void KTreeView::askToOpen(QPersistentModelIndex index)
{
    const KTreeItem* node = KTreeModel::itemAt(index);
    IKJSProject* project = node ? node->project() : nullptr;
    if (!project)
        return;

    if (!project->isViewable()) {
        vloNotify record(HostNotify::ProjectUnviewable, project);
        applicationOf(node->document)->fireNotify(&record);
        return;
    }
    const QPointer<KTreeView> guard(this);
    KxOrvDialogBase::showDialog(dlgProjectPassword, KxOrvMainWindow::fromObject(this), project);
    if (guard && index.isValid() && isOpenToEditor(project))
        expand(index);
}

void KTreeView::onSkinChanged()
{
    viewport()->update();
}

// Export and Remove act on the host's active module, so that must follow the keys as it follows the mouse.
void KTreeView::keyPressEvent(QKeyEvent* event)
{
    const QPersistentModelIndex before = currentIndex();
    m_handlingKey = true;
    QTreeView::keyPressEvent(event);
    m_handlingKey = false;
    if (currentIndex() != before)
        activateNode(currentIndex());
    askToOpen(std::exchange(m_refusedProject, {}));
}

void KTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    if (IKJSModuleBase* module = activateNode(indexAt(event->pos())))
        focusOpenWindow(module);
    if (event->button() != Qt::RightButton)
        return;

    setFocus();
    if (QMenu* menu = KxOrvMainWindow::fromObject(this)->cmdMgr()->popupMenu(popupProject))
        menu->popup(event->globalPos());
}

void KTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Taken first, because the base handling may expand a node and move other rows under the mouse.
    const QPersistentModelIndex index = indexAt(event->pos());
    QTreeView::mouseDoubleClickEvent(event);
    const KTreeItem* node = KTreeModel::itemAt(index);
    if (IKJSModuleBase* module = node ? node->accessibleModule() : nullptr)
        openModule(module);
}

// The base view would make its first row current on getting the focus. Only the focus frame has to follow.
void KTreeView::focusInEvent(QFocusEvent*)
{
    update(currentIndex());
    if (const KxOrvMainWindow* mainWindow = KxOrvMainWindow::fromObject(this); mainWindow && mainWindow->selection())
        mainWindow->selection()->setKind(selSolution, this);
}

void KTreeView::focusOutEvent(QFocusEvent*)
{
    update(currentIndex());
}

void KTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    const KxOrvMainWindow* mainWindow = KxOrvMainWindow::fromObject(this);
    KxOrvPropertyEditor* properties = mainWindow ? mainWindow->propertyEditor() : nullptr;
    if (!properties)
        return;

    const KTreeItem* node = KTreeModel::itemAt(current);
    IKJSModuleBase* module = node ? node->accessibleModule() : nullptr;
    if (!module) {
        properties->refreshControlList(nullptr);
    } else if (const auto form = queryInterface<IKJSModuleForm>(module)) {
        properties->refreshControlList(form->selection());
        properties->setEditorsDisabled(false);
    } else {
        properties->setEditorsDisabled(true);
    }
}

IKJSModuleBase* KTreeView::activateNode(const QModelIndex& index)
{
    const KTreeItem* node = KTreeModel::itemAt(index);
    if (!node)
        return nullptr;

    IKJSModuleBase* module = node->accessibleModule();
    if (module)
        module->activate();
    else if (IKJSProject* project = node->project())
        project->activate();
    return module;
}

void KTreeView::focusOpenWindow(IKJSModuleBase* module)
{
    const KxOrvSubWindow* sub = KxOrvMainWindow::fromObject(this)->findSubWindow(module->window());
    if (!sub || !sub->tabWindow() || !sub->tabWindow()->isTracking())
        return;

    QWidget* holder = sub->window();
    if (holder->isMinimized()) {
        holder->setWindowState(holder->windowState() & ~Qt::WindowMinimized);
        holder->show();
    }
    holder->activateWindow();
    sub->content()->setFocus();
}
