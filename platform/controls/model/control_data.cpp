/*
 * Keeps a control's state as a map from property id to value and builds the getters, the geometry
 * and the tree queries on it. A change goes through setProperty, which checks it against the
 * control table, stores it, adjusts dependent properties and reports once to the form, which then
 * rearranges and notifies. store and storeGeometry skip the report, so construction and layout can
 * write without starting another round. Positions are EMU relative to the parent; methods ending
 * in DP give pixels.
 */
#include "host/controls/control_data.h"

#include "controls/model/control_table.h"
#include "controls/model/hit_test.h"
#include "controls/model/layout.h"
#include "controls/view/control_view.h"
#include "host/controls/control_convert.h"
#include "host/controls/form.h"
#include "host/controls/properties.h"
#include "host/controls/selection.h"

#include <QGuiApplication>

#include <algorithm>

using namespace controls;

namespace {

constexpr int kDefaultFontSize = 9;

const ControlInfo& infoOf(const KJsControlData& control)
{
    // Dereferenced without a test, so a control's type must have a row in the table; create
    // returns null for the others.
    return *findControl(control.type());
}

// Where Value is only another name for Text, the text is what is stored.
KJSControlPropertyId storageOf(const KJsControlData& control, KJSControlPropertyId id)
{
    // For a TextEdit, Value and Text both read and write propCaption and so cannot disagree. A
    // ListBox lacks TypedText and keeps an entry of its own for Value.
    return id == propValue && infoOf(control).has(TypedText) ? propCaption : id;
}

// Names are compared without regard to case, so "Button1" blocks "button1". A control outside a
// form has nothing to clash with, and the form's own name is left out: subtree() puts the form
// first, hence the begin() + 1.
bool isNameFree(const KJsControlData& control, const QString& name)
{
    KJsFormData* form = control.formData();
    if (!form || form == &control)
        return true;
    const QVector<KJsControlData*> all = form->subtree();
    return std::none_of(all.begin() + 1, all.end(), [&](const KJsControlData* other) {
        return other != &control && other->name().compare(name, Qt::CaseInsensitive) == 0;
    });
}

bool fitsAsValue(const KJsControlData& control, const QVariant& value)
{
    const int number = value.toInt();
    switch (control.type()) {
    case ctScrollBar:
    case ctSpinButton:
        return number >= control.property(propMin).toInt() && number <= control.property(propMax).toInt();
    case ctMultiPage:
        // With three pages the value may be 0 to 2; without pages only -1 is accepted.
        return control.childCount() == 0 ? number == -1 : number >= 0 && number < control.childCount();
    case ctListBox:
        // Empty text means that no row is chosen.
        return value.toString().isEmpty() || control.property(propList).toStringList().contains(value.toString());
    default:
        return true;
    }
}

// Options in the same container form one group. Writing with store avoids a report for each
// sibling; the setProperty call that led here reports once for all. The option must have a parent.
void clearOtherOptions(const KJsControlData& option)
{
    for (const KJsControlPtr& sibling : option.parent()->children()) {
        if (sibling.get() != &option && sibling->type() == ctOptionButton)
            sibling->store(propValue, false);
    }
}

} // namespace

KJsControlPtr KJsControlData::create(int type)
{
    const ControlInfo* info = findControl(type);
    if (!info || type == ctForm)
        return nullptr;
    // MultiPage also carries the Container flag, so it has to be picked out before the general
    // test below.
    if (type == ctMultiPage)
        return std::make_shared<KJsMultiPageData>();
    if (type == ctComboBox)
        return std::make_shared<KJsComboBoxData>();
    if (info->has(Container))
        return std::make_shared<KJsControlDataComposite>(info->type);
    return std::make_shared<KJsControlData>(info->type);
}

KJsControlData::KJsControlData(KJsControlType type)
    : m_type(type)
    , m_view(std::make_unique<ControlView>(this))
{
    const ControlInfo& info = *findControl(type);
    for (const PropertyInfo& property : info.properties) {
        // Properties without an initial value, such as the Value of a ComboBox, get no entry and
        // read as an invalid variant or through another id.
        if (property.initial.isValid())
            store(property.id, property.initial);
    }
    // The table gives no initial font, so it is made here from the application's family. It passes
    // through normalized like a font set later, so the two compare equal when they match.
    if (const PropertyInfo* font = info.property(propFont))
        store(propFont, *normalized(*font, QFont(QGuiApplication::font().family(), kDefaultFontSize)));
    // Replaces the minimum width and height just stored from the table with the type's starting
    // size.
    storeGeometry(QRect(QPoint(), info.pixels * kEmuPerPixel));
}

KJsControlData::~KJsControlData() = default;

QString KJsControlData::name() const
{
    return m_values.value(propName).toString();
}

QString KJsControlData::text() const
{
    return caption();
}

QString KJsControlData::caption() const
{
    return m_values.value(propCaption).toString();
}

QRgb KJsControlData::backColor() const
{
    return m_values.value(propBackColor).toUInt();
}

QRgb KJsControlData::foreColor() const
{
    return m_values.value(propForeColor).toUInt();
}

QFont KJsControlData::font() const
{
    return m_values.value(propFont).value<QFont>();
}

QVariant KJsControlData::value() const
{
    return property(propValue);
}

KJsControlLayoutType KJsControlData::layoutType() const
{
    // The two layout controls have no Layout property; their type alone decides.
    if (m_type == ctHLayout)
        return layoutHorizontal;
    if (m_type == ctVLayout)
        return layoutVertical;
    return KJsControlLayoutType(m_values.value(propLayout, layoutNone).toInt());
}

Qt::Orientation KJsControlData::orientation() const
{
    const int orientation = m_values.value(propOrientation, orientationAuto).toInt();
    // Automatic orientation follows the longer side: a new ScrollBar of 20 by 120 is vertical. A
    // square counts as vertical.
    const bool horizontal = orientation == orientationAuto ? width() > height() : orientation == orientationHorizontal;
    return horizontal ? Qt::Horizontal : Qt::Vertical;
}

Qt::Alignment KJsControlData::textAlignment() const
{
    const bool isChoice = m_type == ctCheckBox || m_type == ctOptionButton;
    // The fallback serves types without a TextAlign property, such as CommandButton (centred) and
    // CheckBox (left).
    switch (m_values.value(propTextAlign, isChoice ? textAlignLeft : textAlignCenter).toInt()) {
    case textAlignLeft:
        return Qt::AlignLeft;
    case textAlignRight:
        return Qt::AlignRight;
    default:
        return Qt::AlignHCenter;
    }
}

bool KJsControlData::hasProperty(KJSControlPropertyId id) const
{
    return infoOf(*this).property(id);
}

QVariant KJsControlData::property(KJSControlPropertyId id) const
{
    if (id == propControlType)
        return QString::fromLatin1(infoOf(*this).name);

    // For controls with a list, Value is returned as text and row together. With the list a, b, c
    // and the text "b" the row is 1; empty text, or text typed into a ComboBox that is not in the
    // list, gives -1. Of equal entries the first is reported.
    const QVariant stored = m_values.value(storageOf(*this, id));
    if (id != propValue || !m_values.contains(propList))
        return stored;
    const QString text = stored.toString();
    const int row = text.isEmpty() ? -1 : m_values.value(propList).toStringList().indexOf(text);
    return QVariant::fromValue(KORVControlRowValue{text, row});
}

bool KJsControlData::acceptsProperty(KJSControlPropertyId id, const QVariant& value) const
{
    // A property the type lacks and a value that normalized refuses, which includes every value
    // for the read-only Type, both end in false.
    const PropertyInfo* info = infoOf(*this).property(id);
    const std::optional<QVariant> stored = info ? normalized(*info, value) : std::nullopt;
    if (!stored)
        return false;

    switch (id) {
    case propName:
        return isNameFree(*this, stored->toString());
    case propMin:
        // Min and Max may be equal but not cross. To move a range from 0–100 to 200–300, Max has
        // to be set first.
        return stored->toInt() <= property(propMax).toInt();
    case propMax:
        return stored->toInt() >= property(propMin).toInt();
    case propValue:
        return fitsAsValue(*this, *stored);
    default:
        return true;
    }
}

bool KJsControlData::setProperty(KJSControlPropertyId id, const QVariant& value)
{
    if (!acceptsProperty(id, value))
        return false;
    const QVariant stored = *normalized(*infoOf(*this).property(id), value);
    // Compared after normalizing, so a different spelling of the same value also counts as no
    // change. It succeeds without a report.
    if (stored == m_values.value(storageOf(*this, id)))
        return true;

    // The form's name can be turned down by the rename handler, so it is asked before anything is
    // stored.
    if (id == propName && m_type == ctForm) {
        const KJsForm* form = formData()->form();
        if (form && form->m_renameHandler && !form->m_renameHandler(stored.toString()))
            return false;
    }
    // The related properties are worked out from the new value, so it must be stored first; the
    // report comes last, when everything agrees.
    store(storageOf(*this, id), stored);
    updateRelatedProperties(id);
    reportChange();
    return true;
}

// Runs after the new value is stored. If Max drops from 100 to 50 while the value is 80, the value
// becomes 50. A new list clears a ListBox's choice that is no longer in it, while a ComboBox keeps
// its text. Switching an option off leaves the others alone.
void KJsControlData::updateRelatedProperties(KJSControlPropertyId id)
{
    if (id == propMin || id == propMax)
        store(propValue, qBound(property(propMin).toInt(), value().toInt(), property(propMax).toInt()));
    else if (id == propList && !fitsAsValue(*this, m_values.value(propValue)))
        store(propValue, QString());
    else if (id == propLayout && layoutType() != layoutNone)
        sortByPosition(*containerOf(this));
    else if (id == propTabIndex && m_parent)
        renumberTabOrder(*m_parent, this);
    else if (id == propValue && m_type == ctOptionButton && m_parent && value().toBool())
        clearOtherOptions(*this);
}

void KJsControlData::store(KJSControlPropertyId id, const QVariant& value)
{
    m_values.insert(id, value);
}

// Out-of-range numbers are clamped, not refused, and nobody is notified.
void KJsControlData::storeGeometry(const QRect& geometry)
{
    store(propLeft, qBound(-kMaxLength, geometry.x(), kMaxLength));
    store(propTop, qBound(-kMaxLength, geometry.y(), kMaxLength));
    store(propWidth, qBound(kMinLength, geometry.width(), kMaxLength));
    store(propHeight, qBound(kMinLength, geometry.height(), kMaxLength));
}

int KJsControlData::x() const
{
    return m_values.value(propLeft).toInt();
}

int KJsControlData::y() const
{
    return m_values.value(propTop).toInt();
}

int KJsControlData::width() const
{
    return m_values.value(propWidth).toInt();
}

int KJsControlData::height() const
{
    return m_values.value(propHeight).toInt();
}

QRect KJsControlData::geometry() const
{
    return {x(), y(), width(), height()};
}

void KJsControlData::setX(int x)
{
    setCoordinate(propLeft, x);
}

void KJsControlData::setY(int y)
{
    setCoordinate(propTop, y);
}

void KJsControlData::setWidth(int width)
{
    setCoordinate(propWidth, width);
}

void KJsControlData::setHeight(int height)
{
    setCoordinate(propHeight, height);
}

void KJsControlData::setCoordinate(KJSControlPropertyId id, int emu)
{
    // Clamps first because setProperty would refuse a number outside the range. Each row of the
    // table has the four geometry properties, so info is not null here.
    const PropertyInfo* info = infoOf(*this).property(id);
    setProperty(id, qBound(info->min, emu, info->max));
}

int KJsControlData::widthDP() const
{
    return KOrvCtrlConvert::Emu2DpX(width());
}

int KJsControlData::heightDP() const
{
    return KOrvCtrlConvert::Emu2DpY(height());
}

QRect KJsControlData::geometryDP() const
{
    return {KOrvCtrlConvert::Emu2DpX(x()), KOrvCtrlConvert::Emu2DpY(y()), widthDP(), heightDP()};
}

QRect KJsControlData::formRectDP() const
{
    // The offsets are added up in EMU and rounded once; adding pixel positions already rounded at
    // each level would let the error grow with depth.
    return {KOrvCtrlConvert::Emu2Dp(relative2globalPoint()).toPoint(), QSize(widthDP(), heightDP())};
}

QPointF KJsControlData::relative2ParentPoint() const
{
    return m_parent ? m_parent->relative2globalPoint() : QPointF();
}

QPointF KJsControlData::relative2globalPoint() const
{
    // The form's own position is that of its window on the screen.
    return m_type == ctForm ? QPointF() : relative2ParentPoint() + QPointF(x(), y());
}

KORVContainType KJsControlData::isContain(const QPoint& point) const
{
    return partAt(*this, point);
}

KJsFormData* KJsControlData::formData() const
{
    // Climbs to the topmost ancestor; the result is null if that is not a form, as for a control
    // not yet inserted.
    if (m_parent)
        return m_parent->formData();
    return m_type == ctForm ? static_cast<KJsFormData*>(const_cast<KJsControlData*>(this)) : nullptr;
}

int KJsControlData::index() const
{
    for (int i = 0; m_parent && i < m_parent->childCount(); ++i) {
        if (m_parent->child(i) == this)
            return i;
    }
    return -1;
}

bool KJsControlData::isAncestorOf(const KJsControlData* other) const
{
    // A control is not its own ancestor, which is why canAdopt tests for that case separately.
    return other->m_parent && (other->m_parent == this || isAncestorOf(other->m_parent));
}

QVector<KJsControlData*> KJsControlData::subtree()
{
    // The control itself comes first, then each child followed by its own descendants.
    QVector<KJsControlData*> all = {this};
    for (int i = 0; i < childCount(); ++i)
        all += child(i)->subtree();
    return all;
}

int KJsControlData::setZorder(KJsControlOrderType operation)
{
    if (!m_parent)
        return 0;

    const int from = index();
    const int last = m_parent->childCount() - 1;
    // The last child is the front one. The result is 1 if the control moved and 0 if it has no
    // parent or was already there.
    int to = operation == orderToFront ? last : 0;
    if (operation == orderForward || operation == orderBackward)
        to = qBound(0, operation == orderForward ? from + 1 : from - 1, last);
    if (to == from)
        return 0;

    // insertChild takes the control out first, so to is its final index: in a, b, c, d, moving b
    // forward to 2 gives a, c, b, d.
    m_parent->insertChild(to, shared_from_this());
    reportChange();
    return 1;
}

void KJsControlData::rubberBandSelect(const QRect& band, KJsSelection* selection)
{
    // Only children of the container where the drag began can be selected, or of the form if it
    // began elsewhere. A band that touches nothing leaves the selection as it was.
    KJsControlDataComposite* container = containerOf(selection->formData()->hitChild(selection->startSelectPoint()));
    if (!container)
        container = selection->formData();
    if (container->type() == ctMultiPage)
        return;

    QVector<KJsControlData*> touched;
    for (const KJsControlPtr& control : container->children()) {
        if (control->formRectDP().intersects(band))
            touched.append(control.get());
    }
    if (!touched.isEmpty())
        selection->setSelected(touched);
}

void KJsControlData::notifyToDraw()
{
    send(FormNotify::Repaint);
}

void KJsControlData::reportChange()
{
    // Changes to a control outside a form go unreported.
    if (KJsFormData* form = formData())
        form->commitChange();
}

void KJsControlData::send(FormNotify code, void* parameter)
{
    // The record lives on the stack, so a receiver must not keep its address.
    vloNotify record(code, this, parameter);
    fireNotify(&record);
}

KJsComboBoxData::KJsComboBoxData()
    : KJsControlData(ctComboBox)
{
}

QStringList KJsComboBoxData::items() const
{
    return property(propList).toStringList();
}
