// The Node.js child process on which macros run, as a source and sink of JSON messages. It starts at first need, and
// ends by itself when its input closes, so it never outlives the workbench.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QQueue>

#include <optional>

class QProcess;

class EngineProcess final : public QObject
{
    Q_OBJECT

public:
    EngineProcess();
    ~EngineProcess() override;

    /// False when there is no Node.js to start.
    bool ensureStarted();
    bool isRunning() const { return m_process != nullptr; }
    /// 0 unless it is running.
    qint64 processId() const;
    /// Ends the process, whatever it is doing, and drops its unread messages.
    void kill();

    /// Does nothing unless it is running.
    void send(const QJsonObject& message);
    std::optional<QJsonObject> takeMessage();
    /// Blocks, without processing events, until there is something to read.
    void waitForInput(int timeoutMs);

signals:
    void messagesArrived();
    /// The process ended without having been killed by us.
    void died();

private:
    void readMessages();
    void onFinished();

    QProcess* m_process = nullptr;
    QQueue<QJsonObject> m_inbox;
};
