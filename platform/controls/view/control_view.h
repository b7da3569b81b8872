// The view of one control, of any type.
#pragma once

#include "host/controls/control_view.h"

#include <QPoint>

class KJsControlData;

namespace controls {

class ControlView : public IJsControlView
{
public:
    explicit ControlView(KJsControlData* control);

    void paint(QPainter* painter, const QRect& area) override;
    void mouseMove(QMouseEvent* event, KJsSelection* selection) override;
    void mouseRelease(QMouseEvent* event, KJsSelection* selection) override;
    void editOnClick(QMouseEvent* event, KJsSelection* selection) override;

private:
    void paintChildren(QPainter* painter, const QRect& area) const;
    void paintHighlight(QPainter* painter, const QRect& rect) const;

    // A plain pointer: the class declares no destructor, so destroying the view leaves the control
    // alone, and whoever owns the control has to keep it alive for as long as the view is in use.
    KJsControlData* m_control;
    QPoint m_pointer;
};

} // namespace controls
