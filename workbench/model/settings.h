// The workbench's own few settings, which lie beside the editor's in the user's data folder.
#pragma once

#include "host/runtime/dirs.h"

#include <QSettings>

inline QSettings workbenchSettings()
{
    return QSettings(lumrt::dirs::officeData(false) + "/workbench.ini", QSettings::IniFormat);
}
