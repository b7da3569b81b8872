/*
 * Feeds window moves and touches in at the window level and checks the events and signals that
 * widgets get from them. The drag watcher turns moves of a window under a held button into title
 * bar events, while the gesture helper turns touches into clicks, menu requests and scrolling.
 * Both work partly by timers or polling, so several checks wait for their result.
 */
#include "host/shell/gesture_to_mouse_helper.h"
#include "shell/title_bar_drag_watcher.h"
#include "support/test_main.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QStyleHints>
#include <QWindow>

namespace {

class FrameEventLog : public QWidget
{
public:
    // The window system's moves reach a widget through its window.
    void moveFromOutside(const QPoint& position)
    {
        windowHandle()->setPosition(position);
        // The move arrives as an event, so wait until the widget has caught up before the next
        // step.
        QTRY_COMPARE(geometry().topLeft(), position);
    }

    QVector<QEvent::Type> log;

protected:
    bool event(QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // The three non-client types, move, press and release, have adjacent values, so a range
        // covers them.
        if (type == QEvent::Move
            || (type >= QEvent::NonClientAreaMouseMove && type <= QEvent::NonClientAreaMouseButtonRelease))
            log.append(type);
        return QWidget::event(event);
    }
};

struct TouchList : QListWidget
{
    TouchList()
    {
        for (int row = 0; row < 200; ++row)
            addItem(QString::number(row));
        // With this policy a menu request becomes a signal that a test can count.
        setContextMenuPolicy(Qt::CustomContextMenu);
        new GestureToMouseHelper(viewport(), GestureToMouseHelper::AllGestures);
        show();
    }

    // Item rectangles are relative to the viewport, but the touches are given relative to the
    // window, which is the list itself.
    QPoint centreOf(int row) const { return viewport()->mapTo(this, visualItemRect(item(row)).center()); }
};

} // namespace

class PointerTest : public QObject
{
    Q_OBJECT

    QTouchDevice* m_screen = QTest::createTouchDevice();

private slots:
    void titleBarDragGivesNonClientEvents()
    {
        bool buttonDown = false;
        lumshell::TitleBarDragWatcher watcher([&] { return buttonDown; }, nullptr);
        qApp->installEventFilter(&watcher);
        FrameEventLog window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Drops what showing the window has logged.
        window.log.clear();

        window.moveFromOutside({40, 40});
        buttonDown = true;
        window.moveFromOutside({50, 50});
        window.moveFromOutside({60, 60});
        buttonDown = false;
        // The first move, with the button up, gives no press. The press stands before the second
        // Move because an event filter on the application sees an event ahead of its receiver. No
        // move follows the letting go, so the release has to be waited for.
        QTRY_COMPARE(window.log, QVector<QEvent::Type>(
                                     {QEvent::Move, QEvent::NonClientAreaMouseButtonPress, QEvent::Move, QEvent::Move,
                                      QEvent::NonClientAreaMouseButtonRelease, QEvent::NonClientAreaMouseMove}));

        // A button that was pressed inside the program holds no title bar.
        window.log.clear();
        buttonDown = true;
        QTest::mousePress(window.windowHandle(), Qt::LeftButton);
        window.moveFromOutside({70, 70});
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton);
        QCOMPARE(window.log, QVector<QEvent::Type>{QEvent::Move});
    }

    void tapClicksAndLongPressAsksForTheMenu()
    {
        // Shortens the hold to 50 ms to keep the test quick; the setting is application-wide and
        // stays.
        QGuiApplication::styleHints()->setMousePressAndHoldInterval(50);
        TouchList list;
        QVERIFY(QTest::qWaitForWindowActive(&list));
        QWindow* window = list.windowHandle();
        QSignalSpy clicked(&list, &QListWidget::clicked);
        QSignalSpy menu(&list, &QWidget::customContextMenuRequested);

        // A touch sequence is sent when the temporary object ends, so press and release are two
        // separate events here.
        QTest::touchEvent(window, m_screen).press(0, list.centreOf(3), window);
        QTest::touchEvent(window, m_screen).release(0, list.centreOf(3), window);
        QCOMPARE(list.currentRow(), 3);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(menu.count(), 0);

        QTest::touchEvent(window, m_screen).press(0, list.centreOf(6), window);
        // The finger stays down until the menu is asked for; a release before that would be
        // another tap.
        QTRY_COMPARE(menu.count(), 1);
        QTest::touchEvent(window, m_screen).release(0, list.centreOf(6), window);
        QCOMPARE(list.currentRow(), 6);
        QCOMPARE(QGuiApplication::mouseButtons(), Qt::NoButton);
    }

    void twoFingersScroll()
    {
        TouchList list;
        QVERIFY(QTest::qWaitForWindowActive(&list));
        QWindow* window = list.windowHandle();
        QTest::touchEvent(window, m_screen).press(0, {50, 150}, window).press(1, {90, 150}, window);
        // Both fingers move up by 120 pixels, which takes the list forward from its top.
        QTest::touchEvent(window, m_screen).move(0, {50, 30}, window).move(1, {90, 30}, window);
        QTest::touchEvent(window, m_screen).release(0, {50, 30}, window).release(1, {90, 30}, window);
        QVERIFY(list.verticalScrollBar()->value() > 0);
        // A button still held here would mean that a simulated press was never released.
        QCOMPARE(QGuiApplication::mouseButtons(), Qt::NoButton);
    }
};

ORV_TEST(PointerTest)
#include "pointer_test.moc"
