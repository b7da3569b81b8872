/*
 * Checks the files under :/qavel in three ways: icons as either skin draws them, SVG sources as
 * XML, and style sheets as text and as Qt applies them. The icon path is registered once before
 * the tests run, because the drawing test loads icons by bare name through the application. The
 * other two tests read the files through resourceText. The expected file counts are exact, so an
 * icon added or removed needs them changed with it.
 */
#include "host/shell/application.h"
#include "host/shell/skin.h"
#include "support/test_main.h"

#include <QLabel>
#include <QXmlStreamReader>

namespace {

// Gives a null string for a file that cannot be opened. The callers notice: an empty sheet fails
// its own check, and an empty SVG leaves the XML reader with an error.
QString resourceText(const QString& name)
{
    QFile file(":/qavel/" + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The pixels that stand out from a background of that lightness.
int visiblePixels(const QImage& image, int background)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            // The distance in lightness is weighted by opacity, so a faint pixel does not count.
            // On a background of 25, white is 230 away: at a fifth of full opacity it scores 46
            // and is skipped, at a quarter about 57 and is counted.
            count += std::abs(color.lightness() - background) * color.alphaF() > 50;
        }
    }
    return count;
}

} // namespace

class ResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const auto kind : {KResourceLoader::RasterIcons, KResourceLoader::VectorIcons})
            KAppSkin::current()->getResourceLoader()->addResourcePath(":/qavel", kind);
    }

    void everyIconShowsInBothSkinsAndDiffersFromTheOthers()
    {
        const QFileInfoList files = QDir(":/qavel").entryInfoList({"*.svg", "*.png"});
        QCOMPARE(files.size(), 148);
        for (const bool dark : {true, false}) {
            KAppSkin::current()->setDark(dark);
            // Begins anew for each skin: icons must differ within one skin, while an icon may look
            // the same in both.
            QVector<QImage> seen;
            for (const QFileInfo& file : files) {
                const QString name = file.completeBaseName();
                const QIcon icon =
                    KAppSkin::current()->bindIconColor(this, KApplication::instance()->loadIcon(name), false);
                const QImage image = icon.pixmap(32).toImage();
                QCOMPARE(image.size(), QSize(32, 32));
                const bool empty = name == "transparent" || name == "close-null";
                const int visible = visiblePixels(image, dark ? 0x19 : 0xf4);
                // The two blank icons must show nothing and skip the duplicate check, which they
                // could fail against each other.
                QVERIFY2(empty ? visible == 0 : visible > 10 && !seen.contains(image), qPrintable(name));
                seen.append(image);
            }
        }
    }

    // One family: one pixel to the unit on the 16-pixel grid (padded or cropped for a fixed slot), the stroke width of
    // the root alone, a few colours, and nothing that needs a font, a raster or an SVG renderer beyond the basic one.
    void everyVectorIconKeepsToTheFamilysRules()
    {
        const QStringList shapes = {"svg", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
        const QStringList palette = {"none",    "#424a57", "#858c96", "#2f86e8", "#e5484d", "#2fa35a",
                                     "#eba817", "#a066e0", "#ffffff", "#ffd93b", "#a87408"};
        const QStringList forbidden = {"stroke-width", "style", "class", "transform", "href"};
        const QFileInfoList files = QDir(":/qavel").entryInfoList({"*.svg"});
        QCOMPARE(files.size(), 146);
        for (const QFileInfo& file : files) {
            const QString name = file.fileName();
            QXmlStreamReader reader(resourceText(name));
            while (!reader.atEnd()) {
                if (reader.readNext() != QXmlStreamReader::StartElement)
                    continue;
                const QString element = reader.name().toString();
                QVERIFY2(shapes.contains(element), qPrintable(name + ": " + element));
                const QXmlStreamAttributes attributes = reader.attributes();
                for (const QXmlStreamAttribute& attribute : attributes) {
                    // The name comes without its prefix, so xlink:href is caught as href.
                    const QString key = attribute.name().toString();
                    QVERIFY2(!forbidden.contains(key), qPrintable(name + ": " + key));
                    if (key == "fill" || key == "stroke")
                        QVERIFY2(palette.contains(attribute.value().toString()), qPrintable(name + ": " + key));
                }
                if (element == "svg") {
                    // Split at single blanks: "0 0 16 16" gives four parts, the last two being
                    // width and height. Both attributes must repeat the bare number, so "16px"
                    // fails.
                    const QStringList box = attributes.value("viewBox").toString().split(' ');
                    QCOMPARE(box.size(), 4);
                    QVERIFY2(QStringList({"14", "16", "24"}).contains(box[2]) && box[2] == box[3], qPrintable(name));
                    QCOMPARE(attributes.value("width").toString(), box[2]);
                    QCOMPARE(attributes.value("height").toString(), box[3]);
                }
            }
            // A syntax error also ends the loop, so without this check a broken file would pass on
            // the strength of its sound beginning.
            QVERIFY2(!reader.hasError(), qPrintable(name + ": " + reader.errorString()));
        }
    }

    // Qt warns of a sheet that it cannot parse, but says nothing of a missing image.
    void styleSheetsParseAndFindTheirImages()
    {
        for (const char* name : {"style.qss", "style_dark.qss"}) {
            QString sheet = resourceText(name);
            QVERIFY(!sheet.isEmpty());
            QVERIFY2(!sheet.contains(QRegularExpression(R"(\.\d+dpx)")), "only whole lengths can be scaled");
            for (auto urls = QRegularExpression(R"(url\((.*?)\))").globalMatch(sheet); urls.hasNext();) {
                const QString path = urls.next().captured(1);
                QVERIFY2(QFile::exists(path), qPrintable(path));
            }
            QLabel label;
            // Qt does not know the unit dpx, so each length becomes as many px. The label is never
            // shown; ensurePolished applies the sheet regardless.
            label.setStyleSheet(sheet.replace("dpx", "px"));
            label.ensurePolished();
        }
    }
};

ORV_TEST(ResourcesTest)
#include "resources_test.moc"
