#include "formdesigner/properties/property_tree_widget.h"

#include "formdesigner/properties/property_delegate.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/controls/control_convert.h"
#include "host/controls/control_data.h"
#include "mainwindow/message_box.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

namespace {

// In the order of KORVPropertyCategory.
constexpr KOrvText kCategories[] = {
    {"Function Behavior", "TxORV_FUNCTION_BEHAVIOR"},
    {"Function Data", "TxORV_FUNCTION_DATA"},
    {"Function UI", "TxORV_FUNCTION_UI"},
    {"Function Position", "TxORV_FUNCTION_POSITION"},
    {"Function Layout", "TxORV_FUNCTION_LAYOUT"},
    {"Function Other", "TxORV_FUNCTION_OTHER"},
    {"Function Picture", "TxORV_FUNCTION_PICTURE"},
    {"Function Scroll", "TxORV_FUNCTION_SCROLL"},
    {"Function Font", "TxORV_FUNCTION_FONT"},
};

bool hasRow(const KORVProperty& property, const KJsSelectionIntersectHelp& intersection)
{
    if (property.valueType == valuePicture || property.valueType == valueObject || property.valueType > valueStartUp)
        return false;
    if (property.id == propName)
        return intersection.isSingleSelection();
    const bool isGeometry = property.id >= propLeft && property.id <= propHeight;
    return !isGeometry || intersection.currentControlData()->type() != ctPage;
}

// The value that a double click on the name steps to.
QVariant steppedValue(const KORVProperty& property)
{
    const auto cycle = [&property](int first, int last) {
        const int value = property.value.toInt();
        return value >= first && value < last ? value + 1 : first;
    };
    switch (property.valueType) {
    case valueBool:
        return !property.value.toBool();
    case valueOrientation:
        return cycle(orientationAuto, orientationHorizontal);
    case valueThreeWay:
        return cycle(1, 3);
    case valueTwoWay:
        return cycle(1, 2);
    case valueStartUp:
        return cycle(startUpManual, startUpDefault);
    default:
        return property.value;
    }
}

bool isSameValue(const KORVProperty& property, const QVariant& other)
{
    if (property.valueType != valueRow)
        return property.value == other;
    return KxOrvPropertyDelegate::valueText(valueRow, property.value, property.id)
           == KxOrvPropertyDelegate::valueText(valueRow, other, property.id);
}

// A length that fails the test becomes invalid: unconverted, the model would take its points for EMU.
QVariant toModelUnits(const QVariant& value, KJSControlPropertyId id)
{
    if (!KOrvCtrlConvert::isNeedConvert(id) || !value.isValid())
        return value;
    if (!KJsControlStrHelper::getInstance()->isValidValue(value, id, ctArrow, false))
        return {};
    return KOrvCtrlConvert::Point2Emu(value.toInt());
}

} // namespace

KxOrvPropertyTreeWidget::KxOrvPropertyTreeWidget(QWidget* parent, bool alphabetic)
    : QTreeWidget(parent)
    , m_alphabetic(alphabetic)
    , m_intersection(std::make_shared<KJsSelectionIntersectHelp>(nullptr))
{
    verticalScrollBar()->setObjectName(QStringLiteral("KxOrvPropertyVScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("KxOrvPropertyHScrollBar"));
    setAcceptDrops(true);
    setupTree();
}

KxOrvPropertyTreeWidget::~KxOrvPropertyTreeWidget()
{
    // Editors are destroyed after this body has run.
    for (auto it = m_editedRows.keyBegin(); it != m_editedRows.keyEnd(); ++it)
        (*it)->disconnect(this);
}

void KxOrvPropertyTreeWidget::setupTree()
{
    setHeaderLabels({orvTr("HeaderItem", "TxORV_HEADER_ITEM"), orvTr("HeaderValue", "TxORV_HEADER_VALUE")});
    headerItem()->setSizeHint(nameColumn, QSize(dp(100), dp(24)));
    header()->setStretchLastSection(true);
    setIconSize(QSize(dp(18), dp(18)));
    setAlternatingRowColors(true);
    setUniformRowHeights(true);
    setRootIsDecorated(!m_alphabetic);
    setItemDelegate(new KxOrvPropertyDelegate(this));

    QPalette colors = palette();
    colors.setColor(QPalette::Active, QPalette::HighlightedText, colors.color(QPalette::Text));
    setPalette(colors);
}

QSize KxOrvPropertyTreeWidget::sizeHint() const
{
    // Tall, so that the dock gets its share of a side that it joins.
    return {QTreeWidget::sizeHint().width(), dp(700)};
}

QString KxOrvPropertyTreeWidget::categoryName(int category)
{
    if (category < 0 || category >= int(std::size(kCategories)))
        return {};
    return kCategories[category].translated();
}

void KxOrvPropertyTreeWidget::showSelection(KJsSelection* selection, int selectorIndex)
{
    const int scrolledTo = verticalScrollBar()->value();
    clearTree();
    m_intersection = std::make_shared<KJsSelectionIntersectHelp>(selection);
    if (selectorIndex >= 0)
        m_intersection->changeIndex(selectorIndex);
    buildRows();
    if (scrolledTo > 0) {
        executeDelayedItemsLayout();
        verticalScrollBar()->setValue(scrolledTo);
    }
}

void KxOrvPropertyTreeWidget::clearTree()
{
    applyPendingRows();
    // Only the tree that goes says what stays collapsed: a category that it lacked is new to the next one.
    m_collapsedCategories.clear();
    for (int i = 0; !m_alphabetic && i < topLevelItemCount(); ++i) {
        const QTreeWidgetItem* heading = topLevelItem(i);
        if (!heading->isExpanded())
            m_collapsedCategories.insert(heading->data(valueColumn, categoryRole).toInt());
    }
    m_rows.clear();
    m_unappliedRows.clear();
    clear();
}

void KxOrvPropertyTreeWidget::buildRows()
{
    // The alphabetic tree is a single group.
    QMap<int, QMap<QString, KORVProperty>> groups;
    for (const KORVProperty& property : m_intersection->properties()) {
        if (!hasRow(property, *m_intersection))
            continue;
        auto& group = groups[m_alphabetic ? 0 : property.category];
        if (const QString name = propertyName(property.id); !group.contains(name))
            group.insert(name, property);
    }

    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        QTreeWidgetItem* parent = invisibleRootItem();
        if (!m_alphabetic) {
            parent = new QTreeWidgetItem(this, {categoryName(group.key())});
            parent->setData(valueColumn, categoryRole, group.key());
        }
        for (const KORVProperty& property : group.value())
            addPropertyRow(parent, property);
        if (!m_alphabetic)
            parent->setExpanded(!m_collapsedCategories.contains(group.key()));
    }
}

void KxOrvPropertyTreeWidget::addPropertyRow(QTreeWidgetItem* parent, const KORVProperty& property)
{
    auto* row = new QTreeWidgetItem({propertyName(property.id)});
    row->setFlags(row->flags() | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    row->setData(valueColumn, categoryRole, int(property.category));
    row->setData(valueColumn, valueTypeRole, int(property.valueType));
    row->setData(valueColumn, propertyIdRole, int(property.id));
    setRowValue(row, shownValue(property.id), property.id);
    parent->addChild(row);
    m_rows.insert(property.id, row);
}

QString KxOrvPropertyTreeWidget::propertyName(KJSControlPropertyId id) const
{
    const KJsControlData* control = m_intersection->currentControlData();
    return KJsControlStrHelper::getInstance()->propertyId2UIString(id, control ? control->type() : ctNone);
}

KORVProperty KxOrvPropertyTreeWidget::propertyOf(QTreeWidgetItem* row) const
{
    return KxOrvPropertyDelegate::propertyAt(indexFromItem(row, valueColumn));
}

QVariant KxOrvPropertyTreeWidget::shownValue(KJSControlPropertyId id) const
{
    const QVariant value = m_intersection->propertyValue(id);
    return value.isValid() && KOrvCtrlConvert::isNeedConvert(id) ? KOrvCtrlConvert::Emu2Point(value.toInt()) : value;
}

void KxOrvPropertyTreeWidget::setRowValue(QTreeWidgetItem* row, const QVariant& value, KJSControlPropertyId id)
{
    const auto valueType = KORVPropertyValueType(row->data(valueColumn, valueTypeRole).toInt());
    row->setData(valueColumn, valueRole, value);
    row->setText(valueColumn, KxOrvPropertyDelegate::valueText(valueType, value, id));
}

void KxOrvPropertyTreeWidget::editRowValue(QTreeWidgetItem* row, const QVariant& value)
{
    setRowValue(row, value, propertyOf(row).id);
    m_unappliedRows.insert(row);
}

void KxOrvPropertyTreeWidget::refreshRow(KJSControlPropertyId id)
{
    if (QTreeWidgetItem* row = rowOf(id))
        setRowValue(row, shownValue(id), id);
}

void KxOrvPropertyTreeWidget::refreshRelatedRows(KJSControlPropertyId id)
{
    if (const KJsControlData* control = m_intersection->currentControlData()) {
        for (const auto related : KJsControlStrHelper::getInstance()->getRelativeProp(control->type(), id))
            refreshRow(related);
    }
}

void KxOrvPropertyTreeWidget::refreshRows()
{
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        if (!m_unappliedRows.contains(it.value()))
            refreshRow(it.key());
    }
}

void KxOrvPropertyTreeWidget::watchEditor(QWidget* editor, const QModelIndex& index)
{
    m_editedRows.insert(editor, itemFromIndex(index));
    connect(editor, &QObject::destroyed, this, &KxOrvPropertyTreeWidget::slotEditorDestroyed);
}

void KxOrvPropertyTreeWidget::commitAndClose(QWidget* editor)
{
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void KxOrvPropertyTreeWidget::onComboBoxChanged(int)
{
    commitAndClose(static_cast<QWidget*>(sender()));
}

void KxOrvPropertyTreeWidget::slotEditorDestroyed(QObject* editor)
{
    QTreeWidgetItem* row = m_editedRows.take(editor);
    applyRowValue(&row);
}

void KxOrvPropertyTreeWidget::applyPendingRows()
{
    for (QObject* editor : m_editedRows.keys()) {
        if (!m_editedRows.value(editor))
            continue;
        commitData(static_cast<QWidget*>(editor));
        applyRowValue(&m_editedRows[editor]);
    }
}

void KxOrvPropertyTreeWidget::applyRowValue(QTreeWidgetItem** row)
{
    QTreeWidgetItem* const item = std::exchange(*row, nullptr);
    if (!m_unappliedRows.remove(item) || !m_intersection->currentControlData())
        return;

    KORVProperty property = propertyOf(item);
    const KJSControlPropertyId id = property.id;
    if (id == propName && !m_intersection->isSingleSelection()) {
        warnLater(orvTr("Property no support multi-selection", "TxORV_API_PROPERTY_MULTI_NOTSUPPORT"));
        return;
    }
    if (id == propPasswordChar) {
        property.value = property.value.toString().left(1);
        setRowValue(item, property.value, id);
    }
    // Compared as shown: a length that is no whole number of points must not be rounded by a mere look at it.
    if (isSameValue(property, shownValue(id)))
        return;

    const QString name = propertyName(id);
    const std::shared_ptr<KJsSelectionIntersectHelp> intersection = m_intersection;
    if (intersection->setPropertyValue(id, toModelUnits(property.value, id)) != KJsSelectionIntersectHelp::Accepted) {
        refreshRow(id);
        warnLater(orvTr("Property value invalid %1", "TxORV_API_PROPERTY_VALUE_INVALID").arg(name));
        return;
    }
    refreshRelatedRows(id);
    intersection->updateView();
    emit sigUpdateTree();
}

void KxOrvPropertyTreeWidget::warnLater(const QString& text)
{
    // Rows are applied from an editor's destructor and from the model's notifications; no event loop may run there.
    QTimer::singleShot(0, this, [this, text] { KxOrvMessageBox::warning(this, editorTitle(), text); });
}

void KxOrvPropertyTreeWidget::textChangedHandler(const QString& text)
{
    auto* editor = static_cast<QLineEdit*>(sender());
    applyLiveText(editor, KJSControlPropertyId(editor->property(kLivePropertyId).toInt()), text);
}

void KxOrvPropertyTreeWidget::applyLiveText(QLineEdit* editor, KJSControlPropertyId id, const QString& text)
{
    if (!m_editedRows.value(editor))
        return;

    const std::shared_ptr<KJsSelectionIntersectHelp> intersection = m_intersection;
    if (intersection->setPropertyValue(id, text) != KJsSelectionIntersectHelp::Accepted) {
        const QSignalBlocker blocker(editor);
        editor->setText(shownValue(id).toString());
        return;
    }
    intersection->updateView();
    emit sigUpdateTree();
}

QTreeWidgetItem* KxOrvPropertyTreeWidget::editableRowAt(const QMouseEvent* event, int column) const
{
    QTreeWidgetItem* row = itemAt(event->pos());
    const bool editable = row && row->flags().testFlag(Qt::ItemIsEditable) && row->flags().testFlag(Qt::ItemIsEnabled);
    const bool aimed = event->button() == Qt::LeftButton && header()->logicalIndexAt(event->x()) == column;
    return editable && aimed ? row : nullptr;
}

void KxOrvPropertyTreeWidget::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    if (!itemAt(event->pos()))
        applyPendingRows();
    else if (QTreeWidgetItem* row = editableRowAt(event, valueColumn))
        openEditor(row);
}

void KxOrvPropertyTreeWidget::openEditor(QTreeWidgetItem* row)
{
    if (!isPersistentEditorOpen(row, valueColumn))
        editItem(row, valueColumn);
}

void KxOrvPropertyTreeWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
    QTreeWidgetItem* row = editableRowAt(event, nameColumn);
    if (!row)
        return;

    const KORVProperty property = propertyOf(row);
    if (property.valueType == valueColor || property.valueType == valueFont) {
        openEditor(row);
        return;
    }
    editRowValue(row, steppedValue(property));
    applyRowValue(&row);
}

void KxOrvPropertyTreeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::IgnoreAction);
}
