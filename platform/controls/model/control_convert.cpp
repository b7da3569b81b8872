/*
 * Converts between EMU, in which controls keep their geometry, and screen pixels scaled for the
 * display, and also between EMU and points. One factor serves both axes, and the results given as
 * int are rounded to the nearest whole number.
 */
#include "host/controls/control_convert.h"

#include "controls/model/control_table.h"
#include "host/shell/scaling.h"

namespace {

qreal emuPerScaledPixel()
{
    return controls::kEmuPerPixel / KZIDStyle::dpiScaled(1);
}

} // namespace

int KOrvCtrlConvert::Emu2DpX(qint64 emu)
{
    return qRound(emu / emuPerScaledPixel());
}

int KOrvCtrlConvert::Emu2DpY(qint64 emu)
{
    return Emu2DpX(emu);
}

QPointF KOrvCtrlConvert::Emu2Dp(const QPointF& emu)
{
    return emu / emuPerScaledPixel();
}

QRectF KOrvCtrlConvert::Emu2Dp(const QRectF& emu)
{
    return {Emu2Dp(emu.topLeft()), emu.size() / emuPerScaledPixel()};
}

int KOrvCtrlConvert::Dp2EmuY(int pixels)
{
    return qRound(pixels * emuPerScaledPixel());
}

QPointF KOrvCtrlConvert::Dp2Emu(const QPointF& pixels)
{
    return pixels * emuPerScaledPixel();
}

QRectF KOrvCtrlConvert::Dp2Emu(const QRectF& pixels)
{
    return {Dp2Emu(pixels.topLeft()), pixels.size() * emuPerScaledPixel()};
}

int KOrvCtrlConvert::Emu2Point(int emu)
{
    return qRound(qreal(emu) / controls::kEmuPerPoint);
}

qint64 KOrvCtrlConvert::Point2Emu(int points)
{
    return qint64(points) * controls::kEmuPerPoint;
}

// Relies on the four geometry ids standing next to each other in the enum, with propLeft first and
// propHeight last.
bool KOrvCtrlConvert::isNeedConvert(KJSControlPropertyId id)
{
    return id >= propLeft && id <= propHeight;
}
