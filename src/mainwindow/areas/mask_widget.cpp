/*
 * Follows a dragged tab over one tab window: a move asks the tab window for the zone under the
 * cursor, showZone turns it into rectangles, and paintEvent fills them. Leaving or dropping hides
 * the mask. The drop works out its zone afresh from its own position instead of relying on the one
 * last painted.
 */
#include "mainwindow/areas/mask_widget.h"

#include "mainwindow/areas/drop_data.h"
#include "mainwindow/areas/mdi_area_dialog.h"
#include "mainwindow/areas/mdi_area_widget.h"

#include <QPainter>
#include <QTabBar>

namespace {
constexpr QColor kHighlightColor(0, 102, 255, 90);
}

KxMaskWidget::KxMaskWidget(KxTabWindow* tabWindow)
    : QWidget(tabWindow)
    , m_tabWindow(tabWindow)
{
    setAcceptDrops(true);
    hide();
}

void KxMaskWidget::showZone(DropZone zone, int count)
{
    m_zone = zone;
    m_highlight = dropHighlight(zone, size(), m_tabWindow->tabBar()->height());
    if (zone == DropZone::TabStrip)
        m_highlight.strip = stripUnderCursor(count);
    else if (zone == DropZone::AddAsTab)
        m_highlight.strip = stripAtStart(count);
    update();
}

QRect KxMaskWidget::stripUnderCursor(int count) const
{
    const QTabBar* bar = m_tabWindow->tabBar();
    const int last = bar->count() - 1;
    const int first = m_tabWindow->tabIndexAt(mapFromGlobal(QCursor::pos()));
    // With no tab under the cursor the strip starts after the last tab, and its width is estimated
    // from the first.
    if (first < 0)
        return {bar->tabRect(last).right() + 1, 0, bar->tabRect(0).width() * count, bar->height()};

    // Indexes beyond the last tab borrow its width: with 3 tabs, first 2 and count 2, the strip is
    // twice as wide as tab 2.
    int width = 0;
    for (int index = first; index < first + count; ++index)
        width += bar->tabRect(qMin(index, last)).width();
    return {bar->tabRect(first).x(), 0, width, bar->height()};
}

QRect KxMaskWidget::stripAtStart(int count) const
{
    const QTabBar* bar = m_tabWindow->tabBar();
    return {0, 0, qMin(bar->width(), bar->tabRect(0).width() * count), bar->height()};
}

void KxMaskWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(m_highlight.body, kHighlightColor);
    painter.fillRect(m_highlight.strip, kHighlightColor);
}

void KxMaskWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepted whatever the payload, since Qt sends moves and the drop only to a widget that
    // accepted the enter; those handlers check the payload.
    event->accept();
    KxOrvMdiAreaWidget* area = m_tabWindow->area();
    // False when this area is already raised, so the steps below are not repeated for each mask
    // entered in it.
    if (!area->raiseForDrag(this))
        return;
    if (KxOrvSubWindow* current = area->currentSubWindow())
        current->requestShow();
    area->activateWindow();
}

void KxMaskWidget::dragMoveEvent(QDragMoveEvent* event)
{
    const KOrvSubWindowDropData* data = KOrvSubWindowDropData::of(event);
    const DropZone zone = data ? m_tabWindow->dropZone(event->pos(), data->source) : DropZone::None;
    // The strip can change while the zone stays the same, so tab zones are redrawn on each move.
    if (zone != m_zone || isTabZone(zone))
        showZone(zone, 1);
}

void KxMaskWidget::dragLeaveEvent(QDragLeaveEvent*)
{
    m_tabWindow->hideMask();
}

void KxMaskWidget::dropEvent(QDropEvent* event)
{
    m_tabWindow->hideMask();
    const KOrvSubWindowDropData* data = KOrvSubWindowDropData::of(event);
    if (!data) {
        event->ignore();
        return;
    }

    KxOrvSubWindow* sub = data->subWindow;
    const DropZone zone = m_tabWindow->dropZone(event->pos(), data->source);
    if (zone == DropZone::None) {
        sub->requestShow();
    } else if (zone == DropZone::Middle) {
        KxOrvMdiAreaDialog::tearOutOnScreen(sub, data->areaSize, QCursor::pos());
    } else if (isSplitZone(zone)) {
        sub->takeOut();
        m_tabWindow->area()->splitSubWindow(m_tabWindow, sub, static_cast<SplitDirection>(zone), true);
    } else {
        sub->takeOut();
        // The index is asked for after takeOut, so a tab moved within this window gets a place
        // among the tabs that remain.
        m_tabWindow->adoptSubWindow(sub, m_tabWindow->tabIndexAt(event->pos()));
        sub->requestShow();
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
