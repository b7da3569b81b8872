// The about box: a frameless window that draws its own title row and can be dragged by it.
#pragma once

#include "framework/dialog_base.h"

#include <optional>

class KxOrvAboutDialog : public KxOrvDialogBase
{
    Q_OBJECT

public:
    static int createAndRun(QWidget* parent, void* argument);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    void onClose();

private:
    explicit KxOrvAboutDialog(QWidget* parent);

    QLayout* createTitleRow();
    QLayout* createBodyRow();
    QLayout* createButtonRow();

    std::optional<QPoint> m_dragOrigin; ///< on the screen; set while the box is dragged
};
