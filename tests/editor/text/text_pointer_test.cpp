/*
 * Drives the editor widget with simulated mouse, key and drop events and compares each outcome as
 * one string. The strings carry their own marks: | stands for a cursor and ^ for the other end of
 * its selection, both in the text handed to TextFixture and in what marked() returns, where a
 * column selection shows several pairs. A slot whose name ends in _data supplies rows, and the
 * slot of the same name without the suffix runs once per row on a fresh fixture.
 */
#include "text_fixture.h"

#include "support/test_main.h"

#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>

class TextPointerTest : public QObject
{
    Q_OBJECT

private slots:
    void clicksPlaceAndExtend()
    {
        TextFixture text("|one two\nthree");
        text.click(0, 2);
        text.click(1, 3, Qt::ShiftModifier);
        QCOMPARE(text.marked(), "on^e two\nthr|ee");
        text.click(0, 5);
        QCOMPARE(text.marked(), "one t|wo\nthree");
        text.click(8, 0);
        QCOMPARE(text.marked(), "one two\nthree|");
    }

    void doubleAndTripleClicksExtendByTheirUnit()
    {
        TextFixture text("|zero\nalpha beta gamma\nlast");
        text.doubleClick(1, 7);
        QCOMPARE(text.marked(), "zero\nalpha ^beta| gamma\nlast");
        // The anchor jumps from column 6 to column 10, so beta, chosen by the double click, stays
        // selected while the selection grows leftwards by whole words.
        text.click(1, 1, Qt::ShiftModifier);
        QCOMPARE(text.marked(), "zero\n|alpha beta^ gamma\nlast");

        text.doubleClick(1, 7);
        // A click straight after a double click at the same place counts as the third. It takes
        // the line with its line break, so the cursor ends in front of last.
        text.click(1, 7);
        QCOMPARE(text.marked(), "zero\n^alpha beta gamma\n|last");
        text.click(0, 2, Qt::ShiftModifier);
        QCOMPARE(text.marked(), "|zero\nalpha beta gamma\n^last");
    }

    void columnSelection_data()
    {
        QTest::addColumn<int>("fromLine");
        QTest::addColumn<int>("toLine");
        QTest::addColumn<int>("toColumn");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        // Every drag starts in column 4. This one ends there too, so nothing is selected, and ab,
        // which stops at column 2, still gets a cursor at its end.
        QTest::newRow("straight, also on short lines") << 0 << 2 << 4 << "()"
                                                       << "abcd()|efg\nab()|\nabcd()|efg";
        // Once the drag has a width, a line that ends before the column begins is left out: ab has
        // nothing between columns 4 and 6.
        QTest::newRow("right, past short lines") << 0 << 2 << 6 << ""
                                                 << "abcd^ef|g\nab\nabcd^ef|g";
        // Columns 1 to 4 are clipped to 1 to 2 on ab. The cursors sit on the left because the drag
        // ended there.
        QTest::newRow("left and up") << 2 << 0 << 1 << ""
                                     << "a|bcd^efg\na|b^\na|bcd^efg";
        QTest::newRow("Del and Tab") << 0 << 2 << 6 << "<Del><Tab>"
                                     << "abcd\t|g\nab\nabcd\t|g";
        QTest::newRow("typing undone in one step") << 0 << 2 << 6 << "x(y)<Ctrl+Z>"
                                                   << "abcd^ef|g\nab\nabcd^ef|g";
        QTest::newRow("keys extend all") << 0 << 2 << 5 << "<Shift+Right>"
                                         << "abcd^ef|g\nab\nabcd^ef|g";
        // All three cursors arrive at position 0. If they were not merged, x would be inserted
        // three times.
        QTest::newRow("cursors that meet are one") << 0 << 2 << 4 << "<Ctrl+Home>x"
                                                   << "x|abcdefg\nab\nabcdefg";
        QTest::newRow("Select All ends it") << 0 << 2 << 4 << "<Ctrl+A>x"
                                            << "x|";
    }

    void columnSelection()
    {
        QFETCH(int, fromLine);
        QFETCH(int, toLine);
        QFETCH(int, toColumn);
        QFETCH(QString, keys);
        TextFixture text("|abcdefg\nab\nabcdefg");
        text.drag(text.pointAt(fromLine, 4), text.pointAt(toLine, toColumn), Qt::AltModifier);
        text.type(keys);
        QTEST(text.marked(), "after");
    }

    void undoRestoresCursorsOnlyForTheirOwnEdit()
    {
        TextFixture text("|one;\ntwo;\nsix;\n");
        text.drag(text.pointAt(0, 0), text.pointAt(2, 3), Qt::AltModifier);
        text.type("<Ctrl+X>");
        QCOMPARE(QApplication::clipboard()->text(), "one\ntwo\nsix");
        QCOMPARE(QApplication::clipboard()->mimeData()->formats(), QStringList("text/plain"));

        text.click(3, 0);
        // The three selections belong to the cut. Undoing the z must leave the single cursor where
        // it is, and the next undo, that of the cut, brings them back.
        text.type("z<Ctrl+Z>");
        QCOMPARE(text.marked(), ";\n;\n;\n|");
        text.type("<Ctrl+Z>");
        QCOMPARE(text.marked(), "^one|;\n^two|;\n^six|;\n");
        text.edit->redo();
        QCOMPARE(text.marked(), "|;\n|;\n|;\n");
    }

    void dropsInsertTextAndRefuseTheRest_data()
    {
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("after");
        // The proposed action is a move, yet the selected a stays in the text. The cursor ends
        // behind what was inserted.
        QTest::newRow("text") << "x\ny" << false << "abcx\ny|d";
        QTest::newRow("empty") << "" << false << "^a|bcd";
        QTest::newRow("read-only") << "x" << true << "^a|bcd";
    }

    void dropsInsertTextAndRefuseTheRest()
    {
        QFETCH(QString, dropped);
        QFETCH(bool, readOnly);
        TextFixture text("^a|bcd");
        text.edit->setReadOnly(readOnly);
        QMimeData data;
        data.setText(dropped);
        // Enter goes before drop, in the order a real drag produces them.
        QDragEnterEvent enter(text.pointAt(0, 3), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QDropEvent drop(text.pointAt(0, 3), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(text.edit->viewport(), &enter);
        QApplication::sendEvent(text.edit->viewport(), &drop);
        QTEST(text.marked(), "after");
    }

    void selectingBelowTheViewportScrolls()
    {
        TextFixture text(u'|' + numberedLines(300));
        QWidget* viewport = text.edit->viewport();
        const QPoint below(40, viewport->height() + 20);
        QTest::mousePress(viewport, Qt::LeftButton, {}, text.pointAt(0, 0));
        // The system pointer is put where the move event says it is, so code that asks QCursor and
        // code that reads the event agree. The button stays down while the view scrolls on.
        QCursor::setPos(viewport->mapToGlobal(below));
        text.moveWithButton(below, {});
        QTRY_VERIFY(text.topLine() > 10);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, below);
        QCOMPARE(text.edit->textCursor().anchor(), 0);
        QVERIFY(text.edit->textCursor().blockNumber() > 10);
        QVERIFY(text.isCursorInSight());
    }
};

// The class with Q_OBJECT lives in a .cpp, so its moc output has to be included after the
// definition.
ORV_TEST(TextPointerTest)
#include "text_pointer_test.moc"
