/*
 * Selects, from a fixed table, the control properties that a script can reach, each with its name
 * and completion type.
 */
#include "model/form_members.h"

#include "host/code_model.h"
#include "host/controls/control_data.h"
#include "host/controls/properties.h"

QVector<ScriptProperty> scriptPropertiesOf(const KJsControlData& control)
{
    static constexpr std::pair<KJSControlPropertyId, CompletionType> kReachable[] = {
        {propName, CompletionString},     {propCaption, CompletionString},  {propValue, CompletionMixed},
        {propEnabled, CompletionBoolean}, {propVisible, CompletionBoolean}, {propList, CompletionObject},
        {propMin, CompletionNumber},      {propMax, CompletionNumber},
    };

    QVector<ScriptProperty> result;
    for (const auto& [id, type] : kReachable) {
        // Properties that the control lacks are left out, and the rest keep the table's order. The
        // name is looked up by control type as well as id.
        if (control.hasProperty(id))
            result.append({id, KJsControlStrHelper::getInstance()->propertyId2UIString(id, control.type()), type});
    }
    return result;
}
