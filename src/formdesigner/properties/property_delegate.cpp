/*
 * Gives property rows their texts and editors and turns an editor's content back into a value.
 * createEditor reads the row with propertyAt, makes a widget already filled with the value and
 * hands it to the tree to watch. On commit, setModelData has editedValue read the widget and
 * passes the result to the tree's editRow, or does nothing if there is no result. Enumeration
 * texts, combo box entries and the values read back from them rest on the same lists, so changing
 * a list affects display and editing together.
 */
#include "formdesigner/properties/property_delegate.h"

#include "formdesigner/properties/control_color_dialog.h"
#include "formdesigner/properties/property_tree_widget.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/shell/fitted_text.h"
#include "host/shell/font_dialog.h"
#include "mainwindow/main_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>

#include <limits>
#include <optional>

namespace {

// Dynamic property that a line editor gets at its first text change; until then it reads as false.
constexpr char kTypedInto[] = "typedInto";

// The texts of consecutive values.
struct Enumeration
{
    // The value of the first text; text i stands for firstValue + i, so the values may have no
    // gaps.
    int firstValue = 0;
    QStringList texts;
};

// The numbers inside the texts are for display and are not parsed; the order of the texts decides.
// For propOrientation, index 2 means orientationAuto + 2 and shows as "1 -
// fmOrientationHorizontal". An empty list marks a property without texts.
Enumeration enumerationOf(KJSControlPropertyId id)
{
    switch (id) {
    case propHorizontalPolicy:
    case propVerticalPolicy:
        return {policyExpanding, {"1 - expanding", "2 - fixed"}};
    case propTextAlign:
        return {textAlignLeft, {"1 - fmTextAlignLeft", "2 - fmTextAlignCenter", "3 - fmTextAlignRight"}};
    case propStartUpPosition:
        return {startUpManual,
                {"0 - " + orvTr("Manual", "TxORV_USERFORM_STARTUPPOSITION_MANUAL"),
                 "1 - " + orvTr("Owner Center", "TXORV_USERFORM_STARTUPPOSITION_CENTEROWNER"),
                 "2 - " + orvTr("Screen Center", "TXORV_USERFORM_STARTUPPOSITION_CENTERSCREEN"),
                 "3 - " + orvTr("Windows Default", "TXORV_USERFORM_STARTUPPOSITION_WINDOWSDEFAULT")}};
    case propOrientation:
        return {orientationAuto,
                {"-1 - fmOrientationAuto", "0 - fmOrientationVertical", "1 - fmOrientationHorizontal"}};
    case propLayout:
        return {layoutNone, {"1 - noLayout", "2 - horiizontalLayout", "3 - veticalLayout"}};
    default:
        return {};
    }
}

bool isEnumeration(KORVPropertyValueType type)
{
    return type == valueOrientation || type == valueThreeWay || type == valueTwoWay || type == valueStartUp;
}

// Nothing when the editor leaves the row as it is.
std::optional<QVariant> editedValue(QWidget* editor, const KORVProperty& property)
{
    if (const auto* comboBox = qobject_cast<QComboBox*>(editor)) {
        const int index = comboBox->currentIndex();
        // An invalid QVariant is still a result and is passed on to the row, unlike std::nullopt,
        // which leaves the row alone.
        if (index < 0)
            return QVariant();
        // The combo box lists the text for true first, so index 0 is true.
        return property.valueType == valueBool ? QVariant(index == 0)
                                               : KxOrvPropertyDelegate::enumValue(property.id, index);
    }
    if (const auto* lineEdit = qobject_cast<QLineEdit*>(editor)) {
        // The empty text of differing values, for one, must not reach the controls just because it was looked at.
        if (!lineEdit->property(kTypedInto).toBool())
            return std::nullopt;
        return KxOrvPropertyDelegate::typedValue(property.valueType, lineEdit->text());
    }
    // A rejected dialog falls through to std::nullopt. The colour is stored as a number with full
    // alpha: pure red is 0xFFFF0000, which valueText shows as FFFF0000.
    if (const auto* dialog = qobject_cast<KxOrvControlColorDialog*>(editor); dialog && dialog->isAccepted())
        return QVariant(dialog->currentColor().rgb());
    if (const auto* dialog = qobject_cast<KxOrvFontDlg*>(editor); dialog && dialog->GetResult() == QDialog::Accepted)
        return QVariant(dialog->currentFont());
    return std::nullopt;
}

} // namespace

KxOrvPropertyDelegate::KxOrvPropertyDelegate(KxOrvPropertyTreeWidget* tree)
    : QStyledItemDelegate(tree)
    , m_tree(tree)
{
}

// Expects an index in the value column, which holds the roles; a missing number reads as 0.
KORVProperty KxOrvPropertyDelegate::propertyAt(const QModelIndex& index)
{
    return {KJSControlPropertyId(index.data(propertyIdRole).toInt()),
            KORVPropertyCategory(index.data(categoryRole).toInt()),
            KORVPropertyValueType(index.data(valueTypeRole).toInt()), index.data(valueRole)};
}

QString KxOrvPropertyDelegate::valueText(KORVPropertyValueType valueType, const QVariant& value,
                                         KJSControlPropertyId id)
{
    if (!value.isValid())
        return {};
    if (isEnumeration(valueType)) {
        int index = -1;
        const QStringList texts = enumTexts(id, value.toInt(), &index);
        // value() gives an empty string for an index outside the list, such as the -1 that remains
        // when the property has no list.
        return texts.value(index);
    }

    switch (valueType) {
    case valueBool:
        return boolText(id, value.toBool());
    case valueList:
        return value.toStringList().join(QLatin1Char(','));
    case valueColor:
        return QString::number(value.toUInt(), 16).toUpper();
    case valueFont:
        return value.value<QFont>().family();
    case valueRow:
        return value.canConvert<KORVControlRowValue>() ? value.value<KORVControlRowValue>().text : value.toString();
    default:
        return value.toString();
    }
}

QString KxOrvPropertyDelegate::boolText(KJSControlPropertyId id, bool value)
{
    switch (id) {
    case propBackStyle:
        return QLatin1String(value ? "1 - fmBackStyleOpaque" : "0 - fmBackStyleTransparent");
    case propBorderStyle:
        return QLatin1String(value ? "1 - fmBorderStyleSingle" : "0 - fmBorderStyleNone");
    default:
        return QLatin1String(value ? "True" : "False");
    }
}

QStringList KxOrvPropertyDelegate::enumTexts(KJSControlPropertyId id, int value, int* index)
{
    const Enumeration enumeration = enumerationOf(id);
    // Not limited to the list: with a firstValue of 1, value 3 gives index 2 and value 0 gives -1.
    if (!enumeration.texts.isEmpty())
        *index = value - enumeration.firstValue;
    return enumeration.texts;
}

QVariant KxOrvPropertyDelegate::enumValue(KJSControlPropertyId id, int index)
{
    const Enumeration enumeration = enumerationOf(id);
    return enumeration.texts.isEmpty() ? QVariant() : QVariant(enumeration.firstValue + index);
}

QVariant KxOrvPropertyDelegate::typedValue(KORVPropertyValueType valueType, const QString& text)
{
    // An empty list shows as an empty text, which must read back as no entries: one blank entry would be a row in
    // the running form that nobody typed, and merely leaving the field would add it.
    if (valueType == valueList)
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char(','));
    if (valueType != valueInt)
        return text;
    // An emptied number field means no value rather than 0.
    if (text.isEmpty())
        return {};

    // A number that no int can hold stays a text, for the model to refuse.
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    // The range is tested before the cast, as converting a double that no int can hold is
    // undefined. "12.7" becomes 12, while "abc" and "3000000000" stay texts.
    return isNumber && qAbs(number) <= std::numeric_limits<int>::max() ? QVariant(int(number)) : QVariant(text);
}

QWidget* KxOrvPropertyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const
{
    QWidget* editor = index.column() == valueColumn ? createValueEditor(propertyAt(index), parent) : nullptr;
    if (editor) {
        editor->setProperty("qtspyName", QStringLiteral("KxOrvPropertyEdit"));
        m_tree->watchEditor(editor, index);
    }
    return editor;
}

QWidget* KxOrvPropertyDelegate::createValueEditor(const KORVProperty& property, QWidget* parent) const
{
    const QVariant& value = property.value;
    if (isEnumeration(property.valueType)) {
        int index = -1;
        const QStringList texts = enumTexts(property.id, value.toInt(), &index);
        // An invalid value would read as 0 through toInt and might choose a real entry, so it gets
        // -1, which chooses none.
        return createComboBox(QStringLiteral("KORVPropertyValueEnum"), texts, value.isValid() ? index : -1, parent);
    }

    switch (property.valueType) {
    case valueBool:
        // Index 0 stands for true and 1 for false, which is how editedValue reads them back.
        return createComboBox(QStringLiteral("KORVPropertyValueBool"),
                              {boolText(property.id, true), boolText(property.id, false)},
                              value.isValid() ? int(!value.toBool()) : -1, parent);
    case valueColor:
        return closingWithItsButtons(
            new KxOrvControlColorDialog(QColor::fromRgb(value.toUInt()), KxOrvMainWindow::fromObject(parent)));
    case valueFont:
        return closingWithItsButtons(new KxOrvFontDlg(value.value<QFont>(), KxOrvMainWindow::fromObject(parent)));
    case valueReadOnly:
        return nullptr;
    default:
        return createLineEdit(property, parent);
    }
}

QComboBox* KxOrvPropertyDelegate::createComboBox(const QString& objectName, const QStringList& texts, int current,
                                                 QWidget* parent) const
{
    auto* comboBox = new QComboBox(parent);
    comboBox->setAttribute(Qt::WA_DeleteOnClose);
    comboBox->setObjectName(objectName);
    comboBox->setView(new QListView);
    comboBox->addItems(texts);
    comboBox->setCurrentIndex(current);
    setHighlightedTextColor(comboBox);
    // Connected after the entries and the current one are set, so filling the box does not count
    // as the user's choice.
    connect(comboBox, qOverload<int>(&QComboBox::currentIndexChanged), m_tree,
            &KxOrvPropertyTreeWidget::onComboBoxChanged);
    return comboBox;
}

QLineEdit* KxOrvPropertyDelegate::createLineEdit(const KORVProperty& property, QWidget* parent) const
{
    auto* lineEdit = new QLineEdit(valueText(property.valueType, property.value, property.id), parent);
    lineEdit->setAttribute(Qt::WA_DeleteOnClose);
    // The constructor has set the initial text by now, so the flag marks later changes; it stays
    // set even if the old text is typed again.
    connect(lineEdit, &QLineEdit::textChanged, lineEdit, [lineEdit] { lineEdit->setProperty(kTypedInto, true); });
    // These texts reach the tree at each change, not just on commit; the stored id tells which
    // property the editor belongs to.
    if (property.valueType == valueString && (property.id == propCaption || property.id == propValue)) {
        lineEdit->setProperty(KxOrvPropertyTreeWidget::kLivePropertyId, int(property.id));
        connect(lineEdit, &QLineEdit::textChanged, m_tree, &KxOrvPropertyTreeWidget::textChangedHandler);
    }
    return lineEdit;
}

QDialog* KxOrvPropertyDelegate::closingWithItsButtons(QDialog* dialog) const
{
    // finished comes after both OK and Cancel, and editedValue tells them apart by the dialog's
    // result. With the tree as context, the connection ends with the tree.
    connect(dialog, &QDialog::finished, m_tree, [tree = m_tree, dialog] { tree->commitAndClose(dialog); });
    return dialog;
}

bool KxOrvPropertyDelegate::eventFilter(QObject* watched, QEvent* event)
{
    // A dialog keeps its keys, and stays open when the focus moves.
    if (qobject_cast<QDialog*>(watched))
        return false;
    // For the editors inside a row, the base filter commits or closes on Enter, Tab, Escape and
    // loss of focus.
    return QStyledItemDelegate::eventFilter(watched, event);
}

void KxOrvPropertyDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    if (const std::optional<QVariant> value = editedValue(editor, propertyAt(index)))
        m_tree->editRow(index, *value);
}

void KxOrvPropertyDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                 const QModelIndex&) const
{
    // A dialog is a window of its own, and the row's rectangle would squeeze it to the size of the
    // row.
    if (!editor->isWindow())
        editor->setGeometry(option.rect.adjusted(0, 0, 0, dp(-1)));
}

QSize KxOrvPropertyDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), dp(24)};
}

// Both painting and the base sizeHint get their text here. The cut affects the shown text alone,
// as editors take the full value from valueRole.
void KxOrvPropertyDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // A value may be a caption of megabytes, and the style would measure all of it. Asked for a size, the row has
    // no width yet, and none wider than the tree is of any use.
    const int width = option->rect.isEmpty() ? m_tree->width() : option->rect.width();
    option->text = KDrawHelpFunc::elidedLine(option->text, option->fontMetrics, width);
}
