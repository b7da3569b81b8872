// Runs and debugs the projects' code on the engine.
//
// Every request waits in an event loop of its own, so requests nest: a run holds a stop, which holds an evaluation; a
// macro shows a form, which runs event procedures. Whichever request is innermost reads the engine's messages. Reset
// kills the engine, which ends all of them at once however deep they are, and the next run starts a new one.
#pragma once

#include "engine/engine_process.h"
#include "engine/script_console.h"
#include "model/script_runner.h"

#include <QHash>
#include <QJsonArray>

#include <functional>

class CodeModule;
class FormHost;
class Module;

class Debugger final : public QObject, public ScriptRunner, public IScriptInspector
{
    Q_OBJECT

public:
    explicit Debugger(Ide& ide);

    /// Must be set before anything runs.
    void setFormHost(FormHost* host) { m_formHost = host; }
    qint64 engineProcessId() const { return m_engine.processId(); }
    bool isInDebugLayout() const { return m_inDebugLayout; }

    IScriptInspector* inspector() override { return this; }
    DebugState state() const override;
    bool canStart() const override { return !m_busy && !m_stop && !m_aborted; }
    bool compile(Project& project) override;
    bool runFunction(Project& project, const QString& name) override;
    bool runStatement(Project& project, const QString& text) override;
    bool runForm(FormModule& form) override;
    /// Runs a form's event procedure inside the run that shows the form. A failure there ends every run, as Reset
    /// does, and is reported once the forms have closed.
    bool runEvent(Project& project, const QString& procedure);

    const std::vector<ScriptStackFrame>& callStack() override;
    HRESULT stepInto() override;
    HRESULT stepOut() override;
    HRESULT stepOver() override;
    HRESULT reset() override;
    HRESULT breakExecution() override;
    HRESULT evaluate(const WChar* text, EvaluateMode mode, IORVInspectorCallback* callback, int options) override;
    HRESULT setCurrentFrame(int index) override;
    int currentFrame() override { return m_stop ? m_stop->currentFrame : 0; }

signals:
    /// A script has stopped and the editor shows it; the wait for the user follows.
    void stopped();
    /// The wait at a stop is over: the script goes on, or it has been ended.
    void wentOn();
    /// A run, or one nested in it, has returned.
    void runReturned();
    /// The engine is gone, and whatever waits for the user on behalf of a script must return.
    void aborted();
    /// The outermost run is over.
    void finished();

private:
    using Reply = std::optional<QJsonObject>;

    struct Stop
    {
        /// Their lines are those of the text now, which the user may edit during the stop.
        std::vector<ScriptStackFrame> frames;
        /// Of each frame, the line of the code that the engine runs.
        std::vector<int> runningLines;
        int currentFrame = 0;
        /// The command with which the user has chosen to go on.
        QString command;
        /// The values of the top frame's variables by name, until an evaluation may have changed them.
        QJsonObject locals;
    };

    // Talking to the engine
    bool startEngine();
    /// Nothing when the engine went away first. Events wait for the first `blockingMs`.
    Reply request(QJsonObject message, int blockingMs = 0);
    void handleMessage(const QJsonObject& message);
    void handleMessagesWhileIdle();
    QJsonObject answerCall(const QString& name, const QJsonArray& arguments);
    void abort(std::function<void()> report = {});

    // Runs
    bool run(Project& project, const std::function<bool()>& body);
    void finishRun();
    bool load(Project& project);
    QJsonArray fingerprint(Project& project) const;
    Reply execute(Project& project, QJsonObject message);
    bool call(Project& project, const QString& name, bool stopAtEntry);
    bool succeeded(const Reply& reply);
    bool printOutcome(const QString& statement, const Reply& reply);
    void sendBreakPoints(CodeModule* module);
    void unload(Project* project);
    void onModuleAboutToClose(Module* module);

    // Stops
    bool isStopped() const { return m_stop && m_stop->command.isEmpty(); }
    void waitAtStop(const QJsonArray& stack, const QJsonObject& locals);
    void showStop();
    void placeFrames();
    void showCurrentFrame();
    void repaintMargins(const std::vector<ScriptStackFrame>& frames);
    HRESULT goOn(const char* command);

    Ide& m_ide;
    EngineProcess m_engine;
    ScriptConsole m_console;
    FormHost* m_formHost = nullptr;

    /// The requests that are waiting, with their replies once these have come.
    QHash<int, Reply> m_requests;
    int m_lastRequestId = 0;
    /// By project id: the fingerprint of the code that the engine holds.
    QHash<int, QJsonArray> m_loaded;

    /// The projects of the runs under way, outermost first.
    QVector<Project*> m_runs;
    /// The innermost run is executing code, rather than waiting for a form.
    bool m_busy = false;
    /// Break was chosen and no stop has come yet; the engine may not even have started.
    bool m_breakWanted = false;
    /// The engine is gone, but the runs have not all returned yet.
    bool m_aborted = false;
    std::function<void()> m_abortReport;
    std::optional<Stop> m_stop;
    bool m_inDebugLayout = false;
    /// Keeps the debug views from greying out between the stops of quick steps.
    QTimer m_continueTimer;
};
