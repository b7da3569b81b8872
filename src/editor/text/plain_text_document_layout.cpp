/*
 * Measures lines on demand, caches them, and keeps a running maximum, the widest shown line, as
 * the document's width. A change of the text enters through documentChanged(), which brings the
 * block count and font up to date, then corrects the maximum, and last emits the size and repaint
 * signals. Reading has effects too: textLayout(), and blockBoundingRect() through it, can raise
 * the maximum and emit documentSizeChanged() in the middle of a caller's work, while layoutBlock()
 * measures without emitting.
 */
#include "editor/text/plain_text_document_layout.h"

#include "editor/text/line_font.h"
#include "editor/text/plain_text_edit.h"
#include "host/document/code_document.h"
#include "host/document/foldable_blocks.h"

#include <climits>

namespace {

// The cache is charged by the character. It holds some screens of ordinary lines, and a few lines of any length.
constexpr int cacheCapacity = 1 << 18;
// The bounds come to 512 and 16384. At most 512 lines fit, however short, and a line of 100000
// characters is charged 16384, because QCache refuses an entry that costs more than its whole
// capacity.
constexpr int leastLineCost = cacheCapacity / 512;
constexpr int mostLineCost = cacheCapacity / 16;

constexpr qreal unbounded = 1e9;

} // namespace

KPlainTextDocumentLayout::KPlainTextDocumentLayout(IKOrvCodeDocument* document, KxOrvPlainTextEdit* textWidget)
    : m_document(document)
    , m_textWidget(textWidget)
    , m_layouts(cacheCapacity)
{
    updateFont();
}

KPlainTextDocumentLayout::~KPlainTextDocumentLayout() = default;

KLineLayout KPlainTextDocumentLayout::textLayout(const KTextBlock& block)
{
    const KLineLayout layout = layoutBlock(block);
    if (blockWidth(layout) > m_maximumWidth && isShown(block)) {
        m_maximumWidth = blockWidth(layout);
        m_widestBlock = block.blockNumber();
        reportSizeChange();
    }
    return layout;
}

KLineLayout KPlainTextDocumentLayout::layoutBlock(const KTextBlock& block)
{
    const QString text = shownText(block);
    if (const KLineLayout* cached = m_layouts.object(block.blockNumber()); cached && cached->text() == text)
        return *cached;

    const KLineLayout layout(text, m_font);
    // QCache owns the copy it is given and may delete it at a later insert, so callers get their
    // layout by value.
    m_layouts.insert(block.blockNumber(), new KLineLayout(layout), qBound(leastLineCost, text.size(), mostLineCost));
    return layout;
}

QString KPlainTextDocumentLayout::shownText(const KTextBlock& block) const
{
    const KFoldableBlocks* folds = m_textWidget->foldableBlocks();
    const KFoldableBlockPtr fold = folds ? folds->findFolded(block.blockNumber()) : nullptr;
    return fold ? fold->getTextLayout(m_document->defaultFont())->text() : block.text();
}

bool KPlainTextDocumentLayout::isShown(const KTextBlock& block) const
{
    const IKOrvModuleWindow* window = m_textWidget->moduleWindow();
    return block.isValid() && (!window || block.isVisible(window));
}

qreal KPlainTextDocumentLayout::blockWidth(const KLineLayout& layout) const
{
    return layout.width() + 2 * m_document->documentMargin();
}

QRectF KPlainTextDocumentLayout::blockBoundingRect(const KTextBlock& block)
{
    if (!isShown(block))
        return {};
    const qreal bottomMargin = block.next().isValid() ? 0 : m_document->documentMargin();
    return {0, 0, qMax(m_textWidth, blockWidth(textLayout(block))), m_font->lineHeight() + bottomMargin};
}

QSizeF KPlainTextDocumentLayout::documentSize() const
{
    return {m_maximumWidth, qreal(m_document->blockCount())};
}

QRectF KPlainTextDocumentLayout::frameBoundingRect() const
{
    return {0, 0, qMax(m_textWidth, m_maximumWidth), INT_MAX};
}

void KPlainTextDocumentLayout::documentChanged(int from, int /*charsRemoved*/, int charsAdded)
{
    const KTextBlock first = m_document->findBlock(from);
    const int last = m_document->findBlock(qMin(from + charsAdded, m_document->characterCount() - 1)).blockNumber();
    const int addedBlocks = m_document->blockCount() - m_blockCount;
    m_blockCount += addedBlocks;
    const bool fontChanged = updateFont();

    const qreal oldWidth = m_maximumWidth;
    const qreal firstWidth = isShown(first) ? blockWidth(layoutBlock(first)) : 0;
    // last - addedBlocks is the old number of the last changed block. After a line break typed in
    // block 5, last is 6 and addedBlocks is 1, so a widest block 20 lies below the change and
    // becomes 21. A widest block within the change may have shrunk, which calls for a new search.
    if (m_widestBlock > last - addedBlocks)
        m_widestBlock += addedBlocks;
    else if (m_widestBlock >= first.blockNumber() && firstWidth < m_maximumWidth)
        recomputeMaximumWidth();
    if (firstWidth >= m_maximumWidth) {
        m_maximumWidth = firstWidth;
        m_widestBlock = first.blockNumber();
    }

    if (fontChanged || addedBlocks != 0 || m_maximumWidth != oldWidth)
        reportSizeChange();
    if (fontChanged || addedBlocks != 0 || last != first.blockNumber())
        repaintFrom(first);
    else
        emit updateBlock(first);
}

void KPlainTextDocumentLayout::markBlockDirty(int blockNumber)
{
    const KLineLayout* cached = m_layouts.object(blockNumber);
    if (cached && cached->text() != shownText(m_document->findBlockByNumber(blockNumber)))
        m_layouts.remove(blockNumber);
}

bool KPlainTextDocumentLayout::updateFont()
{
    const QFont font = m_document->defaultFont();
    const qreal tabStopDistance = m_document->defaultTextOption().tabStopDistance();
    if (m_font && m_font->matches(font, tabStopDistance))
        return false;
    m_font = std::make_shared<KLineFont>(font, tabStopDistance);
    // Cached layouts are checked by text alone, so those of the old font must go here, and with
    // them the maximum, which is in the old font's pixels.
    m_layouts.clear();
    m_maximumWidth = 0;
    return true;
}

bool KPlainTextDocumentLayout::recomputeMaximumWidth()
{
    m_maximumWidth = 0;
    // The keys are copied because layoutBlock() may insert into the cache, and so evict entries,
    // during the loop. Lines evicted earlier no longer count towards the width.
    const QList<int> seenBlocks = m_layouts.keys();
    for (const int number : seenBlocks) {
        const KTextBlock block = m_document->findBlockByNumber(number);
        const qreal width = isShown(block) ? blockWidth(layoutBlock(block)) : 0;
        if (width > m_maximumWidth) {
            m_maximumWidth = width;
            m_widestBlock = number;
        }
    }
    return m_maximumWidth > 0;
}

void KPlainTextDocumentLayout::repaintFrom(const KTextBlock& block)
{
    const int row = m_textWidget->visualLineOf(block) - m_textWidget->visualLineOf(m_textWidget->firstVisibleBlock());
    emit update(QRectF(0, qreal(row) * m_font->lineHeight(), unbounded, unbounded));
}

void KPlainTextDocumentLayout::beginSizeChange()
{
    ++m_sizeChangeDepth;
}

void KPlainTextDocumentLayout::endSizeChange()
{
    --m_sizeChangeDepth;
    // When two guards are nested, the inner one leaves the depth at 1 and nothing is emitted; the
    // outer one brings it to 0.
    reportSizeChange();
}

void KPlainTextDocumentLayout::reportSizeChange()
{
    // A change that comes while m_sizeChangeBlocked is set is not remembered: clearing the flag
    // emits nothing.
    if (m_sizeChangeDepth == 0 && !m_sizeChangeBlocked)
        emit documentSizeChanged();
}
