// Where the parts of controls lie, in pixels from the form's origin. Drawing and hit testing share these measures.
#pragma once

#include "host/controls/control_types.h"

#include <QRect>
#include <QVector>

#include <functional>

class KJsControlData;
class KJsControlDataComposite;

namespace controls {

// Before scaling.
constexpr int kFrameCaptionHeight = 16;
constexpr int kTabHeight = 24;
constexpr int kDropDownWidth = 20;

int scaled(int pixels);
// The form's origin on its canvas.
QPoint canvasOrigin();

struct Handle
{
    KORVContainType part;
    QRect rect;
};

// Eight for a control; the form, whose top left corner is fixed, has three.
QVector<Handle> handlesOf(const KJsControlData& control);
// The control with the outline and the handles that it has while it is selected.
QRect markedRect(const KJsControlData& control);
KORVContainType partAt(const KJsControlData& control, const QPoint& point);
// The index of the MultiPage's tab at the point, or -1.
int tabAt(const KJsControlData& control, const QPoint& point);

using ControlFilter = std::function<bool(const KJsControlData&)>;
// The innermost, frontmost control below the container at the point, looking through the ones to skip; or null.
KJsControlData* controlAt(const KJsControlDataComposite& container, const QPoint& point, const ControlFilter& skip);
// The control if it is a container, else its parent; null for null.
KJsControlDataComposite* containerOf(KJsControlData* control);

} // namespace controls
