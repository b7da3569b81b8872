// The controls that hold others.
#include "controls/model/control_table.h"
#include "controls/model/hit_test.h"
#include "controls/model/layout.h"
#include "host/controls/control_data.h"
#include "host/controls/form.h"
#include "host/shell/fitted_text.h"

#include <QFontMetrics>

#include <algorithm>

using namespace controls;

namespace {

constexpr int kTabPadding = 10;

int ancestorCount(const KJsControlData& control)
{
    return control.parent() ? 1 + ancestorCount(*control.parent()) : 0;
}

// A MultiPage keeps room for its pages even while it has none.
int levelCount(const KJsControlData& control)
{
    int below = control.type() == ctMultiPage ? 1 : 0;
    for (int i = 0; i < control.childCount(); ++i)
        below = qMax(below, levelCount(*control.child(i)));
    return 1 + below;
}

} // namespace

KJsControlDataComposite::KJsControlDataComposite(KJsControlType type)
    : KJsControlData(type)
{
}

// m_parent is a plain pointer that owns nothing, so a child that outlives its container would be
// left pointing at freed memory.
KJsControlDataComposite::~KJsControlDataComposite()
{
    // An undo step may keep a child alive.
    for (const KJsControlPtr& control : qAsConst(m_children))
        control->m_parent = nullptr;
}

KJsControlData* KJsControlDataComposite::child(int index) const
{
    // An index outside the list, such as -1, gives null; getCurrentPageData relies on this when
    // there is no page.
    return m_children.value(index).get();
}

QVector<KJsControlData*> KJsControlDataComposite::childrenInTabOrder() const
{
    QVector<KJsControlData*> order;
    for (const KJsControlPtr& control : m_children)
        order.append(control.get());
    // Stable, so children with equal tab indexes keep their order in m_children.
    std::stable_sort(order.begin(), order.end(), [](const KJsControlData* a, const KJsControlData* b) {
        return a->property(propTabIndex).toInt() < b->property(propTabIndex).toInt();
    });
    return order;
}

KJsControlData* KJsControlDataComposite::hitChild(const QPoint& point) const
{
    return controlAt(*this, point, &KJsControlData::isHidden);
}

bool KJsControlDataComposite::canAdopt(const KJsControlData* control) const
{
    // The sum is the number of ancestors the deepest moved control would have. A Frame holding one
    // button has 2 levels; put into a container that sits directly on the form (1 ancestor), it
    // leaves the button with 3.
    return control != this && !control->isAncestorOf(this) && control->type() != ctForm
           && (control->type() == ctPage) == (type() == ctMultiPage)
           && ancestorCount(*this) + levelCount(*control) <= kMaxDepth;
}

void KJsControlDataComposite::insertChild(int index, KJsControlPtr control)
{
    // Leaving the old parent first means that index counts places in the list without this
    // control. The by-value pointer keeps the control alive meanwhile.
    if (control->m_parent)
        control->m_parent->removeChild(control.get());
    control->m_parent = this;
    m_children.insert(qMin(index, m_children.size()), std::move(control));
}

void KJsControlDataComposite::removeChild(KJsControlData* control)
{
    if (control->m_parent != this)
        return;
    // Ask for the index while m_parent is still set, since index() searches through it. The last
    // statement may drop the final reference, so control must not be touched after it.
    const int index = control->index();
    control->m_parent = nullptr;
    m_children.remove(index);
}

KJsMultiPageData::KJsMultiPageData()
    : KJsControlDataComposite(ctMultiPage)
{
}

KJsControlDataComposite* KJsMultiPageData::getCurrentPageData() const
{
    return containerOf(child(value().toInt()));
}

QVector<KJsControlPtr> KJsMultiPageData::shownChildren() const
{
    KJsControlData* page = getCurrentPageData();
    return page ? QVector{page->shared_from_this()} : QVector<KJsControlPtr>();
}

QVector<QRect> KJsMultiPageData::tabRects() const
{
    const QFontMetrics metrics(font());
    const QRect rect = formRectDP();
    QVector<int> widths;
    qint64 total = 0;
    for (const KJsControlPtr& page : children()) {
        // No tab is wider than all of them, and a tab shows one line.
        const QString shown = KDrawHelpFunc::elidedLine(page->caption(), metrics, rect.width());
        widths.append(metrics.horizontalAdvance(shown) + 2 * scaled(kTabPadding));
        total += widths.last();
    }

    // Tabs shrink together so that every page can be reached.
    QVector<QRect> tabs;
    int left = rect.left();
    for (const int width : qAsConst(widths)) {
        // With tabs of 150, 150 and 150 in a width of 300, the total is 450 and each becomes 150 *
        // 300 / 450 = 100. Division rounds down, so the tabs never run past the right edge.
        const int fitted = total > rect.width() ? int(qint64(width) * rect.width() / total) : width;
        tabs.append(QRect(left, rect.top(), fitted, scaled(kTabHeight)));
        left += fitted;
    }
    return tabs;
}

KJsFormData::KJsFormData(KJsForm* form)
    : KJsControlDataComposite(ctForm)
    , m_form(form)
{
}

void KJsFormData::arrangeAll()
{
    // The form only grows here. storeGeometry is used because a setter would report a change and
    // so come back into arrangeAll.
    if (m_updateSize && layoutType() != layoutNone)
        storeGeometry(QRect(geometry().topLeft(), geometry().size().expandedTo(minimumLayoutSize(*this))));
    arrange(*this);
}

void KJsFormData::commitChange()
{
    // Arranging comes first so that the handler and the listeners find the final geometry.
    arrangeAll();
    if (m_form && m_form->m_changeHandler)
        m_form->m_changeHandler();
    send(FormNotify::Changed);
    send(FormNotify::SizeChanged);
    send(FormNotify::TextEditMoved);
}
