/*
 * Keeps a row-by-row picture of the text in step with the code edit and turns mouse positions into
 * scroll bar values. New settings, a new height or a change of foldable blocks start afresh in
 * repaintMap(); scrolling and small edits go to arrangeRows(), which reuses rows. Both leave stale
 * rows to m_paintTimer, which draws a chunk for each turn of the event loop until none is left.
 * Block notifications gather in m_pendingEdit until onContentsChanged() acts on them. Clicks and
 * drags set the edit's scroll bar, and its signal comes back through scroll() to move the band.
 */
#include "editor/minimap/code_minimap.h"

#include "editor/code_edit.h"
#include "editor/minimap/code_minimap_slider.h"
#include "framework/commands/command_manager.h"
#include "framework/settings/minimap_manager.h"
#include "host/document/code_document.h"
#include "host/shell/scaling.h"
#include "mainwindow/main_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kRowsPerChunk = 50;
constexpr int kFitRowHeight = 2;
constexpr int kNarrowestWidth = 10;
constexpr int kMostColumns = 1000;
// An edit can recolour lines that it does not touch; all rows are checked for that once the typing pauses.
constexpr int kCheckDelayMs = 150;

qreal pointSizeOfScale(int scale)
{
    return scale == 3 ? 5.0 : scale == 2 ? 3.0 : 1.0;
}

// value * numerator / denominator, without overflow and 0 when there is nothing to divide by.
int scaled(int value, int numerator, int denominator)
{
    return denominator > 0 ? int(qint64(value) * numerator / denominator) : 0;
}

} // namespace

KxOrvCodeMinimap::KxOrvCodeMinimap(KxOrvCodeEdit* edit, QWidget* parent)
    : QWidget(parent)
    , m_edit(edit)
    , m_slider(new KxOrvCodeMinimapSlider(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt then leaves the background alone, so paintEvent() has to fill the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is held, and the band could not react to
    // a hovering mouse.
    setMouseTracking(true);

    // It has no interval, so it fires on the next turn of the event loop; requests made before
    // then merge into one paint.
    m_paintTimer.setSingleShot(true);
    m_checkTimer.setSingleShot(true);
    m_checkTimer.setInterval(kCheckDelayMs);
    connect(&m_paintTimer, &QTimer::timeout, this, &KxOrvCodeMinimap::paintNextChunk);
    connect(&m_checkTimer, &QTimer::timeout, this, &KxOrvCodeMinimap::checkRows);

    connect(edit->verticalScrollBar(), &QScrollBar::valueChanged, this, &KxOrvCodeMinimap::scroll);
    connect(edit->verticalScrollBar(), &QScrollBar::rangeChanged, this, &KxOrvCodeMinimap::scroll);
    connect(edit, &KxOrvCodeEdit::blockAdded, this, &KxOrvCodeMinimap::onBlockAdded);
    connect(edit, &KxOrvCodeEdit::blockUpdated, this, &KxOrvCodeMinimap::onBlockUpdated);
    connect(edit, &KxOrvCodeEdit::blockDeleted, this, &KxOrvCodeMinimap::onBlockDeleted);
    connect(edit, &KxOrvCodeEdit::contentsChanged, this, &KxOrvCodeMinimap::onContentsChanged);
    connect(edit, &KxOrvCodeEdit::foldableBlockChanged, this, &KxOrvCodeMinimap::repaintMap);
    connect(edit, &KxOrvCodeEdit::caretMoved, this, &KxOrvCodeMinimap::updateCurrentLine);

    refreshSettings();
}

void KxOrvCodeMinimap::refreshSettings()
{
    const KxOrvMinimapMgr* settings = KxOrvMainWindow::fromObject(this)->cmdMgr()->minimapMgr();
    m_fit = settings->mode() == KxOrvMinimapMgr::fitMode;

    QFont font = m_edit->font();
    font.setPointSizeF(KZIDStyle::dpiScaled(pointSizeOfScale(m_fit ? 1 : settings->scale())));
    // At least one column, because drawing strokes divides by the column count. setStyle() drops
    // the rows, so repaintMap() has to follow.
    m_picture.setStyle(font, m_fit ? kFitRowHeight : QFontMetrics(font).height(),
                       qBound(1, settings->maxColumns(), kMostColumns));
    adjustWidth();
    repaintMap();
}

// The picture's own width, but no more than a third of the room that it shares with the code.
void KxOrvCodeMinimap::adjustWidth()
{
    // The sum stays the same when width moves between the two, so repeated calls settle. With 500
    // + 100 pixels the limit is 200: a picture of 120 gets 120, one of 300 gets 200.
    const int third = (m_edit->viewport()->width() + width()) / 3;
    setFixedWidth(third >= m_picture.width() ? m_picture.width() : third < kNarrowestWidth ? 0 : third);
}

int KxOrvCodeMinimap::rows() const
{
    return height() / m_picture.rowHeight();
}

int KxOrvCodeMinimap::linesOnScreen() const
{
    return m_edit->viewport()->height() / qMax(m_edit->lineHeight(), 1);
}

int KxOrvCodeMinimap::proportionalFirstLine() const
{
    const QScrollBar* bar = m_edit->verticalScrollBar();
    return m_fit ? 0
                 : scaled(qMax(m_lines - rows(), 0), bar->value() - bar->minimum(), bar->maximum() - bar->minimum());
}

int KxOrvCodeMinimap::yOfLine(int line) const
{
    if (m_samples.isEmpty())
        return (line - m_firstLine) * m_picture.rowHeight();
    return scaled(line, rows() * m_picture.rowHeight(), m_lines);
}

// The inverse of yOfLine(). Below a short text it gives a line past the end, which centerOnLine()
// clamps.
int KxOrvCodeMinimap::lineAtY(int y) const
{
    if (m_samples.isEmpty())
        return m_firstLine + y / m_picture.rowHeight();
    return scaled(y, m_lines, rows() * m_picture.rowHeight());
}

// How far the band's top can move: 100 lines of 4 pixels in a height of 600 leave a band of 120 a
// travel of 280.
int KxOrvCodeMinimap::sliderTravel() const
{
    return qMax(qMin(height(), m_lines * m_picture.rowHeight()) - m_slider->height(), 0);
}

void KxOrvCodeMinimap::scroll()
{
    // In the middle of an edit the rows still have their old line numbers; onContentsChanged() follows.
    if (m_edit->visualLineCount() != m_lines)
        return;
    if (proportionalFirstLine() != m_firstLine)
        arrangeRows();
    else
        computeSliderRect();
}

void KxOrvCodeMinimap::repaintMap()
{
    m_lines = m_edit->visualLineCount();
    // Zero rows leave no samples, so "Proportional" mode and a text that fits share the path of
    // one row for each line. m_lines and the samples must be current before arrangeRows() reads
    // them.
    m_samples.rebuild(m_lines, m_fit ? rows() : 0);
    m_picture.markAllStale();
    arrangeRows();
}

void KxOrvCodeMinimap::arrangeRows()
{
    m_firstLine = proportionalFirstLine();
    std::vector<int> lines(size_t(qMin(rows(), m_lines)));
    for (int row = 0; row < int(lines.size()); ++row)
        lines[size_t(row)] = m_samples.isEmpty() ? m_firstLine + row : m_samples.lineOfRow(row);
    m_picture.showLines(lines);

    m_paintTimer.start();
    computeSliderRect();
    updateCurrentLine();
    update();
}

// Costs little where nothing changed, as the picture compares a row's text and formats before
// drawing it.
void KxOrvCodeMinimap::checkRows()
{
    m_picture.markAllStale();
    paintNextChunk();
}

void KxOrvCodeMinimap::paintNextChunk()
{
    // A stale row 120 selects chunk 2, rows 100 to 149. While the minimap is hidden the chain
    // stops here with its rows still stale, and showEvent() starts it again.
    if (const std::optional<int> row = m_picture.firstStaleRow(); row && isVisible()) {
        const KTextBlock block = m_edit->blockForVisualLine(m_picture.lineOfRow(*row));
        repaintAsync(block.blockNumber(), m_picture.rowCount(), *row / kRowsPerChunk);
    }
}

void KxOrvCodeMinimap::repaintAsync(int startBlock, int totalRows, int chunk)
{
    const int startLine = m_edit->visualLineOf(m_edit->document()->findBlockByNumber(startBlock));
    const int endRow = std::min({(chunk + 1) * kRowsPerChunk, totalRows, m_picture.rowCount()});
    for (int row = chunk * kRowsPerChunk; row < endRow; ++row) {
        if (m_picture.isStale(row) && m_picture.lineOfRow(row) >= startLine)
            drawRow(row);
    }
    if (m_picture.firstStaleRow())
        m_paintTimer.start();
}

void KxOrvCodeMinimap::drawRow(int row)
{
    const KTextBlock block = m_edit->blockForVisualLine(m_picture.lineOfRow(row));
    QVector<QTextLayout::FormatRange> formats;
    m_edit->blockHighlightFormats(block, &formats);
    if (m_picture.drawRow(row, block.text(), std::move(formats), m_edit))
        update(0, row * m_picture.rowHeight(), width(), m_picture.rowHeight());
}

void KxOrvCodeMinimap::computeSliderRect()
{
    const int top = m_edit->visualLineOf(m_edit->firstVisibleBlock());
    // Adding m_firstLine cancels the one that yOfLine() subtracts, and with samples it is 0. So 40
    // lines on screen make 160 pixels with rows of 4, or 16 when 1000 lines share 400 pixels.
    const int height = qMax(yOfLine(m_firstLine + linesOnScreen()), 1);
    m_slider->setGeometry(0, yOfLine(top), width(), height);
}

void KxOrvCodeMinimap::onBlockAdded(int key)
{
    noteLinesMoved(key);
}

void KxOrvCodeMinimap::onBlockUpdated(int key)
{
    // Past the limit single rows are no longer marked, because onContentsChanged() sees the same
    // count and rebuilds the map.
    if (++m_pendingEdit.updateCount < kMaxBlockNotifications)
        updateBlock(key);
}

void KxOrvCodeMinimap::updateBlock(int key)
{
    if (const KTextBlock block = m_edit->document()->findBlockByKey(key); block.isValid()) {
        m_picture.markStale(m_edit->visualLineOf(block));
        m_paintTimer.start();
    }
}

void KxOrvCodeMinimap::onBlockDeleted(int key)
{
    noteLinesMoved(key);
}

// The key names the first block that is new, or that has moved up into the place of those deleted.
void KxOrvCodeMinimap::noteLinesMoved(int key)
{
    // The smallest block wins, in whatever order notifications come: new blocks 12 and 13 give 11
    // and 12, so 11 is kept.
    const int above = qMax(m_edit->document()->findBlockByKey(key).blockNumber() - 1, 0);
    ++m_pendingEdit.updateCount;
    m_pendingEdit.lastUnmovedBlock = qMin(m_pendingEdit.lastUnmovedBlock.value_or(above), above);
}

// Takes all lines to have come or gone in one place. Where they did not, the check after the pause puts that right.
void KxOrvCodeMinimap::onContentsChanged()
{
    // Taking the record also resets it, so the next edit counts from zero.
    const PendingEdit edit = std::exchange(m_pendingEdit, {});
    const int lines = m_edit->visualLineCount();
    const int added = lines - m_lines;
    // True when the text crosses the number of rows either way, for instance from 200 to 201 lines
    // on 200 rows, and samples must appear or vanish.
    const bool samplingChanges = m_fit && m_samples.isEmpty() == (lines > rows());
    if (edit.updateCount >= kMaxBlockNotifications || samplingChanges || (added != 0 && !edit.lastUnmovedBlock)) {
        repaintMap();
        return;
    }

    if (added != 0) {
        // This block lies above the change, so its line number is the same before and after it.
        // The rows must be renumbered before markStale() and arrangeRows(), which both look rows
        // up by their new lines.
        const int line = m_edit->visualLineOf(m_edit->document()->findBlockByNumber(*edit.lastUnmovedBlock));
        m_lines = lines;
        m_picture.followEdit(line, added);
        m_picture.markStale(line + 1); // After a deletion at the end of the text, this is the edited line.
        m_samples.followEdit(line, added);
        arrangeRows();
    }
    // Each edit restarts the wait.
    m_checkTimer.start();
}

void KxOrvCodeMinimap::updateCurrentLine()
{
    const int line = m_edit->visualLineOf(m_edit->textCursor().block());
    const QRect rect(0, yOfLine(line), width(), m_picture.rowHeight() + 1);
    if (rect != m_currentLineRect) {
        // Both the old and the new place need painting, or the old frame would stay behind.
        update(std::exchange(m_currentLineRect, rect));
        update(rect);
    }
}

void KxOrvCodeMinimap::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_edit->viewport()->palette().base());
    painter.setPen(Qt::lightGray);
    painter.drawRect(m_currentLineRect.adjusted(0, 0, -1, -1));
    m_picture.paint(painter, event->rect());
}

void KxOrvCodeMinimap::resizeEvent(QResizeEvent* event)
{
    // The height sets the number of rows, and with it the samples. A new width only stretches the
    // band and the frame.
    if (event->size().height() != event->oldSize().height())
        repaintMap();
    computeSliderRect();
    updateCurrentLine();
}

void KxOrvCodeMinimap::showEvent(QShowEvent*)
{
    adjustWidth();
    arrangeRows();
}

void KxOrvCodeMinimap::mousePressEvent(QMouseEvent* event)
{
    // Setting the scroll bar runs scroll() before this returns, so the offset below is measured
    // from the band's new place. A press at 130 on a band at 100 stores 30, and a move to 150 then
    // asks for a top of 120.
    if (!m_slider->geometry().contains(event->pos()))
        centerOnLine(lineAtY(event->y()));
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->y() - m_slider->y();
    updateSliderState(event->pos());
}

void KxOrvCodeMinimap::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragOffset.reset();
}

void KxOrvCodeMinimap::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragOffset && event->buttons().testFlag(Qt::LeftButton))
        dragSliderTo(event->y() - *m_dragOffset);
    updateSliderState(event->pos());
}

void KxOrvCodeMinimap::wheelEvent(QWheelEvent* event)
{
    m_edit->wheelEvent(event);
    updateSliderState(event->position().toPoint());
}

void KxOrvCodeMinimap::enterEvent(QEvent*)
{
    computeSliderRect();
}

void KxOrvCodeMinimap::leaveEvent(QEvent*)
{
    m_slider->setState(KxOrvCodeMinimapSlider::Idle);
}

void KxOrvCodeMinimap::centerOnLine(int line)
{
    QScrollBar* bar = m_edit->verticalScrollBar();
    const int lastTop = qMax(m_lines - linesOnScreen(), 0);
    const int top = qBound(0, line - linesOnScreen() / 2, lastTop);
    bar->setValue(bar->minimum() + scaled(top, bar->maximum() - bar->minimum(), lastTop));
}

void KxOrvCodeMinimap::dragSliderTo(int top)
{
    QScrollBar* bar = m_edit->verticalScrollBar();
    const int travel = sliderTravel();
    // Mapping an unmoved band back to a bar value could round to another line, so a purely
    // sideways move must not scroll.
    if (travel > 0 && top != m_slider->y())
        bar->setValue(bar->minimum() + scaled(qBound(0, top, travel), bar->maximum() - bar->minimum(), travel));
}

void KxOrvCodeMinimap::updateSliderState(const QPoint& mouse)
{
    m_slider->setState(m_slider->geometry().contains(mouse) ? KxOrvCodeMinimapSlider::MouseOverSlider
                                                            : KxOrvCodeMinimapSlider::MouseOverMinimap);
}
