// Positions that follow the edits of a document: the two ends of one cursor, or those of all matches of one find.
#pragma once

#include "document/sorted_offsets.h"

#include <array>
#include <memory>
#include <vector>

namespace orv {

class CodeDocument;
class TrackedPositions;

/// How cursors and blocks reach their document. It lives as long as any of them; the pointer is null once the document
/// has gone.
struct DocumentLink
{
    CodeDocument* document = nullptr;
    /// In no particular order; each adds and removes itself.
    std::vector<TrackedPositions*> tracked;
    /// How many of those are the two ends of one cursor.
    int pairCount = 0;
};

/// An edit never changes the order of two positions, so the array stays sorted.
class TrackedPositions
{
public:
    TrackedPositions(std::shared_ptr<DocumentLink> link, std::vector<int> sortedPositions);
    ~TrackedPositions();
    TrackedPositions(const TrackedPositions&) = delete;
    TrackedPositions& operator=(const TrackedPositions&) = delete;

    CodeDocument* document() const { return m_link->document; }
    int at(int index) const { return m_pool ? m_pool->at(m_poolIndexes[index]) : m_offsets.at(index); }

    /// Once there are many cursors, moves their ends into one array, so that an edit need not visit each of them.
    static void poolPairs(const std::shared_ptr<DocumentLink>& link);

    /// Positions in the replaced text, its ends included, go to the end of the new text.
    void follow(int from, int to, int addedLength);
    void resetToStart();

private:
    bool isPair() const { return m_offsets.size() == 2; }
    void leaveDocument();

    std::shared_ptr<DocumentLink> m_link;
    size_t m_slot;
    SortedOffsets m_offsets;
    /// Takes the place of the offsets, and follows the edits for us.
    std::shared_ptr<const TrackedPositions> m_pool;
    std::array<int, 2> m_poolIndexes{};
};

} // namespace orv
