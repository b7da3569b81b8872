/*
 * Checks the runtime layer against real state: the application's translators, the default locale,
 * files in the user's folders, allocated strings and a shown window. The slots run in the order
 * they are declared, and some build on that: the product file written by one is overwritten and
 * cleared away by the next, and the list of ignored files must be empty when the last file test
 * begins. What a test changes beyond its own locals, such as the locale or a folder, is mostly put
 * back by a scope guard.
 */
#include "host/runtime/dirs.h"
#include "host/runtime/product.h"
#include "host/runtime/system.h"
#include "host/runtime/translation.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QShortcut>

namespace {

// Qt sends no LanguageChange event for a translator that calls itself empty, as one without a
// loaded file does, hence the override of isEmpty. The null string for other keys means "not
// translated", so the caller's own text is used.
class KeyTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char*, const char* key, int) const override
    {
        return qstrcmp(context, "qavel") == 0 && qstrcmp(key, "TxORV_OK") == 0 ? QStringLiteral("Gut") : QString();
    }
};

// A file that cannot be opened reads the same as an empty one.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check returns from this helper only; the calling test is marked as failed but runs on.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(QDir().mkpath(QFileInfo(file).path()) && file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

} // namespace

class RuntimeTest : public QObject
{
    Q_OBJECT

private slots:
    void translatorInstalledLaterIsHeard()
    {
        // This first call gives the lookup a chance to keep "OK", which must not outlive the
        // installing of a translator below.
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
        // The path is answered without being made when the argument is false, so this must come
        // before the call with true, which creates the folder.
        QVERIFY(!QFile::exists(lumrt::dirs::officeData(false)));
        QVERIFY(QFile::exists(lumrt::dirs::officeData(true)));
    }

    void productConfigurationComesFromAFile()
    {
        QVERIFY(!lumrt::lumcmc::support("VBA2JSAbility"));
        QCOMPARE(lumrt::appName(), "workbench");

        QFile file(lumrt::lumcmc::userFile());
        QVERIFY(QDir().mkpath(QFileInfo(file).path()) && file.open(QIODevice::WriteOnly));
        // Covers three readings: "true" turns a support on, a word such as "perhaps" leaves it
        // off, and a value with a comma stays one whole string.
        file.write("[Product]\nappName=nu\n[Support]\nVBA2JSAbility=true\nCommonMacroHelp=perhaps\n"
                   "[OrvHelpDocs]\nurl=https://example.org/a,b\n");
        // Closing writes out the buffered text; until then a reader could find the file empty.
        file.close();

        QVERIFY(lumrt::lumcmc::support("VBA2JSAbility"));
        QVERIFY(!lumrt::lumcmc::support("CommonMacroHelp"));
        QCOMPARE(lumrt::appName(), "nu");
        QCOMPARE(lumrt::lumcmc::value("OrvHelpDocs", "url"), "https://example.org/a,b");
    }

    // The user's file was checked at its first use, above. A getter never moves it, and tells of nothing.
    void aProductFileDamagedSinceHoldsNothing()
    {
        const QString path = lumrt::lumcmc::userFile();
        const auto removeFiles = qScopeGuard([&] { QDir(QFileInfo(path).path()).removeRecursively(); });
        // The last line breaks off before its "=", and that voids the whole file: the intact
        // appName line above it is not used either, so the name falls back to "workbench".
        writeFile(path, "[Product]\nappName=nu\n[Support]\nVBA2");
        QCOMPARE(lumrt::appName(), "workbench");
        QCOMPARE(contentsOf(path), "[Product]\nappName=nu\n[Support]\nVBA2");
        QVERIFY(lumrt::dirs::takeIgnoredFiles().isEmpty());

        writeFile(path, "[Product]\nappName=nu\n");
        QCOMPARE(lumrt::appName(), "nu");
    }

    void everyIgnoredFileIsToldOfOnce()
    {
        const QString path = lumrt::dirs::officeData(true) + "/file";
        const auto removeFiles = qScopeGuard([] { QDir(lumrt::dirs::officeData(false)).removeRecursively(); });
        // The second round finds ".damaged" taken, so its file is kept as ".damaged.2" and the
        // first copy is not overwritten.
        for (const char* text : {"first", "second"}) {
            writeFile(path, text);
            lumrt::dirs::setAside(path);
        }
        QCOMPARE(contentsOf(path + ".damaged"), "first");
        QCOMPARE(contentsOf(path + ".damaged.2"), "second");
        // The file was moved away in the loop, so there is nothing to set aside; the failure is
        // still recorded, as entry 2, with an error and no keptAs.
        QVERIFY(lumrt::dirs::setAside(path).isEmpty());
        lumrt::dirs::leaveUnread(path + ".damaged", "Too many open files");

        const QVector<lumrt::dirs::IgnoredFile> told = lumrt::dirs::takeIgnoredFiles();
        QCOMPARE(told.size(), 4);
        QCOMPARE(told[1].keptAs, path + ".damaged.2");
        QVERIFY(told[1].damaged && told[1].error.isEmpty());
        QVERIFY(told[2].damaged && told[2].keptAs.isEmpty() && !told[2].error.isEmpty());
        QCOMPARE(told[3].path, path + ".damaged");
        QVERIFY(!told[3].damaged && told[3].keptAs.isEmpty() && told[3].error == "Too many open files");
        // Taking the list also empties it.
        QVERIFY(lumrt::dirs::takeIgnoredFiles().isEmpty());
    }

    void onlyWebAddressesPass()
    {
        for (const char* url : {"http://example.org", "HTTPS://example.org/help?x=1#top"})
            QVERIFY2(lumrt::lumsafe::KProcess::checkUrl(url), url);
        // In turn: no text, no scheme, two other schemes, no host, a scheme that merely begins
        // with "http", and a space.
        for (const char* url : {"", "example.org", "file:///etc/passwd", "javascript:alert(1)", "http:///path",
                                "httpx://example.org", "http://example.org/a b"})
            QVERIFY2(!lumrt::lumsafe::KProcess::checkUrl(url), url);
    }

    void bstrKeepsItsLengthAndEndsInZero()
    {
        const BSTR text = SysAllocStringLen(u"a\0bcd", 3);
        QCOMPARE(SysStringLen(text), 3u);
        // Three units are copied, a, zero and b, so the fourth must be the added terminator and
        // not the "c" of the source.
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

        // The answer tells whether the window was disabled before the call: false at first, then
        // true twice.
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
