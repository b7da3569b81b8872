#include "host/shell/style_dialog.h"

KxStyleDialog::KxStyleDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

// This skin's title bar is the window manager's.
void KxStyleDialog::setAllowCustomTitleBar(bool allow)
{
    setWindowFlag(Qt::FramelessWindowHint, !allow);
}
