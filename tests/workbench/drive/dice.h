// The seeded source of every choice that the random drive makes.
#pragma once

#include <QRandomGenerator>

#include <initializer_list>
#include <iterator>

class Dice
{
public:
    /// Each step has dice of its own, so that one which goes differently in a replay does not change all the rest.
    void reseed(quint32 seed, quint32 step)
    {
        const quint32 seeds[] = {seed, step};
        m_random = QRandomGenerator(seeds);
    }

    int below(int bound) { return bound > 0 ? m_random.bounded(bound) : 0; }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool oneIn(int count) { return below(count) == 0; }

    /// A default value when there is nothing to choose from.
    template <class List>
    auto pick(const List& list)
    {
        using Value = std::decay_t<decltype(*std::begin(list))>;
        const int size = int(std::size(list));
        return size > 0 ? Value(*std::next(std::begin(list), below(size))) : Value();
    }

    template <class Value>
    Value pick(std::initializer_list<Value> list)
    {
        return pick<std::initializer_list<Value>>(list);
    }

private:
    QRandomGenerator m_random;
};
