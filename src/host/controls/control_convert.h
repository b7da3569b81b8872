// Conversions between the form model's EMU, the canvas's scaled pixels and the property editor's points.
#pragma once

#include "host/controls/control_types.h"
#include "host/export.h"

#include <QRectF>

class ORVCONTROL_API KOrvCtrlConvert
{
public:
    static int Emu2DpX(qint64 emu);
    static int Emu2DpY(qint64 emu);
    static QPointF Emu2Dp(const QPointF& emu);
    static QRectF Emu2Dp(const QRectF& emu);

    static int Dp2EmuY(int pixels);
    static QPointF Dp2Emu(const QPointF& pixels);
    static QRectF Dp2Emu(const QRectF& pixels);

    // Rounds to the nearest point.
    static int Emu2Point(int emu);
    static qint64 Point2Emu(int points);
    // True for the properties that are held in EMU and shown in points.
    static bool isNeedConvert(KJSControlPropertyId id);
};
