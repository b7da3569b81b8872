/*
 * Types into the command window and compares its whole text, in which entered lines, their results
 * and the output of macros stand together. Return runs the line at the cursor and the result goes
 * in right below it, while appended output is given lines of its own. The tests rely on where the
 * cursor ends up, since the next typing goes there. They also cover a halted macro, changes of
 * layout, an input method's unfinished text and overwriting.
 */
#include "../debug/debug_fixture.h"

#include "support/test_main.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QTextBlock>

namespace {

KxOrvCommandWidget* focusedWindow(const EditorFixture& f)
{
    // The dock is shown first because a hidden widget cannot take the focus.
    f.window()->commandDock()->show();
    f.window()->commandWidget()->setFocus();
    return f.window()->commandWidget();
}

} // namespace

class CommandWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void runsLinesAndPrintsBelowThem()
    {
        DebugFixture f;
        f.addModule("var n = 1;");
        KxOrvCommandWidget* window = focusedWindow(f);
        // n starts at 1, so the first run prints 2. The empty line leaves a blank line, and a
        // failing line prints its error in place of a result.
        f.enter("?++n");
        f.enter({});
        f.enter("nothing()");
        QCOMPARE(f.output(), "?++n\n2\n\nnothing()\nReferenceError: nothing is not defined\n");

        // An earlier line runs again, and the cursor goes on to the line after its output.
        window->moveCursor(QTextCursor::Start);
        f.enter({});
        QVERIFY(f.output().startsWith("?++n\n3\n2\n\nnothing()"));
        // Block 0 is the line itself and block 1 the new 3, so the cursor stands on block 2, the
        // earlier 2.
        QCOMPARE(window->textCursor().blockNumber(), 2);
        QVERIFY(window->hasFocus());
    }

    void changesTheStateOfAStoppedMacro()
    {
        DebugFixture f;
        f.addModule("function main() {\nlet n = 1;\ndebugger;\n}");
        // The function runs while main is halted at its debugger statement. Changing n there must
        // reach the halted frame, so the locals go from 1 to 42.
        f.runMain({[&] {
            QTRY_COMPARE(f.value(f.locals(), {"n"}), "1");
            focusedWindow(f);
            f.enter("n += 41;");
            QCOMPARE(f.output(), "n += 41;\n42\n");
            QTRY_COMPARE(f.value(f.locals(), {"n"}), "42");
        }});
    }

    void outputLeavesSelectedTextAlone()
    {
        DebugFixture f;
        KxOrvCommandWidget* window = focusedWindow(f);
        QTest::keyClicks(window, "mine");
        // Output put in at this selection would replace "mine".
        window->selectAll();
        window->appendOutput("output");
        QCOMPARE(f.output(), "mine\noutput\n");
    }

    // The user types next where the cursor stands. It used to stay at the end of the output, and what the user typed
    // there became part of the output's last line.
    void outputTakesLinesOfItsOwn_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("outputs");
        QTest::addColumn<QString>("text");
        QTest::newRow("into an empty window") << "" << QStringList{"Toner 123.00"} << "Toner 123.00\nx";
        // The second output holds a line break and so takes two lines. The x typed afterwards
        // shows where the cursor was left.
        QTest::newRow("a run of outputs") << "" << QStringList{"a", "b\nc", "d"} << "a\nb\nc\nd\nx";
        QTest::newRow("after a line not run") << "mine" << QStringList{"a"} << "mine\na\nx";
    }

    void outputTakesLinesOfItsOwn()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, outputs);
        DebugFixture f;
        KxOrvCommandWidget* window = focusedWindow(f);
        QTest::keyClicks(window, typed);
        for (const QString& output : outputs)
            window->appendOutput(output);
        QTest::keyClicks(window, "x");
        QTEST(f.output(), "text");
    }

    void aLineTypedBelowTheOutputOfAMacroRuns()
    {
        DebugFixture f;
        f.addModule("var total = 0;\nfunction main() {\nconsole.log('Toner'.padEnd(10), '123.00');\n}");
        KxOrvCommandWidget* window = focusedWindow(f);
        f.runMain({});
        // padEnd fills the five letters up to ten and console.log adds one space, which makes six
        // spaces before the number.
        QCOMPARE(f.output(), "Toner      123.00\n");

        // A click below the last line has to put the cursor on the empty line after the output.
        QTest::mouseClick(window->viewport(), Qt::LeftButton, {}, QPoint(5, window->viewport()->height() - 5));
        QTest::keyClicks(window, "total = 1000");
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(f.output(), "Toner      123.00\ntotal = 1000\n1000\n");
        QCOMPARE(window->textCursor().position(), f.output().size());
    }

    // A layout switch resizes the window. It kept its top line, so the newest lines went out of view when a debugging
    // run ended, or a form opened and closed.
    void theNewestLinesStayInViewThroughLayoutSwitches()
    {
        DebugFixture f;
        f.addModule("function main() {\ndebugger;\nfor (let i = 1; i <= 60; ++i)\nconsole.log('Item', i);\n"
                    "console.log('Total 1132.50');\n}");
        KxOrvCommandWidget* window = focusedWindow(f);
        const auto showsTotal = [window] {
            // Items 1 to 60 fill blocks 0 to 59. The text is compared first, since a block not
            // printed yet is invalid and has no place in the view.
            const QTextBlock total = window->document()->findBlockByNumber(60);
            return total.text() == "Total 1132.50"
                   && window->viewport()->rect().contains(window->cursorRect(QTextCursor(total)));
        };
        f.runMain({[&] { f.continueRun(); }});
        QTRY_VERIFY(!f.debugger().isInDebugLayout());
        QTRY_VERIFY(showsTotal());

        f.ide().notify(HostNotify::EnterDebugLayout);
        f.ide().notify(HostNotify::LeaveDebugLayout);
        QTRY_VERIFY(showsTotal());
        // The check above can pass before a pending resize is handled, so it is repeated once the
        // waiting events have run.
        QCoreApplication::processEvents();
        QVERIFY(showsTotal());
    }

    void runsAControlKeyOnce()
    {
        DebugFixture f;
        KxOrvCommandWidget* window = focusedWindow(f);
        QApplication::clipboard()->setText("a");
        // A paste handled twice would give "aaaa" here, and an undo handled twice would leave
        // nothing below.
        QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.output(), "aa");
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.output(), "a");
    }

    // Qt lays the composed text out in its line, and counts it whenever it maps a point or a line to a position there.
    // Left behind in a line that the cursor had left, it led clicks past the end of the text, and Down to a crash.
    void aCompositionEndsWhenTheCursorLeavesIt_data()
    {
        QTest::addColumn<QVector<int>>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("up") << QVector<int>{Qt::Key_Up} << "1 + 1 + 1\n3\nabxy";
        QTest::newRow("down into it") << QVector<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_End, Qt::Key_Down, Qt::Key_Down}
                                      << "1 + 1 + 1\n3\nabxy";
        QTest::newRow("enter on an empty line")
            << QVector<int>{Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Return} << "1 + 1 + 1\n3\nxy\n";
        // As a command or undo moves it.
        QTest::newRow("no key") << QVector<int>{} << "1 + 1 + 1\n3\nabxy";
    }

    void aCompositionEndsWhenTheCursorLeavesIt()
    {
        QFETCH(QVector<int>, keys);
        DebugFixture f;
        f.addModule({});
        KxOrvCommandWidget* window = focusedWindow(f);
        f.enter("1 + 1 + 1");
        QTest::keyClicks(window, "ab");
        QInputMethodEvent compose("zhzhzh", {{QInputMethodEvent::Cursor, 6, 1}});
        QApplication::sendEvent(window, &compose);

        for (const int key : keys)
            QTest::keyClick(window, Qt::Key(key));
        if (keys.isEmpty())
            window->moveCursor(QTextCursor::Start);
        // The first two blocks take 12 positions, so "ab", where it is kept, ends at 14. The six
        // composed characters are no part of the document and must not count in a click at the
        // right edge. length() includes the block's separator, hence the 1 taken off.
        const QTextBlock line = window->document()->findBlockByNumber(2);
        const int y = window->cursorRect(QTextCursor(line)).center().y();
        QTest::mouseClick(window->viewport(), Qt::LeftButton, {}, QPoint(window->viewport()->width() - 2, y));
        QCOMPARE(window->textCursor().position(), line.position() + line.length() - 1);
        QTest::keyClicks(window, "xy");
        QTEST(f.output(), "text");
    }

    void overwritesUnderABlockCursor()
    {
        DebugFixture f;
        KxOrvCommandWidget* window = focusedWindow(f);
        QTest::keyClicks(window, "1234");
        QTest::keyClick(window, Qt::Key_Insert);
        // The cursor goes from the end, 4, to 1, where the block covers the "2". The two typed
        // characters then replace "2" and "3".
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(window, Qt::Key_Left);
        QCOMPARE(window->textCursor().selectedText(), "2");
        QTest::keyClicks(window, "++", Qt::ShiftModifier);
        QCOMPARE(f.output(), "1++4");

        // The same key turns overwriting off again, so the minus goes in before the 4.
        QTest::keyClick(window, Qt::Key_Insert);
        QTest::keyClicks(window, "-");
        QCOMPARE(f.output(), "1++-4");
    }
};

ORV_TEST(CommandWidgetTest)
#include "command_widget_test.moc"
