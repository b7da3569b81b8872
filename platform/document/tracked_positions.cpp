#include "document/tracked_positions.h"

namespace orv {

TrackedPositions::TrackedPositions(std::shared_ptr<DocumentLink> link, std::vector<int> sortedPositions)
    : m_link(std::move(link))
    , m_slot(m_link->tracked.size())
    , m_offsets(std::move(sortedPositions))
{
    m_link->tracked.push_back(this);
}

TrackedPositions::~TrackedPositions()
{
    TrackedPositions* last = m_link->tracked.back();
    last->m_slot = m_slot;
    m_link->tracked[m_slot] = last;
    m_link->tracked.pop_back();
}

void TrackedPositions::follow(int from, int to, int addedLength)
{
    const int size = m_offsets.size();
    if (at(size - 1) < from)
        return;

    int index = m_offsets.lowerBound(from);
    for (; index < size && at(index) < to; ++index)
        m_offsets.set(index, from + addedLength);
    m_offsets.shiftFrom(index, addedLength - (to - from));
}

void TrackedPositions::resetToStart()
{
    m_offsets = SortedOffsets(std::vector<int>(size_t(m_offsets.size()), 0));
}

} // namespace orv
