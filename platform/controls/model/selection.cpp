/*
 * Keeps the ordered list of marked controls of one form, with the active control last, and mirrors
 * it in the edit state that each control carries. Changes to the list go through replaceSelected,
 * which sends nothing, so its callers notify afterwards. The start and end points of a rubber
 * band, a stretch and a drag are held here too, and a null start means that the gesture is not
 * under way. Copying writes the marked controls to the clipboard as XML; pasting builds new
 * controls from it, which moveControls can then shift within their container.
 */
#include "host/controls/selection.h"

#include "controls/model/control_table.h"
#include "controls/model/form_xml.h"
#include "controls/model/hit_test.h"
#include "controls/view/selection_view.h"
#include "host/controls/control_convert.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

using namespace controls;

namespace {

constexpr char kClipboardFormat[] = "vlo/QavelFormControls";

bool canEnter(const KJsControlData& control)
{
    return control.type() == ctMultiPage || findControl(control.type())->has(EditsInPlace);
}

// Pages are passed through: only their controls, and only those of the current page, take a turn.
void collectTabChain(KJsControlDataComposite& container, QVector<KJsControlData*>& chain)
{
    // The caller's loop has already added the multi-page control itself, so this branch adds only
    // what the shown page holds.
    if (container.type() == ctMultiPage) {
        for (const KJsControlPtr& page : container.shownChildren())
            collectTabChain(*containerOf(page.get()), chain);
        return;
    }
    for (KJsControlData* control : container.childrenInTabOrder()) {
        chain.append(control);
        if (!control->isSimpleControl())
            collectTabChain(*containerOf(control), chain);
    }
}

bool isOneOf(KORVContainType part, std::initializer_list<KORVContainType> parts)
{
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

const QMimeData* clipboardControls()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(QLatin1String(kClipboardFormat)) ? data : nullptr;
}

void translate(const QVector<KJsControlPtr>& controls, const QPoint& emu)
{
    for (const KJsControlPtr& control : controls)
        control->storeGeometry(control->geometry().translated(emu));
}

} // namespace

KJsSelection::KJsSelection(KJsFormData* form)
    : m_form(form)
    , m_view(std::make_unique<SelectionView>(this))
{
    m_pressTime.start();
}

KJsSelection::~KJsSelection() = default;

QVector<KJsControlData*> KJsSelection::currentSelected() const
{
    QVector<KJsControlData*> selected;
    for (const KJsControlPtr& control : m_selected)
        selected.append(control.get());
    return selected;
}

KJsControlData* KJsSelection::activeControl() const
{
    return m_selected.isEmpty() ? nullptr : m_selected.last().get();
}

bool KJsSelection::isSelected(const KJsControlData* control) const
{
    // The control's own state answers without a search of m_selected, so the two have to change
    // together, as they do in replaceSelected.
    return control && control->editState() != editNone;
}

KJsControlData* KJsSelection::hitControl(const QPoint& point) const
{
    // Handles and the border around a selected control lie on top of its neighbours.
    for (auto it = m_selected.rbegin(); it != m_selected.rend(); ++it) {
        // This relies on the order of the enum: a part that sorts after hitDragArea wins at once,
        // while hitDragArea itself counts only outside the control's own rectangle. The control
        // marked last is asked first.
        const KORVContainType part = (*it)->isContain(point);
        if (part > hitDragArea || (part == hitDragArea && !(*it)->formRectDP().contains(point)))
            return it->get();
    }
    KJsControlData* hit = m_form->hitChild(point);
    if (!hit)
        return m_form;
    // A hit on a page counts as a hit on its multi-page control.
    return hit->type() == ctPage ? hit->parent() : hit;
}

void KJsSelection::select(KJsControlData* control, KORVContainType part)
{
    m_toggled.reset();
    if (!isSelected(control)) {
        moveTo(control);
        return;
    }
    // This has to precede replaceSelected, which carries the entered state over when one control
    // is marked before and after. With several controls marked the call does nothing.
    setEntered(part == hitBody);
    // A container is not dragged by its body: the press there starts afresh, with a rubber band.
    const bool alone = part == hitBody && !control->isSimpleControl();
    QVector<KJsControlData*> selected = alone ? QVector<KJsControlData*>() : currentSelected();
    // Moving the pressed control to the end makes it the active one: a press on A in A, B, C
    // leaves B, C, A.
    selected.removeOne(control);
    replaceSelected(selected << control);
    update();
}

void KJsSelection::addSelect(KJsControlData* control)
{
    // A press on a control that is already marked is only noted here. finishToggle unmarks it at
    // the release, unless a drag has begun and hide has dropped the note, so that a whole group
    // can be dragged by any of its members.
    m_toggled = isSelected(control) ? control->weak_from_this() : std::weak_ptr<KJsControlData>();
    if (control == m_form && !m_selected.isEmpty())
        return;

    // Ancestors and descendants of the new control drop out, so that a container is not marked
    // together with something inside it.
    QVector<KJsControlData*> selected;
    for (KJsControlData* other : currentSelected()) {
        if (other != control && !other->isAncestorOf(control) && !control->isAncestorOf(other))
            selected.append(other);
    }
    setSelected(selected << control);
}

void KJsSelection::finishToggle()
{
    // The note is used up whatever follows. A control that was deleted since the press locks to
    // null, which removeOne does not find. A sole marked control stays marked, and so does the
    // group while a stretch has a start point.
    const KJsControlPtr control = std::exchange(m_toggled, {}).lock();
    QVector<KJsControlData*> selected = currentSelected();
    if (selected.size() > 1 && m_stretch.start.isNull() && selected.removeOne(control.get()))
        setSelected(selected);
}

void KJsSelection::setSelected(const QVector<KJsControlData*>& controls)
{
    // Without this, replaceSelected would hand the entered state of the old single control to the
    // new one.
    setEntered(false);
    replaceSelected(controls);
    update();
}

// Nothing but the marks changes, so the other controls need no paint.
void KJsSelection::moveTo(KJsControlData* control)
{
    // The old marks have to be measured before replaceSelected drops them, or they would stay on
    // the screen.
    QRect area = markedRect(*control);
    for (const KJsControlPtr& selected : qAsConst(m_selected))
        area |= markedRect(*selected);
    setEntered(false);
    replaceSelected({control});
    send(FormNotify::SelectionChanged);
    send(FormNotify::Repaint, &area);
}

void KJsSelection::replaceSelected(const QVector<KJsControlData*>& controls)
{
    const bool entered = m_selected.size() == 1 && m_selected.first()->editState() == editEntered;
    QVector<KJsControlPtr> selected;
    // The new shared pointers are taken before the old list is released, so a control that is in
    // both lists stays alive throughout.
    for (KJsControlData* control : controls)
        selected.append(control->shared_from_this());

    // Old marks go before new ones are set; the other way round, a control in both lists would end
    // up unmarked.
    for (const KJsControlPtr& control : std::exchange(m_selected, selected))
        control->m_editState = editNone;
    for (const KJsControlPtr& control : qAsConst(m_selected))
        control->m_editState = editSelected;
    setEntered(entered);
}

void KJsSelection::setEntered(bool entered)
{
    // Acts only when exactly one control is marked. One that cannot be edited in place becomes
    // editSelected even if entered is true.
    if (m_selected.size() == 1)
        m_selected.first()->m_editState = entered && canEnter(*m_selected.first()) ? editEntered : editSelected;
}

void KJsSelection::unselectAll()
{
    setSelected({});
}

void KJsSelection::tabToNext()
{
    QVector<KJsControlData*> chain;
    collectTabChain(*m_form, chain);
    // indexOf gives -1 when there is no active control or it is not in the chain, as with the
    // form, so the first control is next. In a chain of three, index 2 leads to (2 + 1) % 3 = 0.
    if (!chain.isEmpty())
        moveTo(chain[(chain.indexOf(activeControl()) + 1) % chain.size()]);
}

void KJsSelection::update()
{
    send(FormNotify::SelectionChanged);
    send(FormNotify::Repaint);
}

void KJsSelection::send(FormNotify code, void* parameter)
{
    // The record lives on the stack, as does the area that moveTo passes, so a receiver must not
    // keep either pointer.
    vloNotify record(code, this, parameter);
    fireNotify(&record);
}

QRectF KJsSelection::boundingRect() const
{
    QRectF bounds;
    // Global corners let controls from different containers be united. With nothing marked the
    // result is a null rectangle.
    for (const KJsControlPtr& control : m_selected)
        bounds |= QRectF(control->relative2globalPoint(), control->geometry().size());
    return bounds;
}

void KJsSelection::setStartSelectPoint(const QPoint& point)
{
    const bool wasShown = !bandRect().isEmpty();
    // The null end keeps the band invisible until setEndSelectPoint is called. A null start point
    // takes the band away.
    m_band = {point, {}};
    if (wasShown)
        send(FormNotify::Repaint);
}

void KJsSelection::setEndSelectPoint(const QPoint& point)
{
    if (std::exchange(m_band.end, point) != point)
        send(FormNotify::Repaint);
}

QRect KJsSelection::bandRect() const
{
    if (m_band.start.isNull() || m_band.end.isNull())
        return {};
    // Uniting two one-pixel rectangles works for a drag in any direction: from (30, 10) to (10,
    // 40) gives the corner (10, 10) and the size 21 x 31.
    return QRect(m_band.start, QSize(1, 1)) | QRect(m_band.end, QSize(1, 1));
}

void KJsSelection::setStartStretchPoint(const QPoint& point)
{
    const bool wasShown = m_stretch.start != m_stretch.end;
    m_stretch = {point, point};
    if (wasShown)
        send(FormNotify::Repaint);
}

void KJsSelection::stretch(const QPoint& point)
{
    setMoveStretchPoint(point);
    send(FormNotify::Repaint);
}

QRect KJsSelection::stretchedGeometry(const KJsControlData* control, const QPoint& point) const
{
    const QPoint way = KOrvCtrlConvert::Dp2Emu(QPointF(point - m_stretch.start)).toPoint();
    const auto length = [](int wanted) { return qBound(kMinLength, wanted, kMaxLength); };

    QRect rect = control->geometry();
    // QRect::right() is left + width - 1, hence the + 1 for the fixed far edge. With left 100,
    // width 50 and a way of 20, the length is 30 and the left becomes 150 - 30 = 120, provided the
    // limits allow it. Since the length is clamped and not the edge, the opposite side never
    // moves.
    if (isOneOf(m_stretchHandle, {hitLeft, hitTopLeft, hitBottomLeft}))
        rect.setLeft(rect.right() + 1 - length(rect.width() - way.x()));
    if (isOneOf(m_stretchHandle, {hitRight, hitTopRight, hitBottomRight}))
        rect.setWidth(length(rect.width() + way.x()));
    if (isOneOf(m_stretchHandle, {hitTop, hitTopLeft, hitTopRight}))
        rect.setTop(rect.bottom() + 1 - length(rect.height() - way.y()));
    if (isOneOf(m_stretchHandle, {hitBottom, hitBottomLeft, hitBottomRight}))
        rect.setHeight(length(rect.height() + way.y()));
    return rect;
}

KJsControlData* KJsSelection::startDragControl() const
{
    // A press makes its control the active one, and a duplicate takes the place of its original.
    return m_drag.start.isNull() ? nullptr : activeControl();
}

KJsControlData* KJsSelection::endDragControl() const
{
    KJsControlData* hit = controlAt(*m_form, m_drag.end, [this](const auto& control) { return isSelected(&control); });
    return hit ? hit : m_form;
}

void KJsSelection::dragChangeChildren(const QPoint& point, KJsFormData* form, bool highlight)
{
    updateDragControl(point);
    // Clearing the whole form first leaves at most one container highlighted.
    clearAllSelectHover(form);
    containerOf(endDragControl())->setSelectHover(highlight);
}

void KJsSelection::hide()
{
    // What has become a drag is no longer a click.
    m_toggled.reset();
    setEntered(false);
    // Marking the selected controls is enough, because ControlView::paint skips a hidden control
    // together with its children.
    for (const KJsControlPtr& control : qAsConst(m_selected))
        control->m_hidden = true;
    send(FormNotify::Repaint);
}

void KJsSelection::show()
{
    // Covers the whole form and not just m_selected, which may have changed since hide. Unlike
    // hide, this sends no repaint.
    for (KJsControlData* control : m_form->subtree())
        control->m_hidden = false;
}

void KJsSelection::clearAllSelectHover(KJsControlData* root)
{
    for (KJsControlData* control : root->subtree()) {
        if (!control->isSimpleControl())
            containerOf(control)->setSelectHover(false);
    }
}

bool KJsSelection::canCopy() const
{
    return !m_selected.isEmpty() && !isSelected(m_form);
}

bool KJsSelection::canPaste() const
{
    return clipboardControls() && containerForPaste();
}

QVector<KJsControlData*> KJsSelection::selectedBackToFront() const
{
    QVector<KJsControlData*> ordered;
    // Walks the tree because m_selected is in the order of marking, which says nothing about how
    // the controls are stacked.
    for (KJsControlData* control : m_form->subtree()) {
        if (control != m_form && isSelected(control))
            ordered.append(control);
    }
    return ordered;
}

QString KJsSelection::exportXML() const
{
    return controlsToXml(selectedBackToFront());
}

KJsControlCopies KJsSelection::importXML(const QString& xml, KJsControlDataComposite* container) const
{
    const QVector<KJsControlPtr> copies = controlsFromXml(xml);
    const auto fits = [container](const KJsControlPtr& copy) { return container->canAdopt(copy.get()); };
    // The null test has to come first, since fits dereferences the container. A single copy that
    // the container cannot adopt rejects them all.
    if (!container || !std::all_of(copies.begin(), copies.end(), fits))
        return {};
    // Positions in the XML are taken as form-wide, and this makes them relative to the container.
    translate(copies, -container->relative2globalPoint().toPoint());
    return {container, copies};
}

void KJsSelection::copyToClipBoard() const
{
    if (!canCopy())
        return;
    auto* data = new QMimeData;
    data->setData(QLatin1String(kClipboardFormat), exportXML().toUtf8());
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

KJsControlDataComposite* KJsSelection::containerForPaste() const
{
    if (m_selected.size() != 1)
        return m_selected.isEmpty() ? m_form : activeControl()->parent();
    KJsControlDataComposite* container = containerOf(activeControl());
    if (container->type() == ctMultiPage)
        return static_cast<KJsMultiPageData*>(container)->getCurrentPageData();
    return container;
}

KJsControlCopies KJsSelection::pasteFromClipboard(KJsControlDataComposite* container) const
{
    const QMimeData* data = clipboardControls();
    return importXML(data ? QString::fromUtf8(data->data(QLatin1String(kClipboardFormat))) : QString(), container);
}

void KJsSelection::moveControls(const KJsControlCopies& copies, const QPoint& point) const
{
    if (copies.controls.isEmpty())
        return;
    QRect bounds;
    for (const KJsControlPtr& control : copies.controls)
        bounds |= control->geometry();

    const QPoint wanted =
        (KOrvCtrlConvert::Dp2Emu(QPointF(point)) - copies.container->relative2globalPoint()).toPoint();
    const QSize room = copies.container->geometry().size() - bounds.size();
    // The outer qMax decides when the group is larger than its container. With a container 100
    // wide and a group of 30, the room is 70, so a wanted 90 becomes 70 and -5 becomes 0; a group
    // of 120 leaves a room of -20 and is put at 0.
    const QPoint corner(qMax(0, qMin(wanted.x(), room.width())), qMax(0, qMin(wanted.y(), room.height())));
    // One common offset keeps the distances between the copies.
    translate(copies.controls, corner - bounds.topLeft());
}
