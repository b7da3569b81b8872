// The one description of the control types and their properties, and the rules for the properties' values.
#pragma once

#include "host/controls/control_types.h"

#include <QSize>
#include <QVariant>
#include <QVector>

#include <optional>

namespace controls {

// At a scale of one.
constexpr int kEmuPerPixel = 9525;
constexpr int kEmuPerPoint = 12700;

// Edits and files keep to the same limits, so that whatever can be designed can be loaded again.
constexpr int kMinLength = 3 * kEmuPerPoint;
constexpr int kMaxLength = 3000 * kEmuPerPoint;
constexpr int kMaxDepth = 32;
constexpr int kLastTabIndex = 1'000'000;
// As long as a module's name may be.
constexpr int kMaxNameLength = 255;

struct PropertyInfo
{
    KJSControlPropertyId id;
    const char* name;
    KORVPropertyCategory category;
    KORVPropertyValueType valueType;
    // Invalid for a value that is derived or that the control's constructor supplies.
    QVariant initial = {};
    int min = 0;
    int max = 0;
};

enum Trait {
    Container = 1,
    // The caption starts as the name.
    Captioned = 2,
    // Value is another name for Text.
    TypedText = 4,
    EditsInPlace = 8,
};

struct ControlInfo
{
    KJsControlType type;
    const char* name;
    QSize pixels;
    int traits;
    QStringList events;
    QVector<PropertyInfo> properties;

    bool has(Trait trait) const { return traits & trait; }
    // Null for a property that the type lacks.
    const PropertyInfo* property(KJSControlPropertyId id) const;
};

const QVector<ControlInfo>& controlTable();
// Null for a type that no control has.
const ControlInfo* findControl(int type);
// The type's property, or that of the first type that has it; null when none has.
const PropertyInfo* findProperty(KJSControlPropertyId id, KJsControlType type);

// The value in the form in which it is stored, or nothing when it lies outside the property's range.
std::optional<QVariant> normalized(const PropertyInfo& property, const QVariant& value);

} // namespace controls
