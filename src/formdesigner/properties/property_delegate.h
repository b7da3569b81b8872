// The editors of the property rows and the texts that the rows show. An editor writes only to its row; the tree then
// applies the row to the form model.
#pragma once

#include "host/controls/properties.h"

#include <QStyledItemDelegate>

class KxOrvPropertyTreeWidget;
class QComboBox;
class QDialog;
class QLineEdit;

enum PropertyColumn { nameColumn = 0, valueColumn = 1 };

// The data of a row, all in its value column.
enum PropertyRole { categoryRole = 256, valueTypeRole = 257, valueRole = 258, propertyIdRole = 259 };

class KxOrvPropertyDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit KxOrvPropertyDelegate(KxOrvPropertyTreeWidget* tree);

    static KORVProperty propertyAt(const QModelIndex& index);

    static QString valueText(KORVPropertyValueType valueType, const QVariant& value, KJSControlPropertyId id);
    static QString boolText(KJSControlPropertyId id, bool value);
    // Also gives the value's place in the list; the index is untouched for a property without a list.
    static QStringList enumTexts(KJSControlPropertyId id, int value, int* index);
    static QVariant enumValue(KJSControlPropertyId id, int index);
    // What a text typed into a line editor means.
    static QVariant typedValue(KORVPropertyValueType valueType, const QString& text);

    bool eventFilter(QObject* watched, QEvent* event) override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override;
    // Every editor is filled when it is made.
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QWidget* createValueEditor(const KORVProperty& property, QWidget* parent) const;
    QComboBox* createComboBox(const QString& objectName, const QStringList& texts, int current, QWidget* parent) const;
    QLineEdit* createLineEdit(const KORVProperty& property, QWidget* parent) const;
    QDialog* closingWithItsButtons(QDialog* dialog) const;

    KxOrvPropertyTreeWidget* m_tree;
};
