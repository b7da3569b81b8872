// The suite runtime's translation service and the user's languages.
#pragma once

#include "host/export.h"

#include <QString>
#include <QStringList>

namespace lumrt {

// The installed translators' text for (context, text, key), or the English text when none has one.
// `count` chooses a plural form; -1 asks for none.
LUMRT_API QString kCachedTr(const char* context, const char* text, const char* key, int count = -1);

namespace i18n {

// Language folder names such as "de_DE", least preferred first, so that the translator installed last wins.
// With `fallbacks`, each is preceded by its bare language ("de").
LUMRT_API QStringList uiLanguages(bool fallbacks);

} // namespace i18n
} // namespace lumrt
