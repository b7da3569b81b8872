/*
 * Gives access to a document line through a shared link and a line number, with no text of its
 * own. Validity is checked at each call through owner(), and invalid blocks answer with neutral
 * values. Because the number is fixed, the same block names another line once lines are inserted
 * or removed above it.
 */
#include "host/document/text_block.h"

#include "document/code_document.h"
#include "document/fold_state.h"
#include "document/tracked_positions.h"

#include <QTextCharFormat>

using orv::CodeDocument;

KTextBlock::KTextBlock(std::shared_ptr<orv::DocumentLink> link, int number)
    : m_link(std::move(link))
    , m_number(number)
{
}

CodeDocument* KTextBlock::owner() const
{
    CodeDocument* document = m_link ? m_link->document : nullptr;
    // A block whose number is past the end turns invalid when the document shrinks, and valid
    // again when it grows.
    return document && m_number < document->blockCount() ? document : nullptr;
}

bool KTextBlock::isValid() const
{
    return owner() != nullptr;
}

bool KTextBlock::operator==(const KTextBlock& other) const
{
    // Two invalid blocks are equal, whatever their numbers, since both give a null owner and -1.
    return owner() == other.owner() && blockNumber() == other.blockNumber();
}

IKOrvCodeDocument* KTextBlock::document() const
{
    return owner();
}

int KTextBlock::blockNumber() const
{
    return isValid() ? m_number : -1;
}

int KTextBlock::position() const
{
    return isValid() ? owner()->lines().lineStart(m_number) : 0;
}

int KTextBlock::length() const
{
    // Counts the line end, CR included: "ab\r\n" gives 4 while text() has 2 characters. The last
    // line counts one extra too, as the start after it is length() + 1.
    return isValid() ? owner()->lines().lineStart(m_number + 1) - position() : 0;
}

QString KTextBlock::text() const
{
    return isValid() ? owner()->lines().lineText(m_number) : QString();
}

QTextCharFormat KTextBlock::charFormat() const
{
    QTextCharFormat format;
    if (isValid())
        format.setFont(owner()->defaultFont());
    return format;
}

KTextBlock KTextBlock::next() const
{
    return isValid() ? owner()->findBlockByNumber(m_number + 1) : KTextBlock();
}

KTextBlock KTextBlock::previous() const
{
    return isValid() ? owner()->findBlockByNumber(m_number - 1) : KTextBlock();
}

bool KTextBlock::isVisible(const IKOrvModuleWindow* window) const
{
    // An invalid block is neither visible nor folded.
    return isValid() && !isFolded(window);
}

bool KTextBlock::isFolded(const IKOrvModuleWindow* window) const
{
    const orv::FoldState* folds = isValid() ? owner()->foldsOf(window) : nullptr;
    return folds && folds->isHidden(m_number);
}

BreakPointStatus KTextBlock::breakPointStatus() const
{
    return isValid() ? owner()->markAt(m_number).breakPoint : BreakPointStatus::None;
}

QString KTextBlock::breakPointCondition() const
{
    return isValid() ? owner()->markAt(m_number).condition : QString();
}

bool KTextBlock::setBreakPoint(BreakPointStatus status, bool setCondition, const QString& condition) const
{
    if (!isValid())
        return false;
    orv::LineMark mark = owner()->markAt(m_number);
    mark.breakPoint = status;
    // Removing the breakpoint drops its condition whatever setCondition says; otherwise the old
    // condition stays unless setCondition is true.
    if (status == BreakPointStatus::None)
        mark.condition.clear();
    else if (setCondition)
        mark.condition = condition;
    owner()->setMark(m_number, mark);
    return true;
}

BookMarkStatus KTextBlock::bookMarkStatus() const
{
    return isValid() ? owner()->markAt(m_number).bookmark : BookMarkStatus::None;
}

void KTextBlock::setBookMarkStatus(BookMarkStatus status) const
{
    if (!isValid())
        return;
    // The mark is read, changed and written back whole, so the line's breakpoint and condition are
    // kept.
    orv::LineMark mark = owner()->markAt(m_number);
    mark.bookmark = status;
    owner()->setMark(m_number, mark);
}
