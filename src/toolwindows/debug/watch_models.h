// The models of the watch, locals and quick-watch views: trees of expressions with their values and types.
#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QQueue>

#include <memory>

class KOrvWatchingItem;

class KxOrvTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { ExpressionColumn = 0, ValueColumn = 1, TypeColumn = 2 };

    // Starts with one blank row. The parent's chain must reach the main window.
    explicit KxOrvTableModel(QObject* parent);
    ~KxOrvTableModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    virtual bool isEditable(const QModelIndex& index) const = 0;
    // Has the rows evaluated anew.
    virtual void update();
    virtual void appendBlankRow();
    // The last row, in which new expressions are typed, is never removed.
    void removeWatchRow(int row);
    // The row that the names lead to, level by level, from a top-level expression down; invalid when there is none.
    QModelIndex indexOfPath(const QStringList& names) const;

signals:
    // The last pending evaluation has run.
    void dataChange();

protected:
    KOrvWatchingItem* root() const { return m_root.get(); }
    // The root for an invalid index.
    KOrvWatchingItem* itemAt(const QModelIndex& index) const;
    bool isEditableValue(const QModelIndex& index) const;

private:
    friend class KOrvWatchingItem;

    QModelIndex indexOf(KOrvWatchingItem* item, int column = ExpressionColumn) const;
    bool commitEdit(const QModelIndex& index, const QVariant& value);
    void commitExpression(int row, const QString& text);
    bool commitValue(const QModelIndex& index, const QString& text);

    void queueEvaluation(KOrvWatchingItem* item);
    void runPendingEvaluations();
    void replaceChildren(KOrvWatchingItem* item, const QStringList& names);

    std::unique_ptr<KOrvWatchingItem> m_root;
    // Rows are evaluated one after the other, also when a slow evaluation lets events in. A row may be gone by its
    // turn.
    QQueue<QPointer<KOrvWatchingItem>> m_pending;
    bool m_runScheduled = false;
};

// The expressions that the user typed, and a blank row for the next.
class KxOrvWatchTableModel : public KxOrvTableModel
{
    Q_OBJECT

public:
    using KxOrvTableModel::KxOrvTableModel;

    bool isEditable(const QModelIndex& index) const override;
};

// The parameters and local variables at the caret of the current code editor.
class KxOrvLocalVarTableModel : public KxOrvTableModel
{
    Q_OBJECT

public:
    using KxOrvTableModel::KxOrvTableModel;

    bool isEditable(const QModelIndex& index) const override;
    void update() override;

private:
    QStringList localNames() const;
};

// The one expression of a data tip, without a type column.
class KxOrvWatchPopupModel : public KxOrvTableModel
{
    Q_OBJECT

public:
    using KxOrvTableModel::KxOrvTableModel;

    int columnCount(const QModelIndex& parent = {}) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool isEditable(const QModelIndex& index) const override;
    void appendBlankRow() override {}

signals:
    void valueChanged();
};
