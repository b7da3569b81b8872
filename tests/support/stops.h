// Plays the user at a debugger's stops, each of which waits in an event loop that the test itself is stuck behind.
#pragma once

#include "engine/debugger.h"

#include <QTest>

#include <deque>

/// Runs one action at each stop. When an action fails, or none is left, the debugger is reset so that the test ends.
class StopScript : public QObject
{
public:
    StopScript(Debugger& debugger, std::initializer_list<std::function<void()>> actions)
        : m_actions(actions)
    {
        const auto onStop = [this, &debugger] {
            if (m_actions.empty()) {
                qWarning("The debugger stopped once too often");
                debugger.reset();
                return;
            }
            const auto action = m_actions.front();
            m_actions.pop_front();
            action();
            if (QTest::currentTestFailed())
                debugger.reset();
        };
        connect(&debugger, &Debugger::stopped, this, onStop, Qt::QueuedConnection);
    }

    bool isDone() const { return m_actions.empty(); }

private:
    std::deque<std::function<void()>> m_actions;
};
