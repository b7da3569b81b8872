/*
 * Makes a flat tool button without keyboard focus, its icon scaled at construction.
 */
#include "host/shell/tool_button.h"

#include "host/shell/scaling.h"

KToolButton::KToolButton(QWidget* parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(KZIDStyle::dpiScaledSize(16, 16));
}
