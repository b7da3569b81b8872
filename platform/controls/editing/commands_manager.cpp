#include "host/controls/commands_manager.h"

#include "controls/editing/form_edit.h"
#include "controls/model/hit_test.h"
#include "controls/model/layout.h"
#include "host/controls/control_convert.h"
#include "host/controls/form.h"

#include <QUndoStack>

#include <algorithm>

using namespace controls;

namespace {

using Selected = QVector<KJsControlData*>;

constexpr int kInitialPageCount = 2;

QPoint toEmu(const QPoint& pixels)
{
    return KOrvCtrlConvert::Dp2Emu(QPointF(pixels)).toPoint();
}

// A page is selected through its MultiPage.
KJsControlData* selectable(KJsControlData* control)
{
    return control->type() == ctPage ? control->parent() : control;
}

bool isLayoutControl(const KJsControlData& control)
{
    return control.type() == ctHLayout || control.type() == ctVLayout;
}

// Puts siblings into a new layout control at their place, unless that would nest too deeply.
Selected wrapInLayout(FormEdit& edit, const Selected& controls, KJsControlLayoutType layout)
{
    KJsControlDataComposite* parent = controls.first()->parent();
    const KJsControlPtr created = KJsControlData::create(layout == layoutHorizontal ? ctHLayout : ctVLayout);
    KJsControlDataComposite* box = containerOf(created.get());
    edit.include(created);
    parent->insertChild(controls.last()->index(), created);

    const auto fits = [=](const KJsControlData* c) { return c->parent() == parent && box->canAdopt(c); };
    if (!std::all_of(controls.begin(), controls.end(), fits)) {
        parent->removeChild(box);
        return controls;
    }

    QRect bounds;
    for (KJsControlData* control : controls) {
        bounds |= control->geometry();
        box->insertChild(box->childCount(), control->shared_from_this());
    }
    sortByPosition(*box);
    box->store(propTabIndex, box->childrenInTabOrder().first()->property(propTabIndex));
    box->storeGeometry(QRect(bounds.topLeft(), naturalLayoutSize(*box)));
    return {box};
}

// Hands the children of a layout control to its parent, where they are, and removes it.
Selected dissolveLayout(KJsControlDataComposite* box)
{
    KJsControlDataComposite* parent = box->parent();
    Selected freed;
    for (const KJsControlPtr& control : QVector(box->children())) {
        FormEdit::adopt(parent, box->index(), control);
        control->store(propTabIndex, box->property(propTabIndex));
        freed.append(control.get());
    }
    parent->removeChild(box);
    return freed.isEmpty() ? Selected{selectable(parent)} : freed;
}

// The container whose own layout the command is about.
KJsControlDataComposite* layoutTarget(const Selected& controls)
{
    KJsControlDataComposite* target = controls.size() == 1 ? containerOf(controls.first()) : controls.first()->parent();
    return target->type() == ctMultiPage ? static_cast<KJsMultiPageData*>(target)->getCurrentPageData() : target;
}

// Changes a caption as one step, whatever it is now.
void replaceCaption(QUndoStack* stack, KJsControlData* control, const QString& before, const QString& after)
{
    KJsFormData* form = control->formData();
    if (!form || !form->form() || !control->acceptsProperty(propCaption, after))
        return;
    control->store(propCaption, before);
    FormEdit edit(form);
    control->store(propCaption, after);
    edit.commit(stack, form->form()->selection()->currentSelected());
}

} // namespace

KOrvCommandsManager::KOrvCommandsManager(QObject* parent)
    : QObject(parent)
    , m_stack(new QUndoStack(this))
{
}

bool KOrvCommandsManager::canUndo() const
{
    return m_stack->canUndo();
}

bool KOrvCommandsManager::canRedo() const
{
    return m_stack->canRedo();
}

void KOrvCommandsManager::undo()
{
    m_stack->undo();
}

void KOrvCommandsManager::redo()
{
    m_stack->redo();
}

KJsControlData* KOrvCommandsManager::addControl(KJsSelection* selection, KJsControlDataComposite* container, int type,
                                                const QPoint& point, IKCoreNotify* sink)
{
    const KJsControlPtr control = KJsControlData::create(type);
    if (!control || !container->canAdopt(control.get()))
        return nullptr;

    for (int i = 0; type == ctMultiPage && i < kInitialPageCount; ++i)
        containerOf(control.get())->insertChild(i, KJsControlData::create(ctPage));
    control->storeGeometry(control->geometry().translated(toEmu(point)));
    if (sink)
        control->advise(kEditorSink, sink);

    FormEdit edit(selection->formData());
    FormEdit::adopt(container, insertionIndex(*container, point), control);
    if (type == ctPage)
        container->store(propValue, control->index());
    edit.commit(m_stack, {selectable(control.get())});
    return control.get();
}

void KOrvCommandsManager::removeControl(KJsSelection* selection)
{
    if (!selection->canCopy())
        return;
    KJsControlData* remaining = selectable(selection->activeControl()->parent());

    FormEdit edit(selection->formData());
    for (KJsControlData* control : selection->currentSelected())
        control->parent()->removeChild(control);
    edit.commit(m_stack, {remaining});
}

void KOrvCommandsManager::cut(KJsSelection* selection)
{
    selection->copyToClipBoard();
    removeControl(selection);
}

void KOrvCommandsManager::paste(KJsSelection* selection, const KJsControlCopies& copies)
{
    if (copies.controls.isEmpty())
        return;

    FormEdit edit(selection->formData());
    KJsControlDataComposite* container = copies.container;
    Selected pasted;
    for (const KJsControlPtr& copy : copies.controls) {
        copy->storeGeometry(copy->geometry().translated(container->relative2globalPoint().toPoint()));
        FormEdit::adopt(container, container->childCount(), copy);
        pasted.append(copy.get());
    }
    edit.commit(m_stack, pasted, selection->startDragPoint().isNull() ? FormEdit::Plain : FormEdit::Duplicate);
}

void KOrvCommandsManager::move(KJsSelection* selection, const QPoint& point)
{
    // The selection travels with the pointer, so the target is looked for beneath it and can never be inside it.
    selection->updateDragControl(point);
    KJsControlDataComposite* target = containerOf(selection->endDragControl());
    const Selected controls = selection->selectedBackToFront();
    const QPoint way = toEmu(point - selection->startDragPoint());
    const auto fits = [target](const KJsControlData* control) { return target->canAdopt(control); };
    if (controls.isEmpty() || way.isNull() || !std::all_of(controls.begin(), controls.end(), fits))
        return;

    FormEdit edit(selection->formData());
    int slot = insertionIndex(*target, point);
    for (KJsControlData* control : controls) {
        control->storeGeometry(control->geometry().translated(way));
        const bool stays = control->parent() == target;
        if (stays && target->layoutType() == layoutNone)
            continue;
        if (stays && control->index() < slot)
            --slot;
        FormEdit::adopt(target, slot++, control->shared_from_this());
    }
    edit.commit(m_stack, selection->currentSelected(), FormEdit::Move);
}

void KOrvCommandsManager::stretch(KJsSelection* selection, const QPoint& point)
{
    FormEdit edit(selection->formData());
    for (KJsControlData* control : selection->currentSelected())
        control->storeGeometry(selection->stretchedGeometry(control, point));
    selection->setStartStretchPoint({});
    edit.commit(m_stack, selection->currentSelected());
}

void KOrvCommandsManager::setLayout(KJsSelection* selection, KJsControlLayoutType layout)
{
    Selected selected = selection->currentSelected();
    KJsControlDataComposite* target = selected.isEmpty() ? nullptr : layoutTarget(selected);
    if (!target)
        return;

    FormEdit edit(selection->formData());
    if (selected.size() > 1 && layout != layoutNone) {
        selected = wrapInLayout(edit, selection->selectedBackToFront(), layout);
    } else if (!isLayoutControl(*target)) {
        target->store(propLayout, layout);
        if (layout != layoutNone)
            sortByPosition(*target);
    } else if (layout == layoutNone) {
        selected = dissolveLayout(target);
    }
    edit.commit(m_stack, selected);
}

void KOrvCommandsManager::editText(KJsControlData* control, const QString& textBefore)
{
    replaceCaption(m_stack, control, textBefore, control->text());
}

void KOrvCommandsManager::pageRename(KJsControlData* page, const QString& oldCaption, const QString& newCaption)
{
    replaceCaption(m_stack, page, oldCaption, newCaption);
}

void KOrvCommandsManager::pageMove(const QMap<KJsControlData*, QPair<int, int>>& indexes)
{
    if (indexes.isEmpty())
        return;
    auto* multiPage = static_cast<KJsMultiPageData*>(indexes.firstKey()->parent());
    const KJsControlData* current = multiPage->getCurrentPageData();
    QMap<int, KJsControlData*> order;
    for (auto it = indexes.begin(); it != indexes.end(); ++it)
        order.insert(it->second, it.key());

    FormEdit edit(multiPage->formData());
    for (auto it = order.cbegin(); it != order.cend(); ++it)
        multiPage->insertChild(it.key(), it.value()->shared_from_this());
    multiPage->store(propValue, current->index());
    edit.commit(m_stack, {multiPage});
}
