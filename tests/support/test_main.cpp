/*
 * Runs one registered test class per process: main() finds it by the name in the first argument,
 * sets up a temporary home and the offscreen platform, and creates the application before the
 * test. Results go to a log file and to standard output. After a run without failures the log is
 * searched for warnings, and one of them makes the run fail.
 */
#include "support/test_main.h"

#include "host/shell/application.h"

#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

// A function-local static is constructed on first use, so registrations may run in whatever order
// static objects are initialised.
std::map<QString, QObject* (*)()>& registry()
{
    static std::map<QString, QObject* (*)()> tests;
    return tests;
}

QtMessageHandler qtTestHandler = nullptr;

/// Keeps from Qt Test's log, where a warning fails the test, what the offscreen platform says about its own limits.
void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        qtTestHandler(type, context, message);
}

bool logHoldsWarning(const QString& path)
{
    QFile log(path);
    const QByteArray text = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    return text.contains("\nQWARN") || text.contains("\nQSYSTEM") || text.contains("\nQCRITICAL");
}

int runTest(QObject* test, QByteArrayList arguments, const QString& logPath)
{
    arguments << "-o" << QFile::encodeName(logPath) + ",txt"
              << "-o"
              << "-,txt";
    // The pointers lead into the byte arrays, which must stay unchanged until the run is over.
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());

    QTest::qInit(test, int(argv.size()), argv.data());
    qtTestHandler = qInstallMessageHandler(filterMessage);
    const int failures = QTest::qRun();
    QTest::qCleanup();

    if (failures == 0 && logHoldsWarning(logPath)) {
        std::puts("FAIL!  : Qt warned of something that the test did not expect");
        return 1;
    }
    return failures;
}

} // namespace

TestRegistration::TestRegistration(const char* file, QObject* (*create)())
{
    // The key is the file name up to its first dot: "debug/stack_test.cpp" gives "stack_test".
    registry()[QFileInfo(QString::fromUtf8(file)).baseName()] = create;
}

int main(int argc, char** argv)
{
    const auto entry = registry().find(QString::fromLocal8Bit(argc > 1 ? argv[1] : ""));
    if (entry == registry().end()) {
        std::printf("usage: %s TEST [Qt Test options]\n", argv[0]);
        for (const auto& test : registry())
            std::printf("  %s\n", qPrintable(test.first));
        return 2;
    }

    const QTemporaryDir home;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests read the shipped English texts, whatever language the developer's desktop speaks.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    // Qt Test would attach a debugger to a crashed test, and wait for it.
    qputenv("QTEST_DISABLE_STACK_DUMP", "1");

    // Copied before the application object can take its own options out of argv. The list starts
    // at argv[1], so the test's name stands where Qt Test expects the program's.
    QByteArrayList arguments(argv + 1, argv + argc);
    KxApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("workbench"));
    QGuiApplication::setQuitOnLastWindowClosed(false);

    const std::unique_ptr<QObject> test(entry->second());
    return runTest(test.get(), arguments, home.filePath(QStringLiteral("test.log")));
}
