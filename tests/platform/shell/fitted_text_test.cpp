/*
 * Checks how long or many-lined texts are cut down to what a given width or size can show. One
 * function yields a single line, the other several, and both mark dropped text with an ellipsis.
 * Sizes are measured with the application's font, so the tests compare widths and bounds where the
 * exact cut depends on that font.
 */
#include "host/shell/fitted_text.h"
#include "support/test_main.h"

#include <QApplication>
#include <QFontMetrics>

class FittedTextTest : public QObject
{
    Q_OBJECT

    const QFontMetrics m_metrics{QApplication::font()};
    const QString m_ellipsis = QString(QChar(0x2026));

private slots:
    void elidedLineIsOneLineThatFits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short") << "Celsius"
                               << "Celsius";
        QTest::newRow("empty") << ""
                               << "";
        // A line feed and a paragraph separator both end the shown line, and the ellipsis tells
        // that more follows, even though "Celsius" itself fits.
        QTest::newRow("two lines") << "Celsius\nFahrenheit"
                                   << "Celsius" + m_ellipsis;
        QTest::newRow("two paragraphs") << QString::fromUtf16(u"Celsius\u2029F") << "Celsius" + m_ellipsis;
    }

    void elidedLineIsOneLineThatFits()
    {
        QFETCH(QString, text);
        const QString shown = KDrawHelpFunc::elidedLine(text, m_metrics, 200);
        QTEST(shown, "shown");
        QVERIFY(m_metrics.horizontalAdvance(shown) <= 200);
    }

    // The text has 200,000 times 5, a million characters. Without its last character, the
    // ellipsis, the result must be an unchanged start of it.
    void aMegabyteShowsItsStart()
    {
        const QString words = QString("word ").repeated(200'000);
        const QString shown = KDrawHelpFunc::elidedLine(words, m_metrics, 200);
        QVERIFY(shown.size() > 10 && shown.endsWith(m_ellipsis) && words.startsWith(shown.chopped(1)));
        QVERIFY(m_metrics.horizontalAdvance(shown) <= 200);
    }

    // A character beyond the first plane is two units; half of one shows as a box.
    void noCharacterIsCutInTwo()
    {
        const QString faces = QString::fromUtf16(u"\U0001F600").repeated(1000);
        // Stepping the width by single pixels moves the cut through many places, including those
        // that would fall inside a pair. 0xD83D is the first half of this character.
        for (int width = 0; width < 40; ++width) {
            for (QString shown : {KDrawHelpFunc::elidedLine(faces, m_metrics, width),
                                  KDrawHelpFunc::fittingText(faces, m_metrics, QSize(width, 1))}) {
                if (shown.endsWith(m_ellipsis))
                    shown.chop(1);
                QVERIFY2(!shown.endsWith(QChar(0xD83D)), qPrintable(QString::number(width)));
            }
        }
    }

    void fittingTextKeepsTheLinesThatShow()
    {
        const int line = m_metrics.lineSpacing();
        QCOMPARE(KDrawHelpFunc::fittingText("a\nb\nc", m_metrics, QSize(100, 3 * line)), "a\nb\nc");
        // A height of two lines keeps three, one more than fits in full, before the ellipsis.
        QCOMPARE(KDrawHelpFunc::fittingText("a\nb\nc\nd\ne", m_metrics, QSize(100, 2 * line)), "a\nb\nc" + m_ellipsis);
        const QString words = QString("word ").repeated(200'000);
        // At most 304 characters: three lines of up to 101 for a width of 100 pixels, and the
        // ellipsis.
        QVERIFY(KDrawHelpFunc::fittingText(words, m_metrics, QSize(100, 2 * line)).size() <= 3 * 101 + 1);
    }
};

ORV_TEST(FittedTextTest)
#include "fitted_text_test.moc"
