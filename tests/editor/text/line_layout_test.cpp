/*
 * Holds the editor's own line layout and painting against Qt's QTextLayout, with the same font and
 * tab stop on both sides. One test compares cursor positions in both directions, one compares
 * painted pixels, and one checks the order of right-to-left letters. layOut() prepares the Qt side
 * as a single line.
 */
#include "editor/text/line_font.h"
#include "editor/text/line_layout.h"
#include "editor/text/line_painter.h"
#include "support/test_main.h"

#include <QPainter>

namespace {

constexpr qreal tabStop = 40;

QFont codeFont()
{
    return QFont(QStringLiteral("DejaVu Sans Mono"), 12);
}

// The line refers to the layout's data, so the caller must keep the layout for as long as it uses
// the line.
QTextLine layOut(QTextLayout& layout)
{
    QTextOption option;
    option.setTabStopDistance(tabStop);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

QImage blankImage()
{
    QImage image(600, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

class LineLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithQt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "\tif (a[1]) {\t// b~ ";
        QTest::newRow("accents") << "caf\u00e9 = 'e\u0301t\u00e9 \u00e0';\tx";
        QTest::newRow("other scripts") << "s = '\u043f\u0440\u0438 \u0432\u0435\u0442' + '\U0001D670';";
    }

    void agreesWithQt()
    {
        QFETCH(QString, text);
        const auto font = std::make_shared<KLineFont>(codeFont(), tabStop);
        const KLineLayout layout(text, font);
        QTextLayout reference(text, codeFont());
        const QTextLine line = layOut(reference);

        for (int offset = 0; offset <= text.size(); ++offset) {
            // Offsets inside a character are skipped, such as the one between "e" and its
            // combining accent or between the two halves of U+1D670.
            if (!reference.isValidCursorPosition(offset))
                continue;
            QVERIFY2(qAbs(layout.cursorToX(offset) - line.cursorToX(offset)) < 0.5, QByteArray::number(offset));
            // One pixel to the right of a boundary is still nearest to that boundary, so the way
            // back must give the same offset.
            QCOMPARE(layout.xToCursor(layout.cursorToX(offset) + 1), offset);
        }
    }

    void plainTextLooksAsQtDrawsIt()
    {
        const QString text = QStringLiteral("\tfor (let i = 0; i < a.length; ++i) { `$_` }");
        const auto font = std::make_shared<KLineFont>(codeFont(), tabStop);

        QImage painted = blankImage();
        QPainter painter(&painted);
        KLinePainter linePainter(painter, *font, painted.rect(), qRgb(0, 0, 0), qRgb(255, 255, 255));
        linePainter.drawLine(KLineLayout(text, font), {}, {});
        linePainter.finish();
        painter.end();

        QImage expected = blankImage();
        QTextLayout reference(text, codeFont());
        const QTextLine line = layOut(reference);
        painter.begin(&expected);
        // Qt places a line by its top, so the difference of the ascents brings both baselines to
        // the same height. With ascents of 15 and 14 the line would be drawn one pixel lower.
        line.draw(&painter, QPointF(0, font->ascent() - line.ascent()));
        painter.end();
        // The images must be equal in each pixel, so the painters have to be ended first.
        QCOMPARE(painted, expected);
    }

    void partOfRightToLeftTextHasAnExtent()
    {
        const KLineLayout layout("a = '\u0645\u0631\u062d\u0628\u0627';",
                                 std::make_shared<KLineFont>(codeFont(), tabStop));
        // The Arabic letters have the offsets 5 to 9. The first one stands furthest right, so its
        // extent must lie wholly to the right of the last one's, and each must have its left edge
        // before its right.
        const KLineLayout::Extent first = layout.extent(5, 6);
        const KLineLayout::Extent last = layout.extent(9, 10);
        QVERIFY(last.left < last.right && last.right < first.left && first.left < first.right);
    }
};

ORV_TEST(LineLayoutTest)
#include "line_layout_test.moc"
