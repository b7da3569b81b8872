// Times an input up to the end of the paint that it causes, and prints the figures.
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <stdexcept>
#include <vector>

class QWidget;

using Condition = std::function<bool()>;

struct BenchError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// Milliseconds.
class Samples
{
public:
    void add(const QElapsedTimer& timer);
    int count() const { return int(m_values.size()); }
    double median() const { return percentile(50); }
    double percentile(int percent) const;

private:
    std::vector<double> m_values;
};

/// Notices when a widget is painted while a condition holds.
class PaintProbe : public QObject
{
public:
    explicit PaintProbe(QWidget* widget, Condition counts = {});

    bool hasPainted() const { return m_painted; }
    void reset() { m_painted = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Condition m_counts;
    bool m_painted = false;
};

/// Handles events until the condition holds; throws, naming what was awaited, when it does not come to.
void waitUntil(const char* awaited, const Condition& condition);
/// Lets queued work finish, so that it is not charged to the next sample.
void settle();

/// Repeats `action`, timing it until all the widgets have been painted; `prepare` runs untimed before each.
Samples timeUntilPainted(const std::vector<QWidget*>& widgets, int count, const std::function<void(int index)>& action,
                         const std::function<void(int index)>& prepare = {});

/// Goes in through the window system's interface, as a real key does, so that shortcuts and focus play their part.
void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void typeCharacter(QWidget* window, char character);
