/*
 * Climbs from a widget through its parents and answers the kind of the first one that is a known
 * pane, so an inner pane wins over the one around it.
 */
#include "mainwindow/pane_kind.h"

#include "editor/code_edit.h"
#include "formdesigner/canvas/form_mdi_child.h"
#include "toolwindows/debug/stack_widget.h"
#include "toolwindows/debug/watch_tree_widget.h"
#include "toolwindows/find/find_replace_widget.h"
#include "toolwindows/find/find_result_widget.h"
#include "toolwindows/immediate/command_widget.h"
#include "toolwindows/project/tree_view.h"

namespace {

// The panes that set a kind of their own, each as it does on getting the focus.
SelectionKind kindOfPane(const QWidget* widget)
{
    if (qobject_cast<const KxOrvCodeEdit*>(widget))
        return selSource;
    if (qobject_cast<const KxOrvFindReplaceWidget*>(widget))
        return selFindReplace;
    if (qobject_cast<const KxOrvFindResultWidget*>(widget))
        return selFindResult;
    if (qobject_cast<const KxOrvCommandWidget*>(widget))
        return selCommand;
    if (qobject_cast<const KxOrvFormMdiChild*>(widget))
        return selForm;
    if (qobject_cast<const KxOrvStackWidget*>(widget))
        return selDebug;
    // One class serves several kinds of watch tree, so the tree itself is asked which it is.
    if (const auto* watches = qobject_cast<const KxOrvWatchTreeWidget*>(widget))
        return watches->selectionKind();
    if (qobject_cast<const KTreeView*>(widget))
        return selSolution;
    return selNone;
}

} // namespace

SelectionKind paneKindOf(const QWidget* widget)
{
    // A null widget skips the loop and gives selNone. A widget that is no pane, or a pane that
    // answers selNone, leaves the decision to its parent.
    for (; widget; widget = widget->parentWidget()) {
        if (const SelectionKind kind = kindOfPane(widget); kind != selNone)
            return kind;
    }
    return selNone;
}
