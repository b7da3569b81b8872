// The debugger at a stop: showing it, stepping on from it, and evaluating in its frames.
#include "engine/debugger.h"

#include "engine/form_host.h"
#include "model/code_module.h"
#include "model/ide.h"

#include <QDeadlineTimer>
#include <QJsonDocument>

namespace {

/// A watch that takes longer is given up.
constexpr int kEvaluationTimeoutMs = 2000;
/// Nearly all evaluations end well within this, and so spare their callers the events that would run meanwhile.
constexpr int kBlockingMs = 100;

QString toJson(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void replyWithError(IORVInspectorCallback* callback, const QString& message)
{
    callback->OnError(toWide(toJson({{"code", E_FAIL}, {"message", u'<' + message + u'>'}})));
}

/// A locked macro that waits for its form lies below whatever runs meanwhile, and an expression evaluated in one of its
/// frames could print its source. The frames that it called through go with it.
QJsonArray framesAboveLockedCode(QJsonArray frames, const ScriptConsole& console)
{
    int shownCount = 0;
    for (int index = 0; index < frames.size(); ++index) {
        const QJsonObject frame = frames.at(index).toObject();
        const bool inModule = frame.contains("project");
        if (inModule && !console.moduleAt(frame))
            break;
        if (inModule || index == 0)
            shownCount = index + 1;
    }
    while (frames.size() > shownCount)
        frames.removeLast();
    return frames;
}

} // namespace

void Debugger::waitAtStop(const QJsonArray& stack, const QJsonObject& locals)
{
    m_breakWanted = false;
    const QJsonArray frames = framesAboveLockedCode(stack, m_console);
    if (frames.isEmpty() || m_runs.isEmpty() || !isOpenToEditor(m_runs.last()))
        return m_engine.send({{"op", "resume"}});

    m_stop.emplace();
    m_stop->locals = locals;
    for (const QJsonValue& value : frames) {
        const QJsonObject reported = value.toObject();
        ScriptStackFrame& frame = m_stop->frames.emplace_back();
        frame.module = m_console.moduleAt(reported);
        m_stop->runningLines.push_back(reported["line"].toInt());
        frame.column = reported["column"].toInt();
        if (frame.module)
            frame.functionName = toWString(reported["name"].toString());
        else if (reported["typed"].toBool())
            frame.sourceName = toWString(tr("Typed code"));
    }

    showStop();
    emit stopped();
    // The editor's Run command ends this wait without a word to us.
    if (isStopped())
        m_ide.notify(HostNotify::RunEventLoop);

    const Stop stop = *std::exchange(m_stop, std::nullopt);
    emit wentOn();
    m_engine.send({{"op", stop.command.isEmpty() ? "resume" : stop.command}});
    repaintMargins(stop.frames);
    m_continueTimer.start();
    m_ide.requestCommandUpdate();
}

void Debugger::showStop()
{
    m_continueTimer.stop();
    m_console.flush();
    if (!std::exchange(m_inDebugLayout, true))
        m_ide.notify(HostNotify::EnterDebugLayout);
    if (!m_ide.isEditorVisible() || m_formHost->hasActiveForm())
        m_ide.notify(HostNotify::ShowIdeDebug);
    placeFrames();
    showCurrentFrame();
    m_ide.notify(HostNotify::DebugBreak);
    m_ide.notify(HostNotify::UpdateCommands);
}

/// The engine goes on with the code as it was at the start of the run, while the text may have been edited since.
void Debugger::placeFrames()
{
    for (size_t index = 0; index < m_stop->frames.size(); ++index) {
        ScriptStackFrame& frame = m_stop->frames[index];
        const int line = m_stop->runningLines[index];
        frame.line = frame.module ? static_cast<CodeModule*>(frame.module)->loadedLines().lineNow(line) : line;
    }
}

void Debugger::showCurrentFrame()
{
    const ScriptStackFrame& frame = m_stop->frames.at(size_t(m_stop->currentFrame));
    if (auto* module = static_cast<CodeModule*>(frame.module))
        module->showPosition(module->positionOf(frame.line, frame.column));
    repaintMargins(m_stop->frames);
}

void Debugger::repaintMargins(const std::vector<ScriptStackFrame>& frames)
{
    QSet<IKJSModuleCode*> modules;
    for (const ScriptStackFrame& frame : frames)
        modules.insert(frame.module);
    modules.remove(nullptr);

    for (IKJSModuleCode* module : qAsConst(modules)) {
        for (ModuleWindow* window : Module::of(module)->moduleWindows())
            window->notifySinks(DocumentNotify::UpdateRequest, window);
    }
}

const std::vector<ScriptStackFrame>& Debugger::callStack()
{
    static const std::vector<ScriptStackFrame> kNoFrames;
    if (!isStopped())
        return kNoFrames;
    placeFrames();
    return m_stop->frames;
}

HRESULT Debugger::setCurrentFrame(int index)
{
    if (index < 0 || size_t(index) >= callStack().size())
        return E_FAIL;
    // The call stack view chooses the top frame at every stop, from inside showStop().
    if (std::exchange(m_stop->currentFrame, index) != index) {
        showCurrentFrame();
        m_ide.notify(HostNotify::DebugContinue);
    }
    return S_OK;
}

HRESULT Debugger::goOn(const char* command)
{
    if (!isStopped())
        return E_FAIL;
    m_stop->command = QLatin1String(command);
    m_ide.notify(HostNotify::QuitEventLoop);
    return S_OK;
}

HRESULT Debugger::stepInto()
{
    if (isStopped())
        return goOn("stepInto");

    auto* project = static_cast<Project*>(m_ide.currentProject());
    IKJSModuleCode* module = isOpenToEditor(project) ? asCodeModule(project->activeModule()) : nullptr;
    IKJSFunction* function = module ? module->currentFunction() : nullptr;
    if (!function)
        return E_FAIL;
    const QString name = fromWide(function->name());
    project->setRunMode(true);
    run(*project, [&] { return call(*project, name, true); });
    return S_OK;
}

HRESULT Debugger::stepOut()
{
    return goOn("stepOut");
}

HRESULT Debugger::stepOver()
{
    return goOn("stepOver");
}

HRESULT Debugger::breakExecution()
{
    // While a form waits for its user, the next event procedure stops.
    m_breakWanted = !m_runs.isEmpty() && !m_stop;
    if (m_breakWanted && m_busy)
        m_engine.send({{"op", "pause"}});
    return S_OK;
}

HRESULT Debugger::evaluate(const WChar* text, EvaluateMode mode, IORVInspectorCallback* callback, int)
{
    if (!isStopped()) {
        if (callback) {
            replyWithError(callback, tr("No macro is stopped"));
        } else {
            m_console.print(m_runs.isEmpty() ? tr("No document is open.")
                                             : tr("A macro is running: break or reset it first."));
            m_console.flush();
        }
        return E_FAIL;
    }

    const QJsonValue local = m_stop->currentFrame == 0 ? m_stop->locals.value(fromWide(text)) : QJsonValue::Undefined;
    if (local.isObject() && callback && mode == EvaluateMode::Preview) {
        callback->OnResponse(toWide(toJson({{"result", local}})));
        return S_OK;
    }
    // By value the editor asks only for the keys of what it has just evaluated.
    if (local.isUndefined() && mode != EvaluateMode::ByValue)
        m_stop->locals = {};

    QJsonObject message{{"text", fromWide(text)}, {"frame", m_stop->currentFrame}};
    if (!callback) {
        message["op"] = "statementInFrame";
        return printOutcome(fromWide(text), request(message, kBlockingMs)) ? S_OK : E_FAIL;
    }

    message["op"] = "evaluate";
    message["byValue"] = mode == EvaluateMode::ByValue;
    message["timeout"] = kEvaluationTimeoutMs;
    const QDeadlineTimer deadline(kEvaluationTimeoutMs);
    const Reply reply = request(message, kBlockingMs);
    if (reply && reply->contains("outcome")) {
        callback->OnResponse(toWide(toJson(reply->value("outcome").toObject())));
        return S_OK;
    }
    replyWithError(callback,
                   deadline.hasExpired() ? tr("The evaluation took too long") : tr("The value is not available"));
    return E_FAIL;
}
