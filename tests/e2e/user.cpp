/*
 * Plays a user by sending keys and pointer moves through xdotool to a workbench process with its
 * own home folder. Input goes through xdotool(), which then calls settle() to ping the editor
 * until the input is dealt with. Waits go through await(), and those for a window also set
 * m_origin, from which later points are counted. The first problem reaches fail(), and the steps
 * after it see the failed test and hold back.
 */
#include "e2e/user.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

User::User(Desktop& desktop)
    : m_desktop(desktop)
    , m_environment(desktop.environment())
{
    m_environment.insert("HOME", m_home.path());
    m_environment.insert("XDG_CONFIG_HOME", path("config"));
    m_environment.insert("XDG_DATA_HOME", path("data"));
    m_workbench.setWorkingDirectory(m_home.path());
    // With one merged stream, awaitCleanExit() notices output on either channel and fail() prints
    // both.
    m_workbench.setProcessChannelMode(QProcess::MergedChannels);
}

User::~User()
{
    // The process must be gone before m_home is destroyed and removes the folder it works in.
    m_workbench.kill();
    if (!m_workbench.awaitEnd())
        fail("The workbench could not be ended");
}

QString User::writeDocument(const QString& name, const QStringList& codes) const
{
    QJsonArray modules;
    for (const QString& code : codes) {
        // The size is read before the append, so the names start at Module1. The text "a\nb" is
        // stored as two lines, which savedModules() joins again.
        modules.append(QJsonObject{{"name", QStringLiteral("Module%1").arg(modules.size() + 1)},
                                   {"kind", "code"},
                                   {"lines", QJsonArray::fromStringList(code.split('\n'))}});
    }
    const QJsonObject project{{"name", name}, {"modules", modules}};
    const QString file = path(name + ".zdoc");
    writeFile(file, QJsonDocument({{"format", "zdoc"}, {"version", 1}, {"project", project}}).toJson());
    return file;
}

void User::start(const QStringList& arguments)
{
    // A window left from an earlier run could bear the awaited title and be taken for the new
    // editor.
    await("an empty desktop", [this] { return m_desktop.windows().isEmpty(); });
    if (QTest::currentTestFailed())
        return;
    // Until the new editor is found, awaitWindow() has no window to leave out and settle() sends
    // no pings.
    m_editor = XCB_NONE;
    m_workbench.setProcessEnvironment(m_environment);
    m_workbench.start(WORKBENCH_PROGRAM, arguments);
    m_editor = awaitWindow(kEditorTitle);
    // Now that m_editor is set, this second wait can ping the editor as well.
    awaitEditor();
}

void User::closeWindows()
{
    press("alt+F4");
    // The next key goes to whichever window has the focus, so the host's window must have it
    // first.
    awaitWindow(kHostTitle);
    press("alt+F4");
}

void User::awaitCleanExit()
{
    await("the workbench to end", [this] { return !m_workbench.isRunning(); });
    if (m_workbench.exitStatus() != QProcess::NormalExit || m_workbench.exitCode() != 0)
        fail(QStringLiteral("The workbench ended with %1").arg(m_workbench.exitCode()));
    else if (m_workbench.bytesAvailable() > 0)
        fail("The workbench printed something");
}

void User::quit()
{
    closeWindows();
    awaitCleanExit();
}

void User::press(const QString& keys)
{
    // One call for each key lets the program deal with "ctrl+s" before "F5" is sent.
    for (const QString& key : keys.split(' '))
        xdotool({"key", key});
}

void User::type(const QString& text)
{
    // For xdotool the Return key is a carriage return.
    xdotool({"type", "--", QString(text).replace('\n', '\r')});
}

void User::click(QPoint point)
{
    moveTo(point);
    xdotool({"click", "1"});
}

void User::doubleClick(QPoint point)
{
    moveTo(point);
    // A single call without delay keeps the two clicks together; two calls to click() would settle
    // in between.
    xdotool({"click", "--repeat", "2", "--delay", "0", "1"});
}

void User::drag(QPoint from, QPoint to)
{
    grab(from);
    // The first moves only start the drag.
    constexpr int kSteps = 5;
    // From (10, 20) to (60, 40) the pointer passes (20, 24), (30, 28), (40, 32) and (50, 36), and
    // the last step lands exactly on the target.
    for (int step = 1; step <= kSteps; ++step)
        moveTo(from + (to - from) * step / kSteps);
    drop();
}

void User::grab(QPoint point)
{
    moveTo(point);
    xdotool({"mousedown", "1"});
}

void User::moveTo(QPoint point)
{
    const QPoint onScreen = m_origin + point;
    xdotool({"mousemove", QString::number(onScreen.x()), QString::number(onScreen.y())});
}

void User::drop()
{
    xdotool({"mouseup", "1"});
}

void User::xdotool(const QStringList& arguments)
{
    if (!QTest::currentTestFailed() && !m_desktop.run("xdotool", arguments))
        fail("xdotool failed: " + arguments.join(' '));
    settle();
}

void User::await(const QString& what, const std::function<bool()>& condition)
{
    if (QTest::currentTestFailed())
        return;
    const bool wasRunning = m_workbench.isRunning();
    bool met = false;
    const auto isDecided = [&] {
        // A condition that has held is not asked again, so awaitFocus() keeps the window that
        // matched. It is asked before the process state, so a wait for the workbench to end is met
        // by that end, while other waits are cut short.
        met = met || condition();
        return met || m_workbench.isRunning() != wasRunning;
    };
    if (!eventually(isDecided) || !met)
        fail("Waited in vain for " + what + endOfWorkbench());
}

/// Why the workbench is no longer running, if it is not: a wait that it cut short says so.
QString User::endOfWorkbench() const
{
    if (m_workbench.isRunning())
        return {};
    if (m_workbench.error() == QProcess::FailedToStart)
        return ", as the workbench failed to start: " + m_workbench.errorString();
    if (m_workbench.exitStatus() == QProcess::CrashExit)
        return QStringLiteral(", as the workbench ended by signal %1").arg(m_workbench.exitCode());
    return QStringLiteral(", as the workbench ended with %1").arg(m_workbench.exitCode());
}

xcb_window_t User::awaitWindow(const QString& title)
{
    return awaitFocus("the window " + title,
                      [&](xcb_window_t window) { return window != m_editor && m_desktop.title(window) == title; });
}

xcb_window_t User::awaitBox(const QString& title)
{
    // The host's window and its question have the same title, so only the window type tells them
    // apart.
    return awaitFocus("the box " + title, [&](xcb_window_t window) {
        return m_desktop.isDialog(window) && m_desktop.title(window) == title;
    });
}

void User::awaitEditor()
{
    awaitFocus("the editor", [this](xcb_window_t window) { return window == m_editor; });
}

xcb_window_t User::awaitFocus(const QString& what, const std::function<bool(xcb_window_t)>& isWanted)
{
    xcb_window_t window = XCB_NONE;
    await(what, [&] { return isWanted(window = m_desktop.focusWindow()); });
    settle();
    m_origin = m_desktop.geometry(window).topLeft();
    return window;
}

QString User::clipboard() const
{
    // A failed xclip gives the same answer as an empty clipboard.
    return m_desktop.run("xclip", {"-out", "-selection", "clipboard"}).value_or(QString());
}

// Qt answers a ping as it reads it, before it delivers the input that it read along with it. By the second answer that
// input has been delivered, and by the third, so have the calls that it queued.
void User::settle()
{
    constexpr int kPings = 3;
    // An ended workbench cannot answer, so its end also stops the wait without a failure here.
    for (int ping = 0; ping < kPings && m_editor && !QTest::currentTestFailed(); ++ping) {
        m_desktop.ping(m_editor);
        if (!eventually([this] { return m_desktop.isPingAnswered() || !m_workbench.isRunning(); }))
            fail("The workbench does not answer");
    }
}

void User::fail(const QString& message)
{
    // A later failure would overwrite the picture, which is named after the test function.
    if (QTest::currentTestFailed())
        return;
    const QString picture = QDir().absoluteFilePath(QStringLiteral("%1.png").arg(QTest::currentTestFunction()));
    m_desktop.screenshot().save(picture);
    // Qt Test would cut a sanitizer's report short.
    std::fputs(m_workbench.readAll(), stdout);
    // QFAIL returns from this method only, and the caller runs on.
    QFAIL(qPrintable(message + "; see " + picture));
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList savedModules(const QString& path)
{
    // A file that is missing or not JSON gives an empty list, as lookups in a null document find
    // nothing.
    const QJsonDocument document = QJsonDocument::fromJson(readFile(path));
    const QJsonArray modules = document["project"]["modules"].toArray();
    QStringList texts;
    for (const QJsonValue& module : modules)
        texts.append(module["lines"].toVariant().toStringList().join('\n'));
    return texts;
}
