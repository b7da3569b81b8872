/*
 * Holds sub-windows as tab pages and keeps tabs, pins, focus and the area's activation order in
 * step. Sub-windows arrive through insertSubWindowTab, with adoptSubWindow listing them in the
 * area first, and leave through removeSubWindowTab. Both pause m_tracking, so that Qt's own
 * changes of the current tab don't move the focus. A drag carries the sub-window and its source in
 * the drop data, and the emptied source is discarded only after the drag's event loop has ended.
 */
#include "mainwindow/areas/tab_window.h"

#include "formdesigner/tool_box_widget.h"
#include "framework/widget_helpers.h"
#include "host/shell/theme.h"
#include "mainwindow/areas/drop_data.h"
#include "mainwindow/areas/mask_widget.h"
#include "mainwindow/areas/mdi_area_widget.h"
#include "mainwindow/areas/splitter.h"
#include "mainwindow/areas/sub_window.h"
#include "mainwindow/areas/tab_bar.h"
#include "mainwindow/main_window.h"

#include <QDrag>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

QList<KxTabWindow*> allTabWindows(const QWidget* widget)
{
    QList<KxTabWindow*> tabWindows;
    for (const KxOrvMdiAreaWidget* area : KxOrvMainWindow::fromObject(widget)->allMdiAreas())
        tabWindows += area->tabWindows();
    return tabWindows;
}

} // namespace

KxTabWindow::KxTabWindow(KxOrvMdiAreaWidget* area)
    : QTabWidget(area)
    , m_area(area)
    , m_tabBar(new KxTabBar(this))
    , m_mask(new KxMaskWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    setMinimumSize(m_tabBar->height(), m_tabBar->height());

    // Connected before setTabBar(), so that it runs before Qt moves the page.
    connect(m_tabBar, &QTabBar::tabMoved, this, &KxTabWindow::onTabMoved);
    setTabBar(m_tabBar);

    connect(m_tabBar, &KxTabBar::startDragTab, this, &KxTabWindow::startDrag);
    connect(this, &QTabWidget::tabCloseRequested, this, &KxTabWindow::onCloseTab);
    connect(this, &QTabWidget::currentChanged, this, &KxTabWindow::onCurrentIndexChanged);
}

bool KxTabWindow::isSplit() const
{
    // The splitter is null once the area has discarded this tab window.
    return m_splitter && m_splitter->count() > 1;
}

int KxTabWindow::addSubWindowTab(KxOrvSubWindow* sub, const QString& title, bool keepPin)
{
    return insertSubWindowTab(-1, sub, title, keepPin);
}

// An index of -1 appends. With 2 pinned tabs, an unpinned sub-window asked for at 0 lands at 2,
// and a pinned one also goes to 2, which ends the pinned group.
int KxTabWindow::insertSubWindowTab(int index, KxOrvSubWindow* sub, const QString& title, bool keepPin)
{
    if (!keepPin)
        sub->setPinned(false);
    // Counted before the insertion, so the new tab itself is not included.
    const int firstUnpinned = m_tabBar->pinnedCount();
    if (sub->isPinned())
        index = firstUnpinned;
    else if (index >= 0)
        index = qMax(index, firstUnpinned);

    // The first page of an empty tab widget becomes current at once, which would otherwise pull
    // the focus here.
    const QScopedValueRollback paused(m_tracking, false);
    index = insertTab(index, sub, QString());
    sub->setTabWindow(this);
    setTabTitle(index, title);
    m_tabBar->setTabButton(index, QTabBar::LeftSide, new KxFixedButton(sub, m_tabBar));
    m_tabBar->updatePinIcons();
    connect(sub, &KxOrvSubWindow::titleChanged, this, &KxTabWindow::onTitleChanged);
    // tabRemoved may have hidden this tab window when its last tab left.
    show();
    m_area->recordActivation(sub);
    return index;
}

void KxTabWindow::adoptSubWindow(KxOrvSubWindow* sub, int index)
{
    m_area->registerSubWindow(sub);
    insertSubWindowTab(index, sub, sub->windowTitle(), true);
    // On its way here it belonged to no area, and the host may have numbered the module's windows without it.
    if (IKJSModuleBase* module = sub->module())
        KxOrvMainWindow::fromObject(this)->updateSubWindowTitles(module);
}

void KxTabWindow::removeSubWindowTab(KxOrvSubWindow* sub)
{
    const QScopedValueRollback paused(m_tracking, false);
    disconnect(sub, &KxOrvSubWindow::titleChanged, this, &KxTabWindow::onTitleChanged);
    // Must come before removeTab, which hides the page and would let Qt choose the next focus.
    parkFocusOf(sub);
    removeTab(indexOf(sub));
    sub->setTabWindow(nullptr);
}

void KxTabWindow::regroupTab(KxOrvSubWindow* sub)
{
    const KxOrvMainWindow* mainWindow = KxOrvMainWindow::fromObject(this);
    // Moving the tab and showing this window's current page can activate another sub-window. The
    // one that was current is noted here and shown again at the end.
    const QPointer<KxOrvSubWindow> wasCurrent = mainWindow->currentMdiArea()->currentSubWindow();

    const int from = indexOf(sub);
    // The sub-window's new state is already counted. Pinning tab 3 behind two pinned tabs gives 3
    // and moves it to 2; unpinning tab 0 of three gives 2 and moves it to 2, just behind the
    // remaining pins.
    const int pinned = m_tabBar->pinnedCount();
    m_tabBar->moveTab(from, sub->isPinned() ? pinned - 1 : pinned);
    m_tabBar->refreshHoverState(from);
    m_tabBar->updatePinIcons();

    subWindowAt(currentIndex())->requestShow();
    if (wasCurrent && wasCurrent != mainWindow->currentMdiArea()->currentSubWindow())
        wasCurrent->requestShow();
}

// Qt hands the focus of a page that it hides to any neighbour, which would then become active.
void KxTabWindow::parkFocusOf(const QWidget* page)
{
    if (page->isAncestorOf(window()->focusWidget()))
        m_tabBar->setFocus();
}

void KxTabWindow::onTabMoved(int from, int)
{
    parkFocusOf(widget(from));
}

int KxTabWindow::indexOfSubWindow(KxOrvSubWindow* sub) const
{
    return indexOf(sub);
}

KxOrvSubWindow* KxTabWindow::subWindowAt(int index) const
{
    return qobject_cast<KxOrvSubWindow*>(widget(index));
}

QList<KxOrvSubWindow*> KxTabWindow::subWindows(bool inTabOrder) const
{
    QList<KxOrvSubWindow*> subs;
    for (int index = 0; index < count(); ++index)
        subs.append(subWindowAt(index));
    if (!inTabOrder)
        std::reverse(subs.begin(), subs.end());
    return subs;
}

int KxTabWindow::tabIndexAt(QPoint pos) const
{
    return m_tabBar->tabAt(m_tabBar->mapFrom(this, pos));
}

void KxTabWindow::refreshHoverState(int index)
{
    m_tabBar->refreshHoverState(index);
}

void KxTabWindow::highlightAsCurrent()
{
    for (KxTabWindow* tabWindow : allTabWindows(this)) {
        // Runs over the tab windows of all areas, so one at a time has the highlight colour.
        const QString name = tabWindow == this ? "tab-highlight" : "tab-selected";
        tabWindow->m_tabBar->setSelectedTabColor(KDrawHelpFunc::getColorFromTheme(this, "Orv_KxTabBar", name));
    }
}

// QTabWidget's slot is not virtual, so this applies only to calls made through KxTabWindow.
void KxTabWindow::setCurrentIndex(int index)
{
    // QStackedLayout would hand the focus to the new page's first widget, whichever that is.
    if (index != currentIndex() && currentWidget())
        parkFocusOf(currentWidget());
    QTabWidget::setCurrentIndex(index);
}

void KxTabWindow::onCloseTab(int index)
{
    if (KxOrvSubWindow* sub = subWindowAt(index))
        sub->closeWindow();
}

void KxTabWindow::onCurrentIndexChanged(int index)
{
    KxOrvSubWindow* sub = subWindowAt(index);
    // The sub-window is null for index -1, which Qt reports when the last tab goes.
    if (sub && m_tracking)
        sub->focusContent();
}

void KxTabWindow::onTitleChanged(KxOrvSubWindow* sub)
{
    setTabTitle(indexOf(sub), sub->windowTitle());
}

void KxTabWindow::setTabTitle(int index, const QString& title)
{
    setTabText(index, withoutMnemonics(title));
    setTabToolTip(index, plainToolTip(title));
    setTabWhatsThis(index, plainToolTip(title));
}

void KxTabWindow::startDrag(int index, const QPixmap& image)
{
    // From here the drag takes the mouse, so the half-moved tab must be put back first.
    m_tabBar->cancelTabMove();

    const QPointer<KxOrvSubWindow> sub = subWindowAt(index);
    auto* data = new KOrvSubWindowDropData;
    data->subWindow = sub;
    data->source = this;
    data->areaSize = m_area->size();
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(image);

    // The drag runs an event loop, in which the host may close this window.
    const QPointer<KxTabWindow> self = this;
    // Keeps discardIfEmpty from removing this window while exec() is still running on it, even if
    // a drop takes its last tab.
    m_dragging = true;
    const Qt::DropAction action = drag->exec(Qt::MoveAction);
    if (!self)
        return;
    m_dragging = false;

    // No target took the drop and the tab is still in a window, so it is shown where it was.
    if (action == Qt::IgnoreAction && sub && sub->tabWindow()) {
        window()->show();
        sub->requestShow();
    }
    for (KxOrvMdiAreaWidget* area : KxOrvMainWindow::fromObject(this)->allMdiAreas())
        area->endDrag();
    // Makes up for the call that was refused during the drag.
    m_area->discardIfEmpty(this);
}

DropZone KxTabWindow::dropZone(QPoint pos, const KxTabWindow* source) const
{
    return dropZoneAt({size(), m_tabBar->height(), count(), isSplit(), source == this}, pos);
}

void KxTabWindow::showMask(DropZone zone, int count)
{
    // The pointer can go straight from one tab window to the next, so the old mask is cleared
    // here.
    for (KxTabWindow* other : allTabWindows(this)) {
        if (other != this)
            other->hideMask();
    }
    m_mask->showZone(zone, count);
    m_mask->raise();
    m_mask->show();
}

void KxTabWindow::hideMask()
{
    m_mask->showZone(DropZone::None, 0);
    m_mask->hide();
}

void KxTabWindow::resizeEvent(QResizeEvent* event)
{
    QTabWidget::resizeEvent(event);
    m_mask->resize(size());
}

void KxTabWindow::closeEvent(QCloseEvent* event)
{
    // Discarding takes an empty tab window off the area's list and closes it, which enters this
    // handler again. One that stays listed, because it has tabs or is the area's last, refuses to
    // close.
    m_area->discardIfEmpty(this);
    event->setAccepted(!m_area->tabWindows().contains(this));
}

void KxTabWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (const KOrvSubWindowDropData* data = KOrvSubWindowDropData::of(event)) {
        showMask(dropZone(event->pos(), data->source), 1);
        event->accept();
        return;
    }
    // A dragged tool only brings the window to the front; the event is still ignored here.
    if (event->mimeData()->hasFormat(kToolDragFormat))
        KxOrvMainWindow::bringToFront(window());
    event->ignore();
}

void KxTabWindow::tabRemoved(int index)
{
    // An emptied tab window is hidden until it is discarded or gets a tab again. Otherwise the
    // remaining tabs may have slid under the pointer, so the hover is reset.
    if (count() == 0 && m_area->tabWindowCount() > 1)
        hide();
    else
        m_tabBar->refreshHoverState(index);
}
