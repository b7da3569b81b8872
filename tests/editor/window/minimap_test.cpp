/*
 * Checks the minimap by comparing pictures of it and by dragging in it, in both its modes. A
 * picture updated step by step must equal one drawn after the minimap was hidden and shown again,
 * so the test needs no stored images. Painting goes on after the call that causes it, so a picture
 * is grabbed only once the minimap reports that it has finished. The choice of lines for a minimap
 * with fewer rows than lines is tested apart, on plain numbers.
 */
#include "editor/minimap/code_minimap.h"
#include "editor/minimap/code_minimap_slider.h"
#include "editor_rig.h"
#include "framework/settings/minimap_manager.h"
#include "host/document/foldable_blocks.h"
#include "support/test_main.h"

#include <QScrollBar>

namespace {

KxOrvCodeMinimap* showMinimap(const EditorRig& rig, const QString& mode)
{
    rig.settings()->minimapMgr()->setMode(mode);
    // Hiding it first makes the next call show it afresh, with the mode just set. The result is
    // null if it does not become visible in time.
    rig.editor()->showMinimap(false);
    rig.editor()->showMinimap(true);
    auto* minimap = rig.editor()->findChild<KxOrvCodeMinimap*>();
    return QTest::qWaitFor([minimap] { return minimap->isVisible(); }) ? minimap : nullptr;
}

QImage finishedPicture(KxOrvCodeMinimap* minimap)
{
    // Pending events run first, so that a repaint they start is already under way when
    // isPainting() is asked. A null image means that painting did not end in time.
    QCoreApplication::processEvents();
    return QTest::qWaitFor([minimap] { return !minimap->isPainting(); }) ? minimap->grab().toImage() : QImage();
}

void addModes()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("proportional") << "Proportional";
    QTest::newRow("fit") << "Fit";
}

} // namespace

class MinimapTest : public QObject
{
    Q_OBJECT

private slots:
    void samplesAreEvenAndHoldStillThroughEdits()
    {
        MinimapSamples samples;
        // With a row for every line, or with no rows, there is nothing to sample.
        for (const auto& [lines, rows] : {std::pair(100, 100), std::pair(100, 0)}) {
            samples.rebuild(lines, rows);
            QVERIFY(samples.isEmpty());
        }

        samples.rebuild(1000, 100);
        const auto someOrdinals = [&] {
            QList<int> ordinals;
            for (const int row : {0, 1, 98, 99})
                ordinals.append(samples.lineOfRow(row) + 1);
            return ordinals;
        };
        // 1000 lines on 100 rows give one sample per ten lines, from the middle of each ten: 5, 15
        // and so on to 985. The last row shows the last line, 1000, and not 995.
        QCOMPARE(someOrdinals(), QList<int>({5, 15, 985, 1000}));
        samples.followEdit(7, 2);
        QCOMPARE(someOrdinals(), QList<int>({5, 17, 987, 1002}));
        samples.followEdit(0, -502);
        QCOMPARE(someOrdinals(), QList<int>({3, 8, 493, 500}));
    }

    void pictureKeepsUpWithEditsFoldsAndScrolling_data() { addModes(); }
    void pictureKeepsUpWithEditsFoldsAndScrolling()
    {
        QFETCH(QString, mode);
        const int lines = mode == "Fit" ? 60 : 2000;
        EditorRig rig("function f()\n{\n\tone();\n\ttwo();\n}\n" + EditorRig::numberedLines(lines) + "\n// */");
        // The steps run in this order on the same text, each starting from the result of the one
        // before.
        const std::function<void()> steps[] = {
            [&] { rig.edit()->foldableBlocks()->setBlockFoldedStatus(rig.line(1), true); },
            [&] {
                rig.goTo(8, 4);
                rig.press(Qt::Key_Return);
                rig.press(Qt::Key_Return);
                rig.type("12;");
            },
            [&] {
                rig.press(Qt::Key_PageDown, Qt::ShiftModifier);
                rig.press(Qt::Key_Delete);
            },
            [&] { rig.type("/*"); },
            [&] { rig.press(Qt::Key_End, Qt::ControlModifier); },
        };

        KxOrvCodeMinimap* minimap = showMinimap(rig, mode);
        for (const auto& step : steps) {
            const QImage before = finishedPicture(minimap);
            step();
            const QImage updated = finishedPicture(minimap);
            QVERIFY(updated != before);
            // The minimap shown anew is the reference for the picture that was kept up to date.
            minimap = showMinimap(rig, mode);
            QCOMPARE(updated, finishedPicture(minimap));
        }
    }

    void mouseScrollsTheCode_data() { addModes(); }
    void mouseScrollsTheCode()
    {
        QFETCH(QString, mode);
        EditorRig rig(EditorRig::numberedLines(3000));
        KxOrvCodeMinimap* minimap = showMinimap(rig, mode);
        const QWidget* slider = minimap->findChild<KxOrvCodeMinimapSlider*>();
        const QScrollBar* bar = rig.edit()->verticalScrollBar();

        const QPoint middle = minimap->rect().center();
        QTest::mouseClick(minimap, Qt::LeftButton, {}, middle);
        const int clickedLine = mode == "Fit" ? 1500 : middle.y() / (slider->height() / bar->pageStep());
        QVERIFY(qAbs(bar->value() + bar->pageStep() / 2 - clickedLine) < 15);

        QTest::mousePress(minimap, Qt::LeftButton, {}, slider->geometry().center());
        // The drag goes 50 pixels past either end and must stop at the ends of the scroll range.
        rig.moveMouse(minimap, QPoint(5, minimap->height() + 50), Qt::LeftButton);
        QCOMPARE(bar->value(), bar->maximum());
        rig.moveMouse(minimap, QPoint(5, -50), Qt::LeftButton);
        QCOMPARE(bar->value(), 0);
        QTest::mouseRelease(minimap, Qt::LeftButton);
    }

    void survivesOddSettingsAndSizes_data() { addModes(); }
    void survivesOddSettingsAndSizes()
    {
        QFETCH(QString, mode);
        // A single line of 1,048,576 brackets, with a short one after it.
        EditorRig rig(QString(1 << 20, '(') + "\nx");
        KxOrvCodeMinimap* minimap = showMinimap(rig, mode);
        for (const int number : {-7, 0, std::numeric_limits<int>::max()}) {
            rig.settings()->minimapMgr()->setMaxColumns(number);
            rig.settings()->minimapMgr()->setScale(number);
            rig.editor()->updateMinimapSettings();
            QVERIFY(!finishedPicture(minimap).isNull());
            // However large the columns and the scale are set, the minimap takes at most a third
            // of the editor's width.
            QVERIFY(minimap->width() <= rig.editor()->width() / 3);
        }
        for (const int height : {300, 1}) {
            minimap->setFixedHeight(height);
            QTest::mousePress(minimap, Qt::LeftButton, {}, QPoint(1, 0));
            rig.moveMouse(minimap, QPoint(1, 40), Qt::LeftButton);
            QTest::mouseRelease(minimap, Qt::LeftButton);
            // The drag ends 40 pixels further down, yet the code must stay at its top, even with a
            // minimap one pixel high.
            QCOMPARE(rig.edit()->verticalScrollBar()->value(), 0);
        }
    }
};

ORV_TEST(MinimapTest)
#include "minimap_test.moc"
