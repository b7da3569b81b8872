// The tree of the watch window, the locals window and the quick-watch popup, with the operations of their commands.
#pragma once

#include "mainwindow/selection.h"

#include <QSet>
#include <QTreeView>

class KxOrvTableModel;

class KxOrvWatchTreeWidget : public QTreeView
{
    Q_OBJECT

public:
    enum Kind { Watch = 0, Locals = 1, Popup = 2 };

    explicit KxOrvWatchTreeWidget(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;

    Kind kind() const { return m_kind; }
    void setKind(Kind kind) { m_kind = kind; }
    /// The kind that the view sets when it gets the focus.
    SelectionKind selectionKind() const;
    // Null until a model is set.
    KxOrvTableModel* tableModel() const;
    using QTreeView::sizeHintForColumn;

    void copyRow();
    void copyValue();
    void editValue();
    void editWatch();
    void addWatch();
    void addWatchExpression(const QString& text);
    void deleteWatch();
    void clearAllWatches();
    void collapseParent();

    bool canCopyRow() const;
    bool canCopyValue() const;
    bool canEditValue() const;
    bool canEditWatch() const;
    bool canAddWatch() const;
    bool canDeleteWatch() const;
    bool canClearAllWatches() const;
    bool canCollapseParent() const;

    // Dragged text becomes a watch, also when it is dropped on the view's margin.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

public slots:
    void showCustomContextMenu(const QPoint& position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;

private:
    QModelIndex currentCell(int column) const;
    QModelIndex currentTopLevel() const;
    QModelIndex lastExpressionCell() const;
    void startEditing(const QModelIndex& index);

    // Keeping rows open across refills of the model.
    static QStringList pathOf(const QModelIndex& index);
    void onRowsInserted(const QModelIndex& parent);
    void onRowsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void onRowsEvaluated();
    void evaluateOpenChildren(const QStringList& parentPath);

    Kind m_kind = Watch;
    // The rows that the user has open, by their names from the top-level row down. A refill of the model closes them
    // all; each opens again as soon as its children are back, until its expression has none.
    QSet<QStringList> m_openPaths;
    // The scroll position from before a refill, taken again once the refill has been evaluated; -1 for none.
    int m_scrollBeforeRefill = -1;
};
