/*
 * Measures the time from an input to the paint that answers it. timeUntilPainted puts a probe on
 * each widget, and for each sample prepares, settles, clears the probes, starts the clock, acts
 * and handles events until all probes have seen a paint. A wait of more than 30 seconds ends in a
 * BenchError.
 */
#include "timing.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <deque>

namespace {

constexpr std::chrono::seconds patience{30};
constexpr int settlingTurns = 20;

} // namespace

void Samples::add(const QElapsedTimer& timer)
{
    const double milliseconds = timer.nsecsElapsed() / 1e6;
    // Kept in ascending order, so that percentile can index directly.
    m_values.insert(std::upper_bound(m_values.begin(), m_values.end(), milliseconds), milliseconds);
}

double Samples::percentile(int percent) const
{
    // Rounds down: of 20 samples the median is the one at index 9. An empty set makes at() throw.
    return m_values.at((m_values.size() - 1) * percent / 100);
}

PaintProbe::PaintProbe(QWidget* widget, Condition counts)
    : m_counts(std::move(counts))
{
    widget->installEventFilter(this);
}

// The paint has ended by the time anybody asks, as that is after the event has been handled.
bool PaintProbe::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Paint && (!m_counts || m_counts()))
        m_painted = true;
    return false;
}

void waitUntil(const char* awaited, const Condition& condition)
{
    if (condition())
        return;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(patience);
    // The running timer also brings an event at the deadline, without which the call could block
    // for good.
    for (; !condition(); QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents)) {
        if (!deadline.isActive())
            throw BenchError(std::string("waited in vain for ") + awaited);
    }
}

void settle()
{
    for (int turn = 0; turn < settlingTurns; ++turn)
        QCoreApplication::processEvents();
    // processEvents passes over deferred deletions posted at this loop level, so they are sent by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Samples timeUntilPainted(const std::vector<QWidget*>& widgets, int count, const std::function<void(int)>& action,
                         const std::function<void(int)>& prepare)
{
    // A deque builds the probes in place, as a QObject can be neither copied nor moved.
    std::deque<PaintProbe> probes(widgets.begin(), widgets.end());
    Samples samples;
    for (int index = 0; index < count; ++index) {
        if (prepare)
            prepare(index);
        settle();
        std::for_each(probes.begin(), probes.end(), std::mem_fn(&PaintProbe::reset));

        QElapsedTimer timer;
        timer.start();
        action(index);
        waitUntil("a paint",
                  [&] { return std::all_of(probes.begin(), probes.end(), std::mem_fn(&PaintProbe::hasPainted)); });
        samples.add(timer);
    }
    return samples;
}

void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window->window()->windowHandle(), key, modifiers);
}

void typeCharacter(QWidget* window, char character)
{
    QTest::keyClick(window->window()->windowHandle(), character);
}
