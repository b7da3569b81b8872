/*
 * Runs macros in a real editor window and checks what a user would see of them: printed output,
 * the call stack, the selected text and message boxes. A test turns source texts into a project
 * with open(), starts a function with run(), and reads the result through takeOutput(), enter() or
 * stack(). Because run() returns only when the macro has ended, whatever has to happen at a stop
 * or in a box is set up before it, in a StopScript, a ModalResponder or a timer. Breakpoints and
 * stack() count lines from 0, while gotoLine() and the messages count them from 1.
 */
#include "support/editor_fixture.h"
#include "support/modal.h"
#include "support/stops.h"
#include "support/test_main.h"

#include "editor/code_edit.h"
#include "host/document/default_callback.h"
#include "host/document/text_block.h"
#include "host/document/text_cursor.h"
#include "mainwindow/areas/sub_window.h"
#include "toolwindows/debug/stack_widget.h"
#include "toolwindows/immediate/command_widget.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStyleOptionTitleBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QtMath>

#include <json/value.h>

#include <csignal>

class DebuggerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<EditorFixture> m_editor;
    // Not owned: it points into the current fixture. init() replaces the fixture without touching
    // this pointer, so a test has to open a project before it uses run() or module().
    Project* m_project = nullptr;

    Debugger& debugger() const { return m_editor->debugger(); }
    // A second call in one test points m_project at the newer project, so a test that needs the
    // earlier one keeps its own pointer.
    void open(const QStringList& codes) { m_project = &m_editor->addProject(codes); }
    // False means that the macro did not end normally: it threw, was reset, or lost its engine or
    // its document.
    bool run(const QString& name = "main") const { return debugger().runFunction(*m_project, name); }
    CodeModule* module(int index) const { return m_project->codeModules().at(index); }

    // Empties the window as it reads, so each call returns just what was printed since the last
    // one. Trimming keeps line breaks at either end out of the comparisons.
    QString takeOutput() const
    {
        const QString text = m_editor->window()->commandWidget()->toPlainText().trimmed();
        m_editor->window()->commandWidget()->clear();
        return text;
    }

    /// What a line in the immediate window prints.
    QString enter(const QString& line) const
    {
        // Drops whatever was printed before, so that the answer holds this line's output alone.
        takeOutput();
        m_editor->window()->enterKeyTrrigerHandler(line);
        return takeOutput();
    }

    // The line counts from 0, so the third line of a module is 2. A condition is an expression in
    // the macro's language, such as "x === 2".
    void setBreakPoint(int index, int line, const QString& condition = {},
                       BreakPointStatus status = BreakPointStatus::Enabled)
    {
        module(index)->document()->findBlockByNumber(line).setBreakPoint(status, true, condition);
    }

    // Innermost frame first, as in "square:1 main:3". The lines count from 0 and refer to the text
    // as it stands now, so they move when lines are inserted above them.
    QString stack() const
    {
        QStringList frames;
        for (const ScriptStackFrame& frame : debugger().callStack())
            frames.append(fromWide(frame.functionName) + ':' + QString::number(frame.line));
        return frames.join(' ');
    }

    // At a stop the run command continues the stopped macro instead of starting another.
    void resume() const { m_editor->trigger(cmdRunMacro); }

    // For macros that never stop by themselves: call it before run(), whose event handling then
    // lets the timer fire in the middle of the macro. With the window as context, the action is
    // dropped if the window goes first.
    void later(const std::function<void()>& action) { QTimer::singleShot(300, m_editor->window(), action); }

private slots:
    // Qt Test calls this before every test function and every data row, so each row starts with
    // its own editor.
    void init() { m_editor = std::make_unique<EditorFixture>(); }
    void cleanup() { m_editor.reset(); }

    void statementsPrintTheirOutcome()
    {
        open({"function twice(x) { return 2 * x; }"});
        // Each pair is a line and what it prints. The cases share one project and run in order: "?
        // a.missing" reads the object that the second case declared. The U+2028 between a and b is
        // one character of the string, hence the length 3, although it also counts as a line
        // separator. The last case looks for Node's own globals both directly and from a function
        // built out of text.
        const std::pair<const char*, const char*> cases[] = {
            {"twice(21)", "42"},
            {"let a = {s: 'x', n: [1, 2n, -0]}; a.self = a", R"({s: "x", n: [1, 2n, -0], self: [Circular]})"},
            {"console.log('a', 1, null, new Map([[1, 2]]))", "a 1 null Map {1 => 2}"},
            {"? a.missing", "undefined"},
            {"0 / 0", "NaN"},
            {"nothing", "ReferenceError: nothing is not defined"},
            {"throw 5", "Uncaught 5"},
            {"new Uint8Array(2)", "Uint8Array [0, 0]"},
            {"'a\u2028b'.length", "3"},
            {"(", "SyntaxError: Unexpected end of input"},
            {"eval('1 + 1')", "2"},
            {"console.log(1); console.clear()", ""},
            {"[typeof process, typeof require, alert.constructor('return typeof process')()] + ''",
             R"("undefined,undefined,undefined")"},
        };
        for (const auto& [line, output] : cases)
            QCOMPARE(enter(line), output);
    }

    void globalsLastUntilAnEditOrAReset()
    {
        open({"let count = 0;"});
        // Kept because the next open() moves m_project on to the second project.
        Project* first = m_project;
        QCOMPARE(enter("++count"), "1");
        open({""});
        // Each project has its own globals, so count does not exist here. The quotes belong to the
        // output: a string result is printed as a literal.
        QCOMPARE(enter("typeof count"), "\"undefined\"");
        first->activate();
        // Going to the other project and back has not restarted the first one: count goes on from
        // 1 to 2.
        QCOMPARE(enter("++count"), "2");
        // One space is enough of an edit. The code is loaded anew, so count starts at 0 and the
        // next line prints 1, not 3.
        first->codeModules().first()->insertAtCaret(" ");
        QCOMPARE(enter("++count"), "1");
        debugger().reset();
        // Without the reset just before, this would print 2.
        QCOMPARE(enter("++count"), "1");
    }

    void stopsStepsAndAssignsAcrossModules()
    {
        // The loop adds 0, then 1, and stops in the third call, where result becomes 100 by hand:
        // 0 + 1 + 100 gives the 101 expected at the end.
        open({"function main() {\n let sum = 0;\n for (let i = 0; i < 3; i++)\n  sum += square(i);\n "
              "console.log(sum);\n}",
              "function square(x) {\n let result = x * x;\n return 0 + result;\n}"});
        // Must not stop the run; if it did, the first stop would be "main:1" instead of
        // "square:1".
        setBreakPoint(0, 1, {}, BreakPointStatus::Disabled);
        // Holds in the third call only, when i is 2.
        setBreakPoint(1, 1, "x === 2");
        const StopScript stops(debugger(), {
                                               [&] {
                                                   QCOMPARE(stack(), "square:1 main:3");
                                                   QCOMPARE(m_project->activeModule(), module(1));
                                                   // Selects the caller. This shows its module and
                                                   // line, and lets the immediate window read sum, a
                                                   // local of main that square cannot see. It is 0 + 1
                                                   // = 1 by now.
                                                   debugger().setCurrentFrame(1);
                                                   QCOMPARE(m_project->activeModule(), module(0));
                                                   QCOMPARE(module(0)->window()->cursor()->blockNumber(), 3);
                                                   QCOMPARE(enter("sum"), "1");
                                                   m_editor->trigger(cmdStepOver);
                                               },
                                               [&] {
                                                   QCOMPARE(stack(), "square:2 main:3");
                                                   // Assigns to the local of the running function, so
                                                   // the return statement that comes next gives 0 +
                                                   // 100.
                                                   QCOMPARE(enter("result = 100"), "100");
                                                   // Set while the macro is stopped, and it has to work
                                                   // in this same run: the stop at "main:4" depends on
                                                   // it.
                                                   setBreakPoint(0, 4);
                                                   m_editor->trigger(cmdStepOut);
                                               },
                                               [&] {
                                                   // Just main is left once the step has gone out of
                                                   // square.
                                                   QCOMPARE(debugger().callStack().size(), 1u);
                                                   resume();
                                               },
                                               [&] {
                                                   QCOMPARE(stack(), "main:4");
                                                   m_editor->trigger(cmdStepInto);
                                               },
                                               [&] {
                                                   QCOMPARE(stack(), "main:5");
                                                   // Stepping off the closing brace ends the run, so no
                                                   // further stop follows.
                                                   m_editor->trigger(cmdStepOver);
                                               },
                                           });
        QVERIFY(run());
        QVERIFY(stops.isDone());
        QCOMPARE(takeOutput(), "101");
        QCOMPARE(debugger().state(), DebugState::None);
    }

    // The run goes on with the code that it started with, and the arrow and the breakpoints follow its lines.
    void marksTheLinesThatRunThroughEditsOfTheText()
    {
        // ping(2) makes sent 2 and then 4, prints it, and fails in the call of missing().
        open({"function main() {\n"
              "    ping(2);\n"
              "}\n"
              "function ping(n) {\n"
              "    let sent = 0;\n"
              "    sent += n;\n"
              "    sent *= 2;\n"
              "    console.log(sent);\n"
              "    sent.missing();\n"
              "}"});
        setBreakPoint(0, 5);
        setBreakPoint(0, 7);
        // Takes a line counted from 0 and types the texts below it, one new line each. It uses
        // real key presses, so the edits pass through the editor as a user's would.
        const auto insertLinesAfter = [&](int line, const QStringList& texts) {
            KxOrvCodeEdit* edit = m_editor->edit();
            module(0)->gotoLine(line + 1);
            QTest::keyClick(edit, Qt::Key_End);
            for (const QString& text : texts) {
                QTest::keyClick(edit, Qt::Key_Return);
                QTest::keyClicks(edit, text);
            }
        };
        const auto breakPointLines = [&] {
            QStringList lines;
            for (const KBreakPoint& breakPoint : module(0)->hostDocument().breakPoints())
                lines << QString::number(breakPoint.line);
            return lines.join(' ');
        };
        const auto stackRows = [&] {
            QString rows;
            const auto* table = m_editor->window()->stackWidget()->findChild<QTableWidget*>();
            for (int row = 0; row < table->rowCount(); ++row)
                rows += table->item(row, 1)->text().section('.', -1) + '\n';
            return rows;
        };
        QStatusBar* status = m_editor->window()->statusBar();
        const QString told = "This run goes on with the code as it was when it started.";
        const StopScript stops(debugger(), {
                                               [&] {
                                                   QCOMPARE(stack(), "ping:5 main:1");
                                                   insertLinesAfter(3, {"// one", "// two"});
                                                   QCOMPARE(breakPointLines(), "7 9");
                                                   QCOMPARE(stack(), "ping:7 main:1");
                                                   QVERIFY(stackRows().startsWith("ping Line 8\n"));
                                                   QCOMPARE(status->currentMessage(), told);
                                                   QTest::keyClick(m_editor->edit(), Qt::Key_F10);
                                               },
                                               [&] {
                                                   QCOMPARE(stack(), "ping:8 main:1");
                                                   // Undo brings the running line back, and the arrow with it.
                                                   module(0)->gotoLine(9);
                                                   // Selects from the running line to the one below and
                                                   // deletes it, so the arrow loses its line until the
                                                   // undo.
                                                   QTest::keyClick(m_editor->edit(), Qt::Key_Home);
                                                   QTest::keyClick(m_editor->edit(), Qt::Key_Down, Qt::ShiftModifier);
                                                   QTest::keyClick(m_editor->edit(), Qt::Key_Delete);
                                                   QTest::keyClick(m_editor->edit(), Qt::Key_Z, Qt::ControlModifier);
                                                   QCOMPARE(stack(), "ping:8 main:1");
                                                   // Cleared so that the check after the next edit can
                                                   // tell whether the message came again. It has to
                                                   // appear once in a run, not at each edit.
                                                   status->clearMessage();
                                                   insertLinesAfter(0, {"// three"});
                                                   // The new line is above both running lines this
                                                   // time, so both frames move by one.
                                                   QCOMPARE(stack(), "ping:9 main:2");
                                                   QCOMPARE(status->currentMessage(), "");
                                                   resume();
                                               },
                                               [&] {
                                                   // The second breakpoint began at 7 and has moved by
                                                   // 2 and then by 1.
                                                   QCOMPARE(stack(), "ping:10 main:2");
                                                   resume();
                                               },
                                           });
        const ModalResponder box;
        QVERIFY(!run());
        QVERIFY(stops.isDone());
        QCOMPARE(takeOutput(), "4");
        // The failing line began at 8 and is now 11, which the message counts as 12. The column
        // counts from 0: four spaces and "sent." put missing at 9.
        QVERIFY(box.lastText().contains("Line 12 Column 9:\nTypeError"));
        QCOMPARE(module(0)->window()->cursor()->blockNumber(), 11);
    }

    // The engine would put a breakpoint where the text of its line has gone, were the code that ran before to keep
    // the name of the code that is loaded in its place.
    void stopsOnTheLineOfABreakPointInEditedCode()
    {
        open({"function main() {\n"
              "    let sent = 0;\n"
              "    sent += 2;\n"
              "    console.log(sent);\n"
              "}"});
        // This run is needed first, so that the engine already knows the older code when the
        // edited code is loaded.
        QVERIFY(run());
        QCOMPARE(takeOutput(), "2");

        module(0)->gotoLine(2);
        QTest::keyClick(m_editor->edit(), Qt::Key_End);
        QTest::keyClick(m_editor->edit(), Qt::Key_Return);
        QTest::keyClicks(m_editor->edit(), "sent = 1;");
        setBreakPoint(0, 2);
        setBreakPoint(0, 4);
        const StopScript stops(debugger(), {[&] {
                                                QCOMPARE(stack(), "main:2");
                                                resume();
                                            },
                                            [&] {
                                                QCOMPARE(stack(), "main:4");
                                                resume();
                                            }});
        QVERIFY(run());
        QVERIFY(stops.isDone());
        // The new line sets sent to 1 before 2 is added; the older code printed 2.
        QCOMPARE(takeOutput(), "3");
    }

    void stepIntoStartsTheFunctionAtTheCaret()
    {
        open({"let a = 1;\nfunction main() {\n a++;\n}"});
        module(0)->gotoLine(4);
        const StopScript stops(debugger(), {[&] {
                                   QCOMPARE(stack(), "main:2");
                                   resume();
                               }});
        // Like run(), this comes back after the macro has ended, so the stop has been handled by
        // the next line.
        QVERIFY(m_editor->trigger(cmdStepInto));
        QVERIFY(stops.isDone());
        QCOMPARE(enter("a"), "2");
    }

    // Each row keeps the engine busy in its own way: a loop that does nothing, one that sends
    // output without end, one in code made by eval, and one that goes on in promise jobs after
    // main itself has returned.
    void endlessWorkCanBeBrokenIntoAndReset_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("loop") << "while (true) {}";
        QTest::newRow("flood") << "for (let i = 0;; i++) console.log(i);";
        QTest::newRow("eval") << "eval('for (;;);');";
        QTest::newRow("promises") << "(async () => { for (;;) await 0; })();";
    }

    void endlessWorkCanBeBrokenIntoAndReset()
    {
        QFETCH(QString, body);
        open({"function main() { " + body + " }"});
        later([&] { m_editor->trigger(cmdBreak); });
        // The break turns the endless work into a stop, and the reset there ends the run, which
        // therefore counts as failed.
        const StopScript stops(debugger(), {[&] { m_editor->trigger(cmdReset); }});
        QVERIFY(!run());
        QVERIFY(stops.isDone());
        // The engine has to answer again after the reset.
        QCOMPARE(enter("1 + 1"), "2");
    }

    void aLocalOfHotCodeCanBeAssigned()
    {
        // The loop makes no calls and runs long enough for the engine to optimise it. The
        // assignment has to reach that running code; otherwise go stays true there and run() never
        // returns.
        open({"function main() { let go = true; for (let n = 0; go;) n = (n + 1) | 0; }"});
        // Starts the engine beforehand, so that its start does not use up the 300 ms and the break
        // meets the loop already running.
        enter("'the engine has started'");
        later([&] { m_editor->trigger(cmdBreak); });
        const StopScript stops(debugger(), {[&] {
                                   enter("go = false");
                                   resume();
                               }});
        QVERIFY(run());
    }

    void outputIsShownBeforeWhatFollowsIt()
    {
        open({"function main() { for (let i = 0; i < 20; i++) { console.log(i); debugger; } }"});
        QStringList seen;
        QStringList expected;
        const auto atStop = [&] {
            // Must come before seen grows. Each stop adds two entries, so half the size is the
            // number of the stop: with 6 entries it is 3, the value of i just printed.
            expected << QString::number(seen.size() / 2) << "a\n1";
            seen << takeOutput();
            // The logged text has to come before the value of the expression, hence "a" and then
            // 1.
            seen << enter("console.log('a'), 1");
            resume();
        };
        // Queued, so the handler runs from the event loop after the signal has been delivered, not
        // inside the debugger's own call that emits it.
        connect(&debugger(), &Debugger::stopped, m_editor->window(), atStop, Qt::QueuedConnection);
        QVERIFY(run());
        // Two entries for each of the 20 stops.
        QCOMPARE(seen.size(), 40);
        QCOMPARE(seen, expected);
    }

    void variablesReadAsTheyAreNow()
    {
        struct Callback : KDefaultCallback
        {
            using KDefaultCallback::KDefaultCallback;
            void _OnResponse(const Json::Value& value) override { text = value["description"].asCString(); }
            QString text;
        } reply(&m_editor->ide());
        const auto valueOf = [&](const WChar* expression) {
            // The reply is read on the next line, so this relies on the answer being there when
            // evaluate() returns.
            debugger().evaluate(expression, EvaluateMode::Preview, &reply, 0);
            return reply.text;
        };

        open({"function main() { let a = 1, b = 2; { let a = 3; debugger; } }"});
        const StopScript stops(debugger(), {[&] {
                                   // The a of the inner block hides the outer one, while b is
                                   // found in the block around it.
                                   QCOMPARE(valueOf(u"a"), "3");
                                   QCOMPARE(valueOf(u"b"), "2");
                                   // An expression with an effect does change the macro's
                                   // variable: b goes from 2 to 3, and the next reading has to
                                   // show 3, not a value remembered from before.
                                   QCOMPARE(valueOf(u"++b"), "3");
                                   QCOMPARE(valueOf(u"b"), "3");
                                   resume();
                               }});
        QVERIFY(run());
    }

    void anEndlessWatchIsGivenUp()
    {
        struct Callback : KDefaultCallback
        {
            using KDefaultCallback::KDefaultCallback;
            void _OnResponse(const Json::Value& value) override { text = value["description"].asCString(); }
            // Stored in the same field as a result, so the test reads either outcome from one
            // place.
            void _OnError(const QString&, const QString& message) override { text = message; }
            QString text;
        } reply(&m_editor->ide());

        open({"function main() { debugger; }"});
        const StopScript stops(debugger(), {[&] {
                                   debugger().evaluate(u"while (true);", EvaluateMode::Preview, &reply, 0);
                                   QCOMPARE(reply.text, "<The evaluation took too long>");
                                   // Giving up the endless expression must leave the stop as it
                                   // was: the next expression is answered, and the macro can go on
                                   // to its end.
                                   debugger().evaluate(u"6 * 7", EvaluateMode::Preview, &reply, 0);
                                   QCOMPARE(reply.text, "42");
                                   resume();
                               }});
        QVERIFY(run());
    }

    // The code becomes the second module, and main in the first calls f. The message is a part of
    // the box's text, with lines counted from 1 and columns from 0: in the first row a tab, "let"
    // and a space put the second let at column 5. The last column is the word that must be
    // selected in the editor.
    void failuresAreShownAtTheirPlace_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("selected");
        QTest::newRow("syntax") << "function f() {\n\tlet let;\n}"
                                << "Line 2 Column 5:\nSyntaxError"
                                << "let";
        QTest::newRow("reference") << "function f() {\n\treturn missing;\n}"
                                   << "missing is not defined"
                                   << "return";
        QTest::newRow("thrown text") << "function f() {\n\tthrow 'up';\n}"
                                     << "Uncaught \"up\""
                                     << "throw";
        // The failure comes after an await, when main has already returned, and still has to be
        // reported.
        QTest::newRow("rejection") << "async function f() {\n\tawait 0;\n\tnull.x;\n}"
                                   << "TypeError"
                                   << "x";
        // Three promises fail, yet one box has to do for them.
        QTest::newRow("many rejections") << "function f() {\n\t[1, 2, 3].forEach(async () => null.x);\n}"
                                         << "TypeError"
                                         << "x";
        // The modules share one global scope, so this main clashes with the function in the first
        // module.
        QTest::newRow("declared in two modules") << "function f() {}\nlet main;"
                                                 << "Line 2 Column 4:\nSyntaxError"
                                                 << "main";
        // The selection is left empty, which skips its check.
        QTest::newRow("recursion") << "function f() {\n\tf();\n}"
                                   << "RangeError"
                                   << "";
        // Code outside a function runs as the module loads, so this fails before main is called.
        QTest::newRow("while loading") << "function f() {}\nboom;"
                                       << "Project-Module2:Line 2 Column 0"
                                       << "boom";
    }

    void failuresAreShownAtTheirPlace()
    {
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, selected);
        open({"function main() { f(); }", code});
        const ModalResponder box;
        run();
        QCOMPARE(box.count(), 1);
        QVERIFY2(box.lastText().contains(message), qPrintable(box.lastText()));
        // The editor must have switched to the failing module, away from the one with main.
        QCOMPARE(m_project->activeModule(), module(1));
        if (!selected.isEmpty())
            QCOMPARE(module(1)->window()->cursor()->selectedText(), selected);
    }

    void compilerOptionsAddTheirChecks()
    {
        open({"var a;", "var a;\nalert(1);"});
        const ModalResponder box;
        // Declaring a var twice is valid JavaScript, so this passes until the option forbids it.
        QCOMPARE(m_project->compile(), S_OK);
        m_editor->ide().compilerOptions()->setDisallowIdRedeclaration(true);
        QCOMPARE(m_project->compile(), E_FAIL);
        QVERIFY(box.lastText().contains("Identifier 'a' has already been declared"));
        // The first option stays on, yet the message is now about the call outside a function.
        m_editor->ide().compilerOptions()->setDisallowInvalidExpressionInGlobal(true);
        QCOMPARE(m_project->compile(), E_FAIL);
        QVERIFY(box.lastText().contains("disallowed outside the function"));
        // One box for each failed compilation and none for the one that passed.
        QCOMPARE(box.count(), 2);
    }

    void aStopInAnIndividualWindowBringsItToTheFront()
    {
        open({"function main() { f(); }", "function f() {\n\tdebugger;\n}"});
        // Makes this module's window the current one, which the next command then moves into a
        // window of its own.
        module(1)->window()->setVisible(true);
        QVERIFY(m_editor->trigger(cmdTabCreateIndividualWindow));
        QWidget* individual = m_editor->window()->findSubWindow(module(1)->window())->window();
        QVERIFY(individual != m_editor->window());
        module(0)->window()->setVisible(true);
        // The main window has to be in front before the run; otherwise the individual window might
        // be active without the stop having raised it.
        KxOrvMainWindow::bringToFront(m_editor->window());
        QVERIFY(QTest::qWaitForWindowActive(m_editor->window()));

        bool inFront = false;
        const StopScript stops(debugger(), {[&] {
                                   // Looked at during the stop and checked after the run, when the
                                   // macro is no longer waiting.
                                   inFront = QTest::qWaitForWindowActive(individual);
                                   resume();
                               }});
        QVERIFY(run());
        QVERIFY(inFront);
    }

    void boxesAnswerTheMacro()
    {
        open({""});
        {
            // Answers both boxes of the line. The block around it ends this responder before the
            // next one is set up.
            const ModalResponder cancel(QDialogButtonBox::Cancel);
            QCOMPARE(enter("[confirm('<b>%1'), prompt('Name?')]"), "[false, null]");
            // The text has to appear as written, neither read as markup nor used as a pattern for
            // arguments.
            QVERIFY(cancel.texts().first().contains("<b>%1"));
        }
        const ModalResponder type([](QWidget* box) {
            QTest::keyClicks(box->findChild<QLineEdit*>(), "Ada");
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(enter("prompt('Name?')"), "\"Ada\"");
    }

    // A window system's title bar has an icon and buttons beside the title, and cut "Macro" of a box that was as wide
    // as its text "Hi". The style's title bar, with every button, stands in for it here.
    void boxesHoldTheirTitleAndText_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("alert") << "alert('Hi')";
        QTest::newRow("confirm") << "confirm('Hi')";
        QTest::newRow("prompt") << "prompt('Hi')";
        // 40 times 14 characters, with spaces where lines can break. The rows with 400 equal
        // letters offer no such place.
        QTest::newRow("a long text") << QString("alert('%1')").arg(QString("Total 1132.50 ").repeated(40));
        QTest::newRow("a long word") << "alert('x'.repeat(400))";
        QTest::newRow("a long word to confirm") << "confirm('Delete ' + 'x'.repeat(400) + '?')";
        QTest::newRow("a long word to prompt") << "prompt('y'.repeat(400))";
    }

    void boxesHoldTheirTitleAndText()
    {
        QFETCH(QString, line);
        open({""});
        QStringList cut;
        // Measures each box while it is open and collects every title or text that does not fit;
        // an empty list at the end means that all did.
        const ModalResponder box([&](QWidget* shown) {
            QStyleOptionTitleBar titleBar;
            titleBar.initFrom(shown);
            titleBar.titleBarFlags =
                Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
            titleBar.rect = {0, 0, shown->frameGeometry().width(),
                             shown->style()->pixelMetric(QStyle::PM_TitleBarHeight, &titleBar, shown)};
            // What the icon and the buttons leave for the title.
            const QRect room =
                shown->style()->subControlRect(QStyle::CC_TitleBar, &titleBar, QStyle::SC_TitleBarLabel, shown);
            const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
            if (room.width() < titleFont.horizontalAdvance(shown->windowTitle()))
                cut.append(shown->windowTitle());
            for (QLabel* label : shown->findChildren<QLabel*>()) {
                label->repaint(); // lays the text out as it shows
                // No line of a wrapped label, not even one long word, may be wider than the label.
                const auto* laidOut = label->findChild<QTextDocument*>();
                // The text document, where the label has one, knows the width of its widest line;
                // it is rounded up because it can be a fraction. Without a document, the label's
                // minimum width serves instead.
                const int widest = laidOut ? qCeil(laidOut->idealWidth()) : label->minimumSizeHint().width();
                // A wrapped label needs the height for its present width as well as room for its
                // widest line. One without wrapping just needs its preferred width.
                const bool whole = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                                           && label->contentsRect().width() >= widest
                                                     : label->width() >= label->sizeHint().width();
                if (!whole)
                    cut.append(label->text());
            }
            // The box must be closed here, since enter() waits for it.
            ModalResponder::click(shown, QDialogButtonBox::Cancel);
        });
        enter(line);
        // Shows that the checks ran at all: without a box, the list would be empty too.
        QCOMPARE(box.count(), 1);
        QCOMPARE(cut, QStringList());
    }

    // A long word shows broken over lines, and still the user copies it whole.
    void aBoxCopiesTheMacroTextWhole()
    {
        open({""});
        QString copied;
        const ModalResponder box([&](QWidget* shown) {
            // The name that Qt gives to the text label of a QMessageBox.
            auto* label = shown->findChild<QLabel*>("qt_msgbox_label");
            // A double click selects a whole word, here all 400 letters. The offset puts the
            // pointer on the first line, a little way into the text.
            QTest::mouseDClick(label, Qt::LeftButton, {}, label->contentsRect().topLeft() + QPoint(20, 5));
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
            ModalResponder::click(shown, QDialogButtonBox::Ok);
        });
        enter("alert('x'.repeat(400))");
        QCOMPARE(box.count(), 1);
        // Exactly the letters, with no line breaks from the way they are shown.
        QCOMPARE(copied, QString(400, u'x'));
    }

    void endlessBoxesCanBeEnded()
    {
        open({"function main() { for (;;) alert('again'); }"});
        const ModalResponder box;
        // The loop has no end of its own: the run stops because the last box asks "End it?" and
        // gets its answer.
        QVERIFY(!run());
        QVERIFY(box.lastText().contains("End it?"));
    }

    void aFloodOfOutputIsNotKeptWhole()
    {
        ScriptConsole console(m_editor->ide());
        console.print("first");
        // Puts "first" into the window before the flood, so the test also covers text that is
        // already shown.
        console.flush();
        console.print(QString(50'000'000, 'x'));
        console.print("last");
        console.flush();
        // Neither "first" nor the flood is left, but what was printed after the flood is kept
        // behind the notice.
        QCOMPARE(takeOutput(), "Earlier output was cleared: there was too much of it.\nlast");
    }

    void aLockedProjectRunsButShowsNothing()
    {
        ProjectData data{"Secret", {}, true, "00", {{"Module1", ModuleKind::Code, "function main() { debugger; x; }"}}};
        m_project = &m_editor->ide().addDocument(data)->project();
        // An empty list: the debugger statement in the locked code must not lead to a stop.
        const StopScript noStops(debugger(), {});
        const ModalResponder box;
        QVERIFY(!run());
        // Nothing but the error itself: the text names no module, line or column, as it does for
        // open projects.
        QCOMPARE(box.lastText(), "ReferenceError: x is not defined");
        // The expression would give the source text of main, so it is refused rather than
        // evaluated.
        QCOMPARE(enter("main + ''"), "The project is locked.");
        QVERIFY(!m_editor->edit());
    }

    void closingTheDocumentEndsItsStop()
    {
        open({"function main() { debugger; }"});
        // Closes the document in the middle of its own stop. The run has to end as failed, and
        // afterwards only the debugger is asked, as m_project belonged to that document.
        const StopScript stops(debugger(),
                               {[&] { m_editor->ide().closeDocument(m_editor->ide().documents().first()); }});
        QVERIFY(!run());
        QCOMPARE(debugger().state(), DebugState::None);
    }

    void aDeadEngineIsReportedAndReplaced()
    {
        open({"function main() { debugger; }"});
        const ModalResponder box;
        // SIGKILL cannot be caught, so the engine vanishes without a word while the debugger is at
        // a stop.
        const StopScript stops(debugger(), {[&] { kill(pid_t(debugger().engineProcessId()), SIGKILL); }});
        QVERIFY(!run());
        QVERIFY(box.lastText().contains("unrecoverable problem"));
        // The next line gets a new engine, with no reset by the user.
        QCOMPARE(enter("1"), "1");
    }

    void runningOutOfMemoryEndsTheMacro()
    {
        // The arrays stay reachable through all, so garbage collection cannot free them and memory
        // has to run out.
        open({"function main() { const all = []; for (;;) all.push(new Array(1e6).fill(0)); }"});
        const ModalResponder box;
        QVERIFY(!run());
        QVERIFY2(box.lastText().contains("out of memory"), qPrintable(box.lastText()));
    }

    void withoutNodeThereIsAMessage()
    {
        open({"function main() {}"});
        const QByteArray path = qgetenv("PATH");
        // Made before the change, so PATH is restored even when a failed check leaves the function
        // early. The variable belongs to the whole process, and later tests need it to start the
        // engine.
        const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
        qputenv("PATH", "/nowhere");
        const ModalResponder box;
        QVERIFY(!run());
        QVERIFY(box.lastText().contains("Node.js"));
    }
};

// The include below this is needed because a class with Q_OBJECT is defined in a source file, so
// its generated code has to be compiled here.
ORV_TEST(DebuggerTest)
#include "debugger_test.moc"
