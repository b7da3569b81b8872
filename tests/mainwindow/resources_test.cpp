#include "host/shell/application.h"
#include "host/shell/skin.h"
#include "support/test_main.h"

#include <QLabel>

namespace {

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
            QVector<QImage> seen;
            for (const QFileInfo& file : files) {
                const QString name = file.completeBaseName();
                const QIcon icon =
                    KAppSkin::current()->bindIconColor(this, KApplication::instance()->loadIcon(name), false);
                const QImage image = icon.pixmap(32).toImage();
                QCOMPARE(image.size(), QSize(32, 32));
                const bool empty = name == "transparent" || name == "close-null";
                const int visible = visiblePixels(image, dark ? 0x19 : 0xf4);
                QVERIFY2(empty ? visible == 0 : visible > 10 && !seen.contains(image), qPrintable(name));
                seen.append(image);
            }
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
            label.setStyleSheet(sheet.replace("dpx", "px"));
            label.ensurePolished();
        }
    }
};

ORV_TEST(ResourcesTest)
#include "resources_test.moc"
