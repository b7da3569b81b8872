/*
 * Lets a property editor treat the selected controls as one: it reads the values they share, and
 * sets a value on all of them or refuses it. The helper holds its controls weakly and filters them
 * through liveControls at each use, so it may outlast them. Values are judged by the controls
 * themselves when they are set. The string helper answers questions about names, ranges and
 * dependent properties from the control table, without needing a control.
 */
#include "host/controls/properties.h"

#include "controls/model/control_table.h"
#include "host/controls/control_convert.h"
#include "host/controls/selection.h"

#include <algorithm>

using namespace controls;

namespace {

bool isSameValue(const QVariant& a, const QVariant& b)
{
    // Row values count as equal when their texts match, whatever else they hold.
    if (a.userType() == qMetaTypeId<KORVControlRowValue>())
        return a.value<KORVControlRowValue>().text == b.value<KORVControlRowValue>().text;
    return a == b;
}

// An invalid variant stands for differing values as well as for an empty list.
QVariant commonValue(const QVector<KJsControlPtr>& controls, KJSControlPropertyId id)
{
    const QVariant value = controls.isEmpty() ? QVariant() : controls.first()->property(id);
    const auto agrees = [&](const KJsControlPtr& control) { return isSameValue(value, control->property(id)); };
    return std::all_of(controls.begin(), controls.end(), agrees) ? value : QVariant();
}

} // namespace

KJsSelectionIntersectHelp::KJsSelectionIntersectHelp(KJsSelection* selection)
{
    if (!selection)
        return;
    for (KJsControlData* control : selection->currentSelected()) {
        // While a MultiPage is entered, its current page is edited in its place. Without pages
        // there is none to take, so the MultiPage itself stays.
        if (control->type() == ctMultiPage && control->editState() == editEntered && control->childCount() > 0)
            control = static_cast<KJsMultiPageData*>(control)->getCurrentPageData();
        // A weak reference, so that the helper does not keep a deleted control alive.
        m_controls.append(control->weak_from_this());
    }
    if (isSingleSelection())
        m_container = m_controls.first();
}

QVector<KJsControlPtr> KJsSelectionIntersectHelp::liveControls() const
{
    QVector<KJsControlPtr> live;
    for (const auto& watched : m_controls) {
        const KJsControlPtr control = watched.lock();
        // Being alive is not enough: a control that something else still holds after it has left
        // its form is dropped too.
        if (control && control->formData() && control->formData()->form())
            live.append(control);
    }
    return live;
}

KJsControlData* KJsSelectionIntersectHelp::currentControlData() const
{
    const QVector<KJsControlPtr> live = liveControls();
    // The last one selected leads; properties() also starts from its type.
    return live.isEmpty() ? nullptr : live.last().get();
}

void KJsSelectionIntersectHelp::changeIndex(int index)
{
    if (const KJsControlPtr container = m_container.lock())
        m_controls = {container->child(index) ? container->child(index)->weak_from_this() : m_container};
}

QMap<KJSControlPropertyId, KORVProperty> KJsSelectionIntersectHelp::properties() const
{
    const QVector<KJsControlPtr> live = liveControls();
    if (live.isEmpty())
        return {};

    QMap<KJSControlPropertyId, KORVProperty> common;
    for (const PropertyInfo& property : findControl(live.last()->type())->properties) {
        const auto hasItToo = [&property](const KJsControlPtr& control) {
            const PropertyInfo* own = findProperty(property.id, control->type());
            return own && own->valueType == property.valueType;
        };
        if (std::all_of(live.begin(), live.end(), hasItToo))
            common.insert(property.id,
                          {property.id, property.category, property.valueType, commonValue(live, property.id)});
    }
    return common;
}

QVariant KJsSelectionIntersectHelp::propertyValue(KJSControlPropertyId id) const
{
    return commonValue(liveControls(), id);
}

// Works in two passes: first each control is asked whether it accepts the value, and only then is
// it set, so one refusal leaves the others unchanged. A name is refused for more than one control,
// as they cannot share it.
KJsSelectionIntersectHelp::Result KJsSelectionIntersectHelp::setPropertyValue(KJSControlPropertyId id,
                                                                              const QVariant& value)
{
    const QVector<KJsControlPtr> live = liveControls();
    const auto accepts = [&](const KJsControlPtr& control) { return control->acceptsProperty(id, value); };
    if (live.isEmpty() || (id == propName && live.size() > 1) || !std::all_of(live.begin(), live.end(), accepts))
        return Refused;

    // Only the host can still refuse, for the form, which is never selected in company.
    const auto takes = [&](const KJsControlPtr& control) { return control->setProperty(id, value); };
    return std::all_of(live.begin(), live.end(), takes) ? Accepted : Refused;
}

void KJsSelectionIntersectHelp::updateView()
{
    if (KJsControlData* control = currentControlData())
        control->notifyToDraw();
}

const KJsControlStrHelper* KJsControlStrHelper::getInstance()
{
    // Created on the first call and owned here, so callers must not delete it.
    static const KJsControlStrHelper instance;
    return &instance;
}

QString KJsControlStrHelper::propertyId2UIString(KJSControlPropertyId id, KJsControlType type) const
{
    const PropertyInfo* property = findProperty(id, type);
    return property ? QString::fromLatin1(property->name) : QString();
}

// For a property that needs conversion the value is taken as whole points unless inEmu is set, and
// is converted before the range check because the table's limits are in EMU.
bool KJsControlStrHelper::isValidValue(const QVariant& value, KJSControlPropertyId id, KJsControlType type,
                                       bool inEmu) const
{
    const PropertyInfo* property = findProperty(id, type);
    if (!property)
        return false;
    if (inEmu || !KOrvCtrlConvert::isNeedConvert(id))
        return normalized(*property, value).has_value();

    bool isNumber = false;
    const int points = value.toInt(&isNumber);
    // Text that is not a whole number, such as 12.5 typed as a string, is refused before the
    // conversion.
    return isNumber && normalized(*property, KOrvCtrlConvert::Point2Emu(points));
}

// Tells which other properties may have changed along with the given one and need to be read
// again.
QVector<KJSControlPropertyId> KJsControlStrHelper::getRelativeProp(KJsControlType type, KJSControlPropertyId id) const
{
    const ControlInfo* info = findControl(type);
    const bool valueIsText = info && info->has(TypedText);
    switch (id) {
    case propMin:
    case propMax:
    case propList:
        return {propValue};
    case propCaption:
    case propValue:
        // Where Value is another name for the text, Caption and Value each affect the other. For
        // other types they are independent.
        return valueIsText ? QVector{id == propValue ? propCaption : propValue} : QVector<KJSControlPropertyId>();
    case propHorizontalPolicy:
    case propVerticalPolicy:
    case propLayout:
        // Layouts and policies move and resize controls through arrange, so the whole geometry is
        // affected.
        return {propLeft, propTop, propWidth, propHeight};
    default:
        return {};
    }
}
