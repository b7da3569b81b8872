/*
 * Tests three small parts of the main window separately: the selection that tells listeners of its
 * kind, the status bar, and the dock widget's title bar. Listener records what the selection
 * reports and can act in the middle of a report. The dock test switches the skin that the tests
 * share and puts it back at the end.
 */
#include "host/shell/skin.h"
#include "host/unknown.h"
#include "mainwindow/dock_widget.h"
#include "mainwindow/selection.h"
#include "mainwindow/status_bar.h"
#include "support/test_main.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

namespace {

struct Listener final : IKOrvSelChangeNotify
{
    int selectionChanged(int oldKind, int newKind) override
    {
        // Old and new kind are stored flat, so two entries make one report. They are noted before
        // onChange runs, so the record is complete whatever the callback does to the listeners.
        heard << oldKind << newKind;
        if (onChange)
            onChange();
        return 0;
    }

    QVector<int> heard;
    std::function<void()> onChange;
};

} // namespace

class WindowPartsTest : public QObject
{
    Q_OBJECT

private slots:
    void selectionTellsEachListenerOnce()
    {
        KxOrvSelection selection;
        Listener first;
        Listener second;
        selection.addListener(&first);
        QCOMPARE(selection.addListener(&first), E_FAIL);
        selection.addListener(&second);
        selection.setKind(selSource);

        first.onChange = [&] { selection.removeListener(&second); };
        // Setting the same kind again is still reported. first hears it and removes second in the
        // middle of that round, so second must keep only the two entries of the first change.
        selection.setKind(selSource);
        QCOMPARE(first.heard, QVector<int>({selNone, selSource, selSource, selSource}));
        QCOMPARE(second.heard, QVector<int>({selNone, selSource}));
    }

    // The keys of a kind's commands belong to the widgets of the pane that set it, and to no widget once that pane
    // is gone or a kind comes from elsewhere.
    void selectionKnowsThePaneThatSetTheKind()
    {
        KxOrvSelection selection;
        QWidget pane;
        const QLabel inner(&pane);
        const QWidget other;
        selection.setKind(selForm, &pane);
        QVERIFY(selection.paneHolds(&pane));
        QVERIFY(selection.paneHolds(&inner));
        QVERIFY(!selection.paneHolds(&other));
        selection.setKind(selForm);
        QVERIFY(!selection.paneHolds(&inner));

        auto gone = std::make_unique<QWidget>();
        selection.setKind(selDebug, gone.get());
        gone.reset();
        const QWidget later;
        QVERIFY(!selection.paneHolds(&later));
    }

    void statusBarShowsFiguresAndSwitchesTheMode()
    {
        KxOrvStatusBar bar(nullptr);
        bar.flushTextInfo(10, 20, 30, 40, 50, 60);
        QString text;
        for (const QLabel* label : bar.findChildren<QLabel*>())
            text += label->text();
        QCOMPARE(text, "length:10lines:20Ln:30Col:40Sel:50 | 60");

        const QSignalSpy changes(&bar, &KxOrvStatusBar::insertStatusChanged);
        auto* button = bar.findChild<QPushButton*>("btnInsert");
        bar.setOverwrite(true);
        QCOMPARE(button->text(), "OVR");
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->text(), "INS");
        // The spy was in place before setOverwrite, so a single entry means that the call itself
        // stays silent and only the click reports, with false for overwriting switched off.
        QCOMPARE(QList<QVariantList>(changes), QList<QVariantList>({{false}}));
    }

    void dockHasItsOwnTitleBarOnlyWhileFloatingInTheDark()
    {
        const auto cleanUp = qScopeGuard([] { KAppSkin::current()->setDark(false); });
        QMainWindow window;
        auto* dock = new KxOrvDockWidget(&window);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        window.show();
        dock->setFloating(true);
        QVERIFY(!dock->titleBarWidget());

        KAppSkin::current()->setDark(true);
        QWidget* titleBar = dock->titleBarWidget();
        QVERIFY(titleBar);
        dock->setFloating(false);
        // Docking takes the bar off the dock but does not destroy it, so it has to be hidden too.
        // The next floating must bring back the same object.
        QVERIFY(!dock->titleBarWidget() && !titleBar->isVisible());
        dock->setFloating(true);
        QCOMPARE(dock->titleBarWidget(), titleBar);
        QTRY_VERIFY(titleBar->isVisible());

        QTest::mouseClick(titleBar->findChild<QPushButton*>(), Qt::LeftButton);
        QVERIFY(dock->isHidden());
    }
};

ORV_TEST(WindowPartsTest)
#include "window_parts_test.moc"
