// A process that outlives neither its object nor the test program, and the one way in which these tests wait.
#pragma once

#include <QProcess>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>

/// Only a failing test waits this long, so it can be generous to a loaded machine.
constexpr int kPatienceMs = 60'000;

template <class Condition>
[[nodiscard]] bool eventually(Condition condition)
{
    return QTest::qWaitFor(condition, kPatienceMs);
}

class ChildProcess : public QProcess
{
public:
    ~ChildProcess() override
    {
        terminate();
        waitForFinished(kPatienceMs);
    }

    bool isRunning() const { return state() != NotRunning; }
    [[nodiscard]] bool awaitEnd() { return !isRunning() || waitForFinished(kPatienceMs); }

protected:
    void setupChildProcess() override
    {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const rlimit noCoreFile{};
        setrlimit(RLIMIT_CORE, &noCoreFile);
    }
};
