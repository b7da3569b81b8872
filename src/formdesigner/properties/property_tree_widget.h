// One tab of the property editor: the properties of the selected controls as rows, by name or under their categories.
//
// A row whose editor has been opened is pending until it is applied to the form model: when the editor goes, or at
// the latest before the rows go. The model calls back while it takes a value, which may rebuild the tree, so no row
// is held across such a call.
#pragma once

#include "host/controls/properties.h"

#include <QHash>
#include <QSet>
#include <QTreeWidget>

#include <memory>

class QLineEdit;

class KxOrvPropertyTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    // The dynamic property that names the property of an editor whose text is applied while it is typed.
    static constexpr char kLivePropertyId[] = "itemPropertyId";

    KxOrvPropertyTreeWidget(QWidget* parent, bool alphabetic);
    ~KxOrvPropertyTreeWidget() override;

    static QString categoryName(int category);

    // Applies what is pending to the controls shown so far, then shows the selection, or the control at a selector
    // position of it.
    void showSelection(KJsSelection* selection, int selectorIndex);
    // Reads all values again; rows, scroll position and an open editor stay.
    void refreshRows();
    void applyPendingRows();
    // Null when the property has no row.
    QTreeWidgetItem* rowOf(KJSControlPropertyId id) const { return m_rows.value(id); }

    QSize sizeHint() const override;

    // For the delegate.
    void watchEditor(QWidget* editor, const QModelIndex& index);
    void editRow(const QModelIndex& index, const QVariant& value) { editRowValue(itemFromIndex(index), value); }
    void commitAndClose(QWidget* editor);

signals:
    // A value was written.
    void sigUpdateTree();

public slots:
    void slotEditorDestroyed(QObject* editor);
    void textChangedHandler(const QString& text);
    void onComboBoxChanged(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    void setupTree();
    void clearTree();
    void buildRows();
    void addPropertyRow(QTreeWidgetItem* parent, const KORVProperty& property);
    QString propertyName(KJSControlPropertyId id) const;
    KORVProperty propertyOf(QTreeWidgetItem* row) const;
    QVariant shownValue(KJSControlPropertyId id) const;
    void setRowValue(QTreeWidgetItem* row, const QVariant& value, KJSControlPropertyId id);
    void editRowValue(QTreeWidgetItem* row, const QVariant& value);
    void refreshRow(KJSControlPropertyId id);
    void refreshRelatedRows(KJSControlPropertyId id);

    QTreeWidgetItem* editableRowAt(const QMouseEvent* event, int column) const;
    void openEditor(QTreeWidgetItem* row);
    void applyRowValue(QTreeWidgetItem** row);
    void applyLiveText(QLineEdit* editor, KJSControlPropertyId id, const QString& text);
    void warnLater(const QString& text);

    const bool m_alphabetic;
    std::shared_ptr<KJsSelectionIntersectHelp> m_intersection;
    QMap<KJSControlPropertyId, QTreeWidgetItem*> m_rows;
    // Every live editor with its pending row, which is null once it has been applied.
    QHash<QObject*, QTreeWidgetItem*> m_editedRows;
    // The rows that hold a value of the user's which the model has not seen.
    QSet<QTreeWidgetItem*> m_unappliedRows;
    QSet<int> m_collapsedCategories;
};
