#include "e2e/user.h"
#include "support/test_main.h"

#include <QDomDocument>
#include <QScopeGuard>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kDefaultKillRounds = 12;

QString processFile(qint64 pid, const QString& name)
{
    return QStringLiteral("/proc/%1/%2").arg(pid).arg(name);
}

/// The fields of a process's status line after its name: its state, its parent's id and so on.
QByteArrayList statusOf(qint64 pid)
{
    const QByteArray line = readFile(processFile(pid, "stat"));
    return line.mid(line.lastIndexOf(')') + 1).trimmed().split(' ');
}

bool isAlive(qint64 pid)
{
    const QByteArray state = statusOf(pid).first();
    return !state.isEmpty() && state != "Z";
}

qint64 childOf(qint64 parent)
{
    for (const QString& name : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        if (statusOf(name.toLongLong()).value(1).toLongLong() == parent)
            return name.toLongLong();
    }
    return 0;
}

bool hasNetworkSocket(qint64 pid)
{
    constexpr int kInodeColumn = 9;
    QStringList descriptors;
    for (const QFileInfo& link : QDir(processFile(pid, "fd")).entryInfoList(QDir::System | QDir::Files))
        descriptors.append(QFileInfo(link.symLinkTarget()).fileName());
    for (const char* table : {"net/tcp", "net/tcp6", "net/udp", "net/udp6"}) {
        for (const QByteArray& row : readFile(processFile(pid, table)).split('\n')) {
            if (descriptors.contains("socket:[" + row.simplified().split(' ').value(kInodeColumn) + ']'))
                return true;
        }
    }
    return false;
}

/// Has the kernel end the workbench in the middle of a write, when a file reaches that size.
void killAtByte(ChildProcess& workbench, int size, const std::function<void()>& save)
{
    const rlimit limit{rlim_t(size), rlim_t(size)};
    QCOMPARE(prlimit(pid_t(workbench.processId()), RLIMIT_FSIZE, &limit, nullptr), 0);
    save();
    QVERIFY(workbench.awaitEnd());
    QCOMPARE(workbench.exitCode(), SIGXFSZ);
}

bool kernelNotifiesOfFolders()
{
    return readFile("/proc/sys/fs/dir-notify-enable").startsWith('1');
}

/// Has the kernel kill the workbench at the very call that causes such an event in the folder: the notice of it is
/// addressed to the workbench, and its signal is SIGKILL.
void killAtEvent(ChildProcess& workbench, const QString& folder, int event, const std::function<void()>& save)
{
    const int watch = open(qPrintable(folder), O_RDONLY | O_CLOEXEC);
    const auto closeWatch = qScopeGuard([watch] { close(watch); });
    QCOMPARE(fcntl(watch, F_SETOWN, pid_t(workbench.processId())), 0);
    QCOMPARE(fcntl(watch, F_SETSIG, SIGKILL), 0);
    QCOMPARE(fcntl(watch, F_NOTIFY, event), 0);
    save();
    QVERIFY(workbench.awaitEnd());
    QCOMPARE(workbench.exitCode(), SIGKILL);
}

/// Whole settings as they are after a run: all that was shipped, and the window's place.
bool areNewSettings(const QByteArray& text, const QByteArray& shipped)
{
    QDomDocument settings;
    return settings.setContent(text) && text.count('<') == shipped.count('<')
           && !settings.documentElement().firstChildElement("widget").attribute("geometry").isEmpty();
}

} // namespace

class KillingTest : public QObject
{
    Q_OBJECT

    Desktop m_desktop;

public:
    // Qt Test may hold its time limit against all rounds together, and every wait here has a limit of its own.
    KillingTest() { qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(std::numeric_limits<int>::max())); }

private slots:
    void initTestCase() { QVERIFY(m_desktop.isReady()); }

    void theEngineOpensNoPortAndDiesWithTheWorkbench_data()
    {
        QTest::addColumn<QString>("sequel");
        QTest::addColumn<bool>("dismiss");
        QTest::newRow("waiting for a box") << "" << false;
        QTest::newRow("idle") << "" << true;
        QTest::newRow("in an endless loop") << "for (;;);" << true;
        QTest::newRow("stopped") << "debugger;" << true;
    }

    void theEngineOpensNoPortAndDiesWithTheWorkbench()
    {
        QFETCH(QString, sequel);
        QFETCH(bool, dismiss);
        User user(m_desktop);
        user.setVariable("NODE_OPTIONS", "--inspect=0");
        user.start({user.writeDocument("Macro", {"function main() {\nalert();\n" + sequel + "\n}"})});
        user.press("Down F5");
        user.awaitWindow(kAlertTitle);
        if (dismiss) {
            user.press("Return");
            user.awaitEditor();
        }

        const qint64 engine = childOf(user.workbench().processId());
        QVERIFY(isAlive(engine));
        const auto endEngine = qScopeGuard([engine] { return isAlive(engine) && kill(pid_t(engine), SIGKILL); });
        QVERIFY(!hasNetworkSocket(engine));
        user.workbench().kill();
        QVERIFY(eventually([engine] { return !isAlive(engine); }));
    }

    void noWorkIsLost_data()
    {
        QTest::addColumn<int>("round");
        const int rounds = qEnvironmentVariableIntValue("ORV_KILL_ROUNDS");
        for (int round = 0; round < (rounds > 0 ? rounds : kDefaultKillRounds); ++round)
            QTest::addRow("%d", round) << round;
    }

    /// Quitting with a change saves the document and then the settings. Twelve rounds try every kind of death in each
    /// of the two saves; ORV_KILL_ROUNDS asks for more.
    void noWorkIsLost()
    {
        QFETCH(int, round);
        User user(m_desktop);
        const QString code = QStringLiteral("// Hours of work\n").repeated(50);
        const QString document = user.writeDocument("Work", {code});
        const QByteArray oldDocument = readFile(document);
        const QByteArray oldSettings = readFile(SHIPPED_SETTINGS);
        writeFile(user.settingsPath(), oldSettings);

        user.start({document});
        user.type("/");
        user.closeWindows();
        user.awaitBox(kHostQuestionTitle);
        if (QTest::currentTestFailed())
            return;

        const bool inSettings = round % 2;
        const auto save = [&] { user.press("alt+y"); };
        // A file is written, gets a name, and loses that name as it takes the place of the old file.
        constexpr int kEvents[] = {DN_MODIFY, DN_CREATE, DN_DELETE};
        if (round / 2 % 2 && kernelNotifiesOfFolders()) {
            const QString folder = QFileInfo(inSettings ? user.settingsPath() : document).path();
            killAtEvent(user.workbench(), folder, kEvents[round / 4 % std::size(kEvents)], save);
        } else {
            // The settings are several times as long as the document, so a limit between the two lets that through.
            QRandomGenerator random(round);
            const int size = inSettings ? random.bounded(2 * oldDocument.size(), 3 * oldDocument.size())
                                        : random.bounded(oldDocument.size());
            killAtByte(user.workbench(), size, save);
        }

        const QByteArray settings = readFile(user.settingsPath());
        QVERIFY(settings == oldSettings || areNewSettings(settings, oldSettings));
        QVERIFY(savedModules(document) == QStringList('/' + code)
                || (!inSettings && readFile(document) == oldDocument));
    }
};

ORV_TEST(KillingTest)
#include "killing_test.moc"
