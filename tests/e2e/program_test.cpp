/*
 * Runs the built workbench, and nm on the editor library, as child processes and checks what they
 * print. Each test hands a program and its arguments to run(), which waits for the end and packs
 * exit code, output and errors into an Outcome for the test to compare. Complaints of the program
 * must have one form, which isOneLineAbout() checks.
 */
#include "e2e/child_process.h"
#include "support/test_main.h"

namespace {

struct Outcome
{
    // Stays at -1 when the process did not end normally, which matches none of the codes 0, 1 and
    // 2 that the tests expect.
    int exitCode = -1;
    QString output;
    QString errors;
};

Outcome run(const QString& program, const QStringList& arguments, const QString& platform = "offscreen")
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.insert("QT_QPA_PLATFORM", platform);
    ChildProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.awaitEnd() || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

bool isOneLineAbout(const QString& text, const QString& subject)
{
    // The first line break must also be the last character, so a second line fails, and so does a
    // line without an end.
    return text.startsWith("workbench: ") && text.contains(subject) && text.indexOf('\n') == text.size() - 1;
}

} // namespace

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void optionsNeedNoDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("help") << QStringList("--help") << "--skin <name>" << QString();
        QTest::newRow("version") << QStringList("--version") << "workbench " WORKBENCH_VERSION "\n" << QString();
        QTest::newRow("unknown option") << QStringList("--colour") << QString() << "'colour'";
        QTest::newRow("unknown skin") << QStringList({"--skin", "pink"}) << QString() << "'pink'";
    }

    void optionsNeedNoDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(QString, complaint);
        // Without DISPLAY the xcb platform cannot connect, so a program that set up its user
        // interface before it read the options would fail here.
        const Outcome outcome = run(WORKBENCH_PROGRAM, arguments, "xcb");
        QCOMPARE(outcome.exitCode, complaint.isEmpty() ? 0 : 2);
        QVERIFY2(outcome.output.contains(output), qPrintable(outcome.output));
        QVERIFY2(complaint.isEmpty() ? outcome.errors.isEmpty() : isOneLineAbout(outcome.errors, complaint),
                 qPrintable(outcome.errors));
    }

    void aLibraryThatDoesNotLoadGivesOneLine()
    {
        // The copy still finds the platform's libraries in the build tree, but looks for the editor beside itself.
        const QTemporaryDir tree;
        const QString program = tree.filePath("bin/workbench");
        QVERIFY(QDir(tree.path()).mkdir("bin") && QDir(tree.path()).mkdir("lib"));
        QVERIFY(QFile::copy(WORKBENCH_PROGRAM, program));

        // The first pass leaves the lib folder empty. The second puts an XML file under the
        // library's name, which can be found but not loaded.
        for (const char* library : {"", E2E_SOURCE_DIR "/openbox.xml"}) {
            QVERIFY(!*library || QFile::copy(library, tree.filePath("lib/liborvshell.so")));
            const Outcome outcome = run(program, {});
            QCOMPARE(outcome.exitCode, 1);
            QVERIFY2(isOneLineAbout(outcome.errors, "liborvshell.so"), qPrintable(outcome.errors));
        }
    }

    void theLibraryExportsOneSymbol()
    {
        const Outcome symbols = run("nm", {"--dynamic", "--defined-only", "--format=just-symbols", EDITOR_LIBRARY});
        // One more exported name would add a line and fail the comparison.
        QCOMPARE(symbols.output, "CreateORVMainWindow\n");
    }
};

ORV_TEST(ProgramTest)
#include "program_test.moc"
