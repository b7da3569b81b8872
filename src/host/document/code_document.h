// A module's code document as the editor sees it. Positions count UTF-16 units from the start of the text, block
// numbers count lines from 0, and the text is kept exactly as it was given.
//
// Changes reach each module window's sink, once per edit block and in this order:
//   339        the span that changed (from, removed, added), covering all edits of the block
//   340        lines whose text changed   \  at most kMaxBlockNotifications in all, and none for a
//   342, 344   lines added, lines deleted /  line that was only renumbered: caches go by 339
//   337        the block count, when it changed
//   330        the contents changed
//   341        folds were opened by the edit (flag clear)
//   336, 338   the window's cursor was moved by the edit (flag clear)
//   332 - 335  undo and redo availability, a new undo step, the modified flag, when they changed
// A changed breakpoint or bookmark sends 343 and 331; folding or unfolding sends 341.
#pragma once

#include <QSet>
#include <QString>

class IKJSModuleCode;
class KTextBlock;
class QFont;
class QTextOption;

/// An edit that touches this many lines or more is better treated as a change of everything.
constexpr int kMaxBlockNotifications = 20;

class IKOrvCodeDocument
{
public:
    /// Take back or repeat one step and tell where the cursor belongs; position is -1 when there was nothing to do.
    /// Either pointer may be null.
    virtual void undo(int* position, int* anchor) = 0;
    virtual void redo(int* position, int* anchor) = 0;

    /// The module whose text this is; may be null for a document that belongs to none.
    virtual IKJSModuleCode* module() const = 0;

    /// An invalid block outside the document. None of these walks the lines.
    virtual KTextBlock findBlock(int position) const = 0;
    virtual KTextBlock findBlockByNumber(int number) const = 0;
    /// The key that a block notification carries is the block's number at that time.
    virtual KTextBlock findBlockByKey(int key) const = 0;
    /// Always valid: a document has at least one line.
    virtual KTextBlock firstBlock() const = 0;
    virtual KTextBlock lastBlock() const = 0;

    /// At least 1.
    virtual int blockCount() const = 0;
    /// The length of the text plus one for the end of the last line: 1 for an empty document.
    virtual int characterCount() const = 0;

    /// What the Undo and Redo commands are enabled by; changes are announced with 332 and 333.
    virtual bool isUndoAvailable() const = 0;
    virtual bool isRedoAvailable() const = 0;
    /// Names the step that undo would take back, 0 when there is none. A step keeps its id through undo and redo, and
    /// no id is used twice.
    virtual int undoStepId() const = 0;

    /// Pixels left of, above and below the text.
    virtual qreal documentMargin() const = 0;

    /// Block numbers: the enabled breakpoints, the disabled ones, the bookmarks.
    virtual QSet<int> breakPointBlocks() const = 0;
    virtual QSet<int> otherBreakPointBlocks() const = 0;
    virtual QSet<int> bookmarkBlocks() const = 0;

    /// Builds the whole text: too slow for every key in a large module.
    virtual QString toPlainText() const = 0;

    /// What lines are laid out with. A change is announced like a change of all text, by 339 alone.
    virtual QTextOption defaultTextOption() const = 0;
    virtual void setDefaultTextOption(const QTextOption& option) = 0;
    /// The font of every line; the editor sets the one of its font settings.
    virtual QFont defaultFont() const = 0;
    virtual void setDefaultFont(const QFont& font) = 0;

    /// While not editable, edits through cursors, undo and redo do nothing.
    virtual void setEditable(bool editable) = 0;

protected:
    ~IKOrvCodeDocument() = default;
};
