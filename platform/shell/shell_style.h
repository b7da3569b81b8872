// The widget style under the editor's style sheets: Fusion, flattened to go with them.
#pragma once

#include <QProxyStyle>

namespace lumshell {

// Keeps no state of its own: scale and skin are looked up on every call, so a change of either
// shows at the next query or repaint.
class ShellStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ShellStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    // Widgets may hold on to a metric they have asked for, so the scale factor is best set before
    // they are built.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

} // namespace lumshell
