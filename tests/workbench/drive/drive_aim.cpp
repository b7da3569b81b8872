// Where the drive points: at any widget, but mostly at those in which things happen.
#include "workbench/drive/drive.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTabBar>
#include <QWindow>

namespace {

// A name that is listed more often is drawn more often: KxOrvFormMdiChild has three of the 22
// entries. Names are compared with inherits(), so a base class such as QAbstractItemView also
// stands for the classes derived from it.
constexpr const char* kFavourites[] = {"KxOrvCodeEdit",
                                       "KxOrvCodeEdit",
                                       "KxOrvCodeEditor",
                                       "KxOrvCodeEditor",
                                       "KxOrvFormMdiChild",
                                       "KxOrvFormMdiChild",
                                       "KxOrvFormMdiChild",
                                       "KxOrvPropertyTreeWidget",
                                       "KxTabBar",
                                       "KxTabBar",
                                       "KTreeView",
                                       "KxOrvStackWidget",
                                       "KxOrvWatchTreeWidget",
                                       "KxOrvWatchTreeWidget",
                                       "KxOrvFindReplaceWidget",
                                       "KxOrvFindResultWidget",
                                       "KxOrvCommandWidget",
                                       "KGuideWidget",
                                       "RunningForm",
                                       "RunningForm",
                                       "QAbstractItemView",
                                       "QAbstractButton"};

constexpr int kAttempts = 8;
constexpr int kInterestSpan = 20;

// Walks breadth first over a list that grows during the walk, which is why the loop goes by index
// and asks for the size again each time. The root is always in the result, even if it is hidden
// itself, so the list is never empty. A child counts only if some of it lies within its parent's
// rectangle.
QList<QWidget*> shownWidgetsOf(QWidget* root)
{
    QList<QWidget*> widgets{root};
    for (int i = 0; i < widgets.size(); ++i) {
        for (QObject* object : widgets[i]->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // Docks behind another one's tab are parked outside their window.
            if (child && child->isVisible() && !child->isWindow() && child->geometry().intersects(widgets[i]->rect()))
                widgets.append(child);
        }
    }
    return widgets;
}

// For an item view, the widget to pass is the viewport, as the view is looked up as its parent and
// indexAt() takes viewport coordinates. Widgets that are neither a tab bar nor a direct child of a
// view are never blank.
bool isBlank(const QWidget* widget, QPoint point)
{
    if (const auto* bar = qobject_cast<const QTabBar*>(widget))
        return bar->tabAt(point) < 0;
    const auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget());
    return view && !view->indexAt(point).isValid();
}

} // namespace

QList<QWidget*> Drive::reachableWindows() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return {modal};
    // Unlike the list of widgets, this one has an order that repeats.
    QList<QWidget*> windows;
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        // QWidget::find() gives null for a window that belongs to no widget; those entries are
        // taken out after the loop. Popups stay in the list.
        if (window->isVisible() && window->type() != Qt::ToolTip)
            windows.append(QWidget::find(window->winId()));
    }
    windows.removeAll(nullptr);
    return windows;
}

QWidget* Drive::find(const char* className)
{
    QList<QWidget*> found;
    for (QWidget* window : reachableWindows()) {
        for (QWidget* widget : shownWidgetsOf(window)) {
            if (widget->inherits(className))
                found.append(widget);
        }
    }
    return m_dice.pick(found);
}

// Draws until a widget of the drawn class is on show. The one in eight chance to give up ends the
// loop when no favourite is visible; m_interest may then name an absent class, for which find()
// returns null and anyWidget() goes on to its other choices.
void Drive::changeInterest()
{
    do
        m_interest = m_dice.pick(kFavourites);
    while (!find(m_interest) && !m_dice.oneIn(kAttempts));
}

// With everything on show, about half of the calls stay with the current interest, four fifths of
// the rest go to a favourite, and the remaining tenth to any visible widget at all, since every
// widget inherits QWidget.
QWidget* Drive::anyWidget()
{
    if (!m_interest || m_dice.oneIn(kInterestSpan))
        changeInterest();
    if (QWidget* interesting = m_dice.oneIn(2) ? find(m_interest) : nullptr)
        return partOf(interesting);
    if (!m_dice.oneIn(5)) {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            if (QWidget* favourite = find(m_dice.pick(kFavourites)))
                return partOf(favourite);
        }
    }
    return find("QWidget");
}

// A scroll area shows its content in the viewport, so three times in four that is the target.
// Otherwise it is the widget itself or something shown inside it.
QWidget* Drive::partOf(QWidget* widget)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget); area && !m_dice.oneIn(4))
        return area->viewport();
    return m_dice.oneIn(2) ? widget : m_dice.pick(shownWidgetsOf(widget));
}

// Half of the coordinates are spread over the whole size, the others over a random part of it that
// starts at zero. For a width of 400, a draw of 99 makes the limit 100, so x falls within 0 to 99.
// The added 1 keeps that limit above zero. A null widget gives an empty spot.
Spot Drive::spotIn(QWidget* widget)
{
    if (!widget)
        return {};
    // Text, rows and controls gather at the top left.
    const auto within = [this](int size) { return m_dice.below(m_dice.oneIn(2) ? size : m_dice.below(size) + 1); };
    QPoint point;
    // If all eight tries hit blank space, the last point is used all the same.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        point = {within(widget->width()), within(widget->height())};
        if (!isBlank(widget, point))
            break;
    }

    // Qt gives its internal helpers, such as viewports, object names that begin with "qt_". The
    // class of their parent tells more in the step's description.
    const QWidget* named = widget->objectName().startsWith("qt_") && widget->parent() ? widget->parentWidget() : widget;
    m_aim += QStringLiteral(" %1(%2,%3)").arg(named->metaObject()->className()).arg(point.x()).arg(point.y());
    return Spot::in(widget, point);
}

Spot Drive::anySpot()
{
    // Where the last gesture ended is a selection, or the handle of a control that was just drawn.
    if (m_dice.oneIn(6) && reachableWindows().contains(m_hands.pointer().window)) {
        m_aim += " there";
        return m_hands.pointer();
    }
    return spotIn(anyWidget());
}

Qt::KeyboardModifiers Drive::anyModifiers()
{
    return m_dice.oneIn(4) ? m_dice.pick({Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) : Qt::NoModifier;
}
