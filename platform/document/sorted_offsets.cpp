/*
 * Searches and edits offsets whose tail, from m_stepIndex on, is stored without the pending
 * m_step. Both shiftFrom() and replace() first move that boundary to the place of the edit.
 */
#include "document/sorted_offsets.h"

#include <algorithm>

namespace orv {

SortedOffsets::SortedOffsets(std::vector<int> values)
    : m_values(std::move(values))
{
}

int SortedOffsets::lowerBound(int value) const
{
    const auto step = m_values.begin() + m_stepIndex;
    auto found = std::lower_bound(m_values.begin(), step, value);
    // Tail values lack the step, so the value is lowered instead: a stored 9 with step 3 is found
    // for 10, since 9 >= 7.
    if (found == step)
        found = std::lower_bound(step, m_values.end(), value - m_step);
    return int(found - m_values.begin());
}

void SortedOffsets::shiftFrom(int index, int delta)
{
    moveStepTo(index);
    m_step += delta;
}

void SortedOffsets::replace(int index, int count, const std::vector<int>& values)
{
    moveStepTo(index + count);
    const auto first = m_values.begin() + index;
    m_values.insert(m_values.erase(first, first + count), values.begin(), values.end());
    m_stepIndex = index + int(values.size());
}

void SortedOffsets::moveStepTo(int index)
{
    if (m_step != 0) {
        // Moving the boundary from 2 to 4 with step 3 adds 3 to entries 2 and 3; moving it back
        // takes 3 off.
        const int correction = index > m_stepIndex ? m_step : -m_step;
        const int end = std::max(index, m_stepIndex);
        for (int i = std::min(index, m_stepIndex); i < end; ++i)
            m_values[i] += correction;
    }
    m_stepIndex = index;
}

} // namespace orv
