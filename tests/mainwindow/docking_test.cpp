/*
 * Tests how tabs and whole windows move between the main window and individual windows. Tabs
 * travel as drop events sent straight to the target or to the mask shown over it, while whole
 * windows are dragged by placing the cursor and sending title bar events. The result is read back
 * as grid text, as the number of areas, or through QPointer when a window has to be gone. Deletion
 * is often deferred, so tests run the event loop before they check for that. A long random run
 * checks the rules that hold between areas, tabs, titles and module windows after every step.
 */
#include "area_helpers.h"
#include "editor/code_edit.h"
#include "framework/commands/command_manager.h"
#include "framework/settings/find_replace_manager.h"
#include "mainwindow/areas/drop_data.h"
#include "mainwindow/areas/guide_widget.h"
#include "mainwindow/areas/mask_widget.h"
#include "mainwindow/areas/mdi_area_dialog.h"
#include "model/module_window.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QScreen>
#include <QTabBar>

namespace {

// Lets a test name a zone without knowing the widget's size: 0.1, 0.5 in a widget of 400 by 300 is
// the point 40, 150.
QPoint pointIn(const QWidget* widget, QPointF fraction)
{
    return {qRound(widget->width() * fraction.x()), qRound(widget->height() * fraction.y())};
}

// The offscreen platform has no drags, so the target gets their events directly.
bool drop(const QMimeData& data, QWidget* target, QPoint pos)
{
    // Entering can bring up a mask that covers the target. A real drag would then go on over the
    // mask, so the drop starts again there, at the same position. Looking at direct children only
    // keeps the mask of a nested widget from being taken for the target's own.
    QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &enter);
    if (auto* mask = target->findChild<KxMaskWidget*>({}, Qt::FindDirectChildrenOnly); mask && mask->isVisible())
        return drop(data, mask, pos);
    // A drop event starts out as ignored, so the answer is true only if a handler accepted it.
    QDropEvent event(pos, Qt::MoveAction, &data, Qt::NoButton, {});
    QCoreApplication::sendEvent(target, &event);
    return event.isAccepted();
}

// Describes the tab the way a drag from its own tab window would. The area size matters only when
// the drop opens a new window, whose inside then measures 400 by 300.
bool dropTab(KxOrvSubWindow* sub, QWidget* target, QPoint pos)
{
    KOrvSubWindowDropData data;
    data.subWindow = sub;
    data.source = sub->tabWindow();
    data.areaSize = {400, 300};
    return drop(data, target, pos);
}

// The event has an empty position and no button held down, so where the window is being dragged
// has to come from the cursor, which holdByTitleBar sets beforehand.
void sendFrameEvent(QWidget* window, QEvent::Type type)
{
    QMouseEvent event(type, {}, Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(window, &event);
}

// Leaves the window in the middle of a drag, with the mask showing over a possible target. The
// caller ends the drag with a NonClientAreaMouseMove: a move without a held button tells that the
// button has been let go.
void holdByTitleBar(QWidget* window, QPoint cursor)
{
    QCursor::setPos(cursor);
    sendFrameEvent(window, QEvent::NonClientAreaMouseButtonPress);
    for (int step = 0; step < 2; ++step)
        window->move(window->pos() + QPoint(5, 5));
}

// Answers null if the window does not become active in time. Tests that go on with commands or
// keys need it active, because those act on the current tab or the focus widget.
KxOrvMdiAreaDialog* tearOut(KxOrvSubWindow* sub)
{
    KxOrvMdiAreaDialog* window = KxOrvMdiAreaDialog::tearOut(sub, {400, 300}, {2000, 0});
    window->show();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

// One random step, weighted by a number from 0 to 9: two in ten show a module, four run a command
// on a random tab, three drop a tab somewhere, and one closes an individual window. The last does
// nothing if the area drawn is the main one.
void rearrangeAtRandom(EditorFixture& editor, QRandomGenerator& random)
{
    // The list must not be empty, as there would be no valid index to draw.
    const auto anyOf = [&random](const auto& list) { return list.at(random.bounded(list.size())); };
    const QList<int> commands{cmdSplitUp,
                              cmdSplitDown,
                              cmdSplitLeft,
                              cmdSplitRight,
                              cmdFixedTab,
                              cmdCancelFixedTab,
                              cmdNewSubWindow,
                              cmdTabClose,
                              cmdTabCloseAllExceptThis,
                              cmdTabCreateIndividualWindow,
                              cmdFind};
    const QVector<KxOrvSubWindow*> tabs = editor.window()->recentSubWindows();
    // Without tabs only showing a module is possible, since the other actions pick from the tabs.
    const int action = tabs.isEmpty() ? 0 : random.bounded(10);
    KxOrvMdiAreaWidget* area = anyOf(editor.window()->allMdiAreas());

    if (action < 2) {
        anyOf(itemsOf(editor.ide().currentProject()->modules()))->window()->setVisible(true);
    } else if (action < 6) {
        anyOf(tabs)->requestShow();
        editor.trigger(anyOf(commands));
    } else if (action < 9) {
        KxOrvSubWindow* sub = anyOf(tabs);
        KxTabWindow* target = anyOf(area->tabWindows());
        // Any point of the target may come up, so this covers the tab bar, the edges and the
        // middle, and a tab may also be dropped on its own tab window.
        dropTab(sub, target, pointIn(target, {random.bounded(1.0), random.bounded(1.0)}));
    } else if (area->isIndividual()) {
        area->window()->close();
    }
}

// The checks return from this function only, so a caller has to ask QTest::currentTestFailed()
// before it goes on.
void verifyAreas(const KxOrvMainWindow* window)
{
    int tabCount = 0;
    for (const KxOrvMdiAreaWidget* area : window->allMdiAreas()) {
        QCOMPARE(area->tabWindows(true).size(), area->tabWindowCount());
        for (const KxTabWindow* tabs : area->tabWindows()) {
            // An empty tab window may remain only as the last one of the main area; individual
            // windows and split grids have none.
            QVERIFY(tabs->count() > 0 || (!area->isIndividual() && area->tabWindowCount() == 1));
            // An unpinned tab shows as a digit followed by a space. "1* 2 3*" matches, through the
            // "2 " and the later star, while "1* 2* 3" does not.
            QVERIFY2(!tabsOf(tabs).contains(QRegularExpression(R"(\d .*\*)")), "a pinned tab behind an unpinned one");
            for (KxOrvSubWindow* sub : tabs->subWindows())
                QVERIFY(sub->tabWindow() == tabs && area->subWindows().contains(sub));
            tabCount += tabs->count();
        }
    }
    // The list of recent windows holds the tabs on show and nothing else: a hidden window left in
    // it, or a tab missing from it, makes the totals differ.
    QCOMPARE(window->recentSubWindows().size(), tabCount);
    // Covers hidden sub-windows too: a module window is visible exactly when its sub-window sits
    // in a tab window.
    for (const KxOrvSubWindow* sub : window->allSubWindows())
        QCOMPARE(sub->moduleWindow()->isVisible(), sub->tabWindow() != nullptr);
    // Titles number a module's windows in the module's order.
    for (IKJSModuleBase* module : itemsOf(window->ide()->currentProject()->modules())) {
        // A module's only window has no number. With several, the count runs on from one area to
        // the next, so the numbers do not depend on where the windows are.
        const QVector<IKOrvModuleWindow*> windows = windowsOf(module);
        int number = 0;
        for (IKOrvModuleWindow* moduleWindow : windows) {
            if (const KxOrvSubWindow* sub = window->findSubWindow(moduleWindow); sub && windows.size() > 1)
                QVERIFY(sub->windowTitle().endsWith(QStringLiteral(" : %1").arg(++number)));
        }
    }
    // With no tab left there is no active sub-window to look into.
    if (tabCount > 0) {
        const KxOrvSubWindow* active = window->activeSubWindow();
        QVERIFY(active->area() && active->area()->currentSubWindow() == active);
    }
}

} // namespace

// Each test makes an EditorFixture of its own, so no window, pin or split carries over to the
// next.
class DockingTest : public QObject
{
    Q_OBJECT

private slots:
    void droppedTabLandsInItsZone_data()
    {
        // Tab 3 is dropped on the cell of "1* 2". The outer parts split the cell and the middle
        // opens a window of its own, hence two areas.
        QTest::addColumn<QPointF>("where");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("areas");
        QTest::newRow("top") << QPointF(0.5, 0.2) << "3 / 1* 2" << 1;
        QTest::newRow("bottom") << QPointF(0.5, 0.9) << "1* 2 / 3" << 1;
        QTest::newRow("left") << QPointF(0.1, 0.5) << "3 | 1* 2" << 1;
        QTest::newRow("right") << QPointF(0.9, 0.5) << "1* 2 | 3" << 1;
        // The point lies on pinned tab 1, but an unpinned tab cannot stand before it, so 3 becomes
        // the first of the unpinned ones.
        QTest::newRow("on a pinned tab") << QPointF(0.05, 0.02) << "1* 3 2" << 1;
        QTest::newRow("middle") << QPointF(0.5, 0.5) << "1* 2" << 2;
    }

    void droppedTabLandsInItsZone()
    {
        QFETCH(QPointF, where);
        EditorFixture editor;
        const auto subs = openTabs(editor, 3);
        subs[0]->setPinned(true);
        KxTabWindow* target = subs[0]->tabWindow();

        QVERIFY(dropTab(subs[2], target, pointIn(target, where)));
        QTEST(gridOf(editor.window()->mainMdiArea()), "grid");
        QTEST(editor.window()->allMdiAreas().size(), "areas");
        // The mask has to go after the drop, or it would stay over the editor.
        QVERIFY(subs[2]->isVisible() && !target->findChild<KxMaskWidget*>()->isVisible());
        QCOMPARE(editor.window()->activeSubWindow(), subs[2]);
    }

    void mainWindowTearsOutTabsAndNothingElse()
    {
        EditorFixture editor;
        const auto subs = openTabs(editor, 1);
        // Data that does not describe a tab is refused.
        QVERIFY(!drop(QMimeData(), editor.window(), {30, 40}));

        QVERIFY(dropTab(subs[0], editor.window(), {30, 40}));
        // A QPointer turns null when the window is deleted, which the last check waits for.
        const QPointer<QWidget> individual = subs[0]->window();
        QVERIFY(individual != editor.window());
        QCOMPARE(individual->size(), QSize(400, 300));
        // Code inside the individual window still finds the main window it belongs to, though it
        // no longer sits in it.
        QCOMPARE(KxOrvMainWindow::fromObject(subs[0]->content()), editor.window());

        // Dropping the last tab back empties the individual window, which then deletes itself a
        // little later.
        QVERIFY(dropTab(subs[0], editor.window()->mainMdiArea()->currentTabWindow(), {50, 50}));
        QCOMPARE(gridOf(editor.window()->mainMdiArea()), "1");
        QTRY_VERIFY(!individual);
    }

    // A window opened at the point where the tab was dropped ran off the screen, with its title bar's buttons.
    void aNewWindowStandsWhollyOnTheScreen_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QSize>("size");
        QTest::newRow("dropped on a tab window") << "tab window" << QSize(400, 300);
        QTest::newRow("larger than the screen") << "tab window" << QSize(3000, 2000);
        QTest::newRow("dropped on the main window") << "main window" << QSize(400, 300);
        // The command gets no size from a drop, so the test fills this one in from the tab's area.
        QTest::newRow("torn out") << "command" << QSize();
    }

    // A dropped tab's window has the corner of its inside where the cursor let it go, whichever window took the drop:
    // the main window's own frame must not shift it.
    void aDroppedTabStandsWhereItWasDropped_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("on a tab window") << "tab window";
        QTest::newRow("on the main window") << "main window";
    }

    void aDroppedTabStandsWhereItWasDropped()
    {
        QFETCH(QString, target);
        EditorFixture editor;
        const auto subs = openTabs(editor, 2);
        KOrvSubWindowDropData data;
        data.subWindow = subs[1];
        data.source = subs[1]->tabWindow();
        data.areaSize = {200, 150}; // small enough to stand wholly on the screen there
        QWidget* onto = target == "tab window" ? static_cast<QWidget*>(data.source) : editor.window();
        const QPoint point = pointIn(onto, {0.5, 0.5});
        // The cursor stands where the event says the drop is, so both sources of the position
        // agree.
        QCursor::setPos(onto->mapToGlobal(point));
        QVERIFY(drop(data, onto, point));

        QWidget* individual = subs[1]->window();
        QVERIFY(individual != editor.window());
        // geometry() leaves out the window's frame, so this compares the corner of the inside, not
        // that of the title bar.
        QCOMPARE(individual->geometry().topLeft(), onto->mapToGlobal(point));
    }

    void aNewWindowStandsWhollyOnTheScreen()
    {
        QFETCH(QString, way);
        QFETCH(QSize, size);
        EditorFixture editor;
        const auto subs = openTabs(editor, 2);
        const QRect room = editor.window()->screen()->availableGeometry();
        // So close to the corner that a window of 400 by 300 opened here would run off to the
        // right and below; it has to be pushed back until its frame touches the corner.
        QCursor::setPos(room.bottomRight() - QPoint(10, 20));

        KOrvSubWindowDropData data;
        data.subWindow = subs[1];
        data.source = subs[1]->tabWindow();
        data.areaSize = size;
        if (way == "tab window") {
            QVERIFY(drop(data, data.source, pointIn(data.source, {0.5, 0.5})));
        } else if (way == "main window") {
            QVERIFY(drop(data, editor.window(), editor.window()->mapFromGlobal(QCursor::pos())));
        } else {
            // Has to be read before the command, because afterwards the tab sits in another area.
            size = subs[1]->area()->size();
            QVERIFY(editor.trigger(cmdTabCreateIndividualWindow));
        }

        QWidget* individual = subs[1]->window();
        QVERIFY(individual != editor.window() && individual->isVisible());
        const QRect frame = individual->frameGeometry();
        // The difference of frame and window size is what the frame adds. If it adds 4 by 24, a
        // size of 400 by 300 gives 404 by 324; a size of 3000 by 2000 is cut down to the room on
        // the screen.
        QCOMPARE(frame.size(), (size + frame.size() - individual->size()).boundedTo(room.size()));
        QCOMPARE(frame.bottomRight(), room.bottomRight());
    }

    void titleBarDocksEveryTab_data()
    {
        QTest::addColumn<QPointF>("where");
        QTest::addColumn<QString>("grid");
        // "2 3 4" stands for the floating window's tabs in whatever order they have; the test puts
        // the real order in. Tabs dropped on tab 1 go before it, those dropped further along the
        // bar go behind it, and the middle docks nothing.
        QTest::newRow("top") << QPointF(0.5, 0.2) << "2 3 4 / 1";
        QTest::newRow("on the tab") << QPointF(0.05, 0.02) << "2 3 4 1";
        QTest::newRow("behind the tab") << QPointF(0.95, 0.02) << "1 2 3 4";
        QTest::newRow("middle") << QPointF(0.5, 0.5) << "1";
    }

    void titleBarDocksEveryTab()
    {
        QFETCH(QPointF, where);
        QFETCH(QString, grid);
        EditorFixture editor;
        const auto subs = openTabs(editor, 4);
        KxOrvMdiAreaDialog* individual = tearOut(subs[1]);
        // The window is 400 wide, so 395, 5 is at the right end of its tab bar and the tabs join
        // it without a split.
        for (KxOrvSubWindow* sub : subs.mid(2))
            dropTab(sub, subs[1]->tabWindow(), {395, 5});
        // Makes a tab current that was not the last one added, so the final check can tell whether
        // docking keeps the current tab.
        subs[2]->requestShow();
        const QString floating = tabsOf(subs[1]->tabWindow());

        KxTabWindow* target = subs[0]->tabWindow();
        holdByTitleBar(individual, target->mapToGlobal(pointIn(target, where)));
        QVERIFY(target->findChild<KxMaskWidget*>()->isVisible());
        // Lets go of the title bar, and only now do the tabs move over.
        sendFrameEvent(individual, QEvent::NonClientAreaMouseMove);

        // This changes grid itself. The row "1" has no "2 3 4" in it, so the comparison on the
        // next line still recognises it.
        QCOMPARE(gridOf(editor.window()->mainMdiArea()), grid.replace("2 3 4", floating));
        QCOMPARE(individual->isVisible(), grid == "1");
        QVERIFY(!target->findChild<KxMaskWidget*>()->isVisible());
        QCOMPARE(subs[2]->tabWindow()->currentWidget(), subs[2]);
    }

    void overlappingWindowsDockIntoTheOneLastInUse()
    {
        EditorFixture editor;
        const auto subs = openTabs(editor, 3);
        KxOrvMdiAreaDialog* dragged = tearOut(subs[2]);
        KxOrvMdiAreaDialog* covering = tearOut(subs[1]);
        // Now the cursor's place lies over both the covering window and the main window behind it.
        covering->move(subs[0]->mapToGlobal(QPoint(20, 20)));
        // The dragged window is now the last in use, with the covering one before it and the main
        // window further back. The target has to be the first of these under the cursor, other
        // than the dragged window itself.
        subs[2]->requestShow();

        KxTabWindow* target = subs[1]->tabWindow();
        holdByTitleBar(dragged, target->mapToGlobal(pointIn(target, {0.1, 0.5})));
        // The main window's tabs lie under the cursor too, but show no mask.
        QVERIFY(!subs[0]->tabWindow()->findChild<KxMaskWidget*>()->isVisible());
        sendFrameEvent(dragged, QEvent::NonClientAreaMouseMove);
        QCOMPARE(gridOf(covering->area()), "3 | 2");
        QCOMPARE(gridOf(editor.window()->mainMdiArea()), "1");
    }

    void resizingByTheFrameNeverDocks()
    {
        EditorFixture editor;
        const auto subs = openTabs(editor, 2);
        KxOrvMdiAreaDialog* individual = tearOut(subs[1]);
        KxTabWindow* target = subs[0]->tabWindow();
        holdByTitleBar(individual, target->mapToGlobal(pointIn(target, {0.1, 0.5})));
        // Pulling the left edge outwards moves the window's corner as a drag does, but the width
        // grows as well, from 400 to 410 and then 430. That change of size has to call off the
        // docking that the first moves had prepared.
        for (const int growth : {10, 20})
            individual->setGeometry(individual->geometry().adjusted(-growth, 0, 0, 0));
        sendFrameEvent(individual, QEvent::NonClientAreaMouseMove);
        QCOMPARE(subs[1]->window(), individual);
        QVERIFY(!target->findChild<KxMaskWidget*>()->isVisible());
    }

    void closedIndividualWindowLeavesItsModulesToTheMainArea()
    {
        EditorFixture editor;
        const auto subs = openTabs(editor, 2);
        const QPointer<KxOrvMdiAreaDialog> individual = tearOut(subs[1]);
        // Module 2 now has two windows, both inside the individual window.
        QVERIFY(editor.trigger(cmdSplitRight));
        QCOMPARE(gridOf(individual->area()), "2 | 2");

        // A QDialog closes on Escape by default; this one must stay open, as the key belongs to
        // the editing inside it.
        QTest::keyClick(individual, Qt::Key_Escape);
        QVERIFY(individual->isVisible());
        // Fetched before the close, because one of the module's two windows goes away with the
        // dialog and only the module is used from there on.
        IKJSModuleBase* module = subs[1]->module();
        individual->close();
        deletePendingWidgets();
        QVERIFY(!individual);
        QCOMPARE(windowsOf(module).size(), 1);

        // The window that is left has no place of its own any more, so showing it puts it in the
        // main area.
        module->window()->setVisible(true);
        QCOMPARE(gridOf(editor.window()->mainMdiArea()), "1 2");
    }

    void shortcutsActOnceInAnIndividualWindow()
    {
        EditorFixture editor;
        int saves = 0;
        // Counts the saves and reports success, as the count is above zero by then.
        editor.ide().setSaveHandler([&saves](Document&) { return ++saves > 0; });
        CodeModule* code = editor.addModule("a a a a a");
        // A form and a code module are both tried, since different widgets have the focus in them.
        for (IKJSModuleBase* module : {editor.addForm()->face(), code->face()}) {
            QVERIFY(tearOut(editor.window()->findSubWindow(module->window())));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            // Setting the count back to 0 lets the second round expect exactly one save again.
            QCOMPARE(std::exchange(saves, 0), 1);
        }

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "a");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        const int match = editor.edit()->textCursor().selectionStart();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        // The matches in "a a a a a" start at 0, 2, 4, 6 and 8. One step adds 2; a key handled by
        // both windows would add 4.
        QCOMPARE(editor.edit()->textCursor().selectionStart(), match + 2);
    }

    // The user reads and types where the match is, so its window comes to the front of the main window.
    void aMatchInAnIndividualWindowBringsItToTheFront()
    {
        EditorFixture editor;
        // The search has to go past the current module, as "beta" stands only in the other one.
        editor.window()->cmdMgr()->findReplaceMgr()->setFindRangeType(KxOrvFindReplaceMgr::CurrentProject);
        CodeModule* here = editor.addModule("alpha");
        CodeModule* there = editor.addModule("beta");
        KxOrvMdiAreaDialog* individual = tearOut(editor.window()->findSubWindow(there->face()->window()));
        QVERIFY(individual);
        // The search starts from this module, with the main window in front, so the match lies in
        // a window behind it.
        here->face()->window()->setVisible(true);
        KxOrvMainWindow::bringToFront(editor.window());
        QVERIFY(QTest::qWaitForWindowActive(editor.window()));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "beta");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(there->window()->cursor()->selectedText(), "beta");
        QVERIFY(QTest::qWaitForWindowActive(individual));
    }

    // The object and event bar of an individual window keeps its plain keys, as the main window's bar does, while
    // the code beside it keeps the user's attention; the code's own Tab is still its Indent.
    void plainKeysInTheBarOfAnIndividualWindowLeaveTheCodeAlone()
    {
        EditorFixture editor;
        CodeModule* code = editor.addModule("ab");
        KxOrvMdiAreaDialog* window = tearOut(editor.window()->findSubWindow(code->face()->window()));
        QVERIFY(window);
        QCOMPARE(QApplication::focusWidget(), editor.edit());

        // The box is looked up inside the individual window, because the main window has a bar of
        // the same kind.
        auto* objects = window->findChild<KGuideWidget*>()->findChild<QComboBox*>();
        objects->setFocus();
        QTest::keyClick(objects, Qt::Key_Delete);
        QCOMPARE(code->text(), "ab");
        QTest::keyClick(objects, Qt::Key_Tab);
        QCOMPARE(code->text(), "ab");

        editor.edit()->setFocus();
        // The same key with the focus in the code puts a tab character before "ab".
        QTest::keyClick(editor.edit(), Qt::Key_Tab);
        QCOMPARE(code->text(), "\tab");
    }

    void hostPlacesAModuleWindow()
    {
        EditorFixture editor;
        const auto subs = openTabs(editor, 2);
        // The value is passed by address; the lambda's own copy lives until notify returns.
        const auto ask = [&](HostNotify code, int value) {
            editor.ide().notify(code, subs[1]->moduleWindow(), &value);
        };

        // Asking for the state the window is already in must change nothing.
        ask(HostNotify::ModuleWindowState, int(ModuleWindowState::Docked));
        QCOMPARE(subs[1]->window(), editor.window());
        // A docked tab has no size of its own to set, so asking for one moves it out into an
        // individual window. The height then applies to that same window.
        ask(HostNotify::ModuleWindowWidth, 333);
        ask(HostNotify::ModuleWindowHeight, 222);
        const QPointer<QWidget> individual = subs[1]->window();
        QCOMPARE(individual->size(), QSize(333, 222));
        ask(HostNotify::ModuleWindowState, int(ModuleWindowState::Maximized));
        QVERIFY(individual->isMaximized());

        // Docking empties the individual window, so it goes away even though it was maximized.
        ask(HostNotify::ModuleWindowState, int(ModuleWindowState::Docked));
        QCOMPARE(gridOf(editor.window()->mainMdiArea()), "1 2");
        QTRY_VERIFY(!individual);
    }

    void individualWindowTellsItsModulesItsState()
    {
        EditorFixture editor;
        const auto subs = openTabs(editor, 2);
        KxOrvMdiAreaDialog* window = tearOut(subs[0]);
        // The point 5, 5 is on the tab bar, so both modules share one window and have to report
        // the same state, including the one whose tab is not current.
        QVERIFY(window && dropTab(subs[1], window->area()->currentTabWindow(), {5, 5}));
        const auto states = [&subs] {
            QList<ModuleWindowState> states;
            for (const KxOrvSubWindow* sub : subs)
                states.append(static_cast<ModuleWindow*>(sub->moduleWindow())->windowState());
            return states;
        };

        // Each state differs from the one before it, so every round needs a fresh report to the
        // modules.
        for (const ModuleWindowState state :
             {ModuleWindowState::Minimized, ModuleWindowState::Maximized, ModuleWindowState::Normal}) {
            window->setWindowState(state == ModuleWindowState::Minimized   ? Qt::WindowMinimized
                                   : state == ModuleWindowState::Maximized ? Qt::WindowMaximized
                                                                           : Qt::WindowNoState);
            QCOMPARE(states(), QList<ModuleWindowState>({state, state}));
        }
    }

    void windowsOfAModuleKeepTheirNumbersWhileTheyMove()
    {
        EditorFixture editor;
        IKJSModuleBase* module = openTabs(editor, 1).first()->module();
        QVERIFY(editor.trigger(cmdNewSubWindow));
        QVERIFY(editor.trigger(cmdNewSubWindow));
        // Takes the last word of each title, in the module's order: a title ending in "Module1 :
        // 2" gives "2".
        const auto numbers = [&] {
            QStringList seen;
            for (IKOrvModuleWindow* window : windowsOf(module))
                seen.append(editor.window()->findSubWindow(window)->windowTitle().section(' ', -1));
            return seen.join(' ');
        };
        // The middle one is moved, since a number lost or given anew would show in its neighbours
        // as well.
        IKOrvModuleWindow* second = windowsOf(module).at(1);

        for (const ModuleWindowState state : {ModuleWindowState::Normal, ModuleWindowState::Docked}) {
            int value = int(state);
            editor.ide().notify(HostNotify::ModuleWindowState, second, &value);
            deletePendingWidgets();
            QCOMPARE(numbers(), "1 2 3");
        }
    }

    void areasStayConsistentThroughRandomRearranging()
    {
        EditorFixture editor;
        openTabs(editor, 3);
        editor.addForm();
        // The fixed seed gives the same sequence in each run, so a failing step can be reached
        // again.
        QRandomGenerator random(7);
        for (int step = 0; step < 300; ++step) {
            rearrangeAtRandom(editor, random);
            // Closed windows wait for deferred deletion, and the checks should see only what is
            // left after it.
            deletePendingWidgets();
            verifyAreas(editor.window());
            // Stops at the first broken step and names it, because a failure in verifyAreas ends
            // only that call.
            QVERIFY2(!QTest::currentTestFailed(), qPrintable(QStringLiteral("step %1").arg(step)));
        }
    }

    void documentClosesWithWindowsEverywhere_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::newRow("close the document") << false;
        QTest::newRow("quit") << true;
    }

    void documentClosesWithWindowsEverywhere()
    {
        QFETCH(bool, quit);
        EditorFixture editor;
        const auto subs = openTabs(editor, 3);
        editor.addForm();
        // Module 1 is hidden, module 2 has two windows in the main area, and module 3 has two in
        // an individual window, with the search open there. Closing has to clear away all of these
        // at once.
        subs[0]->closeWindow();
        subs[1]->requestShow();
        QVERIFY(editor.trigger(cmdSplitDown));
        const QPointer<QWidget> individual = tearOut(subs[2]);
        QVERIFY(editor.trigger(cmdSplitLeft));
        QVERIFY(editor.trigger(cmdFind));

        if (quit)
            editor.restart();
        else
            editor.ide().closeDocument(editor.ide().documents().first());
        deletePendingWidgets();
        QVERIFY(!individual);
        QVERIFY(editor.window()->findChildren<KxOrvSubWindow*>().isEmpty());
        QVERIFY(editor.window()->recentSubWindows().isEmpty());
        // An empty tab window stays in the main area, ready to take the next tab.
        QCOMPARE(editor.window()->mainMdiArea()->tabWindowCount(), 1);

        // Opening a new project shows that nothing left over gets in the way of further work.
        openTabs(editor, 1);
        QVERIFY(editor.edit()->isVisible());
    }
};

ORV_TEST(DockingTest)
#include "docking_test.moc"
