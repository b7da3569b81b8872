/*
 * Starts runs, exchanges JSON messages with the engine and clears up when the engine goes away.
 * The public run methods hand run() a body; run() loads the project if its fingerprint has
 * changed, and the body then sends its own message through execute() and request(), or shows a
 * form. While request() waits, handleMessage() files replies by id in m_requests and serves
 * prints, calls and stops, which is how a further run can begin inside a call. abort() empties
 * m_requests and ends the waits, and the nested runs then return one by one down to finishRun().
 */
#include "engine/debugger.h"

#include "engine/form_host.h"
#include "model/code_module.h"
#include "model/form_module.h"
#include "model/ide.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QScopedValueRollback>

namespace {

// The timer starts when a script leaves a stop, and showStop() cancels it. A step that stops again
// after 40 ms therefore sends no DebugContinue, while one that runs past 150 ms does.
constexpr int kContinueDelayMs = 150;

QJsonArray sourcesOf(Project& project)
{
    QJsonArray modules;
    for (CodeModule* module : project.codeModules())
        modules.append(QJsonObject{{"id", module->id()}, {"code", module->text()}});
    return modules;
}

} // namespace

Debugger::Debugger(Ide& ide)
    : m_ide(ide)
    , m_console(ide)
{
    m_continueTimer.setSingleShot(true);
    m_continueTimer.setInterval(kContinueDelayMs);
    connect(&m_continueTimer, &QTimer::timeout, this, [this] { m_ide.notify(HostNotify::DebugContinue); });

    connect(&m_engine, &EngineProcess::messagesArrived, this, &Debugger::handleMessagesWhileIdle, Qt::QueuedConnection);
    connect(&m_engine, &EngineProcess::died, this,
            [this] { abort([this] { m_ide.notify(HostNotify::EngineAborted); }); });
    connect(&ide, &Ide::breakPointsChanged, this, [this](CodeModule* module) {
        // Every run starts by sending them.
        if (m_runs.contains(&module->owningProject()))
            sendBreakPoints(module);
    });
    connect(&ide, &Ide::projectAboutToClose, this, &Debugger::unload);
    connect(&ide, &Ide::macrosSwitchedOff, this, &Debugger::unload);
    connect(&ide, &Ide::moduleAboutToClose, this, &Debugger::onModuleAboutToClose);
}

DebugState Debugger::state() const
{
    // After a command is chosen m_stop still exists until the wait returns, but isStopped() is
    // already false, so the state is Running.
    if (isStopped())
        return DebugState::Break;
    return m_runs.isEmpty() ? DebugState::None : DebugState::Running;
}

bool Debugger::startEngine()
{
    if (m_engine.ensureStarted())
        return true;
    m_console.reportProblem(tr("Macros run on Node.js 18 or later, but no program \"node\" could be started."));
    return false;
}

// Puts an empty slot into m_requests and waits until handleMessage() fills it or abort() removes
// it; in the second case take() gives an empty Reply. Messages already there are handled first.
// Then the wait blocks without events for blockingMs, and after that it runs an event loop which
// each arrival ends. With 100, a reply after 30 ms comes before any event has run; with 0, the
// event loop is used from the start.
Debugger::Reply Debugger::request(QJsonObject message, int blockingMs)
{
    if (!m_engine.isRunning())
        return {};
    const int id = ++m_lastRequestId;
    message["id"] = id;
    m_requests.insert(id, {});
    m_engine.send(message);

    const QDeadlineTimer blocking(blockingMs);
    QEventLoop loop;
    connect(&m_engine, &EngineProcess::messagesArrived, &loop, &QEventLoop::quit);
    connect(this, &Debugger::aborted, &loop, &QEventLoop::quit);
    while (m_requests.contains(id) && !m_requests.value(id)) {
        if (const auto next = m_engine.takeMessage())
            handleMessage(*next);
        else if (!blocking.hasExpired())
            m_engine.waitForInput(int(blocking.remainingTime()));
        else if (loop.exec() < 0)
            abort(); // The application is quitting, and no loop runs any more.
    }
    return m_requests.take(id);
}

void Debugger::handleMessage(const QJsonObject& message)
{
    const QString event = message["event"].toString();
    // Ids start at 1 and a message without one reads as 0, so an event cannot match a waiting
    // request. The reply may belong to an outer request, which finds it in its slot once the inner
    // one has returned.
    if (const auto waiting = m_requests.find(message["id"].toInt()); waiting != m_requests.end()) {
        *waiting = message;
    } else if (event == "print") {
        m_console.print(message["text"].toString());
    } else if (event == "call") {
        const QJsonObject answer = answerCall(message["name"].toString(), message["args"].toArray());
        m_engine.send({{"op", "answer"}, {"call", message["call"]}, {"answer", answer}});
    } else if (event == "stop") {
        waitAtStop(message["frames"].toArray(), message["locals"].toObject());
    } else if (event == "outOfMemory") {
        abort([this] { m_console.reportProblem(tr("The macro ran out of memory and was ended.")); });
    }
}

void Debugger::handleMessagesWhileIdle()
{
    // This call is queued and can land in the event loop of a request, which reads the messages
    // itself; they are then left to it.
    while (m_requests.isEmpty()) {
        const auto next = m_engine.takeMessage();
        if (!next)
            return;
        handleMessage(*next);
    }
}

QJsonObject Debugger::answerCall(const QString& name, const QJsonArray& arguments)
{
    const bool showsBox = name == "alert" || name == "confirm" || name == "prompt";
    if (name == "flush") {
        m_console.flush();
    } else if (name == "clear") {
        m_console.clear();
    } else if (showsBox && m_console.userWantsToEndBoxes()) {
        reset();
    } else if (name == "alert") {
        m_console.alert(arguments[0].toString());
    } else if (name == "confirm") {
        return {{"value", m_console.confirm(arguments[0].toString())}};
    } else if (name == "prompt") {
        return {{"value", m_console.prompt(arguments[0].toString(), arguments[1].toString())}};
    } else if (!m_runs.isEmpty()) {
        // While the form host works, m_busy is false so that canStart() lets event procedures run
        // inside this call. The old value comes back on return.
        const QScopedValueRollback waitingForForm(m_busy, false);
        return m_formHost->call(*m_runs.last(), name, arguments);
    }
    return {};
}

void Debugger::abort(std::function<void()> report)
{
    // The slots go before aborted() is emitted, so that each woken request() finds its own gone
    // and returns. m_loaded is cleared because a new engine holds no code. goOn() ends the wait at
    // a stop, and does nothing if there is none.
    m_engine.kill();
    m_requests.clear();
    m_loaded.clear();
    goOn("resume");
    emit aborted();

    // Runs that have yet to return keep canStart() false through m_aborted, and finishRun() gives
    // the report after the outermost one. Without a run the report is given at once.
    if (!m_runs.isEmpty()) {
        m_aborted = true;
        m_abortReport = std::move(report);
    } else if (report) {
        report();
    }
}

HRESULT Debugger::reset()
{
    abort();
    return S_OK;
}

bool Debugger::compile(Project& project)
{
    const QJsonObject check{{"op", "check"}, {"project", project.id()}, {"modules", sourcesOf(project)}};
    return startEngine() && succeeded(request(check)) && !m_console.reportOptionBreach(project);
}

bool Debugger::runFunction(Project& project, const QString& name)
{
    return run(project, [&] { return call(project, name, false); });
}

bool Debugger::runStatement(Project& project, const QString& text)
{
    // A statement could print the source of any function.
    if (!isOpenToEditor(&project)) {
        m_console.print(tr("The project is locked."));
        m_console.flush();
        return false;
    }
    return run(project, [&] { return printOutcome(text, execute(project, {{"op", "statement"}, {"text", text}})); });
}

bool Debugger::runForm(FormModule& form)
{
    return run(form.owningProject(), [&] {
        const QScopedValueRollback waitingForForm(m_busy, false);
        m_formHost->show(form);
        return true;
    });
}

bool Debugger::runEvent(Project& project, const QString& procedure)
{
    return run(project, [&] {
        // Uses execute() rather than call(), which would report a failure at once, while the forms
        // are still up. An empty reply means that the engine has gone, so it only yields false.
        const Reply reply = execute(project, {{"op", "call"}, {"name", procedure}, {"stopAtEntry", false}});
        if (!reply || !reply->contains("failure"))
            return bool(reply);
        // The macro that showed the form would go on as if the procedure had done its work, and the form would stay
        // with a run that the user takes for ended, firing procedures into it.
        abort([this, failure = reply->value("failure").toObject()] { m_console.reportFailure(failure); });
        return false;
    });
}

bool Debugger::run(Project& project, const std::function<bool()>& body)
{
    if (!canStart())
        return false;
    if (!project.macrosEnabled()) {
        m_ide.notify(HostNotify::MacrosDisabled, &project);
        return false;
    }

    m_console.startRun();
    m_runs.append(&project);
    m_busy = true;
    m_ide.requestCommandUpdate();
    const bool success = load(project) && body();
    m_console.flush();
    // This is also the value that an outer run had, since canStart() admits a nested run only
    // while m_busy is false.
    m_busy = false;
    m_runs.removeLast();

    if (m_runs.isEmpty())
        finishRun();
    emit runReturned();
    return success;
}

void Debugger::finishRun()
{
    // Cleared before finished() is emitted, so that canStart() no longer refuses because of the
    // abort. The report comes last, when the debug layout has been left, and is taken out of
    // m_abortReport before it is called.
    m_aborted = m_breakWanted = false;
    m_continueTimer.stop();
    emit finished();
    if (std::exchange(m_inDebugLayout, false)) {
        // Only this notification empties the call stack view.
        m_ide.notify(HostNotify::DebugBreak);
        m_ide.notify(HostNotify::LeaveDebugLayout);
    }
    m_ide.requestCommandUpdate();
    if (const auto report = std::exchange(m_abortReport, {}))
        report();
}

bool Debugger::load(Project& project)
{
    // Code that was edited during a run waits for the next one.
    const bool nested = m_runs.count(&project) > 1;
    // run() has already appended this run, so a count of 2 means that an outer run of the same
    // project is under way and its code must stay as it is.
    if (nested && m_loaded.contains(project.id()))
        return true;

    // For a project that is not loaded, value() gives an empty array, which differs from any
    // fingerprint, as that has at least three entries.
    const bool current = m_loaded.value(project.id()) == fingerprint(project);
    if (!current && !compile(project))
        return false;
    for (CodeModule* module : project.codeModules()) {
        if (!current)
            module->startLineTrail();
        // Comes after startLineTrail(), because the lines sent are those of the loaded code, and
        // before the "load" request, so that the breakpoints are sent ahead of the code.
        sendBreakPoints(module);
    }
    if (current)
        return true;

    // Entered before the request, because loading can itself lead to a call that shows a form, and
    // an event procedure run from there must find the project loaded instead of loading it again.
    // A failed load takes the entry out, so the next run tries afresh.
    m_loaded.insert(project.id(), fingerprint(project));
    const QJsonObject message{
        {"op", "load"}, {"modules", sourcesOf(project)}, {"forms", m_formHost->describe(project)}};
    if (succeeded(execute(project, message)))
        return true;
    m_loaded.remove(project.id());
    return false;
}

QJsonArray Debugger::fingerprint(Project& project) const
{
    IScriptCompilerOptions* options = m_ide.compilerOptions();
    // Holds what decides whether loaded code is still good: the two compiler options, the forms,
    // and an id and revision for each code module. An edit that takes module 7 from revision 3 to
    // 4 makes the arrays differ without a comparison of the text.
    QJsonArray result{options->disallowIdRedeclaration(), options->disallowInvalidExpressionInGlobal(),
                      m_formHost->describe(project)};
    for (CodeModule* module : project.codeModules())
        result << module->id() << module->revision();
    return result;
}

Debugger::Reply Debugger::execute(Project& project, QJsonObject message)
{
    message["project"] = project.id();
    // Carries along a Break that was chosen before the engine had anything to pause.
    message["breakWanted"] = m_breakWanted;
    Reply reply = request(message);
    // A failure lies in the code that the engine runs, whose lines edits of the text may have moved.
    if (reply && reply->contains("failure")) {
        QJsonObject failure = reply->value("failure").toObject();
        if (const CodeModule* module = m_console.moduleAt(failure)) {
            failure["line"] = module->loadedLines().lineNow(failure["line"].toInt());
            reply->insert("failure", failure);
        }
    }
    return reply;
}

bool Debugger::call(Project& project, const QString& name, bool stopAtEntry)
{
    return succeeded(execute(project, {{"op", "call"}, {"name", name}, {"stopAtEntry", stopAtEntry}}));
}

bool Debugger::succeeded(const Reply& reply)
{
    if (reply && reply->contains("failure"))
        m_console.reportFailure(reply->value("failure").toObject());
    // An empty reply is a failure without a report of its own, since abort() takes care of that.
    return reply && !reply->contains("failure");
}

bool Debugger::printOutcome(const QString& statement, const Reply& reply)
{
    if (!reply)
        return false;
    const bool failed = reply->contains("failure");
    const QString text = (failed ? reply->value("failure")["message"] : reply->value("text")).toString();
    // A statement without a value prints nothing, unless it was a question: the editor puts a blank for its "?".
    if (failed || text != "undefined" || statement.startsWith(u' '))
        m_console.print(text);
    m_console.flush();
    return !failed;
}

void Debugger::sendBreakPoints(CodeModule* module)
{
    QJsonArray list;
    const QVector<KBreakPoint> breakPoints = module->hostDocument().breakPoints();
    for (const KBreakPoint& breakPoint : breakPoints) {
        // A line written since the run began has no code in the engine.
        const std::optional<int> line = module->loadedLines().lineThen(breakPoint.line);
        if (breakPoint.enabled && line && isOpenToEditor(module->project()))
            list.append(QJsonObject{{"line", *line}, {"condition", breakPoint.condition}});
    }
    m_engine.send({{"op", "breakpoints"},
                   {"project", module->owningProject().id()},
                   {"module", module->id()},
                   {"breakpoints", list}});
}

void Debugger::unload(Project* project)
{
    if (m_runs.contains(project))
        reset();
    // Without this entry the next run compiles and loads the project again, even if nothing in it
    // has changed.
    m_loaded.remove(project->id());
    m_engine.send({{"op", "unload"}, {"project", project->id()}});
}

void Debugger::onModuleAboutToClose(Module* module)
{
    // Outside a run nothing has to be dropped here: once a code module is gone, the fingerprint
    // differs and the next run reloads the project.
    if (m_runs.contains(&module->owningProject()))
        reset();
}
