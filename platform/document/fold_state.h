// The folding of one window: the regions that its editor has registered, those that are folded, and the lines that
// they hide.
#pragma once

#include "host/document/foldable_blocks.h"

#include <map>
#include <vector>

struct KLineChange;

namespace orv {

class FoldRegion;
struct DocumentLink;

class FoldState final : public KFoldableBlocks
{
public:
    /// `changed` is called with true after folding and with false after unfolding.
    FoldState(std::shared_ptr<DocumentLink> link, std::function<void(bool)> changed);

    void setRegionProvider(RegionProvider provider) override;
    void clear() override;
    void updateBlock(const KTextBlock& startBlock, const KTextBlock& endBlock, int kind) override;
    KFoldableBlockPtr find(int blockNumber) override;
    KFoldableBlockPtr findFolded(int blockNumber) const override;
    KFoldableBlockPtr getFoldableBlock(const KTextBlock& block) override;
    BlockFoldedStatus getBlockFoldedStatus(const KTextBlock& block) override;
    void setBlockFoldedStatus(const KTextBlock& block, bool folded) override;
    void reveal(const KTextBlock& block) override;
    BlockFoldedPosition getBlockFoldedPosition(const KTextBlock& block) override;
    KTextBlock skipFolded(const KTextBlock& block) const override;
    int absPos2RelPos(const KTextBlock& block, int position) const override;
    int relPos2AbsPos(const KTextBlock& block, int offset) const override;
    QVector<KDashedLineOffset> getDashedLineOffsetList(const KTextBlock& block) override;
    int visualLineOfBlock(int blockNumber) const override;
    int blockOfVisualLine(int visualLine) const override;
    int hiddenLineCount() const override;

    bool isHidden(int line) const;
    /// The line itself when it is shown, otherwise the nearest shown line in that direction.
    int shownLineAtOrAbove(int line) const;
    int shownLineAtOrBelow(int line) const;

    /// These two tell nobody: settle() does, once the editor has heard of the edit. It also opens the folds that no
    /// longer match a region, and those that the edit has put the caret in.
    void follow(const KLineChange& change);
    void unfoldAll();
    void settle(int caretLine);

private:
    /// From a region's first line to its last.
    using Regions = std::map<int, int>;

    /// A run of hidden lines; runs are in order and apart.
    struct HiddenRun
    {
        int first = 0;
        int last = 0;
        int hiddenUpToLast = 0;
    };

    /// At least all regions that touch the line.
    const Regions& regionsNear(int line);
    /// -1 when no region starts on the line.
    int lastLineOfRegionAt(int line);
    const HiddenRun* runAtOrAbove(int line) const;
    bool unfoldWhere(const std::function<bool(const FoldRegion&)>& matches);
    void rebuildHiddenRuns();

    std::shared_ptr<DocumentLink> m_link;
    std::function<void(bool)> m_changed;

    RegionProvider m_provider;
    Regions m_registered;
    /// What the provider has registered for each page of lines that was asked about since the last clear().
    std::map<int, Regions> m_pages;
    Regions* m_receiver = &m_registered;

    /// By first line.
    std::vector<std::shared_ptr<FoldRegion>> m_folded;
    std::vector<HiddenRun> m_hiddenRuns;
    bool m_clearedSinceEdit = false;
    bool m_unfoldedByEdit = false;
};

} // namespace orv
