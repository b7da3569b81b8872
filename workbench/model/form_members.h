// The names by which a script reaches a form and its controls.
#pragma once

#include "host/controls/control_types.h"

#include <QString>
#include <QVector>

class KJsControlData;

inline const QString kShowMethod = QStringLiteral("Show");
inline const QString kCloseMethod = QStringLiteral("Close");

struct ScriptProperty
{
    KJSControlPropertyId id;
    QString name;
    /// A CompletionType.
    int type;
};

QVector<ScriptProperty> scriptPropertiesOf(const KJsControlData& control);
