/*
 * Maps a cursor position in a tab window to a landing zone, and a zone to the rectangles that show
 * it. Both functions compute from their arguments alone, in the tab window's own coordinates with
 * the tab bar taking the top barHeight pixels.
 */
#include "mainwindow/areas/drop_zone.h"

DropZone dropZoneAt(const DropTarget& target, QPoint pos)
{
    if (target.isSource && target.tabCount < 2)
        return DropZone::None;
    if (target.tabCount == 0)
        return DropZone::AddAsTab;
    if (pos.y() < target.barHeight)
        return DropZone::TabStrip;
    if (target.isSplit)
        return DropZone::AddAsTab;

    const int x = pos.x();
    const int y = pos.y();
    const int bottom = target.size.height() - 1;
    if (y <= target.barHeight || y >= bottom)
        return DropZone::Middle;

    // With a size of 800 x 630 and a bar of 30, third is 200 and bottom is 629: for x from 201 to
    // 599, y from 31 to 229 is Top, 430 to 628 is Bottom and the rest Middle.
    const int third = (target.size.height() - target.barHeight) / 3;
    const int leftQuarter = target.size.width() / 4;
    const double rightQuarter = 0.75 * target.size.width();
    if (x > leftQuarter && x < rightQuarter) {
        if (y < target.barHeight + third)
            return DropZone::Top;
        return y > bottom - third ? DropZone::Bottom : DropZone::Middle;
    }
    // Column 0 and a column exactly on a quarter line fall to Middle.
    if (x > 0 && x < leftQuarter)
        return DropZone::Left;
    return x > rightQuarter ? DropZone::Right : DropZone::Middle;
}

DropHighlight dropHighlight(DropZone zone, QSize size, int barHeight)
{
    const int width = size.width();
    const int height = size.height() - barHeight;
    switch (zone) {
    case DropZone::Top:
        return {{0, barHeight, width, height / 2}, {0, 0, width, barHeight}};
    case DropZone::Bottom:
        return {{0, barHeight + height / 2, width, height / 2}, {}};
    case DropZone::Left:
        return {{0, barHeight, width / 2, height}, {0, 0, width / 2, barHeight}};
    case DropZone::Right:
        return {{width / 2, barHeight, width / 2, height}, {width / 2, 0, width / 2, barHeight}};
    case DropZone::TabStrip:
    case DropZone::AddAsTab:
        return {{0, barHeight, width, height}, {}};
    case DropZone::Middle:
    case DropZone::None:
        break;
    }
    return {};
}
