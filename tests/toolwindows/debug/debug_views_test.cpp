/*
 * Drives Locals, Watches, the call stack and the data tip through commands and input events while
 * a macro is stopped. A test puts code into a project, hands DebugFixture::runMain() one action
 * for each stop it expects, and checks the views inside those actions. An action that steps or
 * continues does so as its last act, and one that does neither ends the run. Values reach the
 * views through the event loop, which is why many checks poll with the QTRY macros. What one stop
 * must remember for a later one is kept in variables that the actions capture.
 */
#include "debug_fixture.h"

#include "editor/code_edit.h"
#include "formdesigner/canvas/form_mdi_child.h"
#include "framework/commands/command.h"
#include "framework/commands/command_manager.h"
#include "framework/settings/shortcut_manager.h"
#include "host/document/text_block.h"
#include "mainwindow/selection.h"
#include "support/modal.h"
#include "support/test_main.h"
#include "toolwindows/debug/stack_widget.h"
#include "toolwindows/debug/watch_popup.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QWindow>

namespace {

using Tree = DebugFixture::Tree;

// The debugger statement stands in the same block as the statements, so their names are still in
// scope at the stop. The first statement is in block 1, counted from 0, which tests that look for
// a word in the code rely on.
QString stoppingAfter(const QString& statements)
{
    return "function main() {\n" + statements + "\ndebugger;\n}";
}

// With both actions on offer, Shift proposes a move. The tree has to turn that into a copy,
// because a drag source that is told of a move removes what was dragged. The handler is called
// directly, so no real drag with its own event loop is needed.
void drop(Tree* tree, const QString& text)
{
    QMimeData data;
    data.setText(text);
    QDropEvent event({}, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    tree->dropEvent(&event);
    QCOMPARE(event.dropAction(), Qt::CopyAction);
}

// Clicks the tab of the dock with that title, as a user who opens the dock does.
bool clickTab(QMainWindow* window, const QString& title)
{
    // QMainWindow keeps the tab bars of its docks as direct children, and may hold hidden ones for
    // later use. Looking no deeper leaves out the tab bars inside other widgets, and the check for
    // visibility leaves out the spare ones.
    for (QTabBar* bar : window->findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        for (int tab = 0; tab < bar->count(); ++tab) {
            if (bar->isVisible() && bar->tabText(tab) == title) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
                return true;
            }
        }
    }
    return false;
}

// The names that Locals lists, in its order.
QString localNames(DebugFixture& f)
{
    // The names are read at once, without polling, so the rows must be in the model by the time
    // the stop reaches the test. Fetching the tree through locals() also brings the view to the
    // front.
    const QAbstractItemModel* model = f.locals()->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names.join(' ');
}

} // namespace

// Each test builds a DebugFixture of its own, so no watch, break point or project passes to the
// next. A check that fails inside an action returns from that action alone; runMain() then sees
// the failure and resets the debugger, so the run can't hang at the stop.
class DebugViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void debugsANestedCallAcrossTwoModules()
    {
        DebugFixture f;
        Project& project = f.addProject({"function main() {\n"
                                         "    let sum = 0;\n"
                                         "    [1, 2, 3].forEach((n) => {\n"
                                         "        sum += price(n);\n"
                                         "    });\n"
                                         "    console.log(sum);\n"
                                         "}",
                                         "function price(count) {\n"
                                         "    const item = { name: 'nail', cost: { net: 10 } };\n"
                                         "    const total = times(count, item.cost.net);\n"
                                         "    return total;\n"
                                         "}\n"
                                         "function times(a, b) {\n"
                                         "    return a * b;\n"
                                         "}"});
        project.codeModules()[1]->document()->findBlockByNumber(2).setBreakPoint(BreakPointStatus::Enabled, true,
                                                                                 "count == 2");
        KxOrvStackWidget* stack = f.window()->stackWidget();
        auto* table = stack->findChild<QTableWidget*>();
        const auto frame = [table](int row) { return table->item(row, 1)->text().section(").", 1); };

        const auto atBreakPoint = [&] {
            QCOMPARE(frame(0), "Module2.price Line 3");
            QCOMPARE(frame(1), "Module1.<Anonymous Function> Line 4");
            QCOMPARE(stack->rowIcons(0), QStringList({"reddot", "yellowarrow"}));

            // Row 1 is the caller, the arrow function in the first module. The double click makes
            // it the current frame, which the icon shows, and Locals must then list its n, a name
            // that price() does not have.
            const QPoint caller = table->visualItemRect(table->item(1, 1)).center();
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, caller);
            QCOMPARE(f.window()->selection()->kind(), selDebug);
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, caller);
            QCOMPARE(stack->rowIcons(1), QStringList("currentstack"));
            QTRY_COMPARE(f.value(f.locals(), {"n"}), "2");
            // Back to the top frame, since item and count belong to price() and Locals would not
            // list them for the caller.
            stack->onCellItemDoubleClicked(table->item(0, 1));

            Tree* locals = f.locals();
            QTRY_COMPARE(f.value(locals, {"item", "name"}), "\"nail\"");
            QTRY_COMPARE(f.value(locals, {"item", "cost", "net"}), "10");
            // This changes the variable in the stopped macro and not just the cell: the call that
            // is stepped into next receives 100 as its a.
            f.assign(locals, {"count"}, "100");
            QTRY_COMPARE(f.value(locals, {"count"}), "100");
            QVERIFY(f.trigger(cmdStepInto));
        };
        const auto inCall = [&] {
            QCOMPARE(frame(0), "Module2.times Line 7");
            QTRY_COMPARE(f.value(f.locals(), {"a"}), "100");
            QVERIFY(f.trigger(cmdStepOut));
        };
        // The step out ends where total already has its value, 100 * 10.
        const auto afterCall = [&] {
            QTRY_COMPARE(f.value(f.locals(), {"total"}), "1000");
            f.continueRun();
        };
        f.runMain({atBreakPoint, inCall, afterCall});

        // The calls with 1 and 3 add 10 and 30, and the one whose count was changed adds 1000 in
        // place of 20.
        QCOMPARE(f.output().trimmed(), "1040");
        QVERIFY(!f.window()->localVarWidget()->isEnabled());
        QVERIFY(!stack->isEnabled());
    }

    void showsTheLineOfAStopInTheSmallerEditorOfTheDebugLayout()
    {
        DebugFixture f;
        f.addModule();
        // Measured before the run, while the editor still has its full height. If 30 lines fit,
        // the module gets 26 extra line breaks and the debugger statement lands in block 28, near
        // the foot of the view but inside it. An editor that shrinks at the stop then has to
        // scroll to keep the line visible.
        const int linesShown = f.edit()->viewport()->height() / f.edit()->lineHeight();
        f.edit()->insertPlainText(stoppingAfter(QString(linesShown - 4, '\n')));
        // With the cursor back at the top, it takes the stop to bring the line into view.
        f.edit()->setCursorPosition(0);
        f.runMain({[&] {
            QCoreApplication::processEvents();
            QVERIFY(f.edit()->viewport()->rect().contains(f.edit()->cursorRect()));
        }});
    }

    // A view behind another tab is parked outside the window, where the window system may still have it painted, at
    // a size that no one sees; here a grab paints it.
    void startsTheColumnsEvenlyWideWhenAViewIsFirstOpened()
    {
        DebugFixture f;
        // Wide enough for three columns of more than a section's default width.
        f.window()->resize(1200, 800);
        f.addModule(stoppingAfter("let n = 5;"));
        f.runMain({[&] {
            for (QDockWidget* dock : {f.window()->localVarDock(), f.window()->watchDock()}) {
                Tree* tree = dock->findChild<Tree*>();
                // Nothing of the tree may be visible yet, or the grab below would not be its first
                // painting at the parked size. That painting must not settle the column widths,
                // which are due when the tab is opened.
                QVERIFY(tree->visibleRegion().isEmpty());
                dock->grab();
                QVERIFY(clickTab(f.window(), dock->windowTitle()));
                QTRY_VERIFY(!tree->visibleRegion().isEmpty());
                QCoreApplication::processEvents();
                const QHeaderView* header = tree->header();
                QCOMPARE(header->sectionResizeMode(0), QHeaderView::Interactive);
                QCOMPARE(header->length(), tree->viewport()->width());
                // Widths are whole pixels, so a remainder has to go somewhere. Three columns in
                // 1000 pixels may be 333, 333 and 334 wide: 334 * 3 is 2 off, which is less than
                // the column count and passes, while 335 would be 5 off and fail.
                for (int column = 0; column < header->count(); ++column)
                    QVERIFY2(qAbs(header->sectionSize(column) * header->count() - header->length()) < header->count(),
                             qPrintable(QString::number(header->sectionSize(column))));
            }
        }});
    }

    void listsLocalsAlphabetically()
    {
        DebugFixture f;
        f.addProject({stoppingAfter("let pear, Fig, apple, fig, Zest, kiwi;")});
        f.runMain({[&] {
            const QAbstractItemModel* model = f.locals()->model();
            QStringList names;
            for (int row = 0; row < model->rowCount(); ++row)
                names << model->index(row, 0).data().toString();
            // Order by character code would put Fig and Zest before apple, so the comparison has
            // to ignore case. Fig and fig are then equal by letters, and the capital one is
            // expected first.
            QCOMPARE(names.join(' '), "apple Fig fig kiwi pear Zest");
        }});
    }

    // A call keeps of the calls around it only the names that a function inside them uses.
    void listsTheLocalsThatTheStoppedCallCanReach()
    {
        DebugFixture f;
        f.addModule("class Basket {\n"
                    "    constructor(items) { this.items = items; }\n"
                    "    get total() {\n"
                    "        const nums = this.items, scale = 2;\n"
                    "        let sum = 0;\n"
                    "        const doubled = nums.map((n) => {\n"
                    "            const twice = n * scale;\n"
                    "            debugger;\n"
                    "            return twice;\n"
                    "        });\n"
                    "        const last = doubled[doubled.length - 1];\n"
                    "        debugger;\n"
                    "        return sum + last;\n"
                    "    }\n"
                    "}\n"
                    "function main() { return new Basket([1, 2]).total; }");
        const auto names = [&f] { return localNames(f); };
        const auto inCallback = [&] {
            // The arrow function uses scale from the getter around it but neither nums, sum nor
            // doubled, so those are not expected here. At the first stop n is 1, and twice is 1 *
            // 2.
            QCOMPARE(names(), "n scale twice");
            QTRY_COMPARE(f.value(f.locals(), {"twice"}), "2");
            QTRY_COMPARE(f.value(f.locals(), {"scale"}), "2");
            f.continueRun();
        };
        const auto inAccessor = [&] {
            // The getter's own frame has its names in full, and this is sorted among them. The
            // last element of doubled comes from the item 2 and is 4.
            QCOMPARE(names(), "doubled last nums scale sum this");
            QTRY_COMPARE(f.value(f.locals(), {"last"}), "4");
            QTRY_COMPARE(f.type(f.locals(), {"this"}), "Basket/object");
            QTRY_COMPARE(f.value(f.locals(), {"this", "items"}), "[1,2]");
        };
        // The callback stops once for each of the two items. The second of these stops shows
        // nothing new, but it needs an action that continues, or runMain() would end the run
        // before the getter's own stop.
        f.runMain({inCallback, [&] { f.continueRun(); }, inAccessor});
    }

    // A row stays open while its expression has children, across steps and value edits, whose refresh refills the
    // model; rows above the view count for its scroll position as much as those in it.
    void keepsRowsExpandedAndTheScrollPositionWhileTheirExpressionsHaveChildren()
    {
        DebugFixture f;
        f.addModule("function main() {\n"
                    "    const items = [{ price: 1 }, { price: 2 }, { price: 3, tag: { name: 'x' } }];\n"
                    "    const order = { customer: { address: { city: 'Oslo' } } };\n"
                    "    for (let i = 0; i < 40; i++) order['k' + String(i).padStart(2, '0')] = i;\n"
                    "    let box = { a: 1 };\n"
                    "    debugger;\n"
                    "    items[2].price = 30;\n"
                    "    box = 5;\n"
                    "    box = { a: 2 };\n"
                    "}");
        // Parents stand before their children in both lists, because open() works through them in
        // order and a child row can be reached only below its parent. The first path of locals,
        // box, is the one whose children come and go.
        const QVector<QStringList> watched{{"items[2]"}, {"items[2]", "tag"}};
        const QVector<QStringList> locals{{"box"}, {"order"}, {"order", "customer"}, {"order", "customer", "address"}};
        // The plus key expands the current row, and only if it has children, hence the wait before
        // it. The row is looked up anew for each use, since a refresh refills the model and an
        // index kept from before could no longer be relied on.
        const auto open = [](Tree* tree, const QStringList& path) {
            QTRY_VERIFY(tree->model()->hasChildren(DebugFixture::row(tree, path)));
            tree->setCurrentIndex(DebugFixture::row(tree, path));
            QTest::keyClick(tree, Qt::Key_Plus);
            QVERIFY(tree->isExpanded(DebugFixture::row(tree, path)));
        };
        const auto isOpen = [](const Tree* tree, const QStringList& path) {
            return tree->isExpanded(DebugFixture::row(tree, path));
        };
        // Set at the first stop and compared at the later ones, so it has to outlive the actions.
        int scrolled = 0;
        const auto stillOpen = [&](bool boxOpen) {
            // Before anything here reads a row and so has it evaluated. The view was scrolled to its end, which a
            // closed box with its one child brings a row nearer.
            QTRY_COMPARE(f.locals()->verticalScrollBar()->value(), boxOpen ? scrolled : scrolled - 1);
            // The condition allows a closed row for box alone: with boxOpen false, box must be
            // closed and the other paths must still be open. With boxOpen true, all of them must
            // be open.
            for (const QStringList& path : locals)
                QTRY_VERIFY2(isOpen(f.locals(), path) == (boxOpen || path != locals[0]), qPrintable(path.join('.')));
            for (const QStringList& path : watched)
                QTRY_VERIFY2(isOpen(f.watches(), path), qPrintable(path.join('.')));
        };

        const auto atStop = [&] {
            drop(f.watches(), "items[2]");
            for (const QStringList& path : watched)
                open(f.watches(), path);
            for (const QStringList& path : locals)
                open(f.locals(), path);
            // The 40 numbered keys give Locals more rows than fit, which the check of the maximum
            // confirms. Without a scroll range the later comparisons of the position would prove
            // nothing. box sorts above order, so its child counts among the rows above the end of
            // the view.
            QScrollBar* bar = f.locals()->verticalScrollBar();
            QVERIFY(bar->maximum() > 0);
            bar->setValue(bar->maximum());
            scrolled = bar->value();
            QVERIFY(f.trigger(cmdStepOver));
        };
        // A step stops before the next statement runs. So price is still 3 here, 30 at the next
        // stop, box is 5 at the one after that, and at the last one it is an object again.
        const auto afterAStep = [&] {
            stillOpen(true);
            // k39 is the last key of order and therefore near the end that the view was scrolled
            // to, so making it current need not scroll. The edit refreshes the model without a
            // step, and the rows must stay open through that as well.
            f.assign(f.locals(), {"order", "k39"}, "100");
            QTRY_COMPARE(f.value(f.locals(), {"order", "k39"}), "100");
            stillOpen(true);
            QVERIFY(f.trigger(cmdStepOver));
        };
        const auto withANewValue = [&] {
            stillOpen(true);
            QTRY_COMPARE(f.value(f.watches(), {"items[2]", "price"}), "30");
            QVERIFY(f.trigger(cmdStepOver));
        };
        const auto withoutChildren = [&] {
            QTRY_COMPARE(f.value(f.locals(), {"box"}), "5");
            stillOpen(false);
            QVERIFY(f.trigger(cmdStepOver));
        };
        // box has a child again but is expected closed: the row lost its open state when its
        // children went, and a new object does not bring it back. The scroll position therefore
        // stays one row short too.
        const auto withChildrenAgain = [&] {
            QTRY_VERIFY(f.locals()->model()->hasChildren(f.row(f.locals(), {"box"})));
            stillOpen(false);
        };
        f.runMain({atStop, afterAStep, withANewValue, withoutChildren, withChildrenAgain});
    }

    // The head of a loop runs between the rounds of its body, whose names are gone then.
    void listsOnlyTheNamesOfTheBlocksAroundTheStop_data()
    {
        QTest::addColumn<QString>("code");
        // Counted from 0 like the blocks. The break point goes two blocks further on, past the
        // declaration of inner: for main() that is block 2 + 2 = 4, the push, and for the
        // generator block 1 + 2 = 3, the yield.
        QTest::addColumn<int>("loopLine");
        QTest::addColumn<QString>("inBody");
        QTest::addColumn<QString>("inHead");
        QTest::newRow("function") << "function main() {\n"
                                     "    const total = [];\n"
                                     "    for (let i = 0; i < 2; i++) {\n"
                                     "        const inner = i * 2;\n"
                                     "        total.push(inner);\n"
                                     "    }\n"
                                     "}"
                                  << 2 << "i inner total"
                                  << "i total";
        // Here the step crosses a suspension. The generator hands its value to the spread in
        // main(), and its loop head runs only when the spread asks for the next one.
        QTest::newRow("generator after a yield") << "function* doubles() {\n"
                                                    "    for (let i = 0; i < 2; i++) {\n"
                                                    "        const inner = i * 2;\n"
                                                    "        yield inner;\n"
                                                    "    }\n"
                                                    "}\n"
                                                    "function main() { return [...doubles()]; }"
                                                 << 1 << "i inner"
                                                 << "i";
    }

    void listsOnlyTheNamesOfTheBlocksAroundTheStop()
    {
        QFETCH(QString, code);
        QFETCH(int, loopLine);
        QFETCH(QString, inBody);
        QFETCH(QString, inHead);
        DebugFixture f;
        IKOrvCodeDocument* document = f.addModule(code)->document();
        document->findBlockByNumber(loopLine + 2).setBreakPoint(BreakPointStatus::Enabled, false, {});
        const auto names = [&f] { return localNames(f); };
        const auto inLoop = [&] {
            QCOMPARE(names(), inBody);
            QTRY_COMPARE(f.value(f.locals(), {"inner"}), "0");
            // The step is made with its key in the editor, as a user makes it, and not by
            // triggering the command.
            QTest::keyClick(f.edit(), Qt::Key_F10);
        };
        // The stop comes before i++ has run, so i is still 0, while inner has gone out of scope
        // with the round that declared it.
        const auto atHead = [&] {
            QCOMPARE(f.debugger().callStack().at(0).line, loopLine);
            QCOMPARE(names(), inHead);
            QTRY_COMPARE(f.value(f.locals(), {"i"}), "0");
        };
        f.runMain({inLoop, atHead});
    }

    void showsEveryKindOfValue()
    {
        // Expression, value shown, type shown. The types pair the constructor's name with typeof,
        // and null, which has no constructor, leaves the first half empty. In the third row, half
        // a surrogate pair standing alone becomes the replacement character, while the same code
        // spelled out behind a backslash is ordinary text and must stay as it is.
        const QVector<QStringList> rows{
            {"1 / 3", "0.333333", "number"},
            {"'a'", "\"a\"", "string"},
            {"'\\u{1F600}'[0] + '\\\\ud83d'", "\"\uFFFD\\ud83d\"", "string"},
            {"NaN", "NaN", "number"},
            {"-0", "-0", "number"},
            {"-1 / 0", "-Infinity", "number"},
            {"2n ** 70n", "1180591620717411303424n", "bigint"},
            {"null", "null", "/object"},
            {"main", "", "function"},
            {"[1, 'b']", "[1,\"b\"]", "Array/object"},
            {"none || some", "[7]", "Object/object"},
            {"missing", "<Expression is not defined>", ""},
            {"none.x", "<Application-defined or object-defined error>", ""},
        };
        DebugFixture f;
        f.addModule(stoppingAfter("const none = null, some = { x: 7 };"));
        f.runMain({[&] {
            Tree* watches = f.watches();
            for (const QStringList& row : rows) {
                // The command opens an editor in the tree, into which enter() then types the
                // expression as a user would.
                QVERIFY(f.trigger(cmdWatchAddWatch));
                f.enter(row[0]);
                QTRY_COMPARE(f.type(watches, {row[0]}), row[2]);
                QTRY_COMPARE(f.value(watches, {row[0]}), row[1]);
            }
            // The one row more holds no watch; it is there even when all watches have been
            // cleared.
            QCOMPARE(watches->model()->rowCount(), rows.size() + 1);
        }});
    }

    // Their valueOf() or their preview would show internal fields, and Object.keys() would find no entries.
    void showsWhatTheEngineSaysOfValuesWithoutPlainFields()
    {
        // The date's text depends on the time zone of the machine, so its value is left empty here
        // and filled in from the Command Window when the rows are compared.
        const QVector<QStringList> rows{
            {"mySym", "Symbol(mySym)", "symbol"},
            {"when", "", "Date/object"},
            {"pattern", "/ab+c/gi", "RegExp/object"},
            {"floats", "Float64Array(3)", "Float64Array/object"},
            {"map", "Map(2)", "Map/object"},
            {"set", "Set(3)", "Set/object"},
            {"error", "RangeError: too far", "RangeError/object"},
            {"promise", "Promise", "Promise/object"},
        };
        // Paths into the values above, matched by position with entryValues. Entries of the array
        // and the set go by index, those of the map by their key, and the object used as a key
        // leads one level further down to deep.
        const QVector<QStringList> entries{
            {"floats", "1"}, {"map", "\"a\""}, {"map", "[object Object]", "deep"}, {"set", "1"}};
        const QStringList entryValues{"2.5", "1", "true", "\"two\""};

        DebugFixture f;
        f.addModule(
            stoppingAfter("const mySym = Symbol('mySym'), when = new Date(2020, 0, 2, 3, 4, 5), pattern = /ab+c/gi,\n"
                          "    floats = new Float64Array([1.5, 2.5, 3.5]), set = new Set([1, 'two', 3]),\n"
                          "    map = new Map([['a', 1], [{}, { deep: true }]]), error = new RangeError('too far'),\n"
                          "    promise = Promise.resolve(7);"));
        f.runMain({[&] {
            // The constructor takes local time with months from 0, so the beginning of the text is
            // the same in any zone. What follows it is not checked here, but both views must show
            // the same text as the Command Window.
            f.window()->enterKeyTrrigerHandler("when");
            const QString date = f.output().trimmed();
            QVERIFY(date.startsWith("Thu Jan 02 2020 03:04:05"));
            // The locals come with the stop, while a watch is evaluated anew.
            for (Tree* tree : {f.locals(), f.watches()}) {
                for (const QStringList& row : rows) {
                    // Locals lists the constants by itself, while Watches knows an expression only
                    // after it was added.
                    if (tree == f.window()->watchWidget()->tree())
                        drop(tree, row[0]);
                    QTRY_COMPARE(f.value(tree, {row[0]}), row[1].isEmpty() ? date : row[1]);
                    QCOMPARE(f.type(tree, {row[0]}), row[2]);
                }
                for (int i = 0; i < entries.size(); ++i)
                    QTRY_COMPARE(f.value(tree, entries[i]), entryValues[i]);
                // An element of a set has no property that an assignment could name, so the
                // command to edit its value must refuse to run.
                tree->setCurrentIndex(f.row(tree, {"set", "0"}).siblingAtColumn(KxOrvTableModel::ValueColumn));
                QVERIFY(!f.trigger(cmdWatchEditValue));
            }
        }});
    }

    void takesKeysForDataAndKeepsTheModelSound()
    {
        DebugFixture f;
        // Put as it is between the quotes of o["..."], the first key would make
        // o[""]+console.log(1)+o[""], which prints 1; the check for empty output at the end is
        // there for that. The second key holds a backslash and a line break, which have to be
        // escaped on the way to the engine and unescaped in the view.
        f.addModule(stoppingAfter("const o = { '\"]+console.log(1)+o[\"': 1, 'a\\\\b\\n': 2 }, other = { o: 3 };"));
        f.runMain({[&] {
            Tree* watches = f.watches();
            // Checks the model against Qt's rules for indexes, parents and row counts whenever it
            // signals a change. It has to exist before the first drop, so that it sees the rows
            // come and go.
            QAbstractItemModelTester tester(watches->model());
            drop(watches, "o || other");
            QTRY_COMPARE(f.value(watches, {"o || other", "\"]+console.log(1)+o[\""}), "1");
            QTRY_COMPARE(f.value(watches, {"o || other", "a\\b\n"}), "2");

            // The children go while one of them is current.
            watches->expandAll();
            watches->setCurrentIndex(f.row(watches, {"o || other", "a\\b\n"}));
            // The new expression has a single child, o, where the old one had two keys. The
            // current index points at one of those two, so the model has to announce their removal
            // before they go.
            watches->model()->setData(f.row(watches, {"o || other"}), "other");
            QTRY_COMPARE(f.value(watches, {"other", "o"}), "3");
        }});
        QCOMPARE(f.output(), "");
    }

    void assignsOnlyAChangedText()
    {
        DebugFixture f;
        f.addModule(
            "function main() {\nlet third = 1 / 3, path = 'a\\\\b';\ndebugger;\nconsole.log(third * 3, path);\n}");
        f.runMain({[&] {
            Tree* locals = f.locals();
            // Without text, enter() only presses Enter, and the cell is committed as it was shown.
            // Writing the shown 0.333333 back would lose digits, and the macro would print
            // 0.999999 for third * 3 in place of 1.
            f.assign(locals, {"third"}, {});
            f.assign(locals, {"path"}, {});

            // Must exist before the empty value is set, because the warning is modal and waits for
            // an answer.
            ModalResponder warning;
            locals->model()->setData(f.row(locals, {"third"}).siblingAtColumn(KxOrvTableModel::ValueColumn), "");
            QTRY_COMPARE(warning.count(), 1);
            QVERIFY(warning.lastText().contains("Value should not be empty."));
            f.continueRun();
        }});
        QCOMPARE(f.output().trimmed(), "1 a\\b");
    }

    // The warning about an empty value has an event loop of its own, in which the views may be refreshed, as a
    // step or a stop does, and so close the editor. The value is committed by Enter in one view and by moving the
    // focus away in the other.
    void theViewsMayRefreshWhileAnEmptyValueIsRefused()
    {
        DebugFixture f;
        f.addModule(stoppingAfter("let n = 5;"));
        f.runMain({[&] {
            drop(f.watches(), "n");
            for (Tree* tree : {f.locals(), f.watches()}) {
                // The offscreen platform does not hand the activation back when a box closes.
                f.window()->activateWindow();
                QTRY_VERIFY(f.window()->isActiveWindow());
                tree->setFocus();
                tree->setCurrentIndex(f.row(tree, {"n"}));
                QTRY_VERIFY(f.trigger(cmdWatchEditValue));
                // The value is the single character 5, so one key press empties the cell.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);

                const ModalResponder warning([&f](QWidget* box) {
                    f.window()->refreshDebugViews();
                    // The box's loop turns on before the box is answered, as it does for a user.
                    QTimer::singleShot(0, box, [box] { ModalResponder::click(box, QDialogButtonBox::Ok); });
                });
                // Compared through the window and not through f.locals(), which would set the
                // focus on its view and so take it from the open editor before the test does.
                if (tree == f.window()->localVarWidget()->tree())
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                else
                    f.edit()->setFocus();
                QTRY_COMPARE(warning.count(), 1);
                // The next round needs the main window active again, which it can't be while a box
                // is open.
                QTRY_VERIFY(!QApplication::activeModalWidget());
                QVERIFY(warning.lastText().contains("Value should not be empty."));
                // The refresh during the warning must not leave an editor behind, and the refused
                // text must not have reached the variable, which still shows 5.
                QVERIFY(!tree->findChild<QLineEdit*>());
                QTRY_COMPARE(f.value(tree, {"n"}), "5");
            }
        }});
    }

    // The run's own rejection after the stop is still its failure.
    void aPromiseThatTheViewsRejectIsNoFailureOfTheRun()
    {
        const QString watch = "Promise.reject(new Error(\"r\"))";
        DebugFixture f;
        // The rejection comes after the debugger statement, so it happens once the views have made
        // theirs and the run goes on.
        f.addModule("function main() {\n    debugger;\n    Promise.reject(new Error('own'));\n}");
        const ModalResponder box;
        f.runMain({[&] {
            Tree* watches = f.watches();
            QVERIFY(f.trigger(cmdWatchAddWatch));
            f.enter(watch);
            QTRY_COMPARE(f.value(watches, {watch}), "Promise (rejected: Error: r)");
            f.window()->enterKeyTrrigerHandler("Promise.reject('typed')");
            f.continueRun();
        }});
        // One box, for the macro's own error. A second one would mean that the promise of the
        // watch or the one typed into the Command Window was counted as a failure of the run.
        QCOMPARE(box.count(), 1);
        QVERIFY2(box.lastText().contains("Error: own"), qPrintable(box.lastText()));
    }

    void offersTheCommandsOfEachView()
    {
        DebugFixture f;
        f.addModule(stoppingAfter("const o = { x: 1 };"));
        f.runMain({[&] {
            Tree* watches = f.watches();
            for (const char* expression : {"1", "o", "3"})
                drop(watches, expression);
            QTRY_COMPARE(f.value(watches, {"o", "x"}), "1");
            watches->setCurrentIndex(f.row(watches, {"o", "x"}));
            QVERIFY(f.trigger(cmdCopy));
            // A row is copied as name, value and type, with a line for each.
            QCOMPARE(QApplication::clipboard()->text(), "x\n1\nnumber");
            // The current row is x, a child, and the command removes the watch that it belongs to.
            // With o gone from row 1, the watch 3 moves up from row 2 to row 1.
            QVERIFY(f.trigger(cmdWatchDeleteWatch));
            QCOMPARE(f.row(watches, {"3"}).row(), 1);
            // Del is the watch window's key while the window has the focus.
            watches->setFocus();
            watches->setCurrentIndex(f.row(watches, {"3"}));
            QTest::keyClick(watches, Qt::Key_Delete);
            QCOMPARE(watches->model()->rowCount(), 2);

            QVERIFY(f.trigger(cmdWatchClearAllWatches));
            QCOMPARE(watches->model()->rowCount(), 1);
            // The row that is left holds no watch, so there is nothing to copy, edit, delete or
            // clear, and these commands must be disabled on it.
            watches->setCurrentIndex(watches->model()->index(0, 0));
            for (const CommandId id : {cmdCopy, cmdWatchDeleteWatch, cmdWatchClearAllWatches, cmdWatchEditValue})
                QVERIFY(!f.command(id)->isEnabled());

            // Called for its effect: it raises Locals and gives it the focus. Commands that add or
            // change watches are then expected to be hidden and not just disabled.
            f.locals();
            for (const CommandId id : {cmdWatchAddWatch, cmdWatchEditWatch, cmdClear, cmdPaste})
                QVERIFY(!f.command(id)->isVisible());
        }});
    }

    // Panes leave a plain key to the widget with the focus when the key's command is one of their own, such as Tab
    // or Del; a window command that the user gave a plain key runs from them all the same.
    void aPlainKeyRunsItsWindowCommandFromAnyPane_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("call stack") << "call stack";
        QTest::newRow("form canvas") << "form canvas";
    }

    void aPlainKeyRunsItsWindowCommandFromAnyPane()
    {
        QFETCH(QString, place);
        DebugFixture f;
        f.addModule("function main() {\nlet n = 1;\ndebugger;\nn = 2;\nconsole.log(n);\n}");
        FormModule* form = f.addForm();
        // The plus sign is an ordinary character, without Ctrl or Alt, which a pane might keep for
        // itself.
        f.window()->cmdMgr()->shortcutMgr()->shortcutForCommand(f.command(cmdStepOver))->setUserKey("+");
        f.runMain({[&] {
                       QWidget* pane = f.window()->stackWidget()->findChild<QTableWidget*>();
                       if (place == "form canvas") {
                           form->window()->setVisible(true);
                           pane = f.window()->findChild<KxOrvFormMdiChild*>();
                       }
                       pane->setFocus();
                       QTRY_VERIFY(pane->hasFocus());
                       // Sent to the window and not to the pane, so that the key takes the way of
                       // a real key press through Qt's shortcut handling. The plus of the keypad
                       // has to match the shortcut as well, although it comes with a modifier of
                       // its own.
                       QTest::keyClick(f.window()->windowHandle(), Qt::Key_Plus, Qt::KeypadModifier);
                   },
                   [&] {
                       // The debugger statement is in block 2 and n = 2 in block 3, so the key
                       // made one step and no more.
                       QCOMPARE(f.edit()->textCursor().blockNumber(), 3);
                       f.continueRun();
                   }});
        QCOMPARE(f.output().trimmed(), "2");
    }

    void ignoresADropOnAViewWithoutRows()
    {
        DebugFixture f;
        // Without statements main() has no names, and Locals has no row that could take the drop.
        f.addModule(stoppingAfter({}));
        f.runMain({[&] {
            drop(f.locals(), "x");
            QCOMPARE(f.locals()->model()->rowCount(), 0);
        }});
    }

    void evaluatesOnlyTheRowsOnScreen()
    {
        DebugFixture f;
        // Each getter adds one to reads when it is evaluated, so the macro itself counts how many
        // rows the views ask for. big also holds itself in a, so a view that followed children
        // without being asked would never come to an end.
        f.addModule(
            stoppingAfter("const big = { a: null }; big.a = big; let reads = 0;\n"
                          "for (let i = 0; i < 100000; i++)\n"
                          "    Object.defineProperty(big, 'k' + i, { enumerable: true, get: () => ++reads });"));
        f.runMain({[&] {
            Tree* watches = f.watches();
            drop(watches, "big");
            // The 100000 getters and a make 100001 children. They must all be counted without
            // being read, and the long timeout allows for their number.
            QTRY_COMPARE_WITH_TIMEOUT(watches->model()->rowCount(f.row(watches, {"big"})), 100001, 20000);
            watches->expand(f.row(watches, {"big"}));
            QTRY_COMPARE_WITH_TIMEOUT(f.type(watches, {"big", "k0"}), "number", 20000);

            KxOrvWatchPopup* popup = KxOrvWatchPopup::create(f.window(), "big", {});
            f.window()->setWatchPopup(popup);
            popup->show();
            QTRY_VERIFY_WITH_TIMEOUT(popup->tree()->model()->hasChildren(f.row(popup->tree(), {"big"})), 20000);
            // Taken before the row is expanded. The open popup must not grow with its 100001
            // children: its height is limited to 15 rows, and the integer division drops what the
            // frame adds.
            const int oneRow = popup->tree()->sizeHintForRow(0);
            popup->tree()->expand(f.row(popup->tree(), {"big"}));
            QCOMPARE(popup->height() / oneRow, 15);
            QTRY_VERIFY_WITH_TIMEOUT(!f.value(popup->tree(), {"big", "k0"}).isEmpty(), 20000);

            drop(watches, "reads");
            QTRY_COMPARE_WITH_TIMEOUT(f.type(watches, {"reads"}), "number", 20000);
            // Watches and the popup have both shown a screenful of getters by now, which accounts
            // for a few dozen reads. Evaluating all the children would have brought the count to
            // 100000 or more.
            QVERIFY(f.value(watches, {"reads"}).toInt() < 100);
        }});
    }

    void shortensHugeValues()
    {
        DebugFixture f;
        f.addModule(stoppingAfter("const text = 'x'.repeat(5e6), bytes = new Uint8Array(3e7);"));
        f.runMain({[&] {
            Tree* locals = f.locals();
            // The text has five million characters; the three dots before the closing quote show
            // that it was cut.
            QTRY_VERIFY_WITH_TIMEOUT(f.value(locals, {"text"}).endsWith("x...\""), 20000);
            // The array has thirty million elements, and the model stops at 200000 rows. The
            // Command Window is held to a limit as well: it prints the text without quotes, again
            // ending in dots.
            QTRY_COMPARE_WITH_TIMEOUT(locals->model()->rowCount(f.row(locals, {"bytes"})), 200000, 20000);
            f.window()->enterKeyTrrigerHandler("text");
            QVERIFY(f.output().endsWith("x...\n"));
        }});
    }

    void survivesTheLossOfARowThatIsBeingEvaluated()
    {
        DebugFixture f;
        // slow() keeps the engine busy for 400 ms, long enough for the queued call below to arrive
        // while the row is still being evaluated.
        f.addModule(
            stoppingAfter("const slow = () => { for (const end = Date.now() + 400; Date.now() < end;); return {}; };"));
        f.runMain({[&] {
            Tree* watches = f.watches();
            QSignalSpy done(watches->tableModel(), &KxOrvTableModel::dataChange);
            drop(watches, "slow()");
            drop(watches, "2");
            watches->tableModel()->update();
            // Queued behind the evaluation, which lets it in.
            QMetaObject::invokeMethod(watches, &Tree::clearAllWatches, Qt::QueuedConnection);
            // wait() returns true only if the signal comes within five seconds. It shows that the
            // evaluation came to its end although the rows it was meant for had been cleared in
            // the meantime.
            QVERIFY(done.wait());

            // An expression that never returns must be broken off, with a message in place of its
            // value, and the watch after it must still get its turn. That one is checked first.
            drop(watches, "(() => { while (true); })()");
            drop(watches, "3");
            QTRY_COMPARE_WITH_TIMEOUT(f.value(watches, {"3"}), "3", 10000);
            QTRY_COMPARE_WITH_TIMEOUT(f.value(watches, {"(() => { while (true); })()"}),
                                      "<The evaluation took too long>", 10000);
        }});
    }

    void showsADataTipOnlyForAValue()
    {
        DebugFixture f;
        f.addModule(stoppingAfter("let n = 5;"));
        f.runMain({[&] {
            // Nothing under the pointer, a function and an undefined name each give no popup at
            // all, not an empty one.
            for (const char* expression : {"", "main", "missing"})
                QVERIFY(!KxOrvWatchPopup::create(f.window(), expression, {}));

            // The pointer clears itself when the popup is deleted, so holding on to it here is
            // harmless once the window has taken it over.
            const QPointer<KxOrvWatchPopup> popup = KxOrvWatchPopup::create(f.window(), "n", {});
            f.window()->setWatchPopup(popup);
            popup->show();
            Tree* tree = popup->tree();
            QTRY_COMPARE(f.value(tree, {"n"}), "5");
            QCOMPARE(tree->model()->rowCount(), 1);

            // What is entered as a value is evaluated in the stopped function: n + 1 is 5 + 1, and
            // n becomes 6. Locals has to follow, although the change was made in the tip.
            tree->model()->setData(tree->model()->index(0, KxOrvTableModel::ValueColumn), "n + 1");
            QTRY_COMPARE(f.value(tree, {"n"}), "6");
            QTRY_COMPARE(f.value(f.locals(), {"n"}), "6");
        }});
        // The end of the run takes the tip away, since its expression can no longer be evaluated.
        QVERIFY(!f.window()->watchPopup());
    }

    // The window system may report a window that it is still placing at the screen's corner, and a popup that read its
    // own place then would go there as soon as its value came.
    void keepsADataTipBesideThePointerAndOnTheScreen()
    {
        DebugFixture f;
        const QString longName = "long" + QString(200, 'g');
        f.addModule("function main() {\n    let n = 7, text = 'x'.repeat(100003), " + longName
                    + " = 8;\n    debugger;\n}");
        f.runMain({[&] {
            KxOrvCodeEdit* edit = f.edit();
            const QRect screen = edit->screen()->availableGeometry();
            const int letter = edit->fontMetrics().horizontalAdvance('W');
            // Three cases for the tip's width: name and value both short, a value of 100003
            // characters, and a name of 204.
            for (const QString& name : {QString("n"), QString("text"), longName}) {
                const KTextBlock line = edit->document()->findBlockByNumber(1);
                // One position further is behind the word's first letter, so the centre of the
                // cursor there lies on the word and not on the blank before it.
                const int position = line.position() + line.text().indexOf(name);
                const QPoint point = edit->cursorRect(KTextCursor(edit->document(), position + 1)).center();
                const QPoint pointer = edit->viewport()->mapToGlobal(point);
                QHelpEvent hover(QEvent::ToolTip, point, pointer);
                QApplication::sendEvent(edit->viewport(), &hover);

                const QPointer<KxOrvWatchPopup> popup = f.window()->watchPopup();
                QVERIFY(popup && popup->isVisible());
                // Puts the window into the corner, as a window system may report it.
                // onModelUpdated() then fits the popup to its value, and has to start from the
                // place that the popup was given.
                popup->windowHandle()->setPosition(0, 0);
                QTRY_VERIFY(!f.value(popup->tree(), {name}).isEmpty());
                popup->onModelUpdated();

                const QRect tip = popup->frameGeometry();
                QVERIFY2(screen.contains(tip), qPrintable(name.left(8)));
                // A tip that reaches the right edge of the screen may have been shifted to fit, so
                // its distance from the pointer is checked only if there is room left. Then it
                // must begin at most one letter to the right of the pointer and one line below it.
                if (tip.right() < screen.right()) {
                    QVERIFY2(tip.left() > pointer.x() && tip.left() <= pointer.x() + letter, qPrintable(name.left(8)));
                    QVERIFY2(tip.top() > pointer.y() && tip.top() <= pointer.y() + edit->lineHeight(),
                             qPrintable(name.left(8)));
                }
                // A value that does not fit ends inside the tip, and a long name leaves it room.
                const QHeaderView* header = popup->tree()->header();
                QVERIFY2(header->length() <= popup->tree()->viewport()->width(), qPrintable(name.left(8)));
                // The value's column must be as wide as its content or half the tip, whichever is
                // less. A short value is thus shown whole, and a long name can't push the value
                // out.
                QVERIFY2(header->sectionSize(KxOrvTableModel::ValueColumn)
                             >= qMin(popup->tree()->sizeHintForColumn(KxOrvTableModel::ValueColumn), tip.width() / 2),
                         qPrintable(name.left(8)));
            }
        }});
    }

    // The tip stays while the pointer is near its word or on its way into the tip, measured from the place that the
    // tip was given, also while the window system still reports it at the screen's corner.
    void closesADataTipOnceThePointerLeavesItsWord()
    {
        struct Move
        {
            const char* to;
            // From the tip's corner; none at all goes back to the hovered word.
            int letters;
            int lines;
            bool stays;
        };
        // The offsets are in widths of a W and in heights of a line. Along the first line, seven
        // letters are still within the tip's reach and nine are not; a single line further down is
        // already too far.
        const Move moves[] = {
            {"the word", 0, 0, true},
            {"into the tip", 7, 0, true},
            {"past the tip's right", 9, 0, false},
            {"below the word", 0, 1, false},
        };
        DebugFixture f;
        f.addModule("function main() {\n    let n = 7;\n    debugger;\n}");
        f.runMain({[&] {
            KxOrvCodeEdit* edit = f.edit();
            const int letter = edit->fontMetrics().horizontalAdvance('W');
            const KTextBlock line = edit->document()->findBlockByNumber(1);
            const QPoint word =
                edit->cursorRect(KTextCursor(edit->document(), line.position() + line.text().indexOf('n') + 1))
                    .center();
            for (const Move& move : moves) {
                QHelpEvent hover(QEvent::ToolTip, word, edit->viewport()->mapToGlobal(word));
                QApplication::sendEvent(edit->viewport(), &hover);
                const QPointer<KxOrvWatchPopup> popup = f.window()->watchPopup();
                QVERIFY2(popup && popup->isVisible(), move.to);
                QTRY_VERIFY(!f.value(popup->tree(), {"n"}).isEmpty());
                QCoreApplication::processEvents();
                // Noted before the window goes to the corner of the screen, because the pointer's
                // way is measured from here.
                const QPoint corner = popup->pos();
                popup->windowHandle()->setPosition(0, 0);
                // The new position arrives through the event loop. Without the wait the pointer
                // could move while pos() still gives the old place, and the case would not be
                // tested.
                QTRY_COMPARE(popup->pos(), QPoint());

                const QPoint to = edit->viewport()->mapFromGlobal(corner)
                                  + QPoint(move.letters * letter, move.lines * edit->lineHeight());
                const QPoint at = move.letters || move.lines ? to : word;
                QMouseEvent pointer(QEvent::MouseMove, at, edit->viewport()->mapToGlobal(at), Qt::NoButton,
                                    Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(edit->viewport(), &pointer);
                QVERIFY2((f.window()->watchPopup() == popup) == move.stays, move.to);
                // The next move needs a fresh tip from its own hover, also when this one was meant
                // to stay.
                f.window()->setWatchPopup(nullptr);
            }
        }});
    }

    // The tip points at its word: it goes as soon as the word moves from under it, and when the pointer is on neither.
    // The pointer moves as a user's does, also straight out of the code.
    void closesADataTipThatNoLongerPointsAtItsWord()
    {
        DebugFixture f;
        // The changes below capture this and wordOnScreen by reference; both get their values
        // before a change is made.
        Project* project = nullptr;
        QPoint wordOnScreen;
        struct Change
        {
            const char* what;
            std::function<void(KxOrvWatchPopup* tip)> make;
            bool stays;
        };
        const auto centreOf = [](const QWidget* widget) { return widget->mapToGlobal(widget->rect().center()); };
        const auto pointAt = [](const QPoint& global) {
            // Moves the cursor itself and not just an event, so that code which asks
            // QCursor::pos() finds it there too. Handling the events lets the widgets notice.
            QCursor::setPos(global);
            QCoreApplication::processEvents();
        };
        const auto leave = [](QWidget* widget) {
            QEvent event(QEvent::Leave);
            QApplication::sendEvent(widget, &event);
        };
        const Change changes[] = {
            {"the wheel scrolls the code",
             [&](KxOrvWatchPopup*) {
                 // The wheel turns where the pointer is. A vertical delta of -120 is one notch
                 // downwards, enough to move the word from under the tip.
                 const QPoint at = f.edit()->viewport()->mapFromGlobal(QCursor::pos());
                 QWheelEvent wheel(at, QCursor::pos(), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                                   false);
                 QApplication::sendEvent(f.edit()->viewport(), &wheel);
             },
             false},
            {"the code scrolls sideways", [&](KxOrvWatchPopup*) { f.edit()->horizontalScrollBar()->setValue(30); },
             false},
            {"the window moves", [&](KxOrvWatchPopup*) { f.window()->move(f.window()->pos() + QPoint(20, 0)); }, false},
            {"the window resizes", [&](KxOrvWatchPopup*) { f.window()->resize(f.window()->size() + QSize(20, 0)); },
             false},
            {"the pointer leaves the code for the project tree",
             [&](KxOrvWatchPopup*) { pointAt(centreOf(f.window()->projectDock())); }, false},
            // The offscreen platform hands the pointer to the window below the tip, so the pointer goes into the tip
            // only as far as the word's reach, and the tip is left by hand.
            {"the pointer leaves the code for the tip",
             [&](KxOrvWatchPopup* tip) {
                 // Two pixels inside the corner, near enough to the word to be within its reach.
                 // The leave event is sent after the move, so its handler already finds the
                 // pointer at the new place.
                 pointAt(tip->topLeft() + QPoint(2, 2));
                 leave(f.edit()->viewport());
             },
             true},
            {"the pointer leaves the tip for the Command Window",
             [&](KxOrvWatchPopup* tip) {
                 pointAt(centreOf(f.window()->commandDock()));
                 leave(tip);
             },
             false},
            {"the pointer leaves the tip for its word",
             [&](KxOrvWatchPopup* tip) {
                 // The order matters here as well: when the tip is told that the pointer has left,
                 // the pointer must already be on the word, or the tip would have reason to close.
                 pointAt(wordOnScreen);
                 leave(tip);
             },
             true},
            {"another module hides the code", [&](KxOrvWatchPopup*) { f.show(project->codeModules()[1]); }, false},
        };
        // The long comment and the 100 line breaks give the editor something to scroll in both
        // directions. The second module is there for the last change to show; that change comes
        // last because nothing brings the first module back after it.
        project = &f.addProject({"function main() {\n    let n = 7; // " + QString(200, 'x') + "\n    debugger;\n"
                                     + QString(100, '\n') + "}",
                                 {}});
        f.runMain({[&] {
            for (const Change& change : changes) {
                // Undoes the scrolling of the change before, so that the word is in view again and
                // its position can be worked out afresh. The window may have been moved or resized
                // too, which is why nothing is kept from the last round.
                KxOrvCodeEdit* edit = f.edit();
                edit->horizontalScrollBar()->setValue(0);
                edit->verticalScrollBar()->setValue(0);
                const KTextBlock line = edit->document()->findBlockByNumber(1);
                const QPoint word =
                    edit->cursorRect(KTextCursor(edit->document(), line.position() + line.text().indexOf('n') + 1))
                        .center();
                wordOnScreen = edit->viewport()->mapToGlobal(word);
                // The pointer has to be on the word before the hover is sent, or a check of the
                // cursor's place could close the new tip at once.
                pointAt(wordOnScreen);
                QHelpEvent hover(QEvent::ToolTip, word, wordOnScreen);
                QApplication::sendEvent(edit->viewport(), &hover);
                const QPointer<KxOrvWatchPopup> tip = f.window()->watchPopup();
                QVERIFY2(tip && tip->isVisible(), change.what);
                QTRY_VERIFY(!f.value(tip->tree(), {"n"}).isEmpty());
                QCoreApplication::processEvents();

                change.make(tip);
                QCoreApplication::processEvents();
                // A tip that stays is checked once, after the pending events had their chance to
                // close it. One that goes may take a moment, so that is polled, and a deleted tip
                // counts as much as a hidden one.
                if (change.stays)
                    QVERIFY2(tip && f.window()->watchPopup() == tip && tip->isVisible(), change.what);
                else
                    QTRY_VERIFY2(!tip || !tip->isVisible(), change.what);
                f.window()->setWatchPopup(nullptr);
            }
        }});
    }
};

// Registers the class as debug_views_test, the name to pass to the test program. The moc file is
// included below because a class with Q_OBJECT that is defined in a source file needs its
// generated code in the same place.
ORV_TEST(DebugViewsTest)
#include "debug_views_test.moc"
