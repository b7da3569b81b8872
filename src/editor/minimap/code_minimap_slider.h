// The translucent band of the minimap over the lines that the code edit shows. The minimap handles its mouse.
#pragma once

#include <QWidget>

class KxOrvCodeMinimapSlider : public QWidget
{
    Q_OBJECT

public:
    // The value is the opacity of the band.
    enum State { Idle = 0, MouseOverMinimap = 16, MouseOverSlider = 32 };

    explicit KxOrvCodeMinimapSlider(QWidget* parent);

    void setState(State state);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    State m_state = Idle;
};
