// The canvas's pointer gestures and keys. A press sets at most one of the selection's start points, moves act on the
// one that is set, and the release issues the command.
#include "formdesigner/canvas/form_mdi_child.h"

#include "formdesigner/tool_box_widget.h"
#include "framework/commands/command_ids.h"
#include "framework/commands/command_manager.h"
#include "framework/menus/menu_ui.h"
#include "host/controls/commands_manager.h"
#include "host/controls/control_convert.h"
#include "host/controls/control_view.h"
#include "host/controls/in_place_editors.h"
#include "host/shell/scaling.h"
#include "mainwindow/main_window.h"

#include <QApplication>
#include <QMenu>
#include <QSet>
#include <QTimer>

namespace {

// A button that is released sooner was a click, however far the pointer went.
constexpr int kHoldMilliseconds = 301;
constexpr int kArrowKeyStep = 10;

bool isInLayout(const KJsControlData* control)
{
    return control->parent() && control->parent()->layoutType() != layoutNone;
}

// A simple control inside a layout stands for that layout when something is put on it.
KJsControlData* layoutOrSelf(KJsControlData* control)
{
    return control && control->isSimpleControl() && isInLayout(control) ? control->parent() : control;
}

bool hasTravelled(const QPoint& from, const QPoint& to)
{
    const QPoint way = to - from;
    return qMax(qAbs(way.x()), qAbs(way.y())) >= KZIDStyle::dpiScaled(1);
}

QRect bandBetween(const QPoint& a, const QPoint& b)
{
    const qreal pixel = KZIDStyle::dpiScaled(1);
    return {qMin(a.x(), b.x()), qMin(a.y(), b.y()), int(pixel + qAbs(a.x() - b.x())), int(pixel + qAbs(a.y() - b.y()))};
}

void fitToBand(KJsControlData* control, const QRect& band)
{
    const QRect rect = KOrvCtrlConvert::Dp2Emu(QRectF(band)).toRect();
    const QPoint origin = control->parent()->relative2globalPoint().toPoint();
    control->setX(rect.left() - origin.x());
    control->setY(rect.top() - origin.y());
    control->setWidth(rect.width());
    control->setHeight(rect.height());
}

} // namespace

QMouseEvent KxOrvFormMdiChild::toFormEvent(const QMouseEvent* event)
{
    return {event->type(), event->pos() - formOrigin(), event->button(), event->buttons(), event->modifiers()};
}

void KxOrvFormMdiChild::mousePressEvent(QMouseEvent* event)
{
    if (!m_window)
        return;
    m_textEditor->finish();
    m_clickEditTimer->stop();
    selection()->setNeedUpdatePixmap(true);
    m_pressed = true;
    // The key's own events go elsewhere while the canvas lacks the focus or a drag runs.
    m_ctrlHeld = event->modifiers().testFlag(Qt::ControlModifier);
    const QPoint point = toFormEvent(event).pos();
    m_lastPosition = point;

    const bool selects = event->button() == Qt::LeftButton
                         || (event->button() == Qt::RightButton && selection()->currentSelected().size() <= 1);
    if (!selects)
        return;

    selection()->press2releaseTime().start();
    KJsControlData* hit = selection()->hitControl(point);
    const KORVContainType part = hit->isContain(point);
    if (m_ctrlHeld)
        selection()->addSelect(hit);
    else
        selection()->select(hit, part);

    if (part != hitOutside && m_pressed)
        beginGesture(hit, part, point);
}

void KxOrvFormMdiChild::beginGesture(KJsControlData* hit, KORVContainType part, const QPoint& point)
{
    if (part == hitDragArea) {
        selection()->setStartDragPoint(point);
        return;
    }
    if (part != hitBody) {
        selection()->setStartStretchPoint(point);
        selection()->setStretchType(part);
        return;
    }

    if (currentToolType() > ctArrow)
        hit = layoutOrSelf(hit);
    if (!hit->isSimpleControl()) {
        if (selection()->currentSelected().size() == 1)
            selection()->setStartSelectPoint(point);
    } else if (hit->editState() != editNone) {
        selection()->setStartDragPoint(point);
    }
}

void KxOrvFormMdiChild::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_window)
        return;
    updateCloseButtonHover(event->pos());

    QMouseEvent formEvent = toFormEvent(event);
    const QPoint point = formEvent.pos();
    if (!selection()->startDragPoint().isNull()) {
        // A message box can swallow the release; a drag without a button could not be ended.
        if (event->buttons() == Qt::NoButton)
            resetGesture();
        else if (point != selection()->startDragPoint())
            dragSelection(point);
        return;
    }

    if (!selection()->startStretchPoint().isNull()) {
        selection()->stretch(point);
        selection()->setMoveStretchPoint(point);
    }
    if (!selection()->startSelectPoint().isNull())
        selection()->setEndSelectPoint(point);

    if (root()->isContain(point) == hitOutside) {
        setCursor(Qt::ArrowCursor);
        selection()->setDragRect({});
        selection()->clearAllSelectHover(root());
        update();
        return;
    }
    root()->view()->mouseMove(&formEvent, selection());
    if (!isArrowTool())
        hoverContainer(&formEvent);
}

void KxOrvFormMdiChild::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_window)
        return;
    QMouseEvent formEvent = toFormEvent(event);
    const QPoint pressPoint = std::exchange(m_lastPosition, formEvent.pos());
    const bool insideForm = root()->isContain(formEvent.pos()) != hitOutside;

    if (insideForm)
        root()->view()->mouseRelease(&formEvent, selection());
    if (event->button() == Qt::LeftButton)
        finishGesture(&formEvent, pressPoint, insideForm);
    resetGesture();
    // Last, as the menu's command may close the canvas.
    if (insideForm && event->button() == Qt::RightButton)
        showContextMenu(formEvent.pos(), event->globalPos());
}

void KxOrvFormMdiChild::finishGesture(QMouseEvent* formEvent, const QPoint& pressPoint, bool insideForm)
{
    const QPoint point = formEvent->pos();
    const bool held = selection()->press2releaseTime().hasExpired(kHoldMilliseconds - 1);
    const bool deliberate = held && hasTravelled(pressPoint, point);

    if (!selection()->startDragPoint().isNull() && deliberate)
        m_commands->move(selection(), point);
    if (!selection()->startSelectPoint().isNull())
        finishBand(formEvent, held);
    if (!selection()->startStretchPoint().isNull() && (deliberate || !insideForm))
        m_commands->stretch(selection(), point);

    // An editor that came up at once would lie under the pointer and take the second click of a double click.
    if (isClickToEdit(point)) {
        m_clickEditPoint = point;
        m_clickEditTimer->start(QApplication::doubleClickInterval());
    }
}

bool KxOrvFormMdiChild::isClickToEdit(const QPoint& formPoint) const
{
    const QVector<KJsControlData*> selected = selection()->currentSelected();
    return selected.size() == 1 && selected.first()->isContain(formPoint) != hitOutside
           && selected.first()->editState() == editEntered;
}

void KxOrvFormMdiChild::editOnClick()
{
    // The selection may have changed in the meantime, by keys or by a command.
    if (!m_window || !isClickToEdit(m_clickEditPoint))
        return;
    QMouseEvent formEvent(QEvent::MouseButtonRelease, m_clickEditPoint, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    root()->view()->editOnClick(&formEvent, selection());
}

// The editor waits only for a second click: a key opens it at once and goes to it, be it Delete, an arrow or a letter.
// A modifier alone types nothing, and may lead to a click that adds a control to the selection.
bool KxOrvFormMdiChild::passKeyToClickEditor(QKeyEvent* event)
{
    static const QSet<int> modifierKeys = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_AltGr};
    if (!m_clickEditTimer->isActive() || modifierKeys.contains(event->key()))
        return false;
    m_clickEditTimer->stop();
    editOnClick();
    if (!m_textEditor->isVisible())
        return false;
    // Mostly the key's override, which decides whether a shortcut takes the key; the editor now has the focus and gets
    // the key press itself.
    QApplication::sendEvent(m_textEditor, event);
    return true;
}

void KxOrvFormMdiChild::finishBand(QMouseEvent* formEvent, bool held)
{
    const QPoint start = selection()->startSelectPoint();
    const QPoint end = formEvent->pos();
    const QRect band = bandBetween(start, end);
    const bool isBand = qMin(band.width(), band.height()) > KZIDStyle::dpiScaled(2);
    if (isArrowTool()) {
        if (isBand)
            selection()->hitControl(end)->rubberBandSelect(band, selection());
        return;
    }

    KJsControlData* under = root()->hitChild(end);
    if (under && under->type() == ctMultiPage)
        return;
    KJsControlData* created = addControlAt(currentToolType(), start);
    // A slow click is no band: it would leave a control of one pixel.
    if (created && held && isBand)
        fitToBand(created, band);
    releaseOnContainer(under, formEvent);
    update();
}

void KxOrvFormMdiChild::resetGesture()
{
    selection()->setStartSelectPoint({});
    selection()->setStartStretchPoint({});
    selection()->setStartDragPoint({});
    selection()->setEndSelectPoint({});
    selection()->update();
    selection()->setNeedUpdatePixmap(true);
    m_duplicateAllowed = true;
}

void KxOrvFormMdiChild::showContextMenu(const QPoint& formPoint, const QPoint& globalPoint)
{
    const KJsControlData* hit = selection()->hitControl(formPoint);
    const bool onPages = activeMultiPage() && hit->type() == ctMultiPage && hit->editState() == editEntered;
    if (QMenu* menu = mainWindow()->cmdMgr()->popupMenu(onPages ? popupPage : popupForm))
        menu->exec(globalPoint);
}

void KxOrvFormMdiChild::mouseDoubleClickEvent(QMouseEvent*)
{
    // Qt delivers no press for the second click of a double click, and its release must not edit the text either.
    m_clickEditTimer->stop();
    if (m_window)
        selection()->setEntered(false);
    viewCode(formModule());
}

void KxOrvFormMdiChild::hoverContainer(QMouseEvent* formEvent)
{
    selection()->clearAllSelectHover(root());
    highlight(root()->hitChild(formEvent->pos()), formEvent, nullptr);
}

void KxOrvFormMdiChild::highlight(KJsControlData* control, QMouseEvent* formEvent, KJsSelection* selection)
{
    control = layoutOrSelf(control);
    if (control && !control->isSimpleControl()) {
        static_cast<KJsControlDataComposite*>(control)->setSelectHover(true);
        control->view()->mouseMove(formEvent, selection);
    }
    update();
}

void KxOrvFormMdiChild::releaseOnContainer(KJsControlData* control, QMouseEvent* formEvent)
{
    if (control && control->parent())
        control->parent()->view()->mouseRelease(formEvent, selection());
}

KJsControlData* KxOrvFormMdiChild::addControlAt(int type, const QPoint& formPoint)
{
    if (root()->isContain(formPoint) == hitOutside)
        return nullptr;

    KJsControlData* under = layoutOrSelf(root()->hitChild(formPoint));
    auto* container = under && !under->isSimpleControl() ? static_cast<KJsControlDataComposite*>(under) : root();

    KJsControlData* created = m_commands->addControl(selection(), container, type, formPoint, this);
    mainWindow()->toolBox()->selectArrowTool();
    updateToolCursor();
    return created;
}

void KxOrvFormMdiChild::handleKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control && event->type() != QEvent::ShortcutOverride)
        m_ctrlHeld = event->type() == QEvent::KeyPress;
    if (event->key() != Qt::Key_Tab || event->modifiers() != Qt::NoModifier)
        return;

    // Tab is also the shortcut of Indent, which would take it.
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();

    const KJsControlData* active = selection()->activeControl();
    const bool belongsToText = active && active->isSimpleControl() && active->editState() == editEntered;
    if (event->type() == QEvent::KeyPress && !event->isAutoRepeat() && !belongsToText)
        selection()->tabToNext();
}

bool KxOrvFormMdiChild::focusNextPrevChild(bool next)
{
    // Tab steps through the controls, not out of the canvas.
    return !next && QWidget::focusNextPrevChild(next);
}

void KxOrvFormMdiChild::keyPressEvent(QKeyEvent* event)
{
    // Passed on, Tab would move the focus after all.
    if (!m_window || !selection()->activeControl() || event->key() == Qt::Key_Tab)
        return;
    KJsControlData* active = selection()->activeControl();
    if (active->type() == ctForm) {
        QWidget::keyPressEvent(event);
        return;
    }

    const int step = KOrvCtrlConvert::Dp2EmuY(kArrowKeyStep);
    switch (event->key()) {
    case Qt::Key_Delete:
        deleteSelection();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
        active->setX(active->x() + (event->key() == Qt::Key_Left ? -step : step));
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        active->setY(active->y() + (event->key() == Qt::Key_Up ? -step : step));
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    selection()->update();
}
