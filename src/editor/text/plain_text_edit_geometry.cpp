// Where the text widget's lines and positions are. In document coordinates the top line starts at y = 0.
#include "editor/text/plain_text_edit.h"

#include "editor/text/line_font.h"
#include "editor/text/plain_text_document_layout.h"
#include "host/document/code_document.h"
#include "host/document/foldable_blocks.h"

#include <QScrollBar>
#include <QtMath>

// Converts between text positions, blocks, visual lines, document coordinates and viewport pixels.
// Visual lines leave out folded blocks when m_folds is set, and all have the same height, so a
// line is found from y by division. Document coordinates move with m_topLine, and contentOffset
// takes them to the viewport. Hit testing goes from point to visual line to block to position, and
// rectForPosition goes the other way.
int KxOrvPlainTextEdit::lineHeight() const
{
    return m_layout->lineFont().lineHeight();
}

int KxOrvPlainTextEdit::horizontalOffset() const
{
    const QScrollBar* bar = horizontalScrollBar();
    // In a right-to-left layout the bar runs backwards: at value 30 of a maximum of 100, the
    // offset is 70.
    return isRightToLeft() ? bar->maximum() - bar->value() : bar->value();
}

int KxOrvPlainTextEdit::verticalOffset(int topLine) const
{
    // The top margin shows only while the first line is at the top. With a margin of 4, that line
    // is then drawn at viewport y = 4.
    return topLine == 0 ? -int(m_document->documentMargin()) : 0;
}

QPointF KxOrvPlainTextEdit::contentOffset() const
{
    return QPointF(-horizontalOffset(), -verticalOffset(m_topLine));
}

QPointF KxOrvPlainTextEdit::toDocument(const QPointF& viewportPoint) const
{
    return viewportPoint - contentOffset();
}

int KxOrvPlainTextEdit::visualLineCount() const
{
    return blockCount() - (m_folds ? m_folds->hiddenLineCount() : 0);
}

int KxOrvPlainTextEdit::visualLineOf(const KTextBlock& block) const
{
    return m_folds ? m_folds->visualLineOfBlock(block.blockNumber()) : block.blockNumber();
}

KTextBlock KxOrvPlainTextEdit::blockForVisualLine(int line) const
{
    // A negative line, as for a point above the text, is not passed to the folds.
    return m_document->findBlockByNumber(m_folds && line >= 0 ? m_folds->blockOfVisualLine(line) : line);
}

// previous must be the block just before block, since the fold is looked up by its number. On
// success, block moves to the end of the fold and previous takes the old block; otherwise both
// stay unchanged.
bool KxOrvPlainTextEdit::skipFoldedBlock(KTextBlock& block, KTextBlock& previous, KFoldableBlocks* foldables) const
{
    const KFoldableBlockPtr fold =
        block.isFolded(m_moduleWindow) ? foldables->findFolded(previous.blockNumber()) : nullptr;
    if (fold)
        previous = std::exchange(block, fold->foldBlockEnd());
    return bool(fold);
}

int KxOrvPlainTextEdit::visualLineAt(qreal documentY) const
{
    return m_topLine + qFloor(documentY / lineHeight());
}

qreal KxOrvPlainTextEdit::documentTopOf(int visualLine) const
{
    return qreal(visualLine - m_topLine) * lineHeight();
}

KTextBlock KxOrvPlainTextEdit::firstVisibleBlock() const
{
    return blockForVisualLine(m_topLine);
}

QVector<KxOrvPlainTextEdit::VisibleLine> KxOrvPlainTextEdit::visibleLines(const QRegion& region) const
{
    const QRect area = region.boundingRect();
    const int offset = verticalOffset(m_topLine);
    const int first = qMax(m_topLine, visualLineAt(area.top() + offset));
    const int last = qMin(visualLineCount() - 1, visualLineAt(qMin(area.bottom(), viewport()->height() - 1) + offset));

    QVector<VisibleLine> lines;
    lines.reserve(qMax(0, last - first + 1));
    for (int line = first; line <= last; ++line) {
        const int top = int(documentTopOf(line)) - offset;
        // The bounding rectangle can span gaps in the region, so lines lying wholly in a gap are
        // left out.
        if (region.intersects(QRect(area.left(), top, area.width(), lineHeight())))
            lines.append({blockForVisualLine(line), QRect(0, top, viewport()->width(), lineHeight())});
    }
    return lines;
}

QRectF KxOrvPlainTextEdit::blockBoundingRect(const KTextBlock& block) const
{
    return m_layout->blockBoundingRect(block);
}

QRectF KxOrvPlainTextEdit::blockBoundingGeometry(const KTextBlock& block) const
{
    if (!block.isValid())
        return {};
    return blockBoundingRect(block).translated(contentOffset() + QPointF(0, documentTopOf(visualLineOf(block))));
}

KTextBlock KxOrvPlainTextEdit::blockAtPosition(qreal y) const
{
    if (y < 0 || y >= viewport()->height())
        return {};
    return blockForVisualLine(visualLineAt(y + verticalOffset(m_topLine)));
}

int KxOrvPlainTextEdit::hitTest(const QPointF& point) const
{
    // Above the top margin the answer is the start of the document; within the margin, the first
    // line is searched by x. Below the last line it is the last position, one less than the
    // character count.
    if (point.y() < documentTopOf(0) - m_document->documentMargin())
        return 0;
    const KTextBlock block = blockForVisualLine(qMax(0, visualLineAt(point.y())));
    return block.isValid() ? positionInLine(block, point.x()) : m_document->characterCount() - 1;
}

int KxOrvPlainTextEdit::positionInLine(const KTextBlock& block, qreal x) const
{
    // In overwrite mode the character under x is wanted, otherwise the nearest gap between
    // characters.
    const auto mode = m_overwriteMode ? QTextLine::CursorOnCharacter : QTextLine::CursorBetweenCharacters;
    const int offset = m_layout->textLayout(block).xToCursor(x - m_document->documentMargin(), mode);
    // With folds, an offset in the laid-out line can differ from one in the block, so the folds
    // translate it.
    return m_folds ? m_folds->relPos2AbsPos(block, offset) : block.position() + offset;
}

bool KxOrvPlainTextEdit::isOnText(const QPointF& point) const
{
    const KTextBlock block = blockForVisualLine(visualLineAt(point.y()));
    return block.isValid() && point.x() - m_document->documentMargin() <= m_layout->textLayout(block).width();
}

KTextCursor KxOrvPlainTextEdit::cursorForPosition(const QPoint& point) const
{
    return KTextCursor(m_document, hitTest(toDocument(point)));
}

QRectF KxOrvPlainTextEdit::rectForPosition(int position) const
{
    if (!m_folds)
        return {};
    // A position inside a fold is shown on the line that stands for the fold.
    const KTextBlock block = m_folds->skipFolded(m_document->findBlock(position));
    if (!block.isValid())
        return {};

    const KLineLayout line = m_layout->textLayout(block);
    const int offset = m_folds->absPos2RelPos(block, position);
    const qreal x = line.cursorToX(offset);
    // The next position can lie further left, as in right-to-left text, so the width is kept from
    // going negative.
    const qreal characterWidth = qMax<qreal>(0, line.cursorToX(offset + 1) - x);
    return {m_document->documentMargin() + x, documentTopOf(visualLineOf(block)),
            m_layout->cursorWidth() + characterWidth, qreal(lineHeight())};
}

QRectF KxOrvPlainTextEdit::controlCursorRect(const KTextCursor& cursor) const
{
    return cursor.isNull() ? QRectF() : rectForPosition(cursor.position());
}

QRect KxOrvPlainTextEdit::cursorRect(const KTextCursor& cursor) const
{
    const QRectF rect = controlCursorRect(cursor);
    return rect.isNull() ? QRect() : rect.translated(contentOffset()).toRect();
}

QRect KxOrvPlainTextEdit::cursorRect() const
{
    return cursorRect(*m_cursor);
}

QRectF KxOrvPlainTextEdit::rowRect(const KTextBlock& block) const
{
    // Starting at the horizontal offset makes the row cover the viewport's width however far it is
    // scrolled sideways.
    return QRectF(horizontalOffset(), documentTopOf(visualLineOf(block)), viewport()->width(), lineHeight());
}

QRectF KxOrvPlainTextEdit::selectionRect(const KTextCursor& cursor) const
{
    if (!cursor.hasSelection())
        return controlCursorRect(cursor);
    // Uniting two rectangles gives their bounding box, so the rows between the first and the last
    // are covered too.
    return rowRect(m_document->findBlock(cursor.selectionStart()))
           | rowRect(m_document->findBlock(cursor.selectionEnd()));
}
