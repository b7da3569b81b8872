/*
 * Works out which control, and which part of it, lies at a point, and where the selection handles
 * go. Rectangles come from the controls in device pixels, and the fixed measures are scaled to
 * match before they are compared. partAt tries the handles from handlesOf first, then the body and
 * its grip, then the narrow band around the outside. controlAt descends through the containers
 * from front to back.
 */
#include "controls/model/hit_test.h"

#include "host/controls/control_data.h"
#include "host/controls/control_view.h"
#include "host/shell/scaling.h"

namespace controls {
namespace {

constexpr int kHandleReach = 3;
constexpr int kGripWidth = 4;

// A press inside a container starts a rubber band, so a container is dragged by its edge or its heading.
bool isOnGrip(const KJsControlData& container, const QRect& rect, const QPoint& point)
{
    const int grip = scaled(kGripWidth);
    int top = grip;
    if (container.type() == ctFrame)
        top = scaled(kFrameCaptionHeight);
    else if (container.type() == ctMultiPage)
        top = scaled(kTabHeight);
    // The grip is what remains outside the inner rectangle: at a scale of one, the top 16 pixels
    // of a frame and 4 on its other sides. Tabs are excluded so that a press on one reaches the
    // tab instead of starting a drag.
    return !rect.adjusted(grip, top, -grip, -grip).contains(point) && tabAt(container, point) < 0;
}

} // namespace

int scaled(int pixels)
{
    return int(KZIDStyle::dpiScaled(pixels));
}

QPoint canvasOrigin()
{
    return {scaled(kFormOrigin.x()), scaled(kFormOrigin.y())};
}

QVector<Handle> handlesOf(const KJsControlData& control)
{
    // One pixel further out, so that the handles are centred on the outline around the control.
    const QRect rect = control.formRectDP().adjusted(-1, -1, 1, 1);
    const int reach = scaled(kHandleReach);
    const auto at = [reach](KORVContainType part, int x, int y) {
        // The extra pixel is the centre: with a reach of 3, a handle at x = 10 covers 7 to 13.
        return Handle{part, QRect(x - reach, y - reach, 2 * reach + 1, 2 * reach + 1)};
    };

    // The order matters on a small control whose handles overlap: partAt takes the first match, so
    // the bottom right corner wins.
    QVector<Handle> handles = {at(hitBottomRight, rect.right(), rect.bottom()),
                               at(hitRight, rect.right(), rect.center().y()),
                               at(hitBottom, rect.center().x(), rect.bottom())};
    if (control.type() != ctForm) {
        handles << at(hitTopLeft, rect.left(), rect.top()) << at(hitTopRight, rect.right(), rect.top())
                << at(hitBottomLeft, rect.left(), rect.bottom()) << at(hitTop, rect.center().x(), rect.top())
                << at(hitLeft, rect.left(), rect.center().y());
    }
    return handles;
}

QRect markedRect(const KJsControlData& control)
{
    // One pixel for the outline, and one for the rounding at a fractional scale.
    const int reach = scaled(kHandleReach) + 2;
    return control.formRectDP().adjusted(-reach, -reach, reach, reach);
}

KORVContainType partAt(const KJsControlData& control, const QPoint& point)
{
    const bool selected = control.editState() != editNone;
    // Handles count only while the control is selected, and come before the body because they
    // overlap its edge.
    if (selected) {
        for (const Handle& handle : handlesOf(control)) {
            if (handle.rect.contains(point))
                return handle.part;
        }
    }

    const QRect rect = control.formRectDP();
    const bool movable = control.type() != ctForm && control.type() != ctPage;
    if (rect.contains(point))
        return movable && !control.isSimpleControl() && isOnGrip(control, rect, point) ? hitDragArea : hitBody;
    const int reach = scaled(kHandleReach);
    // A selected control can also be dragged by the band just outside its edge, between the
    // handles.
    return selected && movable && rect.adjusted(-reach, -reach, reach, reach).contains(point) ? hitDragArea
                                                                                              : hitOutside;
}

int tabAt(const KJsControlData& control, const QPoint& point)
{
    if (control.type() != ctMultiPage)
        return -1;
    const QVector<QRect> tabs = static_cast<const KJsMultiPageData&>(control).tabRects();
    for (int i = 0; i < tabs.size(); ++i) {
        if (tabs[i].contains(point))
            return i;
    }
    return -1;
}

KJsControlData* controlAt(const KJsControlDataComposite& container, const QPoint& point, const ControlFilter& skip)
{
    // What sticks out of its container cannot be hit there.
    if (!container.formRectDP().contains(point))
        return nullptr;

    const QVector<KJsControlPtr> children = container.shownChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        KJsControlData* child = it->get();
        // Skipping a container skips its content as well, since the search does not go into it.
        if (skip(*child) || !child->formRectDP().contains(point))
            continue;
        KJsControlData* inner = child->isSimpleControl() ? nullptr : controlAt(*containerOf(child), point, skip);
        // The frontmost hit ends the search, so siblings behind it are not considered.
        return inner ? inner : child;
    }
    return nullptr;
}

KJsControlDataComposite* containerOf(KJsControlData* control)
{
    if (control && control->isSimpleControl())
        return control->parent();
    return static_cast<KJsControlDataComposite*>(control);
}

} // namespace controls
