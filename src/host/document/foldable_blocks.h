// The fold regions of one module window. A folded region shows its first line with a marker after it, hides the lines
// between, and shows its last line, so that "} else {" stays in view.
//
// Which regions are folded is kept apart from which are registered, and follows edits. An editor need not register
// every region after each edit: it calls clear(), and its region provider is then asked for just the stretch of lines
// that somebody looks at.
#pragma once

#include <QTextLayout>
#include <QVector>

#include <functional>
#include <memory>

class IKOrvModuleWindow;
class KTextBlock;
class QFont;

enum class BlockFoldedStatus { None = 0, Folded = 1, Unfolded = 2 };
enum class BlockFoldedPosition { Outside = 0, Inside = 1, LastLine = 2 };

/// An indent guide on one line: x in document coordinates; shortened on the guide's last line.
struct KDashedLineOffset
{
    qreal x = 0;
    bool shortened = false;
};

/// One region. It describes the text as it was when it was handed out: ask again after an edit.
class KFoldableBlock
{
public:
    virtual ~KFoldableBlock() = default;

    /// The region's first and last lines, both shown while it is folded.
    virtual KTextBlock foldBlockStart() const = 0;
    virtual KTextBlock foldBlockEnd() const = 0;
    /// What folding hides: from the end of the first line to the end of the last line but one.
    virtual int foldStart() const = 0;
    virtual int foldEnd() const = 0;
    /// Folding is per window: another window of the module may show the region open.
    virtual bool isFolded(const IKOrvModuleWindow* window) const = 0;

    /// The marker's place and look in the layout below.
    virtual QTextLayout::FormatRange getFormatRange() const = 0;
    /// The first line's text followed by the marker, without lines until the caller lays it out. The same object is
    /// answered while the region is folded and its text and the font stay.
    virtual QTextLayout* getTextLayout(const QFont& font) = 0;
};

using KFoldableBlockPtr = std::shared_ptr<KFoldableBlock>;

class KFoldableBlocks
{
public:
    /// Calls updateBlock for every region that touches the lines from first to last.
    using RegionProvider = std::function<void(int firstLine, int lastLine)>;

    /// The provider is kept until it is replaced: set an empty one before its owner goes.
    virtual void setRegionProvider(RegionProvider provider) = 0;
    /// Forgets the registered regions. Folded ones stay folded, unless this is called for an edit (330) and they turn
    /// out not to be registered again.
    virtual void clear() = 0;
    /// Registers a region closed by a token of that kind. Of two that start on one line the longer one counts; one that
    /// would hide nothing is ignored.
    virtual void updateBlock(const KTextBlock& startBlock, const KTextBlock& endBlock, int kind) = 0;

    /// The region that starts on that line, or null.
    virtual KFoldableBlockPtr find(int blockNumber) = 0;
    /// The same if it is folded. Never asks the provider, so it suits lines far from the screen.
    virtual KFoldableBlockPtr findFolded(int blockNumber) const = 0;
    /// The outermost region that hides the block, else the one that starts there, else the innermost around it, else
    /// null.
    virtual KFoldableBlockPtr getFoldableBlock(const KTextBlock& block) = 0;

    /// Of the region that starts at the block; None when none does.
    virtual BlockFoldedStatus getBlockFoldedStatus(const KTextBlock& block) = 0;
    /// Folds or unfolds the region that starts at the block and sends 341 with the flag "folded".
    virtual void setBlockFoldedStatus(const KTextBlock& block, bool folded) = 0;
    /// Unfolds every region that hides the block, nested ones too.
    virtual void reveal(const KTextBlock& block) = 0;
    /// Where the block lies in the registered regions, folded or not; the folding margin draws its lines by it.
    virtual BlockFoldedPosition getBlockFoldedPosition(const KTextBlock& block) = 0;

    /// The block itself when it is shown, otherwise the line with the marker that stands for it.
    virtual KTextBlock skipFolded(const KTextBlock& block) const = 0;
    /// Between a document position and an offset in a shown block's layout. Hidden text maps to the marker's start, the
    /// fold's end to the marker's end, a position elsewhere to -1; an offset in the marker maps to the end of the
    /// line's own text.
    virtual int absPos2RelPos(const KTextBlock& block, int position) const = 0;
    virtual int relPos2AbsPos(const KTextBlock& block, int offset) const = 0;

    /// One for each indent guide that crosses the block, which the text widget draws.
    virtual QVector<KDashedLineOffset> getDashedLineOffsetList(const KTextBlock& block) = 0;

    /// Between block numbers and visual lines, which count shown lines from 0, by binary search over the folds. A
    /// hidden block has its marker's line; past the end the count just goes on.
    virtual int visualLineOfBlock(int blockNumber) const = 0;
    virtual int blockOfVisualLine(int visualLine) const = 0;
    virtual int hiddenLineCount() const = 0;

protected:
    ~KFoldableBlocks() = default;
};
