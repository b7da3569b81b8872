/*
 * Spreads ordinals evenly over the rows, each from the middle of its row's share except the last,
 * which shows the last line.
 */
#include "editor/minimap/minimap_samples.h"

#include <algorithm>
#include <cmath>

void MinimapSamples::rebuild(int lines, int rows)
{
    m_lines = lines;
    m_ordinals.assign(rows > 0 && lines > rows ? size_t(rows) : 0, 0);
    for (int row = 0; row < this->rows(); ++row)
        m_ordinals[size_t(row)] = idealOrdinal(row);
}

void MinimapSamples::followEdit(int line, int added)
{
    m_lines += added;
    int previous = 0;
    for (int row = 0; row < rows(); ++row) {
        int ordinal = lineAfterEdit(lineOfRow(row), line, added) + 1;
        // With 1000 lines on 100 rows, row 10 ideally shows 105 and keeps anything from 100 to
        // 114. A deleted line becomes ordinal 0, which never exceeds `previous`, so its row gets a
        // new one.
        const bool drifted = ordinal <= previous || ordinal < ordinalAt(row) || ordinal >= ordinalAt(row + 1.5);
        if (drifted || row == rows() - 1)
            ordinal = idealOrdinal(row);
        m_ordinals[size_t(row)] = previous = ordinal;
    }
}

int MinimapSamples::ordinalAt(double height) const
{
    return int(std::floor(height * m_lines / rows() + 0.5));
}

int MinimapSamples::idealOrdinal(int row) const
{
    return row == rows() - 1 ? m_lines : std::max(ordinalAt(row + 0.5), 1);
}

int lineAfterEdit(int line, int editedLine, int added)
{
    if (line <= editedLine)
        return line;
    return line + added > editedLine ? line + added : -1;
}
