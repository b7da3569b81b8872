// Arranges the children of containers: rows and columns, the pages of a MultiPage, and the tab order.
#pragma once

#include "host/controls/control_data.h"

namespace controls {

// Gives everything below the control its place. Doing so again changes nothing.
void arrange(KJsControlData& control);
// The size in EMU that a container with a layout needs: for its children at their smallest, or as they are now.
QSize minimumLayoutSize(const KJsControlDataComposite& container);
QSize naturalLayoutSize(const KJsControlDataComposite& container);

// Orders the children as they lie along the container's layout.
void sortByPosition(KJsControlDataComposite& container);
// Where a control that is put at the pixel goes among the children; in front of all when there is no layout.
int insertionIndex(const KJsControlDataComposite& container, const QPoint& point);

// Numbers the children from 0 in their tab order; `placed` gets the number that it asks for.
void renumberTabOrder(KJsControlDataComposite& container, KJsControlData* placed = nullptr);

} // namespace controls
