/*
 * Runs the main window's commands and sets their enabled, visible and checked state. A command is
 * offered to one group of ids after another, and the first group that answers settles it. When no
 * group settles an update, tables of id ranges decide whether the command is left alone, greyed
 * out or hidden. The current project and module are asked for anew at each use, and the "editable"
 * lookups answer null when the project is not open to the editor. Boxes let other events run, so a
 * project or module held across one is checked again before it is used.
 */
#include "mainwindow/main_command_handler.h"

#include "editor/code_edit.h"
#include "editor/code_editor.h"
#include "formdesigner/properties/property_editor.h"
#include "formdesigner/tool_box_widget.h"
#include "framework/commands/command.h"
#include "framework/commands/command_ids.h"
#include "framework/dialog_base.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/ide.h"
#include "host/inspector.h"
#include "host/project.h"
#include "host/runtime/product.h"
#include "mainwindow/active_window_keeper.h"
#include "mainwindow/assistant.h"
#include "mainwindow/dock_widget.h"
#include "mainwindow/main_window.h"
#include "mainwindow/message_box.h"
#include "toolwindows/debug/watch_widget.h"
#include "toolwindows/immediate/command_widget.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

// A run of command ids with both ends included. The tables depend on the order in which the ids
// are declared: an id inserted between two ends joins that run without any change here.
struct IdRange
{
    int first;
    int last;
};

// What only a pane can do: greyed out when the current one does not.
constexpr IdRange kPaneCommands[] = {
    {cmdUndo, cmdClear},
    {cmdSelectAll, cmdParameterInfo},
    {cmdToggleBookmark, cmdClearAllBookmarks},
    {cmdDeleteModule, cmdToggleFolders},
    {cmdFindNext, cmdFindPrevious},
    {cmdFindResultClearAll, cmdFindResultGotoPrevious},
    {btnUndo, btnRedo},
    {btnCopy, btnToggleBlockComment},
};

// Greyed out like the pane commands, but update still answers NotHandled for them, so they need a
// table of their own.
constexpr IdRange kBreakpointAndWatchCommands[] = {
    {cmdToggleBreakpoint, cmdInvalidBreakpoint},
    {cmdWatchEditWatch, cmdWatchCollapseParent},
};

// These need a form as the active module. Update only disables them without one and never enables
// them itself.
constexpr IdRange kFormCommands[] = {
    {cmdHLayout, cmdDeleteLayout},
    {cmdBringToFront, cmdSendBackward},
    {btnHLayout, btnDeleteLayout},
};

// Update leaves the state of these untouched and answers Handled. A single id is written as a
// range whose two ends are equal.
constexpr IdRange kAlwaysAvailableCommands[] = {
    {cmdCloseAndReturn, cmdCloseAndReturn},
    {cmdViewImmediateWindow, cmdViewToolBox},
    {cmdViewApplication, cmdViewApplication},
    {cmdAbout, cmdHelp},
    {cmdTabClose, cmdTabClose},
    {cmdTabCreateIndividualWindow, cmdTabCreateIndividualWindow},
    {btnViewApplication, btnViewApplication},
};

// Taking the array by reference keeps its length, so tables of different sizes work without
// passing a count.
template <size_t Count>
bool isIn(int id, const IdRange (&ranges)[Count])
{
    return std::any_of(ranges, ranges + Count, [id](IdRange range) { return id >= range.first && id <= range.last; });
}

// Docks the window again if it was floating, then shows it; raising it brings it in front of docks
// that share its place as tabs.
void showDocked(QDockWidget* dock)
{
    dock->setFloating(false);
    dock->show();
    dock->raise();
}

void openHelp()
{
    // The address comes from configuration, so it is opened only if the check accepts it.
    // Otherwise the help command does nothing, yet still counts as handled.
    const QString address = lumrt::lumcmc::value("OrvHelpDocs", "url");
    if (lumrt::lumsafe::KProcess::checkUrl(address))
        QDesktopServices::openUrl(QUrl(address));
}

} // namespace

KxOrvMainWinCmdHandler::KxOrvMainWinCmdHandler(KxOrvMainWindow* mainWindow)
    : m_lastFolder(QDir::homePath() + "/Documents/")
    , m_mainWindow(mainWindow)
{
}

IKQAVEL* KxOrvMainWinCmdHandler::ide() const
{
    return m_mainWindow->ide();
}

IKJSProject* KxOrvMainWinCmdHandler::currentProject() const
{
    return ide()->currentProject();
}

// Null when there is no project.
IKJSModuleBase* KxOrvMainWinCmdHandler::activeModule() const
{
    return currentProject() ? currentProject()->activeModule() : nullptr;
}

// The check also runs when there is no project, so isOpenToEditor has to accept null.
IKJSProject* KxOrvMainWinCmdHandler::editableProject() const
{
    return isOpenToEditor(currentProject()) ? currentProject() : nullptr;
}

// The active module counts only while its project may be edited; otherwise callers see null, just
// as if no module were active.
IKJSModuleBase* KxOrvMainWinCmdHandler::editableModule() const
{
    return editableProject() ? activeModule() : nullptr;
}

// Tells whether pointers held across a box still stand for something. The project is only compared
// until it is found in the list, and its modules are read after that, so a stale pointer is not
// followed. A null module means that only the project is checked.
bool KxOrvMainWinCmdHandler::isStillOpen(IKJSProject* project, IKJSModuleBase* module) const
{
    return itemsOf(ide()->projects()).contains(project) && (!module || itemsOf(project->modules()).contains(module));
}

// Asks the groups in this order and returns the first answer.
int KxOrvMainWinCmdHandler::execute(KxOrvCmdBase* cmd)
{
    using Self = KxOrvMainWinCmdHandler;
    for (const auto group : {&Self::executeProjectCommand, &Self::executeViewCommand, &Self::executeDebugCommand,
                             &Self::executeWindowCommand}) {
        // This tests whether there is an answer, not what it is: a NotHandled from a group also
        // ends the search, while an empty optional passes the command on.
        if (const std::optional<int> answer = (this->*group)(cmd))
            return *answer;
    }
    return NotHandled;
}

// File commands return the result of their own operation; the others answer Handled even when
// their precondition fails and nothing happens.
std::optional<int> KxOrvMainWinCmdHandler::executeProjectCommand(KxOrvCmdBase* cmd)
{
    switch (cmd->id()) {
    case cmdSave:
    case btnSave:
        save();
        break;
    case cmdImportFile:
    case btnImportFile:
        return importModules(cmd);
    case cmdExportFile:
        return exportModule(cmd);
    case cmdRemove:
    case cmdDeleteModule:
        removeModule();
        break;
    case cmdInsertProcedure:
        if (asCodeModule(editableModule()))
            KxOrvDialogBase::showDialog(dlgAddProcedure, m_mainWindow);
        break;
    case cmdInsertUserForm:
        insertModule(ModuleKind::Form);
        break;
    case cmdInsertModule:
        insertModule(ModuleKind::Code);
        break;
    case cmdInsertFile:
        return insertFile(cmd);
    case cmdMacro:
        KxOrvDialogBase::showDialog(dlgMacro, m_mainWindow);
        break;
    case cmdProjectProperty:
        showProjectProperties();
        break;
    case cmdVba2Js:
        return convertVbaCode();
    // An empty optional means that the id belongs to another group. A new command needs a case
    // here, or it falls through to the next group.
    default:
        return {};
    }
    return Handled;
}

std::optional<int> KxOrvMainWinCmdHandler::executeViewCommand(KxOrvCmdBase* cmd)
{
    switch (cmd->id()) {
    case cmdViewImmediateWindow:
        showDocked(m_mainWindow->commandDock());
        // Of the docks opened here, only this one is given the focus explicitly, through the
        // widget inside it.
        m_mainWindow->commandWidget()->setFocus();
        break;
    case cmdViewLocalsWindow:
        showDocked(m_mainWindow->localVarDock());
        break;
    case cmdViewWatchWindow:
        showWatchDock();
        break;
    case cmdViewCallStack:
        showDocked(m_mainWindow->stackDock());
        break;
    case cmdViewFindResult:
        showDocked(m_mainWindow->findResultDock());
        break;
    case cmdViewProjectExplorer:
        showDocked(m_mainWindow->projectDock());
        break;
    case cmdViewPropertiesWindow:
        showDocked(m_mainWindow->propertyEditor());
        break;
    case cmdViewToolBox:
        showDocked(m_mainWindow->toolBox());
        break;
    case cmdViewApplication:
    case btnViewApplication:
        m_mainWindow->notifyHostHidden();
        break;
    case cmdCloseAndReturn:
        ide()->returnToHost();
        break;
    case cmdOption:
        KxOrvDialogBase::showDialog(dlgOption, m_mainWindow);
        break;
    case cmdAbout:
        KxOrvDialogBase::showDialog(dlgAbout, m_mainWindow);
        break;
    case cmdHelp:
        openHelp();
        break;
    case cmdAiCodeAssist:
        // The command is null when the assistant is not available; nothing is triggered then.
        if (KCommand* command = assistantCommand())
            command->trigger();
        break;
    default:
        return {};
    }
    return Handled;
}

std::optional<int> KxOrvMainWinCmdHandler::executeDebugCommand(KxOrvCmdBase* cmd)
{
    // May be null, so each case that uses it tests it first.
    IKJSProject* project = currentProject();
    switch (cmd->id()) {
    case cmdCompile:
    case btnCompile:
        if (!project)
            return NotHandled;
        project->compile();
        break;
    // The inspector's own result is passed back for the three steps, instead of a plain Handled.
    case cmdStepInto:
        return ide()->inspector()->stepInto();
    case cmdStepOver:
        return ide()->inspector()->stepOver();
    case cmdStepOut:
        return ide()->inspector()->stepOut();
    case cmdAddWatch:
        showWatchDock();
        m_mainWindow->watchWidget()->addWatch();
        break;
    case cmdQuickWatch: {
        // The editor is looked up before the dock is shown, so without one no empty watch window
        // opens.
        const KxOrvCodeEditor* editor = m_mainWindow->currentCodeEditor();
        if (!editor)
            return NotHandled;
        showWatchDock();
        m_mainWindow->watchWidget()->addWatchExpression(editor->codeEdit()->selectedTextOrWord());
        break;
    }
    case cmdRunMacro:
    case btnRunMacro:
        m_mainWindow->runMacro();
        break;
    case cmdBreak:
    case btnBreak:
        ide()->inspector()->breakExecution();
        break;
    case cmdReset:
    case btnReset:
        ide()->inspector()->reset();
        break;
    case cmdDesignMode:
    case btnDesignMode:
        // Design mode is the opposite of run mode, so one toggle serves both ways. The update
        // shows the command as checked while the project is not in run mode.
        if (project)
            project->setRunMode(!project->isRunMode());
        break;
    default:
        return {};
    }
    return Handled;
}

void KxOrvMainWinCmdHandler::save()
{
    IKJSProject* project = editableProject();
    if (!project)
        return;
    // Losing the focus commits whatever is being typed into a cell or a control.
    const ActiveWindowKeeper activeWindow;
    QApplication::setActiveWindow(nullptr);
    project->hostDocument()->save(0);
}

// Does nothing without an editable project. The project is marked as modified once the module has
// been added.
void KxOrvMainWinCmdHandler::insertModule(ModuleKind kind)
{
    if (IKJSProject* project = editableProject()) {
        project->modules()->add(kind, 0);
        project->setModified(true);
    }
}

// Yes exports the module and removes it only if that succeeds, No removes it at once, and Cancel
// keeps it. If Yes is chosen but the export ends in anything other than Ok, the module stays.
void KxOrvMainWinCmdHandler::removeModule()
{
    IKJSModuleBase* module = editableModule();
    if (!module)
        return;

    // Read before the question is asked: afterwards the module may be gone, and the check below
    // needs its project without following the module pointer.
    IKJSProject* project = module->project();
    const QString question = orvTr("Whether to export it before removing %1", "TXORV_DELETEMODULE_QUESTION_DESCRIPTION")
                                 .arg(fromWide(module->name()));
    const int answer = KxOrvMessageBox::information(
        m_mainWindow, editorTitle(), question, QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel,
        QDialogButtonBox::Yes);
    // The box runs its own event loop, in which the project or module can be closed.
    if (!isStillOpen(project, module))
        return;
    if (answer == QDialogButtonBox::No
        || (answer == QDialogButtonBox::Yes && exportToChosenFile(module) == FileResult::Ok))
        module->remove();
}

void KxOrvMainWinCmdHandler::showProjectProperties()
{
    IKJSProject* project = currentProject();
    if (!project)
        return;
    // A project that cannot be viewed gets no dialog. The host is told through a notification, and
    // the lock is not even looked at.
    if (!project->isViewable()) {
        vloNotify record(HostNotify::ProjectUnviewable, project);
        ide()->fireNotify(&record);
        return;
    }

    if (project->protection()->isLocked())
        KxOrvDialogBase::showDialog(dlgProjectPassword, m_mainWindow, project);
    // The password dialog's result is not read. Whether it unlocked the project is asked of the
    // project itself, and only after it is known to be still open.
    if (isStillOpen(project) && isOpenToEditor(project))
        KxOrvDialogBase::showDialog(dlgProjectProperty, m_mainWindow, project);
}

// Answers Handled without doing anything when conversion is not supported or there is no project
// with a document.
int KxOrvMainWinCmdHandler::convertVbaCode()
{
    IKJSProject* project = currentProject();
    if (!isVba2JsSupported() || !project || !project->hostDocument())
        return Handled;

    const int answer =
        KxOrvMessageBox::information(m_mainWindow, editorTitle(), "Delete VBA Code?",
                                     QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes);
    // The conversion runs after either answer; the choice only decides the flag passed along. If
    // the project was closed while the box was open, it is not touched.
    return isStillOpen(project) ? project->hostDocument()->vba2Js(answer == QDialogButtonBox::Yes) : Handled;
}

// Unlike showDocked, this leaves a floating dock floating, and it moves the focus there.
void KxOrvMainWinCmdHandler::showWatchDock()
{
    QDockWidget* dock = m_mainWindow->watchDock();
    dock->show();
    dock->raise();
    dock->setFocus();
}

// Groups come first, then the tables. For an id that no group answers, a pane command such as
// cmdUndo is greyed out and Handled, a breakpoint or watch command is greyed out but NotHandled,
// and an id in no table is hidden and NotHandled.
int KxOrvMainWinCmdHandler::update(KxOrvCmdBase* cmd)
{
    using Self = KxOrvMainWinCmdHandler;
    for (const auto group : {&Self::updateProjectCommand, &Self::updateDebugCommand, &Self::updateWindowCommand}) {
        if (const std::optional<int> answer = (this->*group)(cmd))
            return *answer;
    }

    const int id = cmd->id();
    if (isIn(id, kAlwaysAvailableCommands))
        return Handled;
    if (isIn(id, kFormCommands)) {
        // With a form active the command keeps the state it came with.
        if (!asFormModule(activeModule()))
            cmd->setEnabled(false);
        return Handled;
    }
    if (isIn(id, kPaneCommands)) {
        cmd->setEnabled(false);
        return Handled;
    }
    if (isIn(id, kBreakpointAndWatchCommands))
        cmd->setEnabled(false);
    else
        cmd->setVisible(false);
    return NotHandled;
}

// Tells whether the main window itself deals with a command. Ids from the pane, form and
// breakpoint tables are ruled out first, before update could grey them out. For the rest update
// really runs, so asking also changes the command's state: cmdSave is enabled or disabled on the
// way, and an unknown id is hidden.
bool KxOrvMainWinCmdHandler::isWindowCommand(KxOrvCmdBase* cmd)
{
    const int id = cmd->id();
    const bool panes = isIn(id, kPaneCommands) || isIn(id, kFormCommands) || isIn(id, kBreakpointAndWatchCommands);
    return !panes && update(cmd) == Handled;
}

std::optional<int> KxOrvMainWinCmdHandler::updateProjectCommand(KxOrvCmdBase* cmd) const
{
    switch (cmd->id()) {
    case cmdSave:
    case btnSave:
    case cmdImportFile:
    case btnImportFile:
    case cmdInsertUserForm:
    case cmdInsertModule:
        // The pointer serves as the condition: null disables the command.
        cmd->setEnabled(editableProject());
        break;
    case cmdExportFile:
    // cmdDeleteModule runs the same removal but has no case here; it stands in kPaneCommands.
    case cmdRemove:
        cmd->setEnabled(editableModule());
        break;
    case cmdInsertProcedure:
    case cmdInsertFile:
        cmd->setEnabled(asCodeModule(editableModule()));
        break;
    // These need only a current project, even a locked one; showProjectProperties deals with the
    // lock when it runs.
    case cmdCompile:
    case btnCompile:
    case cmdRunMacro:
    case btnRunMacro:
    case cmdOption:
    case cmdMacro:
    case cmdProjectProperty:
        cmd->setEnabled(currentProject());
        break;
    case cmdDesignMode:
    case btnDesignMode:
        // Without a project there is no mode to show, so the command is left as it is and answered
        // NotHandled.
        if (!currentProject())
            return NotHandled;
        cmd->setChecked(!currentProject()->isRunMode());
        break;
    case cmdVba2Js:
        cmd->setVisible(isVba2JsSupported());
        cmd->setEnabled(cmd->isVisible());
        break;
    default:
        return {};
    }
    return Handled;
}

std::optional<int> KxOrvMainWinCmdHandler::updateDebugCommand(KxOrvCmdBase* cmd) const
{
    const DebugState state = ide()->debugState();
    switch (cmd->id()) {
    case cmdStepInto:
        // With no debugging under way, stepping in needs a current function that takes no
        // parameters: one with a paramCount of 0 enables the command, one with 2 disables it, and
        // so does a module that is not code.
        if (state == DebugState::None) {
            if (!currentProject())
                return NotHandled;
            IKJSModuleCode* module = asCodeModule(activeModule());
            IKJSFunction* function = module ? module->currentFunction() : nullptr;
            cmd->setEnabled(function && function->paramCount() == 0);
            break;
        }
        // In any other debug state stepping in follows the same rule as the other steps: execution
        // must be halted at a break.
        [[fallthrough]];
    case cmdStepOver:
    case cmdStepOut:
        cmd->setEnabled(state == DebugState::Break);
        break;
    // Needs a code editor to take the expression from; past that, it shares the condition of
    // cmdAddWatch.
    case cmdQuickWatch:
        if (!m_mainWindow->currentCodeEditor())
            return NotHandled;
        [[fallthrough]];
    case cmdAddWatch:
        cmd->setEnabled(m_mainWindow->watchWidget()->isEnabled());
        break;
    case cmdBreak:
    case btnBreak:
    case cmdReset:
    case btnReset:
        // Enabled in every debug state, matching execute, which calls the inspector without
        // looking at the state.
        cmd->setEnabled(true);
        break;
    default:
        return {};
    }
    return Handled;
}
