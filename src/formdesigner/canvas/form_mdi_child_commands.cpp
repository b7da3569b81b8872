// The canvas operations behind the form commands, and the rules that enable them.
#include "formdesigner/canvas/form_mdi_child.h"

#include "formdesigner/page_dialogs.h"
#include "formdesigner/properties/property_editor.h"
#include "host/controls/commands_manager.h"
#include "host/controls/in_place_editors.h"
#include "host/module.h"
#include "host/project.h"
#include "mainwindow/main_window.h"

#include <QPointer>

#include <algorithm>

namespace {

// Decides for a selection of exactly one control. layoutNone asks whether a layout can be taken
// away, the other values whether that layout can be applied.
bool canLayoutOne(const KJsControlData* control, KJsControlLayoutType layout)
{
    // A simple control cannot hold a layout, so the one request it allows is to break the layout
    // of its parent. This reads the parent unchecked, so a simple control must have one.
    if (control->isSimpleControl())
        return layout == layoutNone && control->parent()->layoutType() != layoutNone;
    if (control->type() == ctHLayout || control->type() == ctVLayout)
        return layout == layoutNone;
    // A form accepts a layout even if it already has the same one. A layoutNone request goes on to
    // the last line, which allows it when the form has a layout to remove.
    if (control->type() == ctForm && layout != layoutNone)
        return true;
    // A multipage is judged by its current page. Without a current page the pointer becomes null,
    // and the final test answers false.
    if (control->type() == ctMultiPage)
        control = static_cast<const KJsMultiPageData*>(control)->getCurrentPageData();
    return control && layout != control->layoutType();
}

// Moves siblings, given in ascending order, so that they keep their order among themselves.
void reorderSiblings(QVector<KJsControlData*> controls, KJsControlOrderType operation)
{
    // The order of the calls decides the result. With A below B, sending B to the back first and A
    // after it leaves A below B again; going forward, B must step first to clear the way for A.
    if (operation == orderToBack || operation == orderForward)
        std::reverse(controls.begin(), controls.end());

    // A control that cannot step holds up the run of neighbours behind it.
    const bool stepwise = operation == orderForward || operation == orderBackward;
    const KJsControlData* stuck = nullptr;
    for (KJsControlData* control : qAsConst(controls)) {
        // Example: A and B at indexes 0 and 1 both go backward. A cannot step and becomes stuck; B
        // is 1 away from it and is held up too, where a step would have swapped the two. B then
        // counts as stuck for a selected neighbour at index 2.
        const bool heldUp = stepwise && stuck && qAbs(control->index() - stuck->index()) == 1;
        stuck = heldUp || !control->setZorder(operation) ? control : nullptr;
    }
}

// Picks the event that viewCode appends to the function name. Types not listed here get _Click.
bool usesChangeEvent(KJsControlType type)
{
    static constexpr KJsControlType types[] = {ctComboBox,   ctTextEdit,  ctRefEdit, ctScrollBar,
                                               ctSpinButton, ctMultiPage, ctForm};
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

} // namespace

// Call this before issuing a command, not after it: the order of the undo steps depends on it.
void KxOrvFormMdiChild::prepareEdit()
{
    // Text that is still being typed becomes an undo step of its own, before the next one.
    m_textEditor->finish();
    formModule()->setModified(true);
}

bool KxOrvFormMdiChild::canUndo() const
{
    return m_commands->canUndo();
}

bool KxOrvFormMdiChild::canRedo() const
{
    return m_commands->canRedo();
}

bool KxOrvFormMdiChild::canCopy() const
{
    return selection()->canCopy();
}

bool KxOrvFormMdiChild::canPaste() const
{
    return selection()->canPaste();
}

bool KxOrvFormMdiChild::canDelete() const
{
    return !selection()->isSelected(root());
}

void KxOrvFormMdiChild::undo()
{
    // Text still in the editor is committed first, so it is on the undo stack before the step back
    // is taken.
    prepareEdit();
    m_commands->undo();
    adviseTree(root());
}

void KxOrvFormMdiChild::redo()
{
    prepareEdit();
    m_commands->redo();
    adviseTree(root());
}

void KxOrvFormMdiChild::cut()
{
    prepareEdit();
    m_commands->cut(selection());
}

void KxOrvFormMdiChild::copy()
{
    selection()->copyToClipBoard();
}

void KxOrvFormMdiChild::paste()
{
    prepareEdit();
    // The copies are created and moved to the last press or release point, in form coordinates,
    // before the command receives them.
    const KJsControlCopies copies = selection()->pasteFromClipboard(selection()->containerForPaste());
    selection()->moveControls(copies, m_lastPosition);
    m_commands->paste(selection(), copies);
    adviseTree(root());
}

void KxOrvFormMdiChild::deleteSelection()
{
    prepareEdit();
    m_commands->removeControl(selection());
}

bool KxOrvFormMdiChild::canLayout(KJsControlLayoutType layout) const
{
    // With several controls selected, they must share one parent, and the request must change its
    // state: a layout needs a parent without one, and layoutNone needs a parent that has one.
    // Swapping one layout for another is refused here.
    const QVector<KJsControlData*> selected = selection()->currentSelected();
    if (selected.isEmpty())
        return false;
    if (selected.size() == 1)
        return canLayoutOne(selected.first(), layout);

    const KJsControlData* container = selected.first()->parent();
    const auto isSibling = [container](const KJsControlData* control) { return control->parent() == container; };
    return std::all_of(selected.begin(), selected.end(), isSibling)
           && (layout == layoutNone) != (container->layoutType() == layoutNone);
}

void KxOrvFormMdiChild::setLayout(KJsControlLayoutType layout)
{
    m_textEditor->finish();
    m_commands->setLayout(selection(), layout);
}

bool KxOrvFormMdiChild::canOrder() const
{
    return selection()->activeControl() && !selection()->isSelected(root());
}

void KxOrvFormMdiChild::zOrder(KJsControlOrderType operation)
{
    // This check also guarantees the active control that the last line uses, and keeps the root,
    // which has no siblings to be ordered among, out of the loop.
    if (!canOrder())
        return;

    // Each container is ordered by itself: indexes under different parents have nothing to do with each other.
    QHash<KJsControlData*, QMap<int, KJsControlData*>> families;
    // The selection may be in a different order than the siblings. The map sorts them by index,
    // which gives reorderSiblings the ascending order it relies on.
    for (KJsControlData* control : selection()->currentSelected())
        families[control->parent()].insert(control->index(), control);
    for (const auto& siblings : qAsConst(families))
        reorderSiblings(siblings.values().toVector(), operation);
    selection()->activeControl()->notifyToDraw();
}

void KxOrvFormMdiChild::showPropertyEditor()
{
    mainWindow()->propertyEditor()->show();
}

// Works on the selection of the given module, not on the canvas's own, and does nothing for a null
// module or when no control is active. For a form F with an active list box L the name is
// F_L_Click; with the form itself active it is F_Change.
void KxOrvFormMdiChild::viewCode(IKJSModuleForm* module)
{
    const KJsControlData* form = module ? module->rootControl() : nullptr;
    const KJsControlData* active = form ? module->selection()->activeControl() : nullptr;
    if (!active)
        return;

    QString name = form->name();
    if (active != form)
        name += QLatin1Char('_') + active->name();
    name += QLatin1String(usesChangeEvent(active->type()) ? "_Change" : "_Click");
    module->project()->createFunction(toWide(name), 0);
}

// Null also stands for a closed window, so runPageDialog can ask again after its dialog. The type
// check is what makes the cast valid.
KJsMultiPageData* KxOrvFormMdiChild::activeMultiPage() const
{
    KJsControlData* active = m_window ? selection()->activeControl() : nullptr;
    return active && active->type() == ctMultiPage ? static_cast<KJsMultiPageData*>(active) : nullptr;
}

// Reads the value as the index of the current page, a negative one meaning none. The type is not
// checked, so the answer has a meaning for a multipage.
bool KxOrvFormMdiChild::hasCurrentPage() const
{
    const KJsControlData* active = selection()->activeControl();
    return active && active->value().toInt() >= 0;
}

bool KxOrvFormMdiChild::hasSeveralPages() const
{
    const KJsControlData* active = selection()->activeControl();
    return active && active->childCount() > 1;
}

void KxOrvFormMdiChild::addPage()
{
    prepareEdit();
    if (KJsMultiPageData* multiPage = activeMultiPage())
        m_commands->addControl(selection(), multiPage, ctPage, {}, this);
}

void KxOrvFormMdiChild::deletePage()
{
    prepareEdit();
    const KJsMultiPageData* multiPage = activeMultiPage();
    if (!multiPage || !multiPage->getCurrentPageData())
        return;
    // The remove command works on the selection, so the page has to replace the multipage there;
    // otherwise the whole multipage would go.
    selection()->unselectAll();
    selection()->addSelect(multiPage->getCurrentPageData());
    m_commands->removeControl(selection());
}

void KxOrvFormMdiChild::requestPageRename()
{
    // Queued, so that the caller returns to the event loop before the modal dialog opens. Qt drops
    // the call if the canvas is destroyed first.
    QMetaObject::invokeMethod(this, &KxOrvFormMdiChild::ShowPageRenameDlg, Qt::QueuedConnection);
}

void KxOrvFormMdiChild::requestPageMove()
{
    QMetaObject::invokeMethod(this, &KxOrvFormMdiChild::ShowPageMoveDlg, Qt::QueuedConnection);
}

bool KxOrvFormMdiChild::runPageDialog(QDialog* dialog, const KJsMultiPageData* multiPage)
{
    // The window may close while the dialog is open.
    const QPointer<KxOrvFormMdiChild> self(this);
    // The order matters: self is tested before activeMultiPage touches a member. Comparing the
    // multipage again discards the input if another control became active meanwhile, and protects
    // the callers from using an outdated pointer.
    return dialog->exec() == QDialog::Accepted && self && activeMultiPage() == multiPage;
}

void KxOrvFormMdiChild::ShowPageRenameDlg()
{
    const KJsMultiPageData* multiPage = activeMultiPage();
    if (!multiPage)
        return;
    // It lives on the stack without a parent, so closing the canvas during exec does not delete
    // it.
    KxPageRenameDialog dialog;
    if (!runPageDialog(&dialog, multiPage))
        return;

    // The page is looked up after the dialog, as the current one may have changed while it was
    // open.
    if (KJsControlData* page = multiPage->getCurrentPageData()) {
        m_commands->pageRename(page, page->caption(), dialog.pageName());
        formModule()->setModified(true);
    }
}

void KxOrvFormMdiChild::ShowPageMoveDlg()
{
    KJsMultiPageData* multiPage = activeMultiPage();
    if (!multiPage)
        return;
    KxPageMoveDialog dialog(multiPage);
    if (!runPageDialog(&dialog, multiPage))
        return;

    QMap<KJsControlData*, QPair<int, int>> indexes;
    // Each page is entered with its old and new index, whether it moves or not. If C goes to the
    // front of A, B, C, counted from 0, the pairs are A {0, 1}, B {1, 2} and C {2, 0}.
    for (const KJsControlPtr& page : multiPage->children())
        indexes.insert(page.get(), {page->index(), dialog.newIndexOf(page.get())});
    m_commands->pageMove(indexes);
    formModule()->setModified(true);
}
