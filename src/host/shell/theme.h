// Colours and metrics of the current skin, by theme group and name. Read them anew after KAppSkin::skinChanged.
#pragma once

#include "host/export.h"

#include <QColor>
#include <QString>

class QWidget;

namespace KDrawHelpFunc {

LUMSHELL_API bool isDarkSkin();

// With `inherit`, a name that the group lacks is looked for in the group "common" before `fallback` is answered.
// The widget may be null.
LUMSHELL_API QColor getColorFromTheme(const QWidget* widget, const QString& group, const QString& name,
                                      const QColor& fallback = QColor(), bool inherit = true);

// A length in unscaled pixels.
LUMSHELL_API int getHintFromTheme(const QString& group, const QString& name, int fallback = 0);

} // namespace KDrawHelpFunc

namespace KDrawHelper {

LUMSHELL_API bool isDarkSkin();

// "rgba(r, g, b, a)", as a style sheet reads it.
LUMSHELL_API QString colorToCssRgba(const QColor& color);

} // namespace KDrawHelper
