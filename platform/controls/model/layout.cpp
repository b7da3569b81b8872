/*
 * Computes where children go from their container's size, layout and expansion policies. Sizes are
 * worked out from the bottom up, as a container's minimum depends on its children's, and places
 * are then given from the top down, as a child's room depends on the size its parent has just
 * received. Rows and columns share one calculation, with Axes exchanging the coordinates on the
 * way in and out. The pages of a MultiPage are handled apart. Ordering, insertion and tab
 * numbering work on the same child lists.
 */
#include "controls/model/layout.h"

#include "controls/model/control_table.h"
#include "controls/model/hit_test.h"

#include <algorithm>

namespace controls {
namespace {

constexpr int kMargin = 6 * kEmuPerPixel;
constexpr int kSpacing = 6 * kEmuPerPixel;
constexpr int kSmallestExpanding = 16 * kEmuPerPixel;
constexpr int kPageBorder = 2 * kEmuPerPixel;

// A column is a row with its axes exchanged: rows are worked out, and this turns the one into the other.
class Axes
{
public:
    explicit Axes(const KJsControlData& container)
        : m_column(container.layoutType() == layoutVertical)
    {
    }

    // Exchanging twice gives the original, so the same call converts in both directions. A column
    // 100 wide and 300 high is treated as a row 300 wide and 100 high.
    QPoint operator()(const QPoint& point) const { return m_column ? point.transposed() : point; }
    QSize operator()(const QSize& size) const { return m_column ? size.transposed() : size; }
    QRect operator()(const QRect& rect) const { return {(*this)(rect.topLeft()), (*this)(rect.size())}; }
    KJSControlPropertyId policyAlong() const { return m_column ? propVerticalPolicy : propHorizontalPolicy; }
    KJSControlPropertyId policyAcross() const { return m_column ? propHorizontalPolicy : propVerticalPolicy; }

private:
    bool m_column;
};

bool expands(const KJsControlData& control, KJSControlPropertyId policy)
{
    return control.property(policy).toInt() == policyExpanding;
}

QMargins marginsOf(const KJsControlData& container)
{
    const int heading = container.type() == ctFrame ? kFrameCaptionHeight * kEmuPerPixel : 0;
    // A frame's children start below its heading: 6 + 16 = 22 pixels from the top, against 6 on
    // the other sides.
    return {kMargin, kMargin + heading, kMargin, kMargin};
}

QSize currentSize(const KJsControlData& control)
{
    return control.geometry().size();
}

// A direction that does not expand keeps its present size. One that does can shrink to 16 pixels,
// or to what the children need if the control has a layout. This and minimumLayoutSize call each
// other down the tree.
QSize minimumSize(const KJsControlData& control)
{
    QSize smallest(kSmallestExpanding, kSmallestExpanding);
    if (control.layoutType() != layoutNone)
        smallest = smallest.expandedTo(minimumLayoutSize(static_cast<const KJsControlDataComposite&>(control)));
    return {expands(control, propHorizontalPolicy) ? smallest.width() : control.width(),
            expands(control, propVerticalPolicy) ? smallest.height() : control.height()};
}

QSize layoutSize(const KJsControlDataComposite& container, QSize (*sizeOf)(const KJsControlData&))
{
    const Axes axes(container);
    QSize row(0, 0);
    for (const KJsControlPtr& child : container.children()) {
        const QSize size = axes(sizeOf(*child));
        // The gap goes only between children: widths of 100 and 50 pixels make 100 + 6 + 50 = 156.
        // The cap at each step stops the sum from growing with the number of children.
        row.setWidth(qMin(kMaxLength, row.width() + (row.width() > 0 ? kSpacing : 0) + size.width()));
        row.setHeight(qMax(row.height(), size.height()));
    }
    return axes(row).grownBy(marginsOf(container));
}

void arrangeRow(KJsControlDataComposite& container)
{
    const Axes axes(container);
    const QRect room = axes(QRect(QPoint(), currentSize(container)).marginsRemoved(marginsOf(container)));
    const QVector<KJsControlPtr>& children = container.children();

    // What the container has beyond its minimum. It is zero in a container that is too small,
    // whose children then keep their minimum sizes and run over the edge.
    const int spare = qMax(0, axes(currentSize(container) - minimumLayoutSize(container)).width());
    const int expanding = std::count_if(children.begin(), children.end(),
                                        [&axes](const auto& child) { return expands(*child, axes.policyAlong()); });
    int position = room.left();
    for (const KJsControlPtr& child : children) {
        // Starting from the minimum and not from the present size is what makes a second run give
        // the same result, since shares handed out earlier do not pile up.
        QSize size = axes(minimumSize(*child));
        if (expands(*child, axes.policyAlong()))
            size.rwidth() += spare / expanding;
        if (expands(*child, axes.policyAcross()))
            size.setHeight(qMax(size.height(), room.height()));
        // Centres the child across the row: 40 in a room of 100 starts 30 down. One that is too
        // tall starts at the top edge.
        const int across = room.top() + qMax(0, room.height() - size.height()) / 2;
        child->storeGeometry(axes(QRect(QPoint(position, across), size)));
        position = qMin(kMaxLength, position + size.width() + kSpacing);
    }
}

void arrangePages(KJsControlDataComposite& multiPage)
{
    const int last = multiPage.childCount() - 1;
    // Keeps Value on an existing page: with three pages, 5 becomes 2 and -4 becomes 0. Without
    // pages it becomes -1.
    multiPage.store(propValue, qMin(qMax(0, multiPage.value().toInt()), last));
    const QMargins margins(kPageBorder, kTabHeight * kEmuPerPixel, kPageBorder, kPageBorder);
    for (const KJsControlPtr& page : multiPage.children())
        page->storeGeometry(QRect(QPoint(), currentSize(multiPage)).marginsRemoved(margins));
}

} // namespace

void arrange(KJsControlData& control)
{
    if (control.isSimpleControl())
        return;

    auto& container = static_cast<KJsControlDataComposite&>(control);
    if (container.type() == ctMultiPage)
        arrangePages(container);
    else if (container.layoutType() != layoutNone)
        arrangeRow(container);
    // Must follow the container's own arrangement, which has just set the sizes that the children
    // divide up. Containers without a layout are descended into as well.
    for (const KJsControlPtr& child : container.children())
        arrange(*child);
}

QSize minimumLayoutSize(const KJsControlDataComposite& container)
{
    return layoutSize(container, minimumSize);
}

QSize naturalLayoutSize(const KJsControlDataComposite& container)
{
    return layoutSize(container, currentSize);
}

void sortByPosition(KJsControlDataComposite& container)
{
    const Axes axes(container);
    // A copy, because the insertions below reorder the container's own list.
    QVector<KJsControlPtr> children = container.children();
    // Centres decide, and the stable sort leaves children with equal centres in their present
    // order.
    std::stable_sort(children.begin(), children.end(), [&axes](const auto& a, const auto& b) {
        return axes(a->geometry().center()).x() < axes(b->geometry().center()).x();
    });
    for (int i = 0; i < children.size(); ++i)
        container.insertChild(i, children[i]);
}

int insertionIndex(const KJsControlDataComposite& container, const QPoint& point)
{
    const Axes axes(container);
    if (container.layoutType() != layoutNone) {
        for (int i = 0; i < container.childCount(); ++i) {
            // The control goes before the first child whose centre lies beyond the point: with
            // centres at 50 and 150, a point at 100 gives 1.
            if (axes(point).x() < axes(container.child(i)->formRectDP().center()).x())
                return i;
        }
    }
    return container.childCount();
}

void renumberTabOrder(KJsControlDataComposite& container, KJsControlData* placed)
{
    QVector<KJsControlData*> order = container.childrenInTabOrder();
    // The control must already be among the children, as its index is looked up here. A number
    // past the end means last: 9 among four children becomes 3.
    if (placed)
        order.move(order.indexOf(placed), qMin(placed->property(propTabIndex).toInt(), order.size() - 1));
    for (int i = 0; i < order.size(); ++i) {
        // A child without a tab index still uses up its place in the count.
        if (order[i]->hasProperty(propTabIndex))
            order[i]->store(propTabIndex, i);
    }
}

} // namespace controls
