// An ascending array of text offsets whose tail can be shifted cheaply.
#pragma once

#include <vector>

namespace orv {

/// A shift is not applied at once: the stored values from m_stepIndex on all lack m_step. The next shift only settles
/// the values between the two places, so edits that lie near each other cost the same in any size of array.
class SortedOffsets
{
public:
    explicit SortedOffsets(std::vector<int> values);

    int size() const { return int(m_values.size()); }
    int at(int index) const { return m_values[index] + (index >= m_stepIndex ? m_step : 0); }
    void set(int index, int value) { m_values[index] = value - (index >= m_stepIndex ? m_step : 0); }

    /// The index of the first offset that is not below the value, or size().
    int lowerBound(int value) const;

    void shiftFrom(int index, int delta);
    void replace(int index, int count, const std::vector<int>& values);

private:
    void moveStepTo(int index);

    std::vector<int> m_values;
    int m_stepIndex = 0;
    int m_step = 0;
};

} // namespace orv
