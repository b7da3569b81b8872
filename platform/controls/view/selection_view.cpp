/*
 * Paints a selection in one pass. While a stretch is under way, each selected control gets a
 * dashed outline of its future place; otherwise it gets a frame and handles, unless it is hidden.
 * The band and drag rectangles follow. Every rectangle ends up in paintBox, which drops empty
 * ones, so no caller checks for them.
 */
#include "controls/view/selection_view.h"

#include "controls/model/hit_test.h"
#include "controls/view/control_painter.h"
#include "host/controls/control_convert.h"
#include "host/controls/selection.h"

#include <QPainter>

namespace controls {
namespace {

constexpr int kWashAlpha = 36;

void paintBox(QPainter* painter, const QRect& rect, Qt::PenStyle line, const QBrush& fill)
{
    if (rect.isEmpty())
        return;
    painter->setPen(QPen(QColor(kAccentColor), 1, line));
    painter->setBrush(fill);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so a 10 by 10
    // box is drawn as 9 by 9 to cover exactly 10 by 10.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
}

void paintOutline(QPainter* painter, const QRect& rect)
{
    QColor wash(kAccentColor);
    wash.setAlpha(kWashAlpha);
    paintBox(painter, rect, Qt::DashLine, wash);
}

void paintMarks(QPainter* painter, const KJsControlData& control, bool active)
{
    if (control.type() != ctForm)
        paintBox(painter, control.formRectDP().adjusted(-1, -1, 1, 1), Qt::SolidLine, Qt::NoBrush);
    for (const Handle& handle : handlesOf(control))
        paintBox(painter, handle.rect, Qt::SolidLine, active ? QColor(Qt::white) : QColor(kAccentColor));
}

QRect stretchOutline(const KJsSelection& selection, const KJsControlData& control)
{
    const QRect stretched = selection.stretchedGeometry(&control, selection.moveStretchPoint());
    // The global origin moves by as much as the top left corner does: with the left edge going
    // from 20 to 15, a global x of 120 becomes 115.
    const QPointF origin = control.relative2globalPoint() + (stretched.topLeft() - control.geometry().topLeft());
    return KOrvCtrlConvert::Emu2Dp(QRectF(origin, stretched.size())).toRect();
}

} // namespace

SelectionView::SelectionView(const KJsSelection* selection)
    : m_selection(selection)
{
}

void SelectionView::paint(QPainter* painter)
{
    const QPoint stretchStart = m_selection->startStretchPoint();
    // A null start point means that no stretch is on, and the ordinary marks stay until the
    // pointer has left the start.
    const bool stretching = !stretchStart.isNull() && stretchStart != m_selection->moveStretchPoint();

    painter->save();
    for (const KJsControlData* control : m_selection->currentSelected()) {
        if (stretching)
            paintOutline(painter, stretchOutline(*m_selection, *control));
        else if (!control->isHidden())
            paintMarks(painter, *control, control == m_selection->activeControl());
    }
    const QRect canvas = m_selection->formData()->parentClientRect().translated(-canvasOrigin());
    paintOutline(painter, m_selection->bandRect() & canvas);
    paintOutline(painter, m_selection->dragRect());
    painter->restore();
}

} // namespace controls
