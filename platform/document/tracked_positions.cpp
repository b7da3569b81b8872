#include "document/tracked_positions.h"

#include <algorithm>

namespace orv {

namespace {

constexpr int kLeastPairsInPool = 128;

} // namespace

TrackedPositions::TrackedPositions(std::shared_ptr<DocumentLink> link, std::vector<int> sortedPositions)
    : m_link(std::move(link))
    , m_slot(m_link->tracked.size())
    , m_offsets(std::move(sortedPositions))
{
    m_link->tracked.push_back(this);
    m_link->pairCount += isPair();
}

TrackedPositions::~TrackedPositions()
{
    if (!m_pool)
        leaveDocument();
}

void TrackedPositions::leaveDocument()
{
    m_link->pairCount -= isPair();
    TrackedPositions* last = m_link->tracked.back();
    last->m_slot = m_slot;
    m_link->tracked[m_slot] = last;
    m_link->tracked.pop_back();
}

void TrackedPositions::poolPairs(const std::shared_ptr<DocumentLink>& link)
{
    if (link->pairCount < kLeastPairsInPool)
        return;

    std::vector<TrackedPositions*> pairs;
    std::vector<int> positions;
    for (TrackedPositions* each : link->tracked) {
        if (each->isPair()) {
            pairs.push_back(each);
            positions.insert(positions.end(), {each->at(0), each->at(1)});
        }
    }
    std::sort(positions.begin(), positions.end());

    const auto pool = std::make_shared<TrackedPositions>(link, std::move(positions));
    for (TrackedPositions* pair : pairs) {
        pair->m_poolIndexes = {pool->m_offsets.lowerBound(pair->at(0)), pool->m_offsets.lowerBound(pair->at(1))};
        pair->m_pool = pool;
        pair->leaveDocument();
    }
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
