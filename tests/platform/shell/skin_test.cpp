/*
 * Checks icons, palette and fonts under the light and the dark skin by looking at drawn pixels and
 * computed contrast. The skin is one shared object, so it is set back to light after each test.
 * The icon tests draw a small picture made at the start, grey on the left half and red on the
 * right, which shows apart what is recoloured and what is kept.
 */
#include "host/shell/application.h"
#include "host/shell/skin.h"
#include "host/shell/theme.h"
#include "support/test_main.h"

#include <QFontInfo>
#include <QPainter>

#include <cmath>

namespace {

// Gives 0 for black and 1 for white, as the weights add up to 1. The power of 2.2 approximates the
// sRGB curve.
double luminance(const QColor& color)
{
    return 0.2126 * std::pow(color.redF(), 2.2) + 0.7152 * std::pow(color.greenF(), 2.2)
           + 0.0722 * std::pow(color.blueF(), 2.2);
}

// The order of the colours does not matter. Black and white give 1.05 / 0.05 = 21, equal colours
// give 1.
double contrast(const QColor& a, const QColor& b)
{
    const double ratio = (luminance(a) + 0.05) / (luminance(b) + 0.05);
    return std::max(ratio, 1 / ratio);
}

} // namespace

class SkinTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    // The owner is destroyed on return, so the icon must go on following the skin without it.
    QIcon boundIcon(const QString& name)
    {
        QObject owner;
        KAppSkin::current()->regIconColorGroupObject(&owner, "QAVEL", false);
        return KAppSkin::current()->bindIconColor(&owner, KApplication::instance()->loadIcon(name), false);
    }

private slots:
    // The file is closed, and so written out, when this function returns, before a test loads the
    // icon.
    void initTestCase()
    {
        QFile file(m_folder.filePath("halves.svg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg viewBox='0 0 16 16'><rect width='8' height='16' fill='#424a57'/>"
                   "<rect x='8' width='8' height='16' fill='#ff0000'/></svg>");
        KAppSkin::current()->getResourceLoader()->addResourcePath(m_folder.path(), KResourceLoader::VectorIcons);
    }

    void cleanup() { KAppSkin::current()->setDark(false); }

    void neutralStrokesFollowTheSkinInAnIconAlreadyDrawn()
    {
        const QIcon icon = boundIcon("halves");
        // The grey as written has a lightness of (66 + 87) / 2, about 76. Drawing it here also
        // gives the icon a light pixmap that it must not reuse after the change.
        QVERIFY(icon.pixmap(16).toImage().pixelColor(2, 8).lightness() < 100);

        QSignalSpy changed(KAppSkin::current(), &KAppSkin::skinChanged);
        KAppSkin::current()->setDark(true);
        // Setting the same skin again must not signal a second change.
        KAppSkin::current()->setDark(true);
        QCOMPARE(changed.count(), 1);
        const QImage dark = icon.pixmap(16).toImage();
        QVERIFY(dark.pixelColor(2, 8).lightness() > 200);
        QCOMPARE(dark.pixelColor(12, 8), QColor(Qt::red));
        QVERIFY(icon.pixmap(16, QIcon::Disabled).toImage().pixelColor(12, 8).alpha() < 128);
    }

    void unknownIconIsNull() { QVERIFY(boundIcon("missing").isNull()); }

    void iconsAreSharpAtAnyScale()
    {
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            QImage image(QSize(16, 16) * scale, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            boundIcon("halves").paint(&painter, QRect(0, 0, 16, 16));
            // The images are 16, 24 and 32 pixels wide, so the halves meet at 8, 12 and 16. The
            // columns on both sides of that edge must have pure colours; a 16-pixel picture
            // stretched to 24 would blend them.
            const int middle = image.width() / 2;
            QCOMPARE(image.pixelColor(middle - 1, 0), image.pixelColor(0, 0));
            QCOMPARE(image.pixelColor(middle, 0), QColor(Qt::red));
            QCOMPARE(image.pixelColor(image.rect().bottomRight()), QColor(Qt::red));
        }
    }

    void textsAreReadableInBothSkins()
    {
        const auto completer = [](const char* name) {
            return KDrawHelpFunc::getColorFromTheme(nullptr, "KxOrvCompleter", name);
        };
        for (const bool dark : {false, true}) {
            KAppSkin::current()->setDark(dark);
            const QPalette palette = QApplication::palette();
            QCOMPARE(palette.window().color().lightness() < 128, dark);
            const std::pair<QColor, QColor> pairs[] = {
                {palette.windowText().color(), palette.window().color()},
                {palette.text().color(), palette.base().color()},
                {palette.buttonText().color(), palette.button().color()},
                {palette.highlightedText().color(), palette.highlight().color()},
                {palette.toolTipText().color(), palette.toolTipBase().color()},
                {KDrawHelpFunc::getColorFromTheme(nullptr, "common", "text"), palette.base().color()},
                {completer("text-color"), completer("background-color")},
                {completer("selection-color"), completer("selection-background-color")},
            };
            for (const auto& [text, background] : pairs)
                QVERIFY2(text.isValid() && contrast(text, background) > 4, qPrintable(text.name() + background.name()));
        }
    }

    void missingCodeFontIsReplacedByAMonospacedOne()
    {
        const QFontMetrics metrics(QFont("Consolas", 12));
        // A narrow and a wide letter have the same advance only in a monospaced font.
        QCOMPARE(metrics.horizontalAdvance('i'), metrics.horizontalAdvance('W'));
    }
};

ORV_TEST(SkinTest)
#include "skin_test.moc"
