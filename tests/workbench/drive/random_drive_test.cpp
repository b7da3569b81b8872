// Drives the whole editor at random, and fails on a crash, a leak, a hang or a Qt warning.
//
// The steps are taken in rounds, each with a new workbench and the next seed, so a failure is replayed from the last
// seed that was printed. Timers and the engine keep their own time: a replay may take a few attempts.
//
//   ORV_DRIVE_SEED    the seed of the first round
//   ORV_DRIVE_STEPS   how many steps to take in all
//   ORV_DRIVE_TRACE   if set, each step is printed
#include "support/editor_fixture.h"
#include "support/test_main.h"
#include "workbench/drive/drive.h"
#include "workbench/drive/samples.h"
#include "workbench/drive/watchdog.h"

#include <QClipboard>
#include <QDesktopServices>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr int kDefaultSeed = 1;
constexpr int kDefaultSteps = 1500;
constexpr int kStepsPerRound = 1000;
constexpr std::chrono::seconds kLongestStep{60};

int setting(const char* variable, int fallback)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : fallback;
}

void print(const QString& line)
{
    std::puts(qUtf8Printable(line));
    std::fflush(stdout);
}

/// Widgets are no leak to the sanitizer, since Qt keeps a list of them all.
QStringList leftOverWindows()
{
    QStringList classes;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowType() != Qt::ToolTip)
            classes.append(window->metaObject()->className());
    }
    return classes;
}

bool hasLeakedMemory()
{
#ifdef __SANITIZE_ADDRESS__
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

} // namespace

class RandomDriveTest : public QObject
{
    Q_OBJECT

public:
    /// Qt Test's own limit is for a whole function, however many steps it takes.
    RandomDriveTest() { qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(std::numeric_limits<int>::max())); }

public slots:
    void ignoreUrl(const QUrl&) {}

private slots:
    void initTestCase()
    {
        for (const char* scheme : {"http", "https", "file", "mailto"})
            QDesktopServices::setUrlHandler(scheme, this, "ignoreUrl");
    }

    void cleanupTestCase()
    {
        for (const char* scheme : {"http", "https", "file", "mailto"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void survives()
    {
        int seed = setting("ORV_DRIVE_SEED", kDefaultSeed);
        for (int left = setting("ORV_DRIVE_STEPS", kDefaultSteps); left > 0; left -= kStepsPerRound, ++seed) {
            const int steps = std::min(left, kStepsPerRound);
            print(QStringLiteral("ORV_DRIVE_SEED=%1: %2 steps").arg(seed).arg(steps));
            driveRound(quint32(seed), steps);
            QCOMPARE(leftOverWindows().join(u' '), QString());
            QVERIFY(!hasLeakedMemory());
        }
    }

private:
    static void driveRound(quint32 seed, int steps)
    {
        Watchdog watchdog(kLongestStep);
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Samples::writeFiles(folder.path());
        QApplication::clipboard()->clear();

        EditorFixture fixture;
        Drive drive(fixture, folder.path(), seed, [&watchdog](int step, const QString& deed) {
            watchdog.feed();
            if (qEnvironmentVariableIsSet("ORV_DRIVE_TRACE"))
                print(QStringLiteral("%1 %2").arg(step).arg(deed));
        });
        drive.run(steps / 2);
        // The second half starts from whatever settings and layouts the first has left.
        fixture.restart();
        drive.run(steps - steps / 2);
    }
};

ORV_TEST(RandomDriveTest)
#include "random_drive_test.moc"
