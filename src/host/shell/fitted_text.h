// Texts cut to what a box can show. A caption may hold megabytes, so only as much of a text as could ever show is
// measured, and the time taken does not grow with the text.
#pragma once

#include "host/export.h"

#include <QString>

class QFontMetrics;
class QSize;

namespace KDrawHelpFunc {

// The text up to its first line break, cut with "…" to the width when more follows.
LUMSHELL_API QString elidedLine(const QString& text, const QFontMetrics& metrics, int width);

// As much of the text as lines wrapped within the box can show, with "…" after it when more follows.
LUMSHELL_API QString fittingText(const QString& text, const QFontMetrics& metrics, const QSize& box);

} // namespace KDrawHelpFunc
