// What a macro says to its user: lines in the immediate window, message boxes, and the report of a failure.
#pragma once

#include <QJsonValue>
#include <QObject>
#include <QStringList>
#include <QTimer>

class CodeModule;
class Ide;
class Project;
class QJsonObject;

class ScriptConsole final : public QObject
{
    Q_OBJECT

public:
    explicit ScriptConsole(Ide& ide);

    /// Starts anew the counts by which a flood of output or of boxes is told.
    void startRun();

    /// Lines are gathered, so that a flood of them costs the editor few updates.
    void print(const QString& line);
    void flush();
    void clear();

    void alert(const QString& text);
    bool confirm(const QString& text);
    /// Null when the user cancels.
    QJsonValue prompt(const QString& text, const QString& initial);
    /// Boxes are modal, so an endless loop of them keeps the user from Reset. Call this before each: after many
    /// in one run, it asks whether to end the macro.
    bool userWantsToEndBoxes();

    /// A failure that has no place in the code.
    void reportProblem(const QString& text);
    /// The engine's {message, project, module, line, column}; selects the place when the editor may show it.
    void reportFailure(const QJsonObject& failure);
    /// Reports the project's first breach of a compiler option; false when there is none.
    bool reportOptionBreach(Project& project);

    /// The module that a place of the engine's names, if the editor may show it.
    CodeModule* moduleAt(const QJsonObject& place) const;

private:
    int messageBox(const QString& text, int flags);
    void showModule(CodeModule& module);

    Ide& m_ide;
    QStringList m_lines;
    QTimer m_flushTimer;
    qint64 m_outputCost = 0;
    int m_boxCount = 0;
};
