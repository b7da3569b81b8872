/*
 * Drives the tabs of the main window through commands, mouse and wheel events, then compares the
 * layout as a short text such as "1 | (2 / 3 4)". The expected texts build on openTabs, which
 * leaves the last module it opened as the current tab. Two local functions make splits and drags
 * without a menu or a real pointer. Several tests also check focus and the active sub-window,
 * because the commands act on whichever tab is current.
 */
#include "area_helpers.h"
#include "editor/code_edit.h"
#include "framework/commands/command.h"
#include "framework/commands/command_manager.h"
#include "framework/menus/menu_ui.h"
#include "host/shell/skin.h"
#include "host/shell/theme.h"
#include "mainwindow/areas/tab_bar.h"
#include "support/test_main.h"

namespace {

// The tab is taken out before it is inserted beside the other, so it ends up in one cell only:
// with tabs 1 and 2, splitting 2 off to the right of 1 gives "1 | 2".
void splitOff(KxOrvSubWindow* sub, KxOrvSubWindow* beside, SplitDirection direction)
{
    sub->takeOut();
    beside->area()->splitSubWindow(beside->tabWindow(), sub, direction, true);
}

// Twenty small moves let the bar see the pointer cross the tabs in between instead of jumping. The
// last one lands exactly on the target, as the full distance times 20 / 20 is added to the start.
void dragAlongBar(QTabBar* bar, int index, QPoint to)
{
    // Read before the press, since tabs change places during the drag.
    const QPoint from = bar->tabRect(index).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 20; ++step) {
        QMouseEvent move(QEvent::MouseMove, from + (to - from) * step / 20, Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(bar, &move);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
}

} // namespace

class AreasTest : public QObject
{
    Q_OBJECT

private slots:
    void aTabThatClosesWhilePressedIsNotDragged()
    {
        EditorFixture editor;
        const QList<KxOrvSubWindow*> subs = openTabs(editor, 2);
        QTabBar* bar = subs[1]->tabWindow()->tabBar();
        QTest::mousePress(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        subs[1]->closeWindow();

        // Qt warns when it takes a picture of a tab that is gone.
        QMouseEvent move(QEvent::MouseMove, bar->tabRect(0).center(), Qt::NoButton, Qt::LeftButton, {});
        // The left button still counts as held here, so to the bar this looks like the drag of a
        // tab that has just gone.
        QCoreApplication::sendEvent(bar, &move);
        QTest::mouseRelease(bar, Qt::LeftButton);
        QCOMPARE(tabsOf(subs[0]->tabWindow()), "1");
    }

    void splitShowsTheModuleTwice_data()
    {
        // Module 2 is current when the command runs, so the new cell gets a second window of it
        // while the old cell keeps both tabs. Up and left put the new cell first, down and right
        // put it last.
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("grid");
        QTest::newRow("up") << int(cmdSplitUp) << "2 / 1 2";
        QTest::newRow("down") << int(cmdSplitDown) << "1 2 / 2";
        QTest::newRow("left") << int(cmdTabSplitLeft) << "2 | 1 2";
        QTest::newRow("right") << int(cmdTabSplitRight) << "1 2 | 2";
    }

    void splitShowsTheModuleTwice()
    {
        QFETCH(int, command);
        EditorFixture editor;
        const auto subs = openTabs(editor, 2);
        QVERIFY(editor.trigger(command));

        const KxOrvMdiAreaWidget* area = editor.window()->mainMdiArea();
        const KxOrvSubWindow* added = area->currentSubWindow();
        QTEST(gridOf(area), "grid");
        QVERIFY(added != subs[1] && added->isAncestorOf(QApplication::focusWidget()));
        // The cells share the room equally, but an odd number of pixels leaves one of them a pixel
        // larger.
        const QSize difference = added->tabWindow()->size() - subs[1]->tabWindow()->size();
        QVERIFY(qAbs(difference.width()) <= 1 && qAbs(difference.height()) <= 1);
        QCOMPARE(subs[1]->windowTitle(), "Project (Document1) - Module2 : 1");
        QCOMPARE(added->windowTitle(), "Project (Document1) - Module2 : 2");

        QVERIFY(editor.trigger(cmdTabClose));
        QCOMPARE(gridOf(area), "1 2");
        QTRY_COMPARE(subs[1]->tabWindow()->tabText(1), "Project (Document1) - Module2");
        QVERIFY(editor.edit()->hasFocus());
    }

    void gridHasTwoLevelsAndFlattensAgain()
    {
        EditorFixture editor;
        const auto subs = openTabs(editor, 4);
        const KxOrvMdiAreaWidget* area = editor.window()->mainMdiArea();
        // From "1 2 3 4" these two splits lead to "1 3 4 | 2" and then "1 4 | (2 / 3)".
        splitOff(subs[1], subs[0], SplitDirection::Right);
        splitOff(subs[2], subs[1], SplitDirection::Down);
        // Splitting the inner pair sideways would need a third level.
        QVERIFY(!editor.command(cmdSplitLeft)->isEnabled());
        // The inner pair is already full, so tab 4 joins the cell of 3 although the direction is
        // Up.
        splitOff(subs[3], subs[1], SplitDirection::Up);
        QCOMPARE(gridOf(area), "1 | (2 / 3 4)");

        // The left column empties, so the inner pair becomes the whole grid and there is a level
        // free again.
        subs[0]->closeWindow();
        QCOMPARE(gridOf(area), "2 / 3 4");
        QVERIFY(editor.command(cmdSplitLeft)->isEnabled());
        QCOMPARE(editor.window()->activeSubWindow(), subs[3]);
    }

    void closingTheOnlyWindowKeepsItsEditor()
    {
        EditorFixture editor;
        const auto subs = openTabs(editor, 3);
        KxTabWindow* tabs = subs[0]->tabWindow();
        // Tabs were used in the order 2, 3, 1 after this, so closing 1 must lead back to 3.
        subs[0]->requestShow();
        QTest::mouseClick(tabs->tabBar()->tabButton(0, QTabBar::RightSide), Qt::LeftButton);
        // Anything the close left for deferred deletion is gone after this, so the later use of
        // subs[0] shows that the sub-window outlives its tab.
        deletePendingWidgets();
        QCOMPARE(tabsOf(tabs), "2 3");
        QCOMPARE(tabs->currentWidget(), subs[2]); // the one used before, not the neighbour
        QVERIFY(!subs[0]->moduleWindow()->isVisible());

        subs[0]->requestShow();
        QCOMPARE(tabsOf(tabs), "2 3 1");
        QVERIFY(subs[0]->isVisible() && subs[0]->isAncestorOf(QApplication::focusWidget()));
    }

    void pinnedTabsComeFirstAndSurviveCloseAll()
    {
        EditorFixture editor;
        const auto subs = openTabs(editor, 5);
        KxTabWindow* tabs = subs[0]->tabWindow();
        // The button on the left side of a tab pins it, here module 3 at index 2.
        QTest::mouseClick(tabs->tabBar()->tabButton(2, QTabBar::LeftSide), Qt::LeftButton);
        QCOMPARE(tabsOf(tabs), "3* 1 2 4 5");
        QVERIFY(editor.trigger(cmdFixedTab));
        QCOMPARE(tabsOf(tabs), "3* 5* 1 2 4");
        QVERIFY(!editor.command(cmdFixedTab)->isVisible() && editor.command(cmdCancelFixedTab)->isVisible());
        // An unpinned tab goes to the front of the unpinned group, not back to where it once
        // stood.
        subs[2]->setPinned(false);
        QCOMPARE(tabsOf(tabs), "5* 3 1 2 4");
        QCOMPARE(tabs->currentWidget(), subs[4]);
        QVERIFY(subs[4]->isAncestorOf(QApplication::focusWidget()));

        subs[0]->requestShow();
        // Pinned tab 5 stays although it is not the current one.
        QVERIFY(editor.trigger(cmdTabCloseAllExceptThis));
        QCOMPARE(tabsOf(tabs), "5* 1");
        QVERIFY(editor.trigger(cmdTabCloseAll));
        QCOMPARE(tabsOf(tabs), "5*");
    }

    void tabMovesOnlyInsideItsGroup()
    {
        EditorFixture editor;
        editor.window()->resize(1600, 600);
        const auto subs = openTabs(editor, 4);
        subs[0]->setPinned(true);
        subs[1]->setPinned(true);
        KxTabWindow* tabs = subs[0]->tabWindow();
        QTabBar* bar = tabs->tabBar();

        // Tab 4 is dragged to the very front but stops behind the pinned tabs 1 and 2; the second
        // drag, of pinned tab 1 to the far end, stops at the end of the pinned group.
        dragAlongBar(bar, 3, bar->tabRect(0).center());
        QCOMPARE(tabsOf(tabs), "1* 2* 4 3");
        QCOMPARE(editor.window()->activeSubWindow(), subs[3]);
        dragAlongBar(bar, 0, bar->tabRect(3).center());
        QCOMPARE(tabsOf(tabs), "2* 1* 4 3");
        QVERIFY(subs[0]->isAncestorOf(QApplication::focusWidget()));
    }

    void rightClickSelectsAndWheelOnlyScrolls()
    {
        EditorFixture editor;
        const auto subs = openTabs(editor, 2);
        QTabBar* bar = subs[0]->tabWindow()->tabBar();
        QMenu* menu = editor.window()->cmdMgr()->popupMenu(popupTabBar);
        // Five pixels past the right edge of the last tab is empty bar, where no menu may open.
        QTest::mouseClick(bar, Qt::RightButton, {}, bar->tabRect(1).topRight() + QPoint(5, 5));
        QVERIFY(!menu->isVisible());
        QTest::mouseClick(bar, Qt::RightButton, {}, bar->tabRect(0).center());
        QVERIFY(menu->isVisible());
        QCOMPARE(editor.window()->activeSubWindow(), subs[0]);
        menu->close();

        // Nine more tabs make eleven, too many for the bar, so its scroll arrows appear and the
        // last index is 10.
        openTabs(editor, 9);
        QTRY_VERIFY(bar->findChild<QWidget*>("KxTabBarLeftArrow")->isVisible());
        const int left = bar->tabRect(0).left();
        QWheelEvent wheel({50, 5}, {}, {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(bar, &wheel);
        QVERIFY(bar->tabRect(0).left() > left);
        QCOMPARE(bar->currentIndex(), 10);
    }

    void onlyTheCurrentTabWindowIsHighlighted()
    {
        EditorFixture editor;
        const auto subs = openTabs(editor, 2);
        splitOff(subs[1], subs[0], SplitDirection::Right);
        // A single brace means the sheet has one rule, so a colour found in it belongs to that
        // rule. The colour is looked up at each call and so follows a change of theme.
        const auto hasColor = [](const KxOrvSubWindow* sub, const char* name) {
            const QString sheet = sub->tabWindow()->tabBar()->styleSheet();
            return sheet.count('{') == 1
                   && sheet.contains(KDrawHelpFunc::getColorFromTheme(sub, "Orv_KxTabBar", name).name());
        };
        QVERIFY(hasColor(subs[1], "tab-highlight") && hasColor(subs[0], "tab-selected"));

        subs[0]->content()->setFocus();
        KAppSkin::current()->setDark(true);
        QVERIFY(hasColor(subs[0], "tab-highlight") && hasColor(subs[1], "tab-selected"));
    }

    void hiddenWindowReturnsHomeWhileThatExists()
    {
        EditorFixture editor;
        const auto subs = openTabs(editor, 2);
        KxOrvMdiAreaWidget* area = editor.window()->mainMdiArea();
        splitOff(subs[1], subs[0], SplitDirection::Left);
        KxTabWindow* home = subs[1]->tabWindow();

        // With a home set, the emptied tab window is only hidden, and the tab finds its old cell
        // again. Once home is closed, the tab joins the remaining cell instead.
        subs[1]->setHomeTabWindow(home);
        subs[1]->moduleWindow()->setVisible(false);
        QVERIFY(home->isHidden());
        subs[1]->requestShow();
        QCOMPARE(gridOf(area), "2 | 1");
        QVERIFY(subs[1]->isVisible());

        subs[1]->setHomeTabWindow(home);
        subs[1]->moduleWindow()->setVisible(false);
        home->close();
        subs[1]->requestShow();
        QCOMPARE(gridOf(area), "1 2");
    }
};

ORV_TEST(AreasTest)
#include "areas_test.moc"
