// What the property editor needs of the form model: the properties that the selected controls share, and their names.
#pragma once

#include "host/controls/control_types.h"
#include "host/export.h"

#include <QMap>
#include <QVariant>
#include <QVector>

#include <memory>

class KJsControlData;
class KJsSelection;

struct KORVProperty
{
    KJSControlPropertyId id;
    KORVPropertyCategory category;
    KORVPropertyValueType valueType;
    QVariant value;
};

// The value of a list control: a text and its row in the list.
struct KORVControlRowValue
{
    QString text;
    int row = -1;
};
Q_DECLARE_METATYPE(KORVControlRowValue)

// Describes the controls that were selected when it was made, and no others later. It may outlive them.
class ORVCONTROL_API KJsSelectionIntersectHelp
{
public:
    enum Result { Accepted = 0, Refused = 1 };

    // Null describes nothing. An entered MultiPage stands for its current page.
    explicit KJsSelectionIntersectHelp(KJsSelection* selection);

    bool isSingleSelection() const { return m_controls.size() == 1; }
    KJsControlData* currentControlData() const;
    // Of a single selected container: describes its child at the index, or itself for the index after the last child.
    void changeIndex(int index);

    // The properties that all the controls have; a value in which they differ is invalid.
    QMap<KJSControlPropertyId, KORVProperty> properties() const;
    QVariant propertyValue(KJSControlPropertyId id) const;
    // Writes to all the controls or to none.
    Result setPropertyValue(KJSControlPropertyId id, const QVariant& value);
    // Asks the canvas for a repaint.
    void updateView();

private:
    QVector<std::shared_ptr<KJsControlData>> liveControls() const;

    QVector<std::weak_ptr<KJsControlData>> m_controls;
    std::weak_ptr<KJsControlData> m_container;
};

class ORVCONTROL_API KJsControlStrHelper
{
public:
    static const KJsControlStrHelper* getInstance();

    // The name that the property has on controls of the type, or its usual name.
    QString propertyId2UIString(KJSControlPropertyId id, KJsControlType type = ctNone) const;
    // Whether the value lies in the property's range, whatever other properties say. Lengths are EMU or points, as
    // the flag says; a type that no control has stands for any.
    bool isValidValue(const QVariant& value, KJSControlPropertyId id, KJsControlType type, bool inEmu) const;
    // The other properties of such a control whose values may follow a change of this one.
    QVector<KJSControlPropertyId> getRelativeProp(KJsControlType type, KJSControlPropertyId id) const;
};
