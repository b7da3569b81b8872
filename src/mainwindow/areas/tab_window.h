// One cell of an area's grid: a row of tabs, each showing a sub-window.
#pragma once

#include <QTabWidget>

class KxOrvMdiAreaWidget;

class KxTabWindow : public QTabWidget
{
    Q_OBJECT

public:
    explicit KxTabWindow(KxOrvMdiAreaWidget* area);

    KxOrvMdiAreaWidget* area() const { return m_area; }
    // False while tabs are being rearranged, when a change of tab is not the user's choice.
    bool isTracking() const { return m_tracking; }

private:
    KxOrvMdiAreaWidget* m_area;
    bool m_tracking = true;
};
