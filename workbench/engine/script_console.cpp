/*
 * Passes a macro's output, questions and failures to the editor as notifications. Printed lines
 * gather in m_lines until the timer fires or a box or report needs them out first, so that the
 * user sees output in its proper order. Two counters, reset by startRun(), limit the output and
 * the chain of boxes. A failure is shown at its place in the code if moduleAt() finds the module,
 * and as plain text otherwise.
 */
#include "engine/script_console.h"

#include "host/document/text_block.h"
#include "host/shell/application.h"
#include "language/identifiers.h"
#include "model/code_module.h"
#include "model/ide.h"

#include <QJsonObject>

namespace {

constexpr int kFlushDelayMs = 30;
/// The immediate window keeps all its text. This is about how many characters' worth of memory one run may take there.
constexpr qint64 kMaxOutputCost = 50'000'000;
// Added whatever a line's length, so that empty lines count too: 500,000 of them use up the limit.
constexpr int kCostOfLine = 100;
constexpr int kBoxesPerQuestion = 20;

/// The engine tells only where a failure starts: it is taken to cover the word there, or one character.
int endOfWord(const QString& line, int column)
{
    int end = column;
    while (end < line.size() && js::isIdentifierPart(line[end].unicode()))
        ++end;
    // In "x = total;" column 4 gives 9, the end of the word, and column 1, a blank, gives 2. A
    // column at the end of the line gives itself, an empty span.
    return std::min(std::max(end, column + 1), line.size());
}

} // namespace

ScriptConsole::ScriptConsole(Ide& ide)
    : m_ide(ide)
{
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(kFlushDelayMs);
    connect(&m_flushTimer, &QTimer::timeout, this, &ScriptConsole::flush);
}

void ScriptConsole::startRun()
{
    m_outputCost = 0;
    m_boxCount = 0;
}

void ScriptConsole::print(const QString& line)
{
    // Tested before this line's cost is added: the line that crosses the limit is still shown, and
    // the next one clears the window. clear() also sets the cost back to zero, so counting begins
    // again here.
    if (m_outputCost > kMaxOutputCost) {
        clear();
        m_lines.append(tr("Earlier output was cleared: there was too much of it."));
    }
    m_outputCost += line.size() + kCostOfLine;

    // The editor ignores an empty text, and reads any other up to its first NUL.
    m_lines.append(line.isEmpty() ? QStringLiteral(" ")
                                  : QString(line).replace(QChar::Null, QChar::ReplacementCharacter));
    // A running timer is left alone, since restarting it with each line would put off the update
    // for as long as lines keep coming.
    if (!m_flushTimer.isActive())
        m_flushTimer.start();
}

void ScriptConsole::flush()
{
    m_flushTimer.stop();
    // The lines are taken out before the notification, so that anything printed during it starts a
    // new batch instead of being sent twice.
    const QString text = std::exchange(m_lines, {}).join(u'\n');
    if (!text.isEmpty())
        m_ide.notify(HostNotify::CommandWindowAppend, nullptr, toWide(text));
}

void ScriptConsole::clear()
{
    // Waiting lines go too, or the timer would bring them into the cleared window. If it still
    // fires, flush() finds nothing to send.
    m_lines.clear();
    m_outputCost = 0;
    m_ide.notify(HostNotify::CommandWindowClear);
}

int ScriptConsole::messageBox(const QString& text, int flags)
{
    flush();
    const QString title = tr("Macro");
    // This stands if no receiver of the notification writes an answer, and confirm() then returns
    // false.
    int answer = KxApplication::AnswerCancel;
    m_ide.notify(HostNotify::ScriptMessageBox, nullptr, toWide(text), toWide(title), quint32(flags), &answer);
    return answer;
}

void ScriptConsole::alert(const QString& text)
{
    messageBox(text, KxApplication::ButtonsOk | KxApplication::IconInformation);
}

bool ScriptConsole::confirm(const QString& text)
{
    return messageBox(text, KxApplication::ButtonsOkCancel | KxApplication::IconQuestion) == KxApplication::AnswerOk;
}

QJsonValue ScriptConsole::prompt(const QString& text, const QString& initial)
{
    flush();
    const QString title = tr("Macro");
    BSTR typed = nullptr;
    vloInputRequest request(&typed, toWide(text), toWide(title), toWide(initial));
    m_ide.fireNotify(&request);
    // Only a null pointer counts as cancelled; an empty but non-null BSTR is converted like any
    // other text. SysFreeString() accepts null, so both cases share the line below.
    const QJsonValue answer = typed ? QJsonValue(fromWide(typed)) : QJsonValue::Null;
    SysFreeString(typed);
    return answer;
}

bool ScriptConsole::userWantsToEndBoxes()
{
    // Calls 20, 40, 60 and so on put the question; the others return false at once. The question's
    // own box does not pass through here and is not counted.
    return ++m_boxCount % kBoxesPerQuestion == 0 && confirm(tr("The macro keeps showing boxes. End it?"));
}

void ScriptConsole::reportProblem(const QString& text)
{
    // The editor drops some texts of this notification, so the immediate window has it too.
    print(text);
    flush();
    m_ide.notify(HostNotify::EngineErrorText, nullptr, nullptr, toWide(text));
}

void ScriptConsole::reportFailure(const QJsonObject& failure)
{
    const QString message = failure["message"].toString();
    CodeModule* module = moduleAt(failure);
    if (!module)
        return reportProblem(message);

    const int position = module->positionOf(failure["line"].toInt(), failure["column"].toInt());
    const KTextBlock line = module->document()->findBlock(position);
    const QString projectName = module->owningProject().name();
    vloErrorLocation location;
    location.sourceName = toWide(projectName);
    // The line is counted from 1, but both columns are offsets from 0 within the line.
    location.line = line.blockNumber() + 1;
    location.column = position - line.position();
    location.endColumn = endOfWord(line.text(), location.column);

    showModule(*module);
    module->showPosition(position);
    module->currentWindow()->notifySinks(HostNotify::ErrorWithLocation, module->face(), toWide(message), &location);
}

bool ScriptConsole::reportOptionBreach(Project& project)
{
    IScriptCompilerOptions* options = m_ide.compilerOptions();
    // Holds the modules already passed, so that a name declared twice across modules is found: the
    // third module is compared with the first two.
    QVector<const js::ModuleAnalysis*> earlier;
    for (CodeModule* module : project.codeModules()) {
        std::optional<vloSyntaxError> breach;
        if (options->disallowInvalidExpressionInGlobal())
            breach = module->analysis().firstInvalidGlobalExpression();
        if (!breach && options->disallowIdRedeclaration())
            breach = module->analysis().firstRedeclaration(earlier);
        earlier.append(&module->analysis());
        if (!breach)
            continue;

        // A locked project's code must not be opened, so here the user learns that there is a
        // breach but not where.
        if (isOpenToEditor(&project)) {
            showModule(*module);
            module->currentWindow()->notifySinks(HostNotify::SyntaxError, module->face(), &*breach);
        } else {
            reportProblem(tr("The locked project does not meet the compiler options."));
        }
        return true;
    }
    return false;
}

CodeModule* ScriptConsole::moduleAt(const QJsonObject& place) const
{
    for (Document* document : m_ide.documents()) {
        Project& project = document->project();
        // A project that the editor may not show is passed over as if it were absent, which makes
        // reportFailure() fall back to plain text.
        if (project.id() == place["project"].toInt() && isOpenToEditor(&project))
            return static_cast<CodeModule*>(asCodeModule(project.modules()->find(place["module"].toInt())));
    }
    return nullptr;
}

void ScriptConsole::showModule(CodeModule& module)
{
    flush();
    if (!m_ide.isEditorVisible())
        m_ide.notify(HostNotify::ShowIde);
    module.window()->setVisible(true);
}
