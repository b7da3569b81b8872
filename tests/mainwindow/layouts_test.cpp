/*
 * Drives a complete editor window through EditorFixture and checks where docks, sizes and
 * visibility end up when the host switches between the normal and the debug layout. Switches
 * arrive as host notifications, mouse drags are sent to the native window handles, and a restart
 * shows what was saved. Several results are awaited with QTRY macros, which run the event loop
 * until the condition holds or time runs out. The cases share no state of their own, as each
 * builds its own fixture.
 */
#include "area_helpers.h"
#include "host/shell/skin.h"
#include "mainwindow/dock_widget.h"
#include "mainwindow/style_sheet.h"
#include "support/modal.h"
#include "support/stops.h"
#include "support/test_main.h"

namespace {

// Tool window ids count from 1 while the host's collection is indexed from 0, hence the
// subtraction.
IKOrvToolWindow* recordOf(const EditorFixture& editor, ToolWindowId id)
{
    return editor.ide().toolWindows()->item(int(id) - 1);
}

} // namespace

class LayoutsTest : public QObject
{
    Q_OBJECT

private slots:
    // The first part pins the proportions of a fresh layout: the code area takes more than 60 % of
    // the width and 45 % of the height. The second part checks that the command dock grows for
    // debugging and returns to exactly its former height, so the switch back must restore sizes
    // and not compute new ones.
    void newUserGetsRoomForCodeAndMoreForDebugging()
    {
        EditorFixture editor;
        const KxOrvMainWindow* window = editor.window();
        QVERIFY(window->mainMdiArea()->width() > window->width() * 0.6);
        QVERIFY(window->mainMdiArea()->height() > window->height() * 0.45);
        const int normalHeight = window->commandDock()->height();

        editor.ide().notify(HostNotify::EnterDebugLayout);
        QTRY_VERIFY(window->commandDock()->height() > normalHeight);
        editor.ide().notify(HostNotify::LeaveDebugLayout);
        QTRY_COMPARE(window->commandDock()->height(), normalHeight);
    }

    // With the explorer stretched over the full width at the top, the first debug layout has to be
    // made from an unusual arrangement. The command dock must still get more than a fifth of the
    // window's width.
    void firstDebugLayoutCopesWithAnExplorerAcrossTheTop()
    {
        EditorFixture editor;
        // The move takes effect once the layout has run, so the test waits for the full width
        // before it switches; otherwise the debug layout would start from the old arrangement.
        editor.window()->addDockWidget(Qt::TopDockWidgetArea, editor.window()->projectDock());
        QTRY_COMPARE(editor.window()->projectDock()->width(), editor.window()->width());
        editor.ide().notify(HostNotify::EnterDebugLayout);
        QTRY_VERIFY(editor.window()->commandDock()->width() > editor.window()->width() / 5);
    }

    void aStopInTheMiddleOfADragEndsIt_data()
    {
        QTest::addColumn<QPoint>("grip");
        // The grips are offsets from the dock's top left corner: y 5 falls inside the title bar, y
        // -1 just above the dock, on the separator that resizes it.
        QTest::newRow("title") << QPoint(30, 5);
        QTest::newRow("separator") << QPoint(30, -1);
    }

    // A layout switch during a drag must release the mouse and drop the drag, so that later moves
    // and the late release change nothing. Both directions of the switch are tried with the same
    // fixture, which is why the dock is put back and raised at the start of each pass.
    void aStopInTheMiddleOfADragEndsIt()
    {
        QFETCH(QPoint, grip);
        EditorFixture editor;
        QWindow* window = editor.window()->windowHandle();
        for (const HostNotify change : {HostNotify::EnterDebugLayout, HostNotify::LeaveDebugLayout}) {
            editor.window()->stackDock()->setFloating(false);
            editor.window()->stackDock()->raise();
            QCoreApplication::processEvents();
            // The dock's position is relative to the main window, and the events go to that
            // window's handle, so the sum needs no further mapping.
            const QPoint start = editor.window()->stackDock()->pos() + grip;
            QTest::mousePress(window, Qt::LeftButton, {}, start);
            // Two moves bring the drag under way before the switch: 30 pixels up, then 40.
            QTest::mouseMove(window, start - QPoint(0, 30));
            QTest::mouseMove(window, start - QPoint(0, 40));
            editor.ide().notify(change);
            QVERIFY(!QWidget::mouseGrabber());

            // Taken after the switch, since the switch itself may move the dock. The move to 90
            // pixels up would show in the geometry if the drag were still alive.
            const QRect placed = editor.window()->stackDock()->geometry();
            QTest::mouseMove(window, start - QPoint(0, 90));
            QTest::mouseRelease(window, Qt::LeftButton, {}, start - QPoint(0, 90));
            QCOMPARE(editor.window()->stackDock()->geometry(), placed);
        }
    }

    // A floating dock's resize grip takes the releases from the dock once the mouse has passed over its frame without
    // a button, as when a menu that opened in the middle of a drag took the real release.
    void aStopEndsTheDragOfAFloatingDockWhoseGripTookTheRelease()
    {
        EditorFixture editor;
        KAppSkin::current()->setDark(true); // for a title bar of our own, by which the dock is dragged
        QDockWidget* dock = editor.window()->projectDock();
        dock->setFloating(true);
        editor.ide().notify(HostNotify::EnterDebugLayout);
        editor.ide().notify(HostNotify::LeaveDebugLayout);
        QCoreApplication::processEvents();

        // The dock floats, so it has a native window of its own and the point is relative to the
        // dock, not to the main window.
        const QPoint grip(30, 10);
        QTest::mousePress(dock->windowHandle(), Qt::LeftButton, {}, grip);
        QTest::mouseMove(dock->windowHandle(), grip + QPoint(40, 0));
        // The point lies 10 pixels left of the dock and no button is held. It is sent straight to
        // the dock, because a move sent through the window handle would be routed by position.
        QMouseEvent overFrame(QEvent::MouseMove, {-10, 10}, Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(dock, &overFrame);

        editor.ide().notify(HostNotify::EnterDebugLayout);
        const QRect placed = dock->geometry();
        // A buttonless move well away from the grip: a drag that had outlived the switch would
        // carry the dock along with it.
        QMouseEvent hover(QEvent::MouseMove, dock->rect().center() + QPoint(50, 50), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(dock, &hover);
        QCOMPARE(dock->geometry(), placed);
    }

    void aDockDraggedIntoAGapDocksThere_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true; // where the dock gets a title bar of our own as it leaves its place
    }

    // A drag whose release went astray left the layout half way through it, and the next drag of a dock made that the
    // layout's state to come back to, with one dock in it twice: a layout switch then freed its item twice.
    void aDockDraggedIntoAGapDocksThere()
    {
        QFETCH(bool, dark);
        EditorFixture editor;
        KAppSkin::current()->setDark(dark);
        KxOrvMainWindow* window = editor.window();
        QWindow* handle = window->windowHandle();
        // Performs one whole drag in main window coordinates. Press, move and release all go to
        // the main window's handle, even if the dock has become a window of its own by the time of
        // the release.
        const auto drag = [handle](const QDockWidget* dock, QPoint to) {
            const QPoint title = dock->pos() + QPoint(14, 6);
            QTest::mouseMove(handle, title);
            QTest::mousePress(handle, Qt::LeftButton, {}, title);
            QTest::mouseMove(handle, to);
            QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
        };

        // The centre of the command dock is a place where a dock can go, so the explorer must end
        // up docked in the bottom area with no mouse grab left behind.
        drag(window->projectDock(), window->commandDock()->geometry().center());
        QVERIFY(!window->projectDock()->isFloating() && !QWidget::mouseGrabber());
        QCOMPARE(window->dockWidgetArea(window->projectDock()), Qt::BottomDockWidgetArea);

        // Over the code area there is no place to dock, so the command dock stays floating. It has
        // a title bar widget then only with the dark skin.
        drag(window->commandDock(), window->mainMdiArea()->geometry().center());
        QVERIFY(window->commandDock()->isFloating());
        QCOMPARE(window->commandDock()->titleBarWidget() != nullptr, dark);
        // A round trip through both layouts makes the window save and restore the state that the
        // two drags left; the explorer must come back to the bottom area.
        editor.ide().notify(HostNotify::EnterDebugLayout);
        editor.ide().notify(HostNotify::LeaveDebugLayout);
        QCOMPARE(window->dockWidgetArea(window->projectDock()), Qt::BottomDockWidgetArea);
    }

    // A double click floats a dock or docks it again while the button is still down, and the release then goes to
    // another window than the dock's: the title bar must still follow the dock's new place.
    void aDoubleClickedTitleSuitsTheDocksNewPlace()
    {
        // The first double click goes to the main window, which holds the docked title; the second
        // goes to the dock's own window, as it floats by then, and so leaves out the dock's
        // position. The title bar widget changes later than the floating state, hence the waits.
        EditorFixture editor;
        KAppSkin::current()->setDark(true);
        QDockWidget* dock = editor.window()->projectDock();
        const QPoint title(14, 6);

        QTest::mouseDClick(editor.window()->windowHandle(), Qt::LeftButton, {}, dock->pos() + title);
        QVERIFY(dock->isFloating());
        QTRY_VERIFY(dock->titleBarWidget());

        QTest::mouseDClick(dock->windowHandle(), Qt::LeftButton, {}, title);
        QVERIFY(!dock->isFloating());
        QTRY_VERIFY(!dock->titleBarWidget());
    }

    void dockSizesSurviveARestart()
    {
        EditorFixture editor;
        // Looks the docks up on each call, so no dock pointer is held across the restart.
        const auto sizes = [&] {
            return QList<QSize>{editor.window()->projectDock()->size(), editor.window()->commandDock()->size()};
        };
        const QList<QSize> before = sizes();
        editor.restart();
        QCOMPARE(sizes(), before);
    }

    // Gives the two layouts opposite contents: normal shows the explorer without the command dock,
    // debug the command dock without the explorer. The restart happens while the debug layout is
    // on screen, yet the window must come back with the normal one, and entering debugging must
    // then bring up the other. If either were saved in the other's place, one of the two
    // visibility checks would fail.
    void bothLayoutsSurviveASkinChangeAndARestart()
    {
        EditorFixture editor;
        editor.window()->resize(700, 500);
        editor.window()->commandDock()->close();
        editor.ide().notify(HostNotify::EnterDebugLayout);
        editor.window()->commandDock()->show();
        editor.window()->projectDock()->close();
        editor.ide().notify(HostNotify::EnterDebugLayout); // must not pass for the normal layout
        KAppSkin::current()->setDark(true);

        editor.restart();
        const KxOrvMainWindow* window = editor.window();
        QCOMPARE(window->size(), QSize(700, 500));
        QVERIFY(window->commandDock()->isHidden() && window->projectDock()->isVisible());
        editor.ide().notify(HostNotify::EnterDebugLayout);
        QVERIFY(window->commandDock()->isVisible() && window->projectDock()->isHidden());
    }

    // Closing the editor only hides it: close() answers false, the host is asked for its window,
    // and the tab moved to a window of its own and the floating explorer vanish too. ShowIde has
    // to bring back all three, so what was visible must be remembered.
    void closingHidesEveryWindowAndShowingBringsThemBack()
    {
        EditorFixture editor;
        const auto subs = openTabs(editor, 1);
        QVERIFY(editor.trigger(cmdTabCreateIndividualWindow));
        editor.window()->projectDock()->setFloating(true);
        const QSignalSpy returned(&editor.ide(), &Ide::hostWindowRequested);

        QVERIFY(!editor.window()->close());
        QCOMPARE(returned.count(), 2);
        QVERIFY(!editor.ide().isEditorVisible());
        QVERIFY(!subs[0]->isVisible() && !editor.window()->projectDock()->isVisible());

        editor.ide().notify(HostNotify::ShowIde);
        QTRY_VERIFY(editor.ide().isEditorVisible());
        QVERIFY(subs[0]->isVisible() && editor.window()->projectDock()->isVisible());
    }

    void closingDuringAStopAsksFirst()
    {
        EditorFixture editor;
        editor.addModule("function a() {\n let x = 1;\n}\n")->gotoLine(2);
        const int normalHeight = editor.window()->commandDock()->height();
        // The responder lives just for one close, so each call can give its own answer; the text
        // is read before the responder goes.
        const auto close = [&](QDialogButtonBox::StandardButton answer) {
            const ModalResponder user(answer);
            editor.window()->close();
            return user.lastText();
        };
        // The script's callback runs at the stop, inside the step command below. Cancel must leave
        // the window visible and the debugger in its break state; Ok ends the run, which lets the
        // command return and the window hide.
        const StopScript stops(editor.debugger(), {[&] {
                                   QCOMPARE(close(QDialogButtonBox::Cancel), "Terminate Debug?");
                                   QVERIFY(editor.window()->isVisible()
                                           && editor.ide().debugState() == DebugState::Break);
                                   close(QDialogButtonBox::Ok);
                               }});
        QVERIFY(editor.trigger(cmdStepInto));
        QVERIFY(stops.isDone() && editor.window()->isHidden());

        // The window was closed while debugging, so the debug height must not have been saved as
        // the normal one.
        editor.restart();
        QCOMPARE(editor.window()->commandDock()->height(), normalHeight);
    }

    // The host's record of a tool window follows the dock in the normal layout. Showing the
    // explorer while debugging must leave the record at hidden, or the host would take a temporary
    // view for the user's setting.
    void hostHearsOfDocksOnlyOutsideDebugging()
    {
        EditorFixture editor;
        IKOrvToolWindow* record = recordOf(editor, ToolWindowId::ProjectExplorer);
        QVERIFY(record->isVisible() && !recordOf(editor, ToolWindowId::ToolBox)->isVisible());
        editor.window()->projectDock()->close();
        QVERIFY(!record->isVisible());

        editor.ide().notify(HostNotify::EnterDebugLayout);
        QVERIFY(editor.trigger(cmdViewProjectExplorer));
        QVERIFY(!record->isVisible());
    }

    // Sends position, size and visibility requests right before a switch to debugging. They must
    // not show in the debug layout, and must take effect together once the normal layout returns.
    void hostRequestsWaitForTheNormalLayout()
    {
        EditorFixture editor;
        const QDockWidget* dock = editor.window()->projectDock();
        IKOrvToolWindow* explorer = recordOf(editor, ToolWindowId::ProjectExplorer);
        // The second width replaces the first, so 321 is what counts. The pointer is to the loop
        // variable, so the value has to be read before the loop moves on.
        for (int width : {500, 321})
            editor.ide().notify(HostNotify::ToolWindowWidth, explorer, &width);
        int left = 40, top = 60, height = 222;
        editor.ide().notify(HostNotify::ToolWindowLeft, explorer, &left);
        editor.ide().notify(HostNotify::ToolWindowHeight, explorer, &height);
        editor.ide().notify(HostNotify::ToolWindowTop, explorer, &top);
        recordOf(editor, ToolWindowId::CommandWindow)->setVisible(false);
        editor.ide().notify(HostNotify::EnterDebugLayout);
        QVERIFY(!dock->isFloating() && editor.window()->commandDock()->isVisible());

        editor.ide().notify(HostNotify::LeaveDebugLayout);
        QVERIFY(dock->isFloating() && editor.window()->commandDock()->isHidden());
        QCOMPARE(dock->size(), QSize(321, 222));
        // The first move comes before the window has a frame, so it may be off by the frame's width.
        QVERIFY2((dock->pos() - QPoint(40, 60)).manhattanLength() <= 4, qPrintable(QString::number(dock->x())));
    }

    // At a factor of 1.5 the dpx lengths become px: 1 gives 1.5, 0.5 gives 0.75 and -15 gives
    // -22.5. Plain px stays as it is, so 2px is not scaled.
    void styleSheetLengthsAreScaled()
    {
        QCOMPARE(scaleStyleSheet("a{margin:1dpx 2px 0.5dpx -15dpx}", 1.5), "a{margin:1.5px 2px 0.75px -22.5px}");
    }
};

ORV_TEST(LayoutsTest)
#include "layouts_test.moc"
