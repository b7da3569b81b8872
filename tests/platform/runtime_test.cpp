#include "host/runtime/dirs.h"
#include "host/runtime/product.h"
#include "host/runtime/system.h"
#include "host/runtime/translation.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QShortcut>

namespace {

class KeyTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char*, const char* key, int) const override
    {
        return qstrcmp(context, "qavel") == 0 && qstrcmp(key, "TxORV_OK") == 0 ? QStringLiteral("Gut") : QString();
    }
};

} // namespace

class RuntimeTest : public QObject
{
    Q_OBJECT

private slots:
    void translatorInstalledLaterIsHeard()
    {
        QCOMPARE(lumrt::kCachedTr("qavel", "OK", "TxORV_OK"), "OK");
        KeyTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QCOMPARE(lumrt::kCachedTr("qavel", "OK", "TxORV_OK"), "Gut");
        QCOMPARE(lumrt::kCachedTr("qavel", "Cancel", "TxORV_CANCEL"), "Cancel");
    }

    void preferredLanguageComesLast()
    {
        const auto restore = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale("de_AT"));
        QCOMPARE(lumrt::i18n::uiLanguages(true), QStringList({"de", "de_AT"}));
        QCOMPARE(lumrt::i18n::uiLanguages(false), QStringList("de_AT"));
    }

    void foldersFollowTheLibraryAndTheUser()
    {
        QVERIFY(QFile::exists(lumrt::dirs::resources("cfgs/qavel.cfg")));
        QVERIFY(lumrt::dirs::officeData(false).startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
        QVERIFY(!QFile::exists(lumrt::dirs::officeData(false)));
        QVERIFY(QFile::exists(lumrt::dirs::officeData(true)));
    }

    void productConfigurationComesFromAFile()
    {
        QVERIFY(!lumrt::lumcmc::support("VBA2JSAbility"));
        QCOMPARE(lumrt::appName(), "workbench");

        QFile file(lumrt::lumcmc::userFile());
        QVERIFY(QDir().mkpath(QFileInfo(file).path()) && file.open(QIODevice::WriteOnly));
        file.write("[Product]\nappName=nu\n[Support]\nVBA2JSAbility=true\nCommonMacroHelp=perhaps\n"
                   "[OrvHelpDocs]\nurl=https://example.org/a,b\n");
        file.close();

        QVERIFY(lumrt::lumcmc::support("VBA2JSAbility"));
        QVERIFY(!lumrt::lumcmc::support("CommonMacroHelp"));
        QCOMPARE(lumrt::appName(), "nu");
        QCOMPARE(lumrt::lumcmc::value("OrvHelpDocs", "url"), "https://example.org/a,b");
    }

    void aDamagedProductFileIsKeptAsideWhole()
    {
        const QString path = lumrt::lumcmc::userFile();
        const auto removeFiles = qScopeGuard([&] { QDir(QFileInfo(path).path()).removeRecursively(); });
        const auto write = [&](const QByteArray& text) {
            QFile file(path);
            QVERIFY(QDir().mkpath(QFileInfo(file).path()) && file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        const auto contentsOf = [](const QString& name) {
            QFile file(name);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray first = "[Support]\nVBA2JSAbility=true\n[OrvHelp";
        const QByteArray second = "[Product]\nappName=nu\n[Support]\nVBA2";

        write(first);
        QVERIFY(!lumrt::lumcmc::support("VBA2JSAbility"));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(contentsOf(path + ".damaged"), first);

        write(second);
        QCOMPARE(lumrt::appName(), "workbench");
        QCOMPARE(contentsOf(path + ".damaged"), first);
        QCOMPARE(contentsOf(path + ".damaged.2"), second);

        const QVector<lumrt::dirs::SetAsideFile> told = lumrt::dirs::takeSetAsideFiles();
        QCOMPARE(told.size(), 2);
        QCOMPARE(told[0].path, path);
        QCOMPARE(told[1].keptAs, path + ".damaged.2");
        QVERIFY(lumrt::dirs::takeSetAsideFiles().isEmpty());
    }

    void onlyWebAddressesPass()
    {
        for (const char* url : {"http://example.org", "HTTPS://example.org/help?x=1#top"})
            QVERIFY2(lumrt::lumsafe::KProcess::checkUrl(url), url);
        for (const char* url : {"", "example.org", "file:///etc/passwd", "javascript:alert(1)", "http:///path",
                                "httpx://example.org", "http://example.org/a b"})
            QVERIFY2(!lumrt::lumsafe::KProcess::checkUrl(url), url);
    }

    void bstrKeepsItsLengthAndEndsInZero()
    {
        const BSTR text = SysAllocStringLen(u"a\0bcd", 3);
        QCOMPARE(SysStringLen(text), 3u);
        QVERIFY(WString(text, 4) == WString(u"a\0b\0", 4));
        SysFreeString(text);
        SysFreeString(nullptr);
        QVERIFY(!SysAllocStringLen(nullptr, UINT_MAX));
    }

    void disabledWindowTakesNoInput()
    {
        QLineEdit edit;
        QShortcut shortcut(Qt::Key_F5, &edit);
        QSignalSpy activated(&shortcut, &QShortcut::activated);
        edit.show();
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        const auto type = [&] {
            QTest::keyClick(edit.windowHandle(), 'a');
            QTest::keyClick(edit.windowHandle(), Qt::Key_F5);
        };

        QVERIFY(!EnableWindow(edit.winId(), false));
        QVERIFY(EnableWindow(edit.winId(), false));
        type();
        QCOMPARE(edit.text(), "");
        QCOMPARE(activated.count(), 0);

        QVERIFY(EnableWindow(edit.winId(), true));
        type();
        QCOMPARE(edit.text(), "a");
        QCOMPARE(activated.count(), 1);
    }
};

ORV_TEST(RuntimeTest)
#include "runtime_test.moc"
