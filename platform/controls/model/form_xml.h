// Forms and copied controls as XML. A control is an element named after its type, with its simple properties as
// attributes (lengths in EMU), then a Font element, an Item element for each list entry, and its children.
#pragma once

#include "host/controls/control_data.h"
#include "host/controls/form.h"

namespace controls {

QString formToXml(const KJsFormData& form);
// Fills an empty form; after false it is fit only to be thrown away, and the fault, when asked for, is set.
bool formFromXml(const QString& xml, KJsFormData& form, KJsFormFault* fault = nullptr);

// The top controls are positioned from the form's origin, as they may come from different containers.
QString controlsToXml(const QVector<KJsControlData*>& controls);
// Empty unless the whole text is sound.
QVector<KJsControlPtr> controlsFromXml(const QString& xml);

} // namespace controls
