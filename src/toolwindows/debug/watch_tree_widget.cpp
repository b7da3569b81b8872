/*
 * Displays the watch models and keeps the user's place while their rows are rebuilt. A reset or an
 * evaluation replaces rows, so open rows are remembered as paths of names in m_openPaths and
 * opened again level by level as their children arrive. The scroll position is saved before the
 * reset and put back when the last pending evaluation has run. The commands come in pairs, one
 * method that acts and one that tells whether it can, and work on the current row or the blank
 * last one.
 */
#include "toolwindows/debug/watch_tree_widget.h"

#include "editor/text/text_edit_mime_data.h"
#include "framework/commands/command_ids.h"
#include "framework/widget_helpers.h"
#include "host/shell/gesture_to_mouse_helper.h"
#include "toolwindows/debug/watch_delegates.h"
#include "toolwindows/debug/watch_models.h"
#include "toolwindows/pane_helpers.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScrollBar>
#include <QToolTip>

#include <utility>

namespace {

using KxOrvWatchTreeWidgetMimeData = KTextEditMimeData;

void copyText(const QString& text)
{
    // The clipboard takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(new KxOrvWatchTreeWidgetMimeData(text));
}

// An invalid index has no flags, so callers need not check for a missing row.
bool isEditableCell(const QModelIndex& index)
{
    return index.flags().testFlag(Qt::ItemIsEditable);
}

} // namespace

KxOrvWatchTreeWidget::KxOrvWatchTreeWidget(QWidget* parent)
    : QTreeView(parent)
{
    setAlternatingRowColors(true);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(DoubleClicked);
    // A double click starts the editor, so it must not open or close the row as well.
    setExpandsOnDoubleClick(false);
    // Otherwise the view would measure, and so evaluate, rows that are not on screen.
    setUniformRowHeights(true);
    setContentsMargins({});
    viewport()->setContentsMargins({});
    // Without tracking, mouseMoveEvent() would come just while a button is held, and no tooltip
    // would show on hovering.
    setMouseTracking(true);
    setAcceptDrops(true);
    nameScrollBars(this, QStringLiteral("KxOrvWatchTree"));
    new GestureToMouseHelper(viewport(), GestureToMouseHelper::AllGestures);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &KxOrvWatchTreeWidget::showCustomContextMenu);
    // A model reset or a removal of rows closes rows without the collapsed signal, so their paths
    // stay recorded and the rows can be opened again.
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) { m_openPaths.insert(pathOf(index)); });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) { m_openPaths.remove(pathOf(index)); });
}

void KxOrvWatchTreeWidget::setModel(QAbstractItemModel* model)
{
    // The base class must connect first: its own slots then run before those below, and the view
    // already knows the new rows when onRowsInserted() expands their parent.
    QTreeView::setModel(model);
    KxOrvTableModel* table = tableModel();
    if (!table)
        return;
    connect(table, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // A second reset may come before the evaluations of the first have run, when the shortened
        // tree has already lost its position. If 120 was saved and the bar now stands at 0, 120 is
        // kept.
        if (m_scrollBeforeRefill < 0)
            m_scrollBeforeRefill = verticalScrollBar()->value();
    });
    connect(table, &QAbstractItemModel::modelReset, this, [this] { evaluateOpenChildren({}); });
    connect(table, &QAbstractItemModel::rowsInserted, this, &KxOrvWatchTreeWidget::onRowsInserted);
    connect(table, &QAbstractItemModel::dataChanged, this, &KxOrvWatchTreeWidget::onRowsChanged);
    connect(table, &KxOrvTableModel::dataChange, this, &KxOrvWatchTreeWidget::onRowsEvaluated);
}

// Lists the names from the top level down: member b of expression a gives a, b. Unlike an index,
// such a path outlives the replacement of the rows.
QStringList KxOrvWatchTreeWidget::pathOf(const QModelIndex& index)
{
    QStringList path;
    for (QModelIndex row = index.siblingAtColumn(KxOrvTableModel::ExpressionColumn); row.isValid(); row = row.parent())
        path.prepend(row.data().toString());
    return path;
}

// A row's children come back with its evaluation, which replaces them all.
void KxOrvWatchTreeWidget::onRowsInserted(const QModelIndex& parent)
{
    // New top-level rows have no valid parent and are left to the model's reset handling or to
    // painting.
    if (!parent.isValid() || !m_openPaths.contains(pathOf(parent)))
        return;
    expand(parent);
    // Carries the reopening one level further: each open child that is read here gets evaluated,
    // and its own children bring the next call.
    evaluateOpenChildren(pathOf(parent));
}

// Rows are evaluated only when they are painted, and open rows out of sight hold the scroll position as much as those
// in it. Reading a value has its row evaluated.
void KxOrvWatchTreeWidget::evaluateOpenChildren(const QStringList& parentPath)
{
    // A copy, so that a change to m_openPaths cannot disturb the loop.
    const QSet<QStringList> open = m_openPaths;
    for (const QStringList& path : open) {
        // Picks the direct children. With a, a/b and c open, the empty parent path selects a and
        // c, and the path a selects a/b.
        if (path.size() == parentPath.size() + 1 && path.mid(0, parentPath.size()) == parentPath)
            tableModel()->indexOfPath(path).siblingAtColumn(KxOrvTableModel::ValueColumn).data();
    }
}

// An evaluated row without children has nothing to open any more.
void KxOrvWatchTreeWidget::onRowsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (m_openPaths.isEmpty())
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        // Evaluations report changes from the value column on, but the model gives children to the
        // first column alone, so the index has to move there.
        const QModelIndex index = topLeft.sibling(row, KxOrvTableModel::ExpressionColumn);
        if (!model()->hasChildren(index))
            m_openPaths.remove(pathOf(index));
    }
}

void KxOrvWatchTreeWidget::onRowsEvaluated()
{
    // A negative value means that no reset is waiting for its position, as after the evaluation of
    // a single row.
    if (m_scrollBeforeRefill < 0)
        return;
    // The reopened rows must be laid out first; the scroll bar would otherwise cut the value down
    // to its old, shorter range.
    doItemsLayout();
    verticalScrollBar()->setValue(std::exchange(m_scrollBeforeRefill, -1));
}

KxOrvTableModel* KxOrvWatchTreeWidget::tableModel() const
{
    return qobject_cast<KxOrvTableModel*>(model());
}

QModelIndex KxOrvWatchTreeWidget::currentCell(int column) const
{
    return currentIndex().siblingAtColumn(column);
}

QModelIndex KxOrvWatchTreeWidget::currentTopLevel() const
{
    QModelIndex index = currentIndex();
    while (index.parent().isValid())
        index = index.parent();
    return index;
}

QModelIndex KxOrvWatchTreeWidget::lastExpressionCell() const
{
    // In an empty model the row is -1, for which the model returns an invalid index.
    return model() ? model()->index(model()->rowCount() - 1, KxOrvTableModel::ExpressionColumn) : QModelIndex();
}

void KxOrvWatchTreeWidget::startEditing(const QModelIndex& index)
{
    if (!isEditableCell(index))
        return;
    setCurrentIndex(index);
    // AllEditTriggers forces the editor open, although the view's own trigger is the double click.
    edit(index, AllEditTriggers, nullptr);
}

void KxOrvWatchTreeWidget::copyRow()
{
    if (!currentIndex().isValid())
        return;
    const auto text = [this](int column) { return currentCell(column).data().toString(); };
    // One line each for expression, value and type. The popup's model has no type column, so its
    // third line is empty.
    copyText(QStringLiteral("%1\n%2\n%3")
                 .arg(text(KxOrvTableModel::ExpressionColumn), text(KxOrvTableModel::ValueColumn),
                      text(KxOrvTableModel::TypeColumn)));
}

void KxOrvWatchTreeWidget::copyValue()
{
    if (currentIndex().isValid())
        copyText(currentCell(KxOrvTableModel::ValueColumn).data().toString());
}

void KxOrvWatchTreeWidget::editValue()
{
    startEditing(currentCell(KxOrvTableModel::ValueColumn));
}

void KxOrvWatchTreeWidget::editWatch()
{
    startEditing(currentTopLevel());
}

void KxOrvWatchTreeWidget::addWatch()
{
    startEditing(lastExpressionCell());
}

void KxOrvWatchTreeWidget::addWatchExpression(const QString& text)
{
    const QModelIndex cell = lastExpressionCell();
    // Goes through the same path as typing: the watch model fills its blank row and appends
    // another, and an empty text changes nothing. The popup's model appends none, so a further
    // call replaces its one expression.
    if (cell.isValid())
        model()->setData(cell, text);
}

void KxOrvWatchTreeWidget::deleteWatch()
{
    if (canDeleteWatch())
        tableModel()->removeWatchRow(currentTopLevel().row());
}

void KxOrvWatchTreeWidget::clearAllWatches()
{
    // The condition matches what removeWatchRow() accepts for row 0, so each pass removes a row
    // and the loop ends. Four rows take three passes and leave the blank one.
    while (canClearAllWatches())
        tableModel()->removeWatchRow(0);
}

void KxOrvWatchTreeWidget::collapseParent()
{
    collapse(currentIndex().parent());
}

bool KxOrvWatchTreeWidget::canCopyRow() const
{
    // The blank row of the watch window has nothing to copy; the other views need no more than a
    // model.
    return m_kind == Watch ? canDeleteWatch() : tableModel() != nullptr;
}

bool KxOrvWatchTreeWidget::canCopyValue() const
{
    return !currentCell(KxOrvTableModel::ValueColumn).data().toString().isEmpty();
}

bool KxOrvWatchTreeWidget::canEditValue() const
{
    return isEditableCell(currentCell(KxOrvTableModel::ValueColumn));
}

bool KxOrvWatchTreeWidget::canEditWatch() const
{
    return isEditableCell(currentTopLevel());
}

bool KxOrvWatchTreeWidget::canAddWatch() const
{
    return tableModel() != nullptr;
}

bool KxOrvWatchTreeWidget::canDeleteWatch() const
{
    return currentIndex().isValid() && currentTopLevel().row() != lastExpressionCell().row();
}

bool KxOrvWatchTreeWidget::canClearAllWatches() const
{
    return tableModel() && tableModel()->rowCount() > 1;
}

bool KxOrvWatchTreeWidget::canCollapseParent() const
{
    return currentIndex().parent().isValid();
}

void KxOrvWatchTreeWidget::showCustomContextMenu(const QPoint&)
{
    if (QMenu* menu = contextMenuOf(this, popupWatch))
        menu->popup(QCursor::pos());
}

void KxOrvWatchTreeWidget::mousePressEvent(QMouseEvent* event)
{
    // A press beside the rows clears the current one, so that the commands for a row no longer
    // apply to the row chosen before.
    if (!indexAt(event->pos()).isValid())
        setCurrentIndex({});
    QTreeView::mousePressEvent(event);
}

void KxOrvWatchTreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    QTreeView::mouseMoveEvent(event);

    const QModelIndex index = indexAt(event->pos());
    const QString text = KxOrvWatchDelegate::shortened(index.data().toString());
    // The tooltip appears just for text that its cell cuts off: text that needs 120 pixels in a
    // column of 80 gets one, in a column of 150 it does not. Beside the rows the text is empty,
    // which hides a tooltip still showing.
    if (!text.isEmpty() && visualRect(index).width() < KxOrvWatchDelegate::cellWidth(fontMetrics(), text))
        QToolTip::showText(event->globalPos(), plainToolTip(text));
    else if (QToolTip::isVisible())
        QToolTip::hideText();
}

SelectionKind KxOrvWatchTreeWidget::selectionKind() const
{
    switch (m_kind) {
    case Locals:
        return selLocalVar;
    case Popup:
        return selPopupWatch;
    case Watch:
        break;
    }
    return selWatch;
}

void KxOrvWatchTreeWidget::focusInEvent(QFocusEvent* event)
{
    takeAttention(this, selectionKind());
    QTreeView::focusInEvent(event);
}

void KxOrvWatchTreeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // The popup takes no drops, and a drag without text, such as an image, is refused.
    event->setAccepted(m_kind != Popup && !event->mimeData()->text().isEmpty());
}

// The item view would look for a row to drop on, and refuse.
void KxOrvWatchTreeWidget::dragMoveEvent(QDragMoveEvent* event)
{
    // QWidget's handler does nothing, so the answer given in dragEnterEvent() stands for the whole
    // view.
    QWidget::dragMoveEvent(event);
}

void KxOrvWatchTreeWidget::dropEvent(QDropEvent* event)
{
    // The place of the drop does not matter, because the text goes into the last row.
    addWatchExpression(event->mimeData()->text());
    // Whatever the user proposed: a move would cut the text out of the code.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}
