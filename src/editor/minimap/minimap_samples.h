// Which lines a minimap in "Fit" mode shows when there are more lines than rows: one for each row, evenly spaced and
// ascending. An edit lets a row keep its line as long as that has not drifted far, so the picture stays still.
#pragma once

#include <vector>

class MinimapSamples
{
public:
    // Leaves no samples when every line has a row of its own, or there are no rows.
    void rebuild(int lines, int rows);
    // `added` lines have come after `line`; a negative number of them has gone.
    void followEdit(int line, int added);

    bool isEmpty() const { return m_ordinals.empty(); }
    // Lines count from 0.
    int lineOfRow(int row) const { return m_ordinals[size_t(row)] - 1; }

private:
    int rows() const { return int(m_ordinals.size()); }
    // The ordinal at that height of the picture, in rows.
    int ordinalAt(double height) const;
    int idealOrdinal(int row) const;

    std::vector<int> m_ordinals; // lines counted from 1
    int m_lines = 0;
};

// Where a line is after `added` lines have come after `editedLine` or have gone there; -1 if it is one of those gone.
int lineAfterEdit(int line, int editedLine, int added);
