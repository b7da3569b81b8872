// The dispatcher of the host's notifications.
#include "editor/code_edit.h"
#include "editor/code_editor.h"
#include "formdesigner/properties/property_editor.h"
#include "framework/commands/command_manager.h"
#include "framework/dialog_base.h"
#include "framework/translation.h"
#include "host/ide.h"
#include "host/inspector.h"
#include "host/project.h"
#include "host/runtime/system.h"
#include "mainwindow/areas/mdi_area_dialog.h"
#include "mainwindow/areas/mdi_area_widget.h"
#include "mainwindow/areas/sub_window.h"
#include "mainwindow/host_messages.h"
#include "mainwindow/main_window.h"
#include "mainwindow/status_bar.h"
#include "toolwindows/debug/stack_widget.h"
#include "toolwindows/immediate/command_widget.h"
#include "toolwindows/project/project_explore_widget.h"

#include <QEventLoop>

#include <algorithm>

namespace {

// Both the message shown on an edit and the comparison in onRunEnded get their text here, so the
// two match as long as the wording lives in this one place.
QString runKeepsItsCodeText()
{
    return orvTr("This run goes on with the code as it was when it started.", "TxORV_STATUSBAR_RUNKEEPSCODE");
}

} // namespace

// One loop serves the whole process and is built on the first call. RunEventLoop and QuitEventLoop
// act on it, and so does runMacro, which quits it when it is running instead of starting another
// macro.
QEventLoop& KxOrvMainWindow::eventLoop()
{
    static QEventLoop loop;
    return loop;
}

void KxOrvMainWindow::engineErrorText(QString& text)
{
    text = translatedEngineError(text);
}

// Codes are tried in three stages: the switch below, then showBoxFor, then notifyBySubject, which
// goes by the kind of the subject. What p1 holds depends on the code: a number, a text, or an
// address to read from or write to. A new case must therefore read it with the type its sender
// stored. The result is 0 for every code; answers go back through the record.
int KxOrvMainWindow::Notify(vloNotify* record)
{
    const auto code = static_cast<HostNotify>(record->code);
    switch (code) {
    case HostNotify::Closing:
        saveLayout();
        saveSettings();
        close();
        break;
    case HostNotify::ShowIdeDebug:
    case HostNotify::ShowIde:
        showIde(code == HostNotify::ShowIdeDebug);
        break;
    case HostNotify::EnterDebugLayout:
    case HostNotify::LeaveDebugLayout:
        switchLayout(code == HostNotify::EnterDebugLayout);
        // Leaving the debug layout is taken as the end of the run, so the notice about edited code
        // is withdrawn here. Entering it needs nothing of the kind.
        if (code == HostNotify::LeaveDebugLayout)
            onRunEnded();
        break;
    case HostNotify::HideIde:
        close();
        break;
    case HostNotify::QueryIdeVisible:
        *record->p1.as<int*>() = isHidden() ? 0 : 1;
        break;
    case HostNotify::EnableIde:
        // The sense is inverted: p1 is 0 to enable and anything else to disable.
        setIdeEnabled(record->p1.as<int>() == 0);
        break;
    case HostNotify::UpdateCommands:
        if (!isHidden())
            m_cmdMgr->updateAll();
        break;
    case HostNotify::RefreshGuideCombos:
        m_currentArea->refreshGuide();
        break;
    case HostNotify::CommandWindowAppend:
        m_ui.commandWidget->appendOutput(fromWide(record->p1.as<const WChar*>()));
        break;
    case HostNotify::CommandWindowClear:
        m_ui.commandWidget->clear();
        break;
    case HostNotify::AppendToCodeEditor:
        appendToCodeEditor(record->p1.heldText());
        break;

    case HostNotify::RunEventLoop:
        // exec() keeps this Notify call on the stack until something quits the loop, and further
        // notifications arrive nested inside it. A loop that is already running can't be entered a
        // second time, hence the test.
        if (!eventLoop().isRunning())
            eventLoop().exec();
        break;
    case HostNotify::QuitEventLoop:
        // Ends the exec() of RunEventLoop, which returns once control is back in it. With no loop
        // running this has no lasting effect, because the next exec() starts afresh.
        eventLoop().quit();
        break;
    case HostNotify::DebugBreak:
        onDebugBreak();
        break;
    case HostNotify::DebugContinue:
        setWatchPopup(nullptr);
        refreshDebugViews();
        m_ui.stackWidget->updateView();
        break;

    case HostNotify::ToolWindowLeft:
    case HostNotify::ToolWindowTop:
    case HostNotify::ToolWindowHeight:
    case HostNotify::ToolWindowWidth:
    case HostNotify::ToolWindowVisible:
        queueToolWindowRequest(*record);
        break;
    case HostNotify::CreateSourceWindow:
        // The static_cast checks nothing, so whoever sends this code must pass a module window as
        // the subject. Only null is caught.
        if (record->subject)
            createModuleMdiChild(static_cast<IKOrvModuleWindow*>(record->subject));
        break;
    case HostNotify::ModuleSelectionChanged:
        // A subject that is no module arrives as null, which onModuleSelectionChanged takes as
        // "nothing selected".
        onModuleSelectionChanged(queryInterface<IKJSModuleBase>(record->subject));
        break;

    default:
        if (!showBoxFor(record))
            notifyBySubject(*record);
    }
    return 0;
}

// Returns true when the code is one of those listed, whatever the user answers in the box, so that
// Notify does not pass it on to notifyBySubject.
bool KxOrvMainWindow::showBoxFor(vloNotify* record)
{
    switch (static_cast<HostNotify>(record->code)) {
    case HostNotify::EngineErrorText:
        // The text is in p2 here, unlike CommandWindowAppend, which has it in p1.
        showEngineError(this, fromWide(record->p2.as<const WChar*>()));
        return true;
    case HostNotify::ErrorWithLocation:
        showErrorWithLocation(this, *record);
        return true;
    case HostNotify::ProjectUnviewable:
        warnProjectUnviewable(this);
        return true;
    case HostNotify::IllegalObjectName:
        warnIllegalObjectName(this);
        return true;
    case HostNotify::MacrosDisabled:
        onMacrosDisabled();
        return true;
    case HostNotify::EngineAborted:
        warnEngineAborted(this);
        return true;
    case HostNotify::ScriptMessageBox:
        showScriptMessageBox(*record);
        return true;
    case HostNotify::ScriptInputBox:
        showScriptInputBox(record);
        return true;
    default:
        return false;
    }
}

// The remaining codes need a subject of their kind, and do nothing without one. The references end
// before the work begins, which may well end the subject.
void KxOrvMainWindow::notifyBySubject(const vloNotify& record)
{
    // The first interface that answers decides. An object that offers several is treated as a
    // module before a window, and as a window before a project, so the order of these tests
    // matters.
    if (IKJSModuleBase* module = queryInterface<IKJSModuleBase>(record.subject))
        notifyModule(module, static_cast<HostNotify>(record.code));
    else if (IKOrvModuleWindow* window = queryInterface<IKOrvModuleWindow>(record.subject))
        notifyModuleWindow(window, record);
    else if (IKJSProject* project = queryInterface<IKJSProject>(record.subject))
        notifyProject(project, record);
}

void KxOrvMainWindow::notifyProject(IKJSProject* project, const vloNotify& record)
{
    switch (static_cast<HostNotify>(record.code)) {
    case HostNotify::ProjectOpened:
        // p1 is the id of the module to bring up once the project is open.
        onProjectOpened(project, record.p1.as<int>());
        break;
    case HostNotify::ModuleActivated:
        onModuleActivated(project);
        break;
    case HostNotify::RefreshProjectTitles:
        for (IKJSModuleBase* module : itemsOf(project->modules()))
            updateSubWindowTitles(module);
        m_ui.projectWidget->refreshNames();
        break;
    case HostNotify::ProjectPassword:
        KxOrvDialogBase::showDialog(dlgProjectPassword, this, project);
        break;
    case HostNotify::ProjectMacrosToggled:
        onProjectMacrosToggled(project, record.p1.as<int>() != 0);
        break;
    default:
        break;
    }
}

// Codes other than these three are ignored, and CodeModuleDirty counts only for a module that
// holds code.
void KxOrvMainWindow::notifyModule(IKJSModuleBase* module, HostNotify code)
{
    if (code == HostNotify::ModuleAdded)
        openModuleWindows(module, true);
    else if (code == HostNotify::ModuleRenamed)
        renameMdiChild(module);
    else if (code == HostNotify::CodeModuleDirty && asCodeModule(module))
        onCodeEdited(asCodeModule(module));
}

// Runs for each CodeModuleDirty notification. The work on the stack and the status bar is for a
// stopped run only, while the signal at the end goes out in any state.
void KxOrvMainWindow::onCodeEdited(IKJSModuleCode* module)
{
    if (m_host->debugState() == DebugState::Break) {
        m_ui.stackWidget->updateFrameTexts();
        // The host goes on running the code of a stopped run as the run was given it, while the user may take the
        // text for what runs; the first edit of that code says so.
        const std::vector<ScriptStackFrame>& frames = m_host->inspector()->callStack();
        // The test is by project, not by module: with only module A on the call stack, an edit in
        // module B of the same project counts too. Frames may have no module, so that is tested
        // first.
        const bool runsHere = std::any_of(frames.begin(), frames.end(), [module](const ScriptStackFrame& frame) {
            return frame.module && frame.module->project() == module->project();
        });
        // The flag is touched only when runsHere holds, so an edit in another project doesn't use
        // up the notice. On the first fitting edit exchange returns false and the message appears;
        // on the second it returns true and nothing is shown, until onRunEnded resets the flag.
        if (runsHere && !std::exchange(m_toldRunKeepsItsCode, true))
            m_ui.statusBar->showMessage(runKeepsItsCodeText());
    }
    emit codeModuleDirty(module);
}

void KxOrvMainWindow::onRunEnded()
{
    // The flag is reset for the next run in any case. "Ready" replaces the text only while the
    // notice is still showing, so a later message from elsewhere stays.
    if (std::exchange(m_toldRunKeepsItsCode, false) && m_ui.statusBar->currentMessage() == runKeepsItsCodeText())
        m_ui.statusBar->showMessage(orvTr("Ready", "TxORV_STATUSBAR_READY"));
}

void KxOrvMainWindow::notifyModuleWindow(IKOrvModuleWindow* window, const vloNotify& record)
{
    const auto code = static_cast<HostNotify>(record.code);
    // Reads p1 as the address of an int. It is a lambda so that the read happens only in the cases
    // that carry an address: ModuleWindowShow stores a plain number in p1, and reading through a 1
    // as an address would crash.
    const auto value = [&record] { return *record.p1.as<const int*>(); };
    // Both may be null: the window may have no sub window, and a sub window may have no code
    // editor. Each case below tests what it uses.
    KxOrvSubWindow* sub = findSubWindow(window);
    const KxOrvCodeEditor* editor = sub ? sub->codeEditor() : nullptr;

    switch (code) {
    case HostNotify::ModuleWindowShow:
        if (record.p1.as<int>() != 0)
            showModuleWindow(window);
        else
            hideModuleWindow(window);
        break;
    case HostNotify::ActivateModuleWindow:
        // Acts only on a window that already has a sub window, whereas ModuleWindowShow passes on
        // any window.
        if (sub)
            showModuleWindow(window);
        break;
    case HostNotify::ModuleWindowLeft:
    case HostNotify::ModuleWindowTop:
    case HostNotify::ModuleWindowHeight:
    case HostNotify::ModuleWindowWidth:
        placeModuleWindow(window, code, value());
        break;
    case HostNotify::ModuleWindowState:
        setModuleWindowState(window, static_cast<ModuleWindowState>(value()));
        break;
    case HostNotify::CodeWindowTopLine:
        if (editor)
            editor->codeEdit()->setTopLine(value());
        break;
    case HostNotify::RepaintCursor:
        if (editor)
            editor->codeEdit()->repaintCursor();
        break;
    case HostNotify::CloseModuleWindow:
        // A window that stands in a dialog of its own is closed through that dialog; the sub
        // window is closed directly only when there is none.
        if (KxOrvMdiAreaDialog* individual = locateModuleWindow(window).individualWindow)
            individual->close();
        else if (sub)
            sub->closeWindow();
        break;
    case HostNotify::FocusModuleWindow:
        if (sub && sub->area()) {
            activateAreaOf(sub);
            sub->area()->setActiveSubWindow(sub);
        }
        break;
    default:
        break;
    }
}

// A module that is neither code nor form gets no entry in the explorer.
void KxOrvMainWindow::registerWithExplorer(IKJSModuleBase* module)
{
    if (IKJSModuleCode* code = asCodeModule(module))
        m_ui.projectWidget->onCodeModuleAdded(code);
    else if (IKJSModuleForm* form = asFormModule(module))
        m_ui.projectWidget->onFormModuleAdded(form);
}

void KxOrvMainWindow::onProjectOpened(IKJSProject* project, int shownModuleId)
{
    m_ui.projectWidget->onProjectAdded(project);
    // The list is taken once, so both loops below go over the same modules. The project's node
    // comes first, then all the modules, and windows open only when the explorer knows every one
    // of them.
    const QVector<IKJSModuleBase*> modules = itemsOf(project->modules());
    for (IKJSModuleBase* module : modules)
        registerWithExplorer(module);
    for (IKJSModuleBase* module : modules)
        openModuleWindows(module, false);

    // An id that fits no module leaves the selection as it is.
    if (IKJSModuleBase* shown = project->modules()->find(shownModuleId)) {
        m_ui.projectWidget->selectModuleNode(project->hostDocument(), shownModuleId);
        shown->window()->setVisible(true);
    }
}

void KxOrvMainWindow::onModuleActivated(IKJSProject* project)
{
    IKJSModuleBase* module = project->activeModule();
    if (!module)
        return;

    module->window()->setVisible(true);
    if (const KxOrvCodeEditor* editor = currentCodeEditor())
        editor->codeEdit()->onCursorPositionChanged();
    m_ui.projectWidget->selectModuleNode(project->hostDocument(), module->id());

    // The form stays null for a code module and also for a project not open to the editor. The
    // property editor is then disabled, and its control list is left alone.
    IKJSModuleForm* form = isOpenToEditor(project) ? asFormModule(module) : nullptr;
    if (form)
        m_ui.propertyEditor->refreshControlList(form->selection());
    m_ui.propertyEditor->setEditorsDisabled(!form);
}

void KxOrvMainWindow::onModuleSelectionChanged(IKJSModuleBase* module)
{
    if (!module) {
        m_ui.propertyEditor->refreshControlList(nullptr);
        return;
    }
    if (KxOrvSubWindow* sub = findSubWindow(module->window())) {
        activateAreaOf(sub);
        // m_currentArea is read after activateAreaOf, so that it is the area current after that
        // call and not the one before it.
        m_currentArea->setActiveSubWindow(sub);
    }
    m_ui.projectWidget->selectModuleNode(module->project()->hostDocument(), module->id());
}

void KxOrvMainWindow::onProjectMacrosToggled(IKJSProject* project, bool enabled)
{
    const QVector<IKJSModuleBase*> modules = itemsOf(project->modules());
    // A project without modules has no windows to open or close, and no warning is shown for it
    // either.
    if (modules.isEmpty())
        return;
    if (enabled) {
        for (IKJSModuleBase* module : modules)
            openModuleWindows(module, false);
        return;
    }

    for (IKJSModuleBase* module : modules) {
        for (IKOrvModuleWindow* window : windowsOf(module)) {
            if (KxOrvSubWindow* sub = findSubWindow(window))
                sub->closeWindow();
        }
    }
    // Reached only when macros were turned off. The warning comes last, after the windows are
    // closed and the node is collapsed.
    m_ui.projectWidget->collapseProjectNode(project->hostDocument());
    onMacrosDisabled();
}

void KxOrvMainWindow::onMacrosDisabled()
{
    // m_running is set by RunningScope, so a line entered in the immediate window of a project
    // without macros gets its box over this window. Otherwise the box belongs to the host's
    // window.
    warnMacrosDisabled(m_running ? this : hostTopLevelWindow());
}

void KxOrvMainWindow::onDebugBreak()
{
    if (KxOrvCodeEditor* editor = currentCodeEditor())
        editor->update();
    // A data tip would go on showing the value of the last stop.
    setWatchPopup(nullptr);
    refreshDebugViews();
    m_ui.stackWidget->refresh();
}

void KxOrvMainWindow::setIdeEnabled(bool enabled)
{
    // A disabled native window takes no mouse or keyboard input. The editors are made read-only as
    // well, in a separate pass.
    for (const KxOrvMdiAreaWidget* area : allMdiAreas())
        EnableWindow(area->window()->winId(), enabled);
    for (const KxOrvCodeEditor* editor : codeEditors())
        editor->codeEdit()->setReadOnly(!enabled);
}

void KxOrvMainWindow::appendToCodeEditor(const QString& text)
{
    if (const KxOrvCodeEditor* editor = currentCodeEditor()) {
        // Moving to the end also drops a selection, which insertPlainText would replace. The text
        // then starts a line of its own: "b" added to "a" gives "a", then "b" below it.
        editor->codeEdit()->moveCursor(QTextCursor::End);
        editor->codeEdit()->insertPlainText('\n' + text);
    }
}
