/*
 * Tints its whole rectangle, white on a dark skin and black otherwise, and repaints only when the
 * state changes.
 */
#include "editor/minimap/code_minimap_slider.h"

#include "host/shell/theme.h"

#include <QPainter>

KxOrvCodeMinimapSlider::KxOrvCodeMinimapSlider(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void KxOrvCodeMinimapSlider::setState(State state)
{
    if (std::exchange(m_state, state) != state)
        update();
}

void KxOrvCodeMinimapSlider::paintEvent(QPaintEvent*)
{
    QColor color = KDrawHelpFunc::isDarkSkin() ? Qt::white : Qt::black;
    // Alpha runs to 255, so 32 covers about an eighth.
    color.setAlpha(m_state);
    QPainter(this).fillRect(rect(), color);
}
