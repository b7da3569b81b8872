// What the editor itself asks the host to run: macros, forms and lines of the immediate window.
#include "framework/commands/command_ids.h"
#include "framework/commands/command_manager.h"
#include "framework/translation.h"
#include "host/ide.h"
#include "host/inspector.h"
#include "host/project.h"
#include "mainwindow/active_window_keeper.h"
#include "mainwindow/areas/mdi_area_widget.h"
#include "mainwindow/areas/sub_window.h"
#include "mainwindow/areas/tab_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/selection.h"

#include <QEventLoop>

namespace {

// "?a + b" asks for a value, which the host prints for any line.
QString withoutQuestionMark(QString line)
{
    const auto first = std::find_if(line.begin(), line.end(), [](QChar c) { return c != ' '; });
    if (first != line.end() && *first == '?')
        *first = ' ';
    return line;
}

} // namespace

// Sets the running flag for a scope. A run processes events, so the window may be gone at its end.
class KxOrvMainWindow::RunningScope
{
public:
    explicit RunningScope(KxOrvMainWindow* window)
        : m_window(window)
        , m_wasRunning(std::exchange(window->m_running, true))
    {
    }
    Q_DISABLE_COPY_MOVE(RunningScope)

    ~RunningScope()
    {
        if (m_window)
            m_window->m_running = m_wasRunning;
    }

    bool windowExists() const { return !m_window.isNull(); }

private:
    QPointer<KxOrvMainWindow> m_window;
    bool m_wasRunning;
};

void KxOrvMainWindow::enterKeyTrrigerHandler(const QString& text)
{
    const QString line = withoutQuestionMark(text);
    const RunningScope running(this);

    if (IKJSProject* project = m_host->currentProject()) {
        project->setRunMode(true);
        if (!project->macrosEnabled()) {
            vloNotify record(HostNotify::MacrosDisabled, project);
            m_host->fireNotify(&record);
            if (running.windowExists())
                raise();
            return;
        }
        if (project->executionState() >= 0) {
            project->runStatement(toWide(line), toWide(orvTr("Command Window", "TxORV_CommandWindow")));
            return;
        }
    }

    m_host->inspector()->evaluate(toWide(line), EvaluateMode::Statement, nullptr, 0);
    if (running.windowExists()) {
        refreshDebugViews();
        raise();
    }
}

void KxOrvMainWindow::runMacro()
{
    IKJSProject* project = m_host->currentProject();
    if (!project)
        return;
    project->setRunMode(true);
    if (eventLoop().isRunning()) {
        eventLoop().quit();
        return;
    }

    const RunningScope running(this);
    const int kind = m_selection->kind();
    if (kind == selForm)
        runForm(project);
    else if (kind != selSource || !runFunctionAtCaret(project))
        m_cmdMgr->execute(m_cmdMgr->getCmd(cmdMacro));
}

void KxOrvMainWindow::runForm(IKJSProject* project)
{
    IKJSModuleForm* form = asFormModule(project->activeModule());
    if (!form || project->executionState() < 0)
        return;

    const QPointer<KxOrvSubWindow> sub = findSubWindow(form->window());
    const QPointer<KxTabWindow> home = sub ? sub->tabWindow() : nullptr;
    if (sub)
        sub->setHomeTabWindow(home);
    form->run();

    // When the window did not come back, nothing waits for it any longer.
    if (sub && sub->homeTabWindow()) {
        sub->setHomeTabWindow(nullptr);
        home->area()->discardIfEmpty(home);
    }
}

bool KxOrvMainWindow::runFunctionAtCaret(IKJSProject* project)
{
    IKJSModuleCode* module = asCodeModule(project->activeModule());
    IKJSFunction* function = module ? module->currentFunction() : nullptr;
    if (!function || function->paramCount() != 0)
        return false;

    const ActiveWindowKeeper activeWindow;
    function->run(0, nullptr, nullptr);
    return true;
}

// The function's module or document may have gone since the event was posted.
void KxOrvMainWindow::runPostedFunction(IKJSFunction* function)
{
    for (IKJSProject* project : itemsOf(m_host->projects())) {
        if (itemsOf(project->functions()).contains(function)) {
            const RunningScope running(this);
            function->run(0, nullptr, nullptr);
            return;
        }
    }
}
