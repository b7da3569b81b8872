// Lies over a tab window while a tab or an individual window is dragged across it, shows where that
// would land, and takes the drop of a tab.
#pragma once

#include "mainwindow/areas/drop_zone.h"

#include <QWidget>

class KxTabWindow;

class KxMaskWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KxMaskWidget(KxTabWindow* tabWindow);

    // Highlights a zone for the arrival of `count` tabs.
    void showZone(DropZone zone, int count);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QRect stripUnderCursor(int count) const;
    QRect stripAtStart(int count) const;

    KxTabWindow* m_tabWindow;
    DropZone m_zone = DropZone::None;
    DropHighlight m_highlight;
};
