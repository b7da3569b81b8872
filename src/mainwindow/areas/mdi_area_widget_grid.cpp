// The area's grid of tab windows: how it is split, and how it shrinks again.
#include "mainwindow/areas/mdi_area_widget.h"
#include "mainwindow/areas/splitter.h"
#include "mainwindow/areas/sub_window.h"
#include "mainwindow/areas/tab_window.h"

namespace {

// Null when the index is out of range or the child there is no tab window.
KxTabWindow* tabWindowAt(const QSplitter* splitter, int index)
{
    return qobject_cast<KxTabWindow*>(splitter->widget(index));
}

} // namespace

QSize KxOrvMdiAreaWidget::gridSize() const
{
    return m_rootSplitter->size();
}

// Grid order puts the second tab windows before the first ones, both from the last inner splitter
// to the first. With inner splitters (a1, a2) and (b1), the loop builds firsts = b1, a1 and
// seconds = a2, so the answer is a2, b1, a1.
QList<KxTabWindow*> KxOrvMdiAreaWidget::tabWindows(bool inGridOrder) const
{
    if (!inGridOrder)
        return m_tabWindows;

    QList<KxTabWindow*> firsts;
    QList<KxTabWindow*> seconds;
    for (int index = 0; index < m_rootSplitter->count(); ++index) {
        const auto* inner = static_cast<QSplitter*>(m_rootSplitter->widget(index));
        firsts.prepend(tabWindowAt(inner, 0));
        if (inner->count() > 1)
            seconds.prepend(tabWindowAt(inner, 1));
    }
    return seconds + firsts;
}

KxOrvSplitter* KxOrvMdiAreaWidget::createInnerSplitter(int index)
{
    auto* splitter = new KxOrvSplitter;
    m_rootSplitter->insertWidget(index, splitter);
    return splitter;
}

KxTabWindow* KxOrvMdiAreaWidget::createTabWindow(KxOrvSplitter* splitter, int index)
{
    auto* tabWindow = new KxTabWindow(this);
    splitter->insertWidget(index, tabWindow);
    tabWindow->setSplitter(splitter);
    m_tabWindows.append(tabWindow);
    return tabWindow;
}

KxTabWindow* KxOrvMdiAreaWidget::splitSubWindow(KxTabWindow* target, KxOrvSubWindow* sub, SplitDirection direction,
                                                bool show)
{
    // A direction past Right is no split and is refused before anything is created or adopted.
    if (direction > SplitDirection::Right)
        return nullptr;

    const bool vertical = direction == SplitDirection::Up || direction == SplitDirection::Down;
    const bool before = direction == SplitDirection::Up || direction == SplitDirection::Left;
    const Qt::Orientation axis = vertical ? Qt::Vertical : Qt::Horizontal;
    // With two columns in a horizontal root, Down splits the target's own column and Right adds a
    // third. A root with a single child has no axis to keep, so it is split itself.
    const bool inside = m_rootSplitter->count() > 1 && m_rootSplitter->orientation() != axis;

    KxTabWindow* receiver = inside ? splitInside(target, axis, before) : splitRoot(target, axis, before);
    receiver->adoptSubWindow(sub);
    (inside ? receiver->splitter() : m_rootSplitter)->shareEqually(size());
    if (show)
        sub->requestShow();
    return receiver;
}

KxTabWindow* KxOrvMdiAreaWidget::splitInside(KxTabWindow* target, Qt::Orientation axis, bool before)
{
    KxOrvSplitter* inner = target->splitter();
    // An inner splitter takes two tab windows at most: a split target answers the existing second
    // one, whatever `before` says.
    if (target->isSplit())
        return tabWindowAt(inner, 1);
    inner->setOrientation(axis);
    return createTabWindow(inner, before ? 0 : 1);
}

KxTabWindow* KxOrvMdiAreaWidget::splitRoot(KxTabWindow* target, Qt::Orientation axis, bool before)
{
    m_rootSplitter->setOrientation(axis);
    // For a target at 1, the new inner splitter goes to 1 if `before`, which moves the target to
    // 2, and else to 2.
    const int index = m_rootSplitter->indexOf(target->splitter());
    return createTabWindow(createInnerSplitter(before ? index : index + 1), 0);
}

void KxOrvMdiAreaWidget::discardIfEmpty(KxTabWindow* tabWindow)
{
    // Closing a tab window leads back here through its closeEvent, and being off the list by then
    // ends the recursion. A dragging one waits: startDrag calls again after its event loop.
    if (tabWindow->isDragging() || !m_tabWindows.contains(tabWindow))
        return;

    if (tabWindow->count() == 0 && m_tabWindows.size() > 1) {
        removeTabWindow(tabWindow);
        flattenGrid();
    }
    if (m_individual && m_tabWindows.size() == 1 && m_tabWindows.first()->count() == 0)
        window()->close();
}

// The widgets leave their splitters at once, and stay ours until the event loop deletes them.
void KxOrvMdiAreaWidget::removeTabWindow(KxTabWindow* tabWindow)
{
    KxOrvSplitter* inner = tabWindow->splitter();
    // Must precede close(), because closeEvent accepts only once the area no longer lists the tab
    // window.
    m_tabWindows.removeOne(tabWindow);
    tabWindow->setSplitter(nullptr);
    tabWindow->setParent(this);
    tabWindow->close();
    if (inner->count() == 0) {
        inner->setParent(this);
        inner->close();
    }
}

// Lifts a lone pair of tab windows into the root, so that each of them can be split again.
void KxOrvMdiAreaWidget::flattenGrid()
{
    const auto* inner = static_cast<QSplitter*>(m_rootSplitter->widget(0));
    if (m_rootSplitter->count() != 1 || inner->count() < 2)
        return;

    // Read before the second tab window leaves: a pair of 300 and 500 keeps these lengths as two
    // children of the root.
    const QList<int> sizes = inner->sizes();
    KxTabWindow* second = tabWindowAt(inner, 1);
    KxOrvSubWindow* current = currentSubWindow();
    m_rootSplitter->setOrientation(inner->orientation());
    KxOrvSplitter* splitter = createInnerSplitter(1);
    splitter->addWidget(second);
    second->setSplitter(splitter);
    m_rootSplitter->setSizes(sizes);
    // The change of parent can cost the current page its focus, so it is asked for again.
    if (current)
        current->requestShow();
}
