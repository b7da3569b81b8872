/*
 * Paints a control with everything inside it and turns mouse events into calls on the selection.
 * Painting goes down the tree, each view narrowing the area to its own rectangle before it passes
 * it to its children. Mouse moves are recorded by every view that receives them, but the cursor
 * and the end of a click are handled only by the view of the form.
 */
#include "controls/view/control_view.h"

#include "controls/model/hit_test.h"
#include "controls/model/layout.h"
#include "controls/view/control_painter.h"
#include "host/controls/selection.h"

#include <QMouseEvent>
#include <QPainter>

namespace controls {
namespace {

// The line in the gap where a control that is dropped at the point would go.
QLine insertionMark(const KJsControlDataComposite& container, const QPoint& point)
{
    // An index equal to the child count means behind the last child, and the line then goes on
    // that child's far side. The container must have at least one child, which paintHighlight
    // checks beforehand.
    const int index = insertionIndex(container, point);
    const bool atEnd = index == container.childCount();
    const int gap = scaled(3);
    const QRect next = container.child(atEnd ? index - 1 : index)->formRectDP().adjusted(-gap, -gap, gap, gap);
    if (container.layoutType() == layoutHorizontal)
        return atEnd ? QLine(next.topRight(), next.bottomRight()) : QLine(next.topLeft(), next.bottomLeft());
    return atEnd ? QLine(next.bottomLeft(), next.bottomRight()) : QLine(next.topLeft(), next.topRight());
}

void turnToClickedPage(const QPoint& point, KJsSelection* selection)
{
    KJsControlData* active = selection->activeControl();
    // Tabs count only when a single control is marked, which also means that active is not null
    // when it is dereferenced.
    const int tab = selection->currentSelected().size() == 1 ? tabAt(*active, point) : -1;
    // A press that began a stretch must not turn the page as well.
    if (tab < 0 || !selection->startStretchPoint().isNull())
        return;
    active->setProperty(propValue, tab);
    selection->setEntered(true);
}

} // namespace

ControlView::ControlView(KJsControlData* control)
    : m_control(control)
{
}

void ControlView::paint(QPainter* painter, const QRect& area)
{
    const QRect rect = m_control->formRectDP();
    const QRect visible = rect & area;
    // Returning here leaves out the children too, so hiding a container hides its whole content.
    if (visible.isEmpty() || m_control->isHidden())
        return;

    // The text is drawn unless a receiver sets this flag to false through the pointer, and the
    // question is asked only while the control is entered.
    bool drawsText = true;
    if (m_control->editState() == editEntered)
        m_control->send(FormNotify::QueryDrawsText, &drawsText);

    painter->save();
    painter->setClipRect(visible, Qt::IntersectClip);
    paintControl(painter, *m_control, rect, drawsText);
    if (!m_control->isSimpleControl()) {
        paintChildren(painter, visible);
        // The highlight comes after the children, which would otherwise cover it.
        paintHighlight(painter, rect);
    }
    painter->restore();
}

void ControlView::paintChildren(QPainter* painter, const QRect& area) const
{
    for (const KJsControlPtr& child : containerOf(m_control)->shownChildren())
        child->view()->paint(painter, area);
}

void ControlView::paintHighlight(QPainter* painter, const QRect& rect) const
{
    const KJsControlDataComposite* container = containerOf(m_control);
    if (!container->isSelectHover())
        return;

    painter->setPen(QPen(QColor(kAccentColor), scaled(2), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    // The inset keeps the thick outline within the clip that paint has set to the control's
    // rectangle.
    painter->drawRect(rect.adjusted(1, 1, -1, -1));
    if (container->layoutType() != layoutNone && container->childCount() > 0)
        painter->drawLine(insertionMark(*container, m_pointer));
}

void ControlView::mouseMove(QMouseEvent* event, KJsSelection* selection)
{
    // Stored before the early return, since paintHighlight of any container needs the position for
    // its insertion line, even during a drag.
    m_pointer = event->pos();
    // The cursor of a stretch or a band stays what it was at the press.
    if (m_control->type() != ctForm || !selection || event->buttons() != Qt::NoButton)
        return;

    vloNotify record(FormNotify::HitCursor, m_control);
    record.word = selection->hitControl(m_pointer)->isContain(m_pointer);
    m_control->fireNotify(&record);
}

void ControlView::mouseRelease(QMouseEvent* event, KJsSelection* selection)
{
    // The highlight is cleared for any type of control; what follows belongs to the form alone.
    selection->clearAllSelectHover(m_control);
    if (m_control->type() != ctForm)
        return;

    const KJsControlData* active = selection->activeControl();
    if (event->button() == Qt::LeftButton)
        selection->finishToggle();
    else if (active && active->isSimpleControl())
        selection->setEntered(false);
    // This follows finishToggle because unmarking one of two controls can leave a single
    // multi-page control, whose tab then counts as clicked.
    turnToClickedPage(event->pos(), selection);
}

void ControlView::editOnClick(QMouseEvent* event, KJsSelection* selection)
{
    // Something has to be marked when this is called, because the active control is used without a
    // null test.
    KJsControlData* control = selection->activeControl();
    if (!control->isSimpleControl())
        return;

    QPoint point = event->pos();
    // A click on the drop-down button opens the list instead of the text editor. With the right
    // edge at 199 and a button 20 wide, that is x from 180 on.
    if (control->type() == ctComboBox && point.x() > control->formRectDP().right() - scaled(kDropDownWidth)) {
        selection->setEntered(false);
        control->send(FormNotify::ShowDropDown);
    } else {
        control->send(FormNotify::BeginTextEdit, &point);
    }
}

} // namespace controls
