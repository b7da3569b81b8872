/*
 * Holds one scale factor for the whole process, 1 until it is set, and multiplies lengths by it.
 */
#include "host/shell/scaling.h"

namespace {

qreal scaleFactor = 1;

} // namespace

qreal KZIDStyle::dpi()
{
    return scaleFactor;
}

void KZIDStyle::setDpi(qreal factor)
{
    scaleFactor = factor;
}

qreal KZIDStyle::dpiScaled(qreal length)
{
    return length * scaleFactor;
}

QSize KZIDStyle::dpiScaledSize(const QSize& size)
{
    // Fractions are cut off: 21x16 at 1.25 gives 26x20.
    return {static_cast<int>(dpiScaled(size.width())), static_cast<int>(dpiScaled(size.height()))};
}
