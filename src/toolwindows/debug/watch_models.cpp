/*
 * Serves a tree of KOrvWatchingItem objects to the Qt views: an index carries its item as internal
 * pointer, and the root stands for the invalid index. Values that a view reads are evaluated
 * later: queueEvaluation() collects the items and runPendingEvaluations() works them off from the
 * event loop, reporting each row with dataChanged() and the end of the run with dataChange().
 * Edits enter through setData(); a new expression changes the rows at once, while an assignment to
 * a variable is posted. Row changes must stay between the matching begin and end calls, or the
 * views keep stale indexes.
 */
#include "toolwindows/debug/watch_models.h"

#include "editor/code_edit.h"
#include "editor/code_editor.h"
#include "framework/translation.h"
#include "host/code_model.h"
#include "host/ide.h"
#include "host/project.h"
#include "mainwindow/main_window.h"
#include "mainwindow/message_box.h"
#include "toolwindows/debug/watch_tree_widget.h"
#include "toolwindows/debug/watching_item.h"

#include <algorithm>

namespace {

// Indexed by section in headerData(), so the order must follow the Column enum.
constexpr KOrvText kColumnTitles[] = {
    {"Expression", "TxORV_WATCH_EXPRESSION"},
    {"Value", "TxORV_WATCH_VALUE"},
    {"Type", "TxORV_WATCH_TYPE"},
};

// Both roles give the same text, so an editor filled from EditRole starts with the very text that
// commitValue() compares with.
bool isTextRole(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole;
}

// Case decides only between names that are otherwise the same.
QStringList inAlphabeticalOrder(QStringList names)
{
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // The names b, a, A come out as A, a, b: a and A are equal here, and the plain comparison
        // then puts the upper-case one first.
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

} // namespace

// The blank row goes straight into the root, without insert signals, because no view is attached
// yet. This also gives the popup model its single row, as its own appendBlankRow() does nothing.
KxOrvTableModel::KxOrvTableModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_root(std::make_unique<KOrvWatchingItem>(this, KxOrvMainWindow::ideOf(parent)))
{
    m_root->appendBlankChild();
}

// Defined here because the header merely declares KOrvWatchingItem, and destroying the unique_ptr
// needs the complete type.
KxOrvTableModel::~KxOrvTableModel() = default;

KOrvWatchingItem* KxOrvTableModel::itemAt(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<KOrvWatchingItem*>(index.internalPointer()) : root();
}

QModelIndex KxOrvTableModel::indexOf(KOrvWatchingItem* item, int column) const
{
    return item == root() ? QModelIndex() : createIndex(item->index(), column, item);
}

QModelIndex KxOrvTableModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex() checks the row and column against rowCount() and columnCount() first, so child()
    // is asked just for existing rows.
    return hasIndex(row, column, parent) ? createIndex(row, column, itemAt(parent)->child(row)) : QModelIndex();
}

QModelIndex KxOrvTableModel::parent(const QModelIndex& index) const
{
    return index.isValid() ? indexOf(itemAt(index)->parentItem()) : QModelIndex();
}

// The base class takes every row for a top-level one, here and in hasChildren().
QModelIndex KxOrvTableModel::sibling(int row, int column, const QModelIndex& index) const
{
    return this->index(row, column, parent(index));
}

bool KxOrvTableModel::hasChildren(const QModelIndex& parent) const
{
    return rowCount(parent) > 0;
}

int KxOrvTableModel::rowCount(const QModelIndex& parent) const
{
    // Children hang off the first column alone, as Qt's tree views expect. An invalid parent has
    // column -1 and so reaches the root.
    return parent.column() > ExpressionColumn ? 0 : itemAt(parent)->childCount();
}

int KxOrvTableModel::columnCount(const QModelIndex&) const
{
    return TypeColumn + 1;
}

QVariant KxOrvTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !isTextRole(role))
        return {};
    switch (index.column()) {
    case ExpressionColumn:
        return itemAt(index)->name();
    case ValueColumn:
        return itemAt(index)->value();
    case TypeColumn:
        return itemAt(index)->type();
    default:
        return {};
    }
}

QVariant KxOrvTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && isTextRole(role) && section >= ExpressionColumn && section <= TypeColumn)
        return kColumnTitles[section].translated();
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags KxOrvTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    flags.setFlag(Qt::ItemNeverHasChildren, itemAt(index)->childCount() == 0);
    flags.setFlag(Qt::ItemIsEditable, isEditable(index));
    return flags;
}

bool KxOrvTableModel::isEditableValue(const QModelIndex& index) const
{
    return index.column() == ValueColumn && itemAt(index)->isValueEditable();
}

bool KxOrvTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // An empty string is still a valid QVariant and passes: for an expression it asks for the
    // row's removal, for a value it brings the warning.
    if (!index.isValid() || !value.isValid())
        return false;
    return role == Qt::EditRole ? commitEdit(index, value) : QAbstractTableModel::setData(index, value, role);
}

bool KxOrvTableModel::commitEdit(const QModelIndex& index, const QVariant& value)
{
    if (index.column() == ValueColumn)
        return commitValue(index, value.toString());
    if (index.column() != ExpressionColumn || index.parent().isValid())
        return false;
    commitExpression(index.row(), value.toString());
    return true;
}

void KxOrvTableModel::commitExpression(int row, const QString& text)
{
    if (text.isEmpty()) {
        removeWatchRow(row);
        return;
    }
    // Typing into the blank last row uses it up, so a new one is added first. With three rows in
    // the watch model, a commit in row 2 leaves four, and row 3 is the blank one.
    if (row == rowCount() - 1)
        appendBlankRow();
    root()->child(row)->setName(text);
    emit dataChanged(index(row, ExpressionColumn), index(row, columnCount() - 1));
}

bool KxOrvTableModel::commitValue(const QModelIndex& index, const QString& text)
{
    // The cell's text is rounded and its strings are not escaped, so assigning it would change the variable.
    KOrvWatchingItem* item = itemAt(index);
    if (text == item->value())
        return true;

    // The view goes on using its editor after the commit, and the box's event loop may close and delete it
    // meanwhile (the run goes on or ends, the views refresh, the popup closes), so the box waits until the view
    // is done with the editor.
    if (text.isEmpty()) {
        const auto warn = [this] {
            KxOrvMessageBox::warning(KxOrvMainWindow::fromObject(this), editorTitle(),
                                     orvTr("Value shoule not be empty.", "TxORV_WATCH_ERROR_VALUEEMPTY"));
        };
        QMetaObject::invokeMethod(this, warn, Qt::QueuedConnection);
        return false;
    }

    // The item is the context of the posted call, so the call is dropped if the item is deleted
    // before its turn.
    const auto assign = [item, text] { item->_SetValue(text); };
    QMetaObject::invokeMethod(item, assign, Qt::QueuedConnection);
    // Qualified because parent(const QModelIndex&) hides QObject's own parent().
    if (auto* tree = qobject_cast<KxOrvWatchTreeWidget*>(QObject::parent()))
        tree->setCurrentIndex(index);
    return true;
}

void KxOrvTableModel::appendBlankRow()
{
    const int row = rowCount();
    beginInsertRows({}, row, row);
    root()->appendBlankChild();
    endInsertRows();
}

void KxOrvTableModel::removeWatchRow(int row)
{
    // With three rows, 0 and 1 can go and 2 stays. Committing an empty text in the blank row
    // therefore changes nothing.
    if (row < 0 || row >= rowCount() - 1)
        return;
    beginRemoveRows({}, row, row);
    root()->removeChild(row);
    endRemoveRows();
}

QModelIndex KxOrvTableModel::indexOfPath(const QStringList& names) const
{
    KOrvWatchingItem* item = root();
    // An unknown name ends the search with an invalid index. An empty list stops at the root,
    // whose index is invalid as well.
    for (const QString& name : names) {
        item = item->child(item->childIndexOf(name));
        if (!item)
            return {};
    }
    return indexOf(item);
}

void KxOrvTableModel::replaceChildren(KOrvWatchingItem* item, const QStringList& names)
{
    // Removal and insertion are announced separately, and empty ranges are skipped because Qt's
    // begin calls need a last row that is not before the first. The tree widget reopens rows on
    // the insertion.
    if (item->childCount() > 0) {
        beginRemoveRows(indexOf(item), 0, item->childCount() - 1);
        item->renameChildren({});
        endRemoveRows();
    }
    if (!names.isEmpty()) {
        beginInsertRows(indexOf(item), 0, names.size() - 1);
        item->renameChildren(names);
        endInsertRows();
    }
}

void KxOrvTableModel::update()
{
    beginResetModel();
    for (int row = 0; row < root()->childCount(); ++row)
        root()->child(row)->requestUpdate();
    endResetModel();
}

// Values are asked for while a view paints, which is no time to call the host.
void KxOrvTableModel::queueEvaluation(KOrvWatchingItem* item)
{
    if (!m_pending.contains(item))
        m_pending.enqueue(item);
    // The flag stays set for the whole run, so a row queued while an evaluation lets events in
    // joins the running loop instead of starting a second one inside it.
    if (!std::exchange(m_runScheduled, true))
        QMetaObject::invokeMethod(this, &KxOrvTableModel::runPendingEvaluations, Qt::QueuedConnection);
}

void KxOrvTableModel::runPendingEvaluations()
{
    // Events processed during an evaluation may delete the model, so this is checked before a
    // member is touched again.
    const QPointer<KxOrvTableModel> alive = this;
    while (!m_pending.isEmpty()) {
        // Taken out of the queue before its evaluation, so that a request made meanwhile can queue
        // it again.
        const QPointer<KOrvWatchingItem> item = m_pending.dequeue();
        if (item)
            item->_AsyncUpdate();
        if (!alive)
            return;
        if (item)
            emit dataChanged(indexOf(item, ValueColumn), indexOf(item, columnCount() - 1));
    }
    // Cleared before the signal, so that values read by its receivers can schedule the next run.
    m_runScheduled = false;
    emit dataChange();
}

bool KxOrvWatchTableModel::isEditable(const QModelIndex& index) const
{
    return index.column() == ExpressionColumn ? !index.parent().isValid() : isEditableValue(index);
}

bool KxOrvLocalVarTableModel::isEditable(const QModelIndex& index) const
{
    return isEditableValue(index);
}

void KxOrvLocalVarTableModel::update()
{
    // Collected before the reset begins, so that the code model is not called while the views wait
    // between the two reset signals.
    const QStringList names = localNames();
    beginResetModel();
    root()->renameChildren(names);
    endResetModel();
}

QStringList KxOrvLocalVarTableModel::localNames() const
{
    const KxOrvMainWindow* mainWindow = KxOrvMainWindow::fromObject(this);
    const KxOrvCodeEditor* editor = mainWindow->currentCodeEditor();
    if (mainWindow->ide()->debugState() != DebugState::Break || !editor)
        return {};
    IKJSModuleCode* module = editor->moduleCode();
    IKJSProject* project = module ? module->project() : nullptr;
    IScriptCodeModel* codeModel = project ? project->codeModel() : nullptr;
    if (!codeModel)
        return {};
    QSet<QString> names;
    codeModel->localNames(module, editor->codeEdit()->textCursor().position(), &names);
    // A QSet has no fixed order, so without sorting the rows could change places from one refresh
    // to the next.
    return inAlphabeticalOrder(names.values());
}

int KxOrvWatchPopupModel::columnCount(const QModelIndex&) const
{
    return ValueColumn + 1;
}

bool KxOrvWatchPopupModel::isEditable(const QModelIndex& index) const
{
    return isEditableValue(index);
}

bool KxOrvWatchPopupModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // A changed value has its assignment posted in here, ahead of the signal. The popup receives
    // the signal through a queued connection, so its refresh comes after the assignment has been
    // started.
    const bool done = KxOrvTableModel::setData(index, value, role);
    emit valueChanged();
    return done;
}
