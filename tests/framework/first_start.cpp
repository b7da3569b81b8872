// A first start of the editor beside a product file of the user's that cannot be used. The file is checked once in a
// process, at its first use, so each row runs in a process of its own, which the settings test starts.
#include "framework/commands/command_manager.h"
#include "framework/settings/setting.h"
#include "host/runtime/product.h"
#include "support/editor_fixture.h"
#include "support/modal.h"
#include "support/test_main.h"

namespace {

const QByteArray kDamagedProduct = "[Support]\nVBA2JSAbility=true\n[OrvHelp";

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(contents) >= 0;
}

} // namespace

class FirstStart : public QObject
{
    Q_OBJECT

private slots:
    void withProductFile_data()
    {
        QTest::addColumn<bool>("isFolder");
        QTest::addColumn<QString>("notice");
        QTest::newRow("damaged") << false << "kept beside it as \"product.ini.damaged\"";
        QTest::newRow("unreadable") << true
                                    << "could not be read (file to open is a directory), and the defaults "
                                       "are in force until the next start. The file was left where it is.";
    }

    void withProductFile()
    {
        QFETCH(bool, isFolder);
        QFETCH(QString, notice);
        const QString product = lumrt::lumcmc::userFile();
        QVERIFY(isFolder ? QDir().mkpath(product) : writeFile(product, kDamagedProduct));
        QVERIFY(writeFile(KxOrvSetting::cfgFilePath(KxOrvSetting::Write, false), "<qavel><shortcuts>"));
        const ModalResponder box;

        EditorFixture editor;
        QVERIFY(!editor.window()->cmdMgr()->getCmd(cmdVba2Js));
        QTRY_COMPARE(box.count(), 1);
        const QStringList paragraphs = box.lastText().split("\n\n");
        QCOMPARE(paragraphs.size(), 2);
        QVERIFY2(box.lastText().contains("\"qavel.cfg.damaged\""), qPrintable(box.lastText()));
        QVERIFY2(paragraphs.filter('"' + product + '"').value(0).contains(notice), qPrintable(box.lastText()));
        QCOMPARE(QFileInfo(product).isDir(), isFolder);
        QVERIFY(isFolder || contentsOf(product + ".damaged") == kDamagedProduct);

        // Checked at its first use, the file is neither set aside nor told of again in this process, though it is
        // damaged again; nor does what it holds count.
        if (!isFolder)
            QVERIFY(writeFile(product, kDamagedProduct));
        editor.restart();
        QCoreApplication::processEvents();
        QCOMPARE(box.count(), 1);
        QVERIFY(!editor.window()->cmdMgr()->getCmd(cmdVba2Js));
        QVERIFY(isFolder ? QFileInfo(product).isDir() : contentsOf(product) == kDamagedProduct);
        QVERIFY(!QFile::exists(product + ".damaged.2"));
    }
};

ORV_TEST(FirstStart)
#include "first_start.moc"
