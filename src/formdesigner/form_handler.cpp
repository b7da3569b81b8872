/*
 * Maps command ids to actions on the current design canvas through one table, whose rows pair an
 * action with its enabling test. execute and update both look up the canvas and the row for the
 * command's id, and answer NotHandled when there is no canvas or the id is unknown. The canvas is
 * looked up afresh at each call, so nothing needs resetting when the user changes windows.
 */
#include "formdesigner/form_handler.h"

#include "formdesigner/canvas/form_mdi_child.h"
#include "framework/commands/command.h"
#include "framework/commands/command_ids.h"
#include "mainwindow/areas/mdi_area_widget.h"
#include "mainwindow/areas/sub_window.h"
#include "mainwindow/main_window.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Canvas = KxOrvFormMdiChild;

struct FormCommand
{
    std::vector<int> ids;
    std::function<void(Canvas*)> run;
    // Empty for a command that is always enabled.
    std::function<bool(const Canvas*)> isEnabled;
};

// The lambdas copy the layout, since they stay in the table long after this call has returned.
FormCommand layoutCommand(CommandId menuId, CommandId buttonId, KJsControlLayoutType layout)
{
    return {{menuId, buttonId},
            [layout](Canvas* canvas) { canvas->setLayout(layout); },
            [layout](const Canvas* canvas) { return canvas->canLayout(layout); }};
}

FormCommand orderCommand(CommandId id, KJsControlOrderType operation)
{
    return {{id}, [operation](Canvas* canvas) { canvas->zOrder(operation); }, &Canvas::canOrder};
}

const FormCommand* findCommand(int id)
{
    // Built on the first call and kept until the program ends, so the returned pointers stay
    // valid. The first row that lists an id wins, so an id belongs in one row.
    static const FormCommand commands[] = {
        {{cmdUndo, btnUndo}, &Canvas::undo, &Canvas::canUndo},
        {{cmdRedo, btnRedo}, &Canvas::redo, &Canvas::canRedo},
        {{cmdCut, btnCut}, &Canvas::cut, &Canvas::canCopy},
        {{cmdCopy, btnCopy}, &Canvas::copy, &Canvas::canCopy},
        {{cmdPaste, btnPaste}, &Canvas::paste, &Canvas::canPaste},
        {{cmdClear, cmdDeleteControl}, &Canvas::deleteSelection, &Canvas::canDelete},
        layoutCommand(cmdHLayout, btnHLayout, layoutHorizontal),
        layoutCommand(cmdVLayout, btnVLayout, layoutVertical),
        layoutCommand(cmdDeleteLayout, btnDeleteLayout, layoutNone),
        orderCommand(cmdBringToFront, orderToFront),
        orderCommand(cmdSendToBack, orderToBack),
        orderCommand(cmdBringForward, orderForward),
        orderCommand(cmdSendBackward, orderBackward),
        {{cmdProperty}, &Canvas::showPropertyEditor, {}},
        {{cmdFormViewCode}, [](Canvas* canvas) { canvas->viewCode(canvas->formModule()); }, {}},
        {{cmdAddPage}, &Canvas::addPage, {}},
        {{cmdDelPage}, &Canvas::deletePage, &Canvas::hasCurrentPage},
        {{cmdRenamePage}, &Canvas::requestPageRename, &Canvas::hasCurrentPage},
        {{cmdMovePage}, &Canvas::requestPageMove, &Canvas::hasSeveralPages},
    };
    for (const FormCommand& command : commands) {
        if (std::find(command.ids.begin(), command.ids.end(), id) != command.ids.end())
            return &command;
    }
    return nullptr;
}

// The context menu lists these, but the designer does not offer them.
bool isHiddenCommand(int id)
{
    return id == cmdAlignLeft || id == cmdAlignRight;
}

} // namespace

KxOrvFormHandler::KxOrvFormHandler(KxOrvMainWindow* mainWindow)
    : m_mainWindow(mainWindow)
{
}

// Does not ask isEnabled, which is evaluated in update. A hidden command counts as handled, though
// nothing runs.
int KxOrvFormHandler::execute(KxOrvCmdBase* cmd)
{
    Canvas* canvas = currentCanvas();
    const FormCommand* command = findCommand(cmd->id());
    if (!canvas || !(command || isHiddenCommand(cmd->id())))
        return NotHandled;

    if (command)
        command->run(canvas);
    return Handled;
}

int KxOrvFormHandler::update(KxOrvCmdBase* cmd)
{
    const Canvas* canvas = currentCanvas();
    const FormCommand* command = findCommand(cmd->id());
    if (!canvas || !(command || isHiddenCommand(cmd->id())))
        return NotHandled;

    // An empty isEnabled is tested before it is called, as calling an empty std::function throws.
    if (command)
        cmd->setEnabled(!command->isEnabled || command->isEnabled(canvas));
    else
        cmd->setVisible(false);
    return Handled;
}

// Null when a step on the way is missing: the area, a current sub-window, a canvas as its content
// or the canvas's form module. Commands can therefore rely on a form module, as cmdFormViewCode
// does.
KxOrvFormMdiChild* KxOrvFormHandler::currentCanvas() const
{
    const KxOrvMdiAreaWidget* area = m_mainWindow->currentMdiArea();
    const KxOrvSubWindow* sub = area ? area->currentSubWindow() : nullptr;
    auto* canvas = sub ? qobject_cast<Canvas*>(sub->content()) : nullptr;
    return canvas && canvas->formModule() ? canvas : nullptr;
}
