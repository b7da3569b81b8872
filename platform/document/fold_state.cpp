/*
 * Keeps the foldable regions and closed folds of a window and maps between document lines and
 * shown rows. Regions arrive through updateBlock(), either straight into m_registered or, while
 * the provider runs, into a page of lines. The row mappings read m_hiddenRuns alone, so it has to
 * be rebuilt after a change to m_folded. After an edit, follow() or unfoldAll() comes first and
 * settle() later, to report the unfolding.
 */
#include "document/fold_state.h"

#include "document/code_document.h"
#include "document/fold_region.h"
#include "document/tracked_positions.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

constexpr int kLinesPerPage = 64;

bool hidesAnything(int firstLine, int lastLine)
{
    return firstLine >= 0 && lastLine - firstLine >= 2;
}

bool startsAbove(const std::shared_ptr<FoldRegion>& region, int line)
{
    return region->firstLine() < line;
}

} // namespace

FoldState::FoldState(std::shared_ptr<DocumentLink> link, std::function<void(bool)> changed)
    : m_link(std::move(link))
    , m_changed(std::move(changed))
{
}

void FoldState::setRegionProvider(RegionProvider provider)
{
    m_provider = std::move(provider);
    m_pages.clear();
}

void FoldState::clear()
{
    m_registered.clear();
    m_pages.clear();
    // Closed folds are left alone here; the flag lets settle() compare them with the regions
    // registered afterwards.
    m_clearedSinceEdit = true;
}

void FoldState::updateBlock(const KTextBlock& startBlock, const KTextBlock& endBlock, int)
{
    if (!hidesAnything(startBlock.blockNumber(), endBlock.blockNumber()))
        return;
    // A new entry starts at 0, and of several regions with the same first line the longest wins:
    // ends 7 and 10 give 10.
    int& lastLine = (*m_receiver)[startBlock.blockNumber()];
    lastLine = std::max(lastLine, endBlock.blockNumber());
}

const FoldState::Regions& FoldState::regionsNear(int line)
{
    if (!m_provider || line < 0)
        return m_registered;

    const int firstLine = line - line % kLinesPerPage;
    const auto [page, isNew] = m_pages.try_emplace(firstLine, m_registered);
    if (isNew) {
        // Sends the provider's updateBlock() calls into this page and restores the former receiver
        // on leaving the scope.
        const QScopedValueRollback<Regions*> receiver(m_receiver, &page->second);
        m_provider(firstLine, firstLine + kLinesPerPage - 1);
    }
    return page->second;
}

int FoldState::lastLineOfRegionAt(int line)
{
    const Regions& regions = regionsNear(line);
    const auto found = regions.find(line);
    return found == regions.end() ? -1 : found->second;
}

KFoldableBlockPtr FoldState::find(int blockNumber)
{
    if (KFoldableBlockPtr folded = findFolded(blockNumber))
        return folded;
    const int lastLine = lastLineOfRegionAt(blockNumber);
    // An open region gets a new object at each call, which later edits do not move; a closed one
    // is the shared object from m_folded.
    return lastLine < 0 ? nullptr : std::make_shared<FoldRegion>(m_link, blockNumber, lastLine);
}

KFoldableBlockPtr FoldState::findFolded(int blockNumber) const
{
    const auto found = std::lower_bound(m_folded.begin(), m_folded.end(), blockNumber, startsAbove);
    return found != m_folded.end() && (*found)->firstLine() == blockNumber ? *found : nullptr;
}

KFoldableBlockPtr FoldState::getFoldableBlock(const KTextBlock& block)
{
    const int line = block.blockNumber();
    for (const auto& region : m_folded) {
        if (region->hides(line))
            return region;
    }

    const Regions& regions = regionsNear(line);
    const auto innermost = std::find_if(std::make_reverse_iterator(regions.upper_bound(line)), regions.rend(),
                                        [line](const auto& region) { return region.second >= line; });
    return find(innermost == regions.rend() ? line : innermost->first);
}

BlockFoldedStatus FoldState::getBlockFoldedStatus(const KTextBlock& block)
{
    if (findFolded(block.blockNumber()))
        return BlockFoldedStatus::Folded;
    return lastLineOfRegionAt(block.blockNumber()) < 0 ? BlockFoldedStatus::None : BlockFoldedStatus::Unfolded;
}

void FoldState::setBlockFoldedStatus(const KTextBlock& block, bool folded)
{
    const int line = block.blockNumber();
    // Goes on only when the state really flips, so below there is a region to fold, or place
    // points at the fold to erase.
    if (getBlockFoldedStatus(block) != (folded ? BlockFoldedStatus::Unfolded : BlockFoldedStatus::Folded))
        return;

    const auto place = std::lower_bound(m_folded.begin(), m_folded.end(), line, startsAbove);
    if (folded)
        m_folded.insert(place, std::make_shared<FoldRegion>(m_link, line, lastLineOfRegionAt(line)));
    else
        m_folded.erase(place);
    rebuildHiddenRuns();
    m_changed(folded);
}

void FoldState::reveal(const KTextBlock& block)
{
    const int line = block.blockNumber();
    if (isHidden(line) && unfoldWhere([line](const FoldRegion& region) { return region.hides(line); }))
        m_changed(false);
}

BlockFoldedPosition FoldState::getBlockFoldedPosition(const KTextBlock& block)
{
    const int line = block.blockNumber();
    auto position = BlockFoldedPosition::Outside;
    for (const auto& [first, last] : regionsNear(line)) {
        if (first > line)
            break;
        if (last == line)
            return BlockFoldedPosition::LastLine;
        if (last > line)
            position = BlockFoldedPosition::Inside;
    }
    return position;
}

KTextBlock FoldState::skipFolded(const KTextBlock& block) const
{
    return block.isValid() ? block.document()->findBlockByNumber(shownLineAtOrAbove(block.blockNumber())) : block;
}

int FoldState::absPos2RelPos(const KTextBlock& block, int position) const
{
    const int offset = position - block.position();
    if (offset < 0 || !block.isValid())
        return -1;
    // The block's length takes in its line end, so a position on the CR or the line feed maps to
    // the end of the text.
    if (offset < block.length())
        return std::min(offset, block.text().size());

    const KFoldableBlockPtr fold = findFolded(block.blockNumber());
    if (!fold || position > fold->foldEnd())
        return -1;
    const QTextLayout::FormatRange marker = fold->getFormatRange();
    // Positions inside the hidden text collapse to the marker's start, and the end of the hidden
    // text maps to the marker's end.
    return position == fold->foldEnd() ? marker.start + marker.length : marker.start;
}

int FoldState::relPos2AbsPos(const KTextBlock& block, int offset) const
{
    return block.isValid() ? block.position() + std::clamp(offset, 0, block.text().size()) : -1;
}

QVector<KDashedLineOffset> FoldState::getDashedLineOffsetList(const KTextBlock& block)
{
    QVector<KDashedLineOffset> guides;
    if (!block.isValid() || !m_link->document)
        return guides;

    const LineStore& lines = m_link->document->lines();
    const TextMetrics& metrics = m_link->document->metrics();
    const int line = block.blockNumber();
    const bool isBlank = lines.lineView(line).trimmed().isEmpty();
    const qreal textX = metrics.xOfIndentation(lines.lineView(line));
    for (const auto& [first, last] : regionsNear(line)) {
        if (first >= line)
            break;
        if (last <= line)
            continue;
        // A guide never runs through text.
        const qreal x = metrics.xOfIndentation(lines.lineView(first));
        // A blank line has no text to cross, so indentation does not rule out a guide there.
        if (isBlank || x < textX)
            guides.append({x, line == last - 1});
    }
    return guides;
}

const FoldState::HiddenRun* FoldState::runAtOrAbove(int line) const
{
    // Finds the last run that starts at or above the line. That run may end above it, so
    // isHidden() still compares the end.
    const auto below = std::partition_point(m_hiddenRuns.begin(), m_hiddenRuns.end(),
                                            [line](const HiddenRun& run) { return run.first <= line; });
    return below == m_hiddenRuns.begin() ? nullptr : &*std::prev(below);
}

bool FoldState::isHidden(int line) const
{
    const HiddenRun* run = runAtOrAbove(line);
    return run && line <= run->last;
}

int FoldState::shownLineAtOrAbove(int line) const
{
    return isHidden(line) ? runAtOrAbove(line)->first - 1 : line;
}

int FoldState::shownLineAtOrBelow(int line) const
{
    return isHidden(line) ? runAtOrAbove(line)->last + 1 : line;
}

int FoldState::visualLineOfBlock(int blockNumber) const
{
    const HiddenRun* run = runAtOrAbove(blockNumber);
    return run ? std::max(blockNumber, run->last) - run->hiddenUpToLast : blockNumber;
}

int FoldState::blockOfVisualLine(int visualLine) const
{
    const auto below = std::partition_point(m_hiddenRuns.begin(), m_hiddenRuns.end(), [=](const HiddenRun& run) {
        const int markerLine = run.last - run.hiddenUpToLast;
        return markerLine < visualLine;
    });
    return visualLine + (below == m_hiddenRuns.begin() ? 0 : std::prev(below)->hiddenUpToLast);
}

int FoldState::hiddenLineCount() const
{
    return m_hiddenRuns.empty() ? 0 : m_hiddenRuns.back().hiddenUpToLast;
}

void FoldState::follow(const LineChange& change)
{
    m_clearedSinceEdit = false;
    // Pages describe the text before the edit, even when no line number moved.
    m_pages.clear();
    if (change.staysInOneLine())
        return;

    // Registered line numbers are stale once lines move. Closed folds are carried along instead,
    // and an end that did not survive becomes -1.
    m_registered.clear();
    for (const auto& region : m_folded)
        region->setLines(change.follow(region->firstLine()), change.follow(region->lastLine()));
    int previousFirst = -1;
    // The |= does not short-circuit: unfoldWhere() has to run even if the flag is set, since it
    // also rebuilds the runs for the moved lines.
    m_unfoldedByEdit |= unfoldWhere([&previousFirst](const FoldRegion& region) {
        const bool joinedWithPrevious = std::exchange(previousFirst, region.firstLine()) == region.firstLine();
        return joinedWithPrevious || !hidesAnything(region.firstLine(), region.lastLine());
    });
}

void FoldState::unfoldAll()
{
    m_unfoldedByEdit |= unfoldWhere([](const FoldRegion&) { return true; });
}

void FoldState::settle(int caretLine)
{
    // After a clear(), a fold over 3 to 8 stays closed only if the region now registered at 3 ends
    // at 8. Without a clear() the comparison is skipped, as follow() may have emptied the
    // registered regions.
    m_unfoldedByEdit |= unfoldWhere([this, caretLine](const FoldRegion& region) {
        return region.hides(caretLine)
               || (m_clearedSinceEdit && lastLineOfRegionAt(region.firstLine()) != region.lastLine());
    });
    if (std::exchange(m_unfoldedByEdit, false))
        m_changed(false);
}

bool FoldState::unfoldWhere(const std::function<bool(const FoldRegion&)>& matches)
{
    std::vector<std::shared_ptr<FoldRegion>> kept;
    for (const auto& region : m_folded) {
        if (!matches(*region))
            kept.push_back(region);
    }
    const bool unfoldedAny = kept.size() != m_folded.size();
    m_folded = std::move(kept);
    rebuildHiddenRuns();
    return unfoldedAny;
}

void FoldState::rebuildHiddenRuns()
{
    m_hiddenRuns.clear();
    for (const auto& region : m_folded) {
        const int first = region->firstLine() + 1;
        const int last = region->lastLine() - 1;
        // Touching or overlapping folds share a run: hiding 3 to 5 and 6 to 8 gives one run from 3
        // to 8 with a total of 3 + 3 = 6. A nested fold adds nothing.
        if (m_hiddenRuns.empty() || first > m_hiddenRuns.back().last + 1) {
            m_hiddenRuns.push_back({first, last, hiddenLineCount() + last - first + 1});
        } else if (HiddenRun& run = m_hiddenRuns.back(); last > run.last) {
            run.hiddenUpToLast += last - run.last;
            run.last = last;
        }
    }
}

} // namespace orv
