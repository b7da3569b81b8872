// The suite's folders. No path ends in a separator.
#pragma once

#include "host/export.h"

#include <QString>

namespace lumrt::dirs {

// The product's read-only resources, or the given folder inside them.
LUMRT_API QString resources(const QString& subFolder = QString());

// The user's own data. The folder is made only when `create` is set.
LUMRT_API QString officeData(bool create);

// The translation files of one of i18n::uiLanguages().
LUMRT_API QString language(const QString& name);

LUMRT_API QString separator();

} // namespace lumrt::dirs
