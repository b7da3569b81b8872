/*
 * Checks two functions without opening a window: dropZoneAt, which turns a pointer position over a
 * drop target into a zone, and dropHighlight, which turns a zone into the rectangles to paint. The
 * first is driven by a table with one target and one point per row, the second by direct
 * comparisons.
 */
#include "mainwindow/areas/drop_zone.h"
#include "support/test_main.h"

// QTest keeps table cells as QVariant, so both types must be known to the metatype system before
// addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(DropZone)
Q_DECLARE_METATYPE(DropTarget)

class DropZoneTest : public QObject
{
    Q_OBJECT

private slots:
    void zoneUnderThePointer_data()
    {
        QTest::addColumn<DropTarget>("target");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<DropZone>("zone");

        // The body runs from 30 to 329, in thirds of 100; the side quarters end at 100 and begin at 300.
        const QSize size(400, 330);
        const DropTarget plain{size, 30, 2, false, false};
        QTest::newRow("strip") << plain << QPoint(200, 29) << DropZone::TabStrip;
        QTest::newRow("edge of the strip") << plain << QPoint(200, 30) << DropZone::Middle;
        QTest::newRow("top") << plain << QPoint(101, 129) << DropZone::Top;
        QTest::newRow("below the top") << plain << QPoint(200, 130) << DropZone::Middle;
        QTest::newRow("above the bottom") << plain << QPoint(200, 229) << DropZone::Middle;
        QTest::newRow("bottom") << plain << QPoint(299, 230) << DropZone::Bottom;
        QTest::newRow("last row") << plain << QPoint(50, 329) << DropZone::Middle;
        QTest::newRow("left corner") << plain << QPoint(99, 31) << DropZone::Left;
        // Column 100 belongs to neither zone: left ends before it and top starts after it, so the
        // row expects Middle.
        QTest::newRow("between left and top") << plain << QPoint(100, 50) << DropZone::Middle;
        QTest::newRow("right corner") << plain << QPoint(301, 328) << DropZone::Right;
        QTest::newRow("own only tab") << DropTarget{size, 30, 1, false, true} << QPoint(50, 10) << DropZone::None;
        QTest::newRow("own second tab") << DropTarget{size, 30, 2, false, true} << QPoint(50, 99) << DropZone::Left;
        // Without tabs the whole area means AddAsTab, even a point at y 10 that lies in the strip.
        QTest::newRow("no tabs") << DropTarget{size, 30, 0, false, false} << QPoint(50, 10) << DropZone::AddAsTab;
        QTest::newRow("already split") << DropTarget{size, 30, 1, true, false} << QPoint(50, 99) << DropZone::AddAsTab;
    }

    void zoneUnderThePointer()
    {
        QFETCH(DropTarget, target);
        QFETCH(QPoint, pos);
        QTEST(dropZoneAt(target, pos), "zone");
    }

    void highlightCoversTheHalfThatIsSplitOff()
    {
        // Odd sizes show the rounding: 401 / 2 gives 200 for x and width, leaving column 400
        // uncovered. Below the strip 331 - 30 = 301 rows remain, and half of them, 150, puts the
        // bottom part at 30 + 150 = 180.
        const QSize size(401, 331);
        QCOMPARE(dropHighlight(DropZone::Right, size, 30).body, QRect(200, 30, 200, 301));
        QCOMPARE(dropHighlight(DropZone::Right, size, 30).strip, QRect(200, 0, 200, 30));
        QCOMPARE(dropHighlight(DropZone::Bottom, size, 30).body, QRect(0, 180, 401, 150));
        QVERIFY(dropHighlight(DropZone::Bottom, size, 30).strip.isEmpty());
        QVERIFY(dropHighlight(DropZone::Middle, size, 30).body.isEmpty());
    }
};

ORV_TEST(DropZoneTest)
#include "drop_zone_test.moc"
