// Where a dragged tab or window would land in a tab window, and what is highlighted to show it.
#pragma once

#include <QRect>

enum class SplitDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

// The first four zones split in the direction of the same value.
enum class DropZone {
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
    TabStrip = 4,
    Middle = 5,
    AddAsTab = 6,
    None = 7,
};

constexpr bool isSplitZone(DropZone zone)
{
    return zone <= DropZone::Right;
}

constexpr bool isTabZone(DropZone zone)
{
    return zone == DropZone::TabStrip || zone == DropZone::AddAsTab;
}

// What decides the zones of one tab window.
struct DropTarget
{
    QSize size;
    int barHeight = 0;
    int tabCount = 0;
    bool isSplit = false; // shares its inner splitter, so it cannot be split again
    bool isSource = false; // the dragged tab comes from here
};

struct DropHighlight
{
    QRect body;
    QRect strip;
};

DropZone dropZoneAt(const DropTarget& target, QPoint pos);

// The highlight of a zone. For the tab zones the strip depends on the tabs and is left empty.
DropHighlight dropHighlight(DropZone zone, QSize size, int barHeight);
