// The base of the suite's dialogs.
#pragma once

#include "host/export.h"

#include <QDialog>

class LUMSHELL_API KxStyleDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KxStyleDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // A dialog that draws a title bar of its own turns the skin's off, before it is shown.
    void setAllowCustomTitleBar(bool allow);
};
