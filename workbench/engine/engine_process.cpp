/*
 * Runs a Node.js child whose whole program arrives by command line and environment, and exchanges
 * JSON objects with it, one to a line, over standard input and output. Arriving lines are parsed
 * into a queue when Qt signals them, and callers take them from there one at a time. m_process is
 * set only after a successful start and serves as the running flag. Both the destructor and an
 * unexpected end go through kill(), which resets it.
 */
#include "engine/engine_process.h"

#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

namespace {

/// Runs on both of the engine's threads. The scripts travel in the environment, and each is the body of a function.
constexpr auto kStartFunction = R"(function start(require, first) {
    const sources = JSON.parse(process.env.WORKBENCH_ENGINE);
    const load = (name) => require('vm').compileFunction(sources[name], ['require', 'sources', 'load', 'start'],
        { filename: 'engine:' + name })(require, sources, load, start);
    load(first);
})";

// The last argument becomes one expression: the parentheses around the start function let it be
// called at once, with main.js as the first script to load.
QStringList nodeArguments()
{
    return {
        // In optimised code a stop shows locals as undefined, and loses what is assigned to them.
        "--no-opt",
        "--disallow-code-generation-from-strings",
        "--max-old-space-size=1024",
        "-e",
        QStringLiteral("(%1)(require, 'main.js')").arg(QLatin1String(kStartFunction)),
    };
}

QProcessEnvironment nodeEnvironment()
{
    QJsonObject sources;
    const QFileInfoList scripts = QDir(":/engine").entryInfoList();
    for (const QFileInfo& script : scripts) {
        QFile file(script.filePath());
        if (file.open(QIODevice::ReadOnly))
            sources[script.fileName()] = QString::fromUtf8(file.readAll());
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The start function reads this same name, and load() looks scripts up by bare file name, such
    // as main.js.
    environment.insert("WORKBENCH_ENGINE", QString::fromUtf8(QJsonDocument(sources).toJson(QJsonDocument::Compact)));
    // The user's own options could load other code, or open a debugging port.
    environment.remove("NODE_OPTIONS");
    return environment;
}

} // namespace

EngineProcess::EngineProcess() = default;

EngineProcess::~EngineProcess()
{
    kill();
}

bool EngineProcess::ensureStarted()
{
    if (m_process)
        return true;
    const QString node = QStandardPaths::findExecutable("node");
    if (node.isEmpty())
        return false;

    // Until the start has succeeded the unique_ptr owns the process, so a failed start deletes it
    // and leaves m_process null for another attempt.
    auto process = std::make_unique<QProcess>(this);
    process->setProcessEnvironment(nodeEnvironment());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(node, nodeArguments());
    if (!process->waitForStarted())
        return false;

    m_process = process.release();
    connect(m_process, &QProcess::readyReadStandardOutput, this, &EngineProcess::readMessages);
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &EngineProcess::onFinished);
    return true;
}

qint64 EngineProcess::processId() const
{
    return m_process ? m_process->processId() : 0;
}

void EngineProcess::kill()
{
    m_inbox.clear();
    QProcess* process = std::exchange(m_process, nullptr);
    if (!process)
        return;
    // Otherwise the finished signal, sent during the wait below, would reach onFinished() and be
    // announced as died().
    process->disconnect(this);
    process->kill();
    process->waitForFinished();
    // One of its own signals may have led here.
    process->deleteLater();
}

void EngineProcess::send(const QJsonObject& message)
{
    if (!m_process)
        return;
    m_process->write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
}

std::optional<QJsonObject> EngineProcess::takeMessage()
{
    return m_inbox.isEmpty() ? std::nullopt : std::optional(m_inbox.dequeue());
}

void EngineProcess::waitForInput(int timeoutMs)
{
    // The wait emits readyRead itself, so readMessages() has run before it returns. The inbox may
    // still be empty then: time may be up, the process may have ended, or only part of a line has
    // come.
    if (m_process && m_inbox.isEmpty())
        m_process->waitForReadyRead(timeoutMs);
}

void EngineProcess::readMessages()
{
    // Part of a line stays in the buffer of QProcess until its newline arrives. A line that is not
    // a JSON object is queued as an empty one.
    while (m_process->canReadLine())
        m_inbox.enqueue(QJsonDocument::fromJson(m_process->readLine()).object());
    if (!m_inbox.isEmpty())
        emit messagesArrived();
}

void EngineProcess::onFinished()
{
    // Done first, so that a handler of died() finds isRunning() false and can start a new process
    // at once.
    kill();
    emit died();
}
