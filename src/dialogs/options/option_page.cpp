#include "dialogs/options/option_page.h"

#include "mainwindow/main_window.h"

KxOrvOptionPage::KxOrvOptionPage(QWidget* parent)
    : QWidget(parent)
{
}

KxOrvMainWindow* KxOrvOptionPage::mainWindow() const
{
    return KxOrvMainWindow::fromObject(this);
}
