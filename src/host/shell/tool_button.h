// The suite's flat icon button, for toolbars and the toolbox. It takes no focus.
#pragma once

#include "host/export.h"

#include <QToolButton>

class LUMSHELL_API KToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit KToolButton(QWidget* parent = nullptr);
};
