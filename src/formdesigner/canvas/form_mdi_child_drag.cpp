// Dragging on the canvas: the selection that moves inside it, and tools that come from the toolbox.
#include "formdesigner/canvas/form_mdi_child.h"

#include "formdesigner/tool_box_widget.h"
#include "framework/widget_helpers.h"
#include "host/controls/commands_manager.h"
#include "host/controls/control_convert.h"
#include "host/controls/control_view.h"
#include "host/controls/in_place_editors.h"
#include "mainwindow/areas/mdi_area_widget.h"
#include "mainwindow/areas/sub_window.h"
#include "mainwindow/main_window.h"

#include <QDataStream>
#include <QDrag>
#include <QMimeData>
#include <QPointer>

namespace {

// Carries no data: only the canvas that started the drag accepts it.
constexpr char kMoveDragFormat[] = "vlo/QavelFormMoveItemData";

bool carries(const QDropEvent* event, const char* format)
{
    return event->mimeData()->hasFormat(QLatin1String(format));
}

// The payload is one qint32 in QDataStream's default encoding, so the toolbox has to write exactly
// that type.
int draggedControlType(const QDropEvent* event)
{
    qint32 type = ctNone;
    QDataStream(event->mimeData()->data(QLatin1String(kToolDragFormat))) >> type;
    return type;
}

// Sizes are unscaled; dragMoveEvent applies the screen scaling. An unlisted type gives an empty
// size, so its drag shows no outline of the later control.
QSize previewSize(int controlType)
{
    switch (controlType) {
    case ctLabel:
    case ctTextEdit:
    case ctCheckBox:
    case ctOptionButton:
    case ctCommandButton:
    case ctSpinButton:
        return {120, 40};
    case ctComboBox:
        return {120, 24};
    case ctListBox:
    case ctFrame:
        return {150, 150};
    case ctToggleButton:
        return {60, 60};
    case ctMultiPage:
        return {300, 200};
    case ctScrollBar:
        return {20, 120};
    case ctHLayout:
        return {160, 80};
    case ctVLayout:
        return {80, 160};
    case ctHSpacer:
        return {40, 25};
    case ctVSpacer:
        return {25, 40};
    case ctRefEdit:
        return {160, 30};
    default:
        return {0, 0};
    }
}

// During a drag Qt delivers no mouse events, yet the views expect them for hovering and releasing.
// These stand in for them, with the point in form coordinates.
QMouseEvent leftButtonEvent(QEvent::Type type, const QPoint& point)
{
    return {type, point, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier};
}

bool isMultiPage(const KJsControlData* control)
{
    return control && control->type() == ctMultiPage;
}

} // namespace

// Called from mouseMoveEvent once the pointer has left the start point. It first makes the
// duplicate, then prepares a nested control, and last runs the drag, which blocks until the button
// is released or the drag is cancelled.
void KxOrvFormMdiChild::dragSelection(const QPoint& formPoint)
{
    // The flag limits this to one copy per gesture, however many moves arrive; resetGesture sets
    // it again.
    if (m_ctrlHeld && m_duplicateAllowed)
        duplicateSelection();

    const KJsControlData* grabbed = selection()->startDragControl();
    if (grabbed && grabbed->parent() && grabbed->parent() != root()) {
        // Taking a control out of its container must not resize a form that has a layout. The size
        // updates come back on in dropSelection or after the drag.
        if (root()->layoutType() != layoutNone)
            root()->setUpdateSize(false);
        selection()->dragChangeChildren(formPoint, selection()->formData(), true);
        // The picture made before this change is outdated, so execMoveDrag has to render it again.
        selection()->setNeedUpdatePixmap(true);
        repaint();
    }
    if (selection()->canCopy())
        execMoveDrag();
}

void KxOrvFormMdiChild::duplicateSelection()
{
    m_duplicateAllowed = false;
    if (!selection()->canCopy())
        return;
    // The copy is taken from the XML of the selection and goes under the parent of the first
    // selected control, whatever parents the others have.
    const QString xml = selection()->exportXML();
    prepareEdit();
    m_commands->paste(selection(), selection()->importXML(xml, selection()->currentSelected().first()->parent()));
    adviseTree(root());
}

void KxOrvFormMdiChild::execMoveDrag()
{
    const QPoint topLeft = KOrvCtrlConvert::Emu2Dp(selection()->boundingTopLeft()).toPoint();
    // Done before the selection is hidden, as the picture takes its place during the drag.
    if (selection()->isNeedUpdatePixmap())
        updateSelectionPixmap();
    selection()->hide();

    auto* data = new QMimeData;
    data->setData(QLatin1String(kMoveDragFormat), {});
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(selection()->selectPixmap());
    drag->setProperty("_q_platform_WindowsDragQt4CompatibleCursor", true);
    // Keeps the picture where it was grabbed: a press at (130, 95) on a selection whose corner is
    // at (100, 80) gives the hot spot (30, 15).
    drag->setHotSpot(selection()->startDragPoint() - topLeft);

    const QPointer<KxOrvFormMdiChild> self(this);
    // This runs an event loop of its own, in which the canvas may be deleted or lose its window,
    // hence the check before members are used. A drop on this canvas is handled inside the call,
    // so dropSelection has finished before the cleanup below.
    drag->exec(Qt::MoveAction);
    if (!self || !m_window)
        return;

    // The drag has taken the button's release, whether it ended in a drop or not.
    root()->setUpdateSize(true);
    selection()->clearAllSelectHover(root());
    selection()->show();
    resetGesture();
}

void KxOrvFormMdiChild::acceptDrag(QDropEvent* event)
{
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

void KxOrvFormMdiChild::dragEnterEvent(QDragEnterEvent* event)
{
    // Refusal is the default: every early return leaves the event ignored until acceptDrag is
    // reached.
    event->ignore();
    if (!m_window)
        return;

    if (carries(event, kToolDragFormat)) {
        const KxOrvSubWindow* sub = mainWindow()->findSubWindow(m_window);
        if (sub && sub->area())
            KxOrvMainWindow::bringToFront(sub->area()->parentWidget());
        acceptDrag(event);
    } else if (carries(event, kMoveDragFormat)) {
        // The format holds no controls, so a drop from another canvas would move this canvas's own
        // selection.
        if (event->source() != this) {
            event->setDropAction(Qt::IgnoreAction);
            return;
        }
        selection()->update();
        acceptDrag(event);
    }
}

void KxOrvFormMdiChild::dragMoveEvent(QDragMoveEvent* event)
{
    event->ignore();
    if (!m_window)
        return;

    const QPoint point = event->pos() - formOrigin();
    // Feedback from the previous position is cleared first, so a position that is refused below
    // shows neither an outline nor a highlight.
    selection()->setDragRect({});
    selection()->clearAllSelectHover(root());
    update();
    // Refuses positions outside the form and those where the hit is the multipage itself.
    if (root()->isContain(point) == hitOutside || isMultiPage(root()->hitChild(point)))
        return;

    QMouseEvent move = leftButtonEvent(QEvent::MouseMove, point);
    if (carries(event, kToolDragFormat)) {
        acceptDrag(event);
        const QSize size = previewSize(draggedControlType(event));
        selection()->setDragRect(QRect(point, QSize(dp(size.width()), dp(size.height()))));
        hoverContainer(&move);
    } else if (carries(event, kMoveDragFormat)) {
        acceptDrag(event);
        selection()->updateDragControl(point);
        // The target is read after updateDragControl has taken in the new point. The form itself
        // is not highlighted.
        if (KJsControlData* target = selection()->endDragControl(); target != root())
            highlight(target, &move, selection());
    }
}

// Qt sends this instead of a drop, so the drop paths clear their feedback themselves.
void KxOrvFormMdiChild::dragLeaveEvent(QDragLeaveEvent*)
{
    if (!m_window)
        return;
    selection()->setDragRect({});
    selection()->clearAllSelectHover(root());
    update();
}

void KxOrvFormMdiChild::dropEvent(QDropEvent* event)
{
    event->ignore();
    if (!m_window)
        return;
    if (carries(event, kToolDragFormat))
        dropTool(event);
    else if (carries(event, kMoveDragFormat))
        dropSelection(event);
}

void KxOrvFormMdiChild::dropTool(QDropEvent* event)
{
    const QPoint point = event->pos() - formOrigin();
    // Commits typed text before the new control is added, so that it comes first among the undo
    // steps.
    m_textEditor->finish();
    selection()->setDragRect({});
    addControlAt(draggedControlType(event), point);
    finishDrop(event, point);
    // Keys and commands now belong to the new control.
    setFocus();
}

void KxOrvFormMdiChild::dropSelection(QDropEvent* event)
{
    const QPoint point = event->pos() - formOrigin();
    if (root()->isContain(point) == hitOutside) {
        // A drop outside the form moves nothing; clearing the start point ends the gesture.
        selection()->setStartDragPoint({});
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        return;
    }

    root()->setUpdateSize(true);
    // The move needs the start point, which finishDrop clears afterwards. A null one means that no
    // drag is under way.
    if (!selection()->startDragPoint().isNull())
        m_commands->move(selection(), point);
    selection()->setMoveDragPoint(point);
    selection()->show();
    finishDrop(event, point);
}

void KxOrvFormMdiChild::finishDrop(QDropEvent* event, const QPoint& formPoint)
{
    selection()->clearAllSelectHover(root());
    QMouseEvent release = leftButtonEvent(QEvent::MouseButtonRelease, formPoint);
    // Gives the container the release that the drag swallowed. Over empty form area there may be
    // no hit, which releaseOnContainer tolerates.
    releaseOnContainer(root()->hitChild(formPoint), &release);
    selection()->setStartDragPoint({});
    acceptDrag(event);
    repaint();
}
