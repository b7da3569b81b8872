// Turns sizes given for a 96 dpi screen into widget coordinates.
//
// The factor is only that part of the screen's scale which Qt does not apply itself. KApplication lets Qt apply all
// of it through the device pixel ratio, fonts included, so the factor is 1 unless the user turns that off
// (QT_ENABLE_HIGHDPI_SCALING=0). Either way nothing is scaled twice.
#pragma once

#include "host/export.h"

#include <QSize>

class LUMSHELL_API KZIDStyle
{
public:
    static qreal dpi();
    // For the application at start-up: widgets that exist keep their sizes.
    static void setDpi(qreal factor);

    static qreal dpiScaled(qreal length);
    // Each side truncated.
    static QSize dpiScaledSize(const QSize& size);
    static QSize dpiScaledSize(int width, int height) { return dpiScaledSize(QSize(width, height)); }
};
