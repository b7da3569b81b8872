// The text widget's scrolling: vertically by visual lines, horizontally by pixels.
#include "editor/text/plain_text_edit.h"

#include "editor/text/plain_text_document_layout.h"
#include "framework/widget_helpers.h"
#include "host/document/code_document.h"
#include "host/module_window.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace {

constexpr int dragScrollBand = 20;

// The further out the pointer, the faster: a step every 100 ms up to 7 pixels, every 12 ms at 20, every 1 ms from 70.
int autoScrollInterval(int distance)
{
    constexpr int slowest = 7;
    constexpr int fastest = 70;
    distance = qBound(slowest, distance, fastest);
    return fastest * fastest / (distance * distance);
}

} // namespace

void KxOrvPlainTextEdit::adjustScrollbars()
{
    const int lines = visualLineCount();
    const int margins = isVisible() ? int(2 * m_document->documentMargin()) + dp(1) : 0;
    const int page = qMax(1, (viewport()->height() - margins) / lineHeight());

    // Right to left the offset counts from the bar's maximum, which grows as wider lines come into sight.
    const int offset = horizontalOffset();
    const bool wasBlocked = m_layout->isDocumentSizeChangeBlocked();
    m_layout->setDocumentSizeChangeBlocked(true);

    // A hidden widget does not know its size yet, so any line may be the top one.
    verticalScrollBar()->setRange(0, qMax(0, lines - (isVisible() ? page : 1)));
    verticalScrollBar()->setPageStep(page);
    horizontalScrollBar()->setRange(0, qMax(0, int(m_layout->documentSize().width()) - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    setHorizontalOffset(offset);

    m_layout->setDocumentSizeChangeBlocked(wasBlocked);
    setTopLine(verticalScrollBar()->value());
}

void KxOrvPlainTextEdit::scrollContentsBy(int dx, int /*dy*/)
{
    setTopLine(verticalScrollBar()->value(), dx);
}

void KxOrvPlainTextEdit::setTopLine(int visualLine, int dx)
{
    // When this moves the scroll bar, the bar's signal has brought us here again and done the rest.
    verticalScrollBar()->setValue(visualLine);
    const int top = verticalScrollBar()->value();
    if (top == m_topLine && dx == 0)
        return;

    const int dy = verticalOffset(m_topLine) - int(documentTopOf(top)) - verticalOffset(top);
    m_topLine = top;
    if (m_moduleWindow)
        m_moduleWindow->setTopLine(top);
    if (!viewport()->isVisible())
        return;

    // What is drawn across the whole viewport, like the current line's frame, does not move sideways with the text.
    if (dx == 0)
        viewport()->scroll(0, dy);
    else
        viewport()->update();
    emit updateRequest(viewport()->rect(), dy);
}

void KxOrvPlainTextEdit::setTopBlock(const KTextBlock& block)
{
    setTopLine(visualLineOf(block));
}

void KxOrvPlainTextEdit::setHorizontalOffset(int offset)
{
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(isRightToLeft() ? bar->maximum() - offset : offset);
}

int KxOrvPlainTextEdit::linesThatFit(int topLine) const
{
    return qMax(1, (viewport()->height() + verticalOffset(topLine)) / lineHeight());
}

void KxOrvPlainTextEdit::ensureVisible(int position, bool centre)
{
    const KTextBlock block = m_document->findBlock(position);
    const int line = visualLineOf(block);
    if (centre)
        setTopLine(line - (linesThatFit(line) - 1) / 2);
    else if (line < m_topLine)
        setTopBlock(block);
    else if (line >= m_topLine + linesThatFit(m_topLine))
        setTopLine(qMax(1, line - linesThatFit(line) + 1));
}

void KxOrvPlainTextEdit::centerCursor()
{
    ensureVisible(m_cursor->position(), true);
}

void KxOrvPlainTextEdit::ensureCursorVisible(int dx)
{
    ensureVisible(m_cursor->position(), false);

    const QRect caret = cursorRect();
    const int margin = m_document->defaultFont().pointSize();
    const int width = viewport()->width();
    if (caret.isNull() || (caret.left() >= margin && caret.right() < width - margin))
        return;

    // A cursor that steps towards an edge takes the view along; one that has jumped out of sight is centred.
    const bool movesOutwards = caret.left() < margin ? dx < 0 : dx > 0;
    const bool wasInSight = caret.center().x() - dx >= 0 && caret.center().x() - dx < width;
    setHorizontalOffset(horizontalOffset() + (movesOutwards && wasInSight ? dx : caret.center().x() - width / 2));
}

void KxOrvPlainTextEdit::pageUpDown(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode)
{
    ensureVisible(m_cursor->position(), false);
    const int line = visualLineOf(m_cursor->block());
    const int row = m_caret.pageRow.value_or(line - m_topLine);
    const int page = linesThatFit(m_topLine);
    const bool down = operation == QTextCursor::Down;
    const int lastLine = visualLineCount() - 1;

    int target = down ? lastLine : 0;
    if (down ? m_topLine < verticalScrollBar()->maximum() : m_topLine > 0) {
        setTopLine(m_topLine + (down ? page : -page));
        target = qMin(lastLine, m_topLine + qMin(row, linesThatFit(m_topLine) - 1));
    }

    KTextCursor cursor = *m_cursor;
    cursor.movePosition(operation, mode, qMax(0, down ? target - line : line - target));
    setTextCursor(cursor, true);
    m_caret.pageRow = row;
}

void KxOrvPlainTextEdit::startAutoScroll()
{
    if (!m_mouse.autoScrollTimer.isActive())
        m_mouse.autoScrollTimer.start(autoScrollInterval(0), this);
}

void KxOrvPlainTextEdit::autoScroll()
{
    QRect area = viewport()->rect();
    QPoint point;
    if (m_mouse.dragPosition) {
        point = *m_mouse.dragPosition;
        const int bandX = qMin(area.width() / 3, dragScrollBand);
        const int bandY = qMin(area.height() / 3, dragScrollBand);
        area.adjust(bandX, bandY, -bandX, -bandY);
    } else {
        point = viewport()->mapFromGlobal(QCursor::pos());
        QMouseEvent move(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        mouseMoveEvent(&move);
    }

    const int dy = qMax(point.y() - area.top(), area.bottom() - point.y()) - area.height();
    const int dx = qMax(point.x() - area.left(), area.right() - point.x()) - area.width();
    if (qMax(dx, dy) < 0)
        return;

    m_mouse.autoScrollTimer.start(autoScrollInterval(qMax(dx, dy)), this);
    if (dy > 0)
        setTopLine(m_topLine + (point.y() < area.center().y() ? -1 : 1));
    if (dx > 0) {
        const int step = horizontalScrollBar()->singleStep();
        setHorizontalOffset(horizontalOffset() + (point.x() < area.center().x() ? -step : step));
    }
}

void KxOrvPlainTextEdit::wheelEvent(QWheelEvent* event)
{
    QAbstractScrollArea::wheelEvent(event);
    updateMicroFocus();
}

void KxOrvPlainTextEdit::resizeEvent(QResizeEvent* /*event*/)
{
    const KDocumentSizeChangeGuard guard(*m_layout);
    m_layout->setTextWidth(viewport()->width());
    // The margins keep their size when the horizontal scroll bar comes or goes, but end where the text does.
    emit updateRequest(rect(), 0);
}

void KxOrvPlainTextEdit::showEvent(QShowEvent* /*event*/)
{
    adjustScrollbars();
    if (std::exchange(m_showCursorOnFirstShow, false))
        ensureCursorVisible();
}
