// Draws a control as its widget would look, through the application's style and in the control's own colours.
#pragma once

#include <QRgb>

class KJsControlData;
class QPainter;
class QRect;

namespace controls {

// The colour of the designer's own marks.
constexpr QRgb kAccentColor = 0xFF0078D7;

// Draws the control without its children.
void paintControl(QPainter* painter, const KJsControlData& control, const QRect& rect, bool drawsText);

} // namespace controls
