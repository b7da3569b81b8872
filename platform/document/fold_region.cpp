/*
 * Turns a pair of line numbers into blocks, text positions and a drawable line for one fold.
 * Positions are looked up through the shared link at each call, so they follow the present text,
 * while the line numbers move through setLines(). With no document behind the link, blocks are
 * invalid and positions come out as 0.
 */
#include "document/fold_region.h"

#include "document/code_document.h"
#include "document/fold_state.h"
#include "document/tracked_positions.h"

namespace orv {

namespace {

/// The gap belongs to the layout but not to the marker's shaded box.
constexpr QLatin1String kGap(" ", 1);
constexpr QLatin1String kMarker("...", 3);

/// Greys that can be read on a light and on a dark background.
constexpr QRgb kMarkerText = qRgb(0x8c, 0x8c, 0x8c);
constexpr QRgb kMarkerShade = qRgba(0x80, 0x80, 0x80, 0x38);

} // namespace

FoldRegion::FoldRegion(std::shared_ptr<DocumentLink> link, int firstLine, int lastLine)
    : m_link(std::move(link))
    , m_firstLine(firstLine)
    , m_lastLine(lastLine)
{
}

void FoldRegion::setLines(int firstLine, int lastLine)
{
    m_firstLine = firstLine;
    m_lastLine = lastLine;
}

KTextBlock FoldRegion::foldBlockStart() const
{
    return blockAt(m_firstLine);
}

KTextBlock FoldRegion::foldBlockEnd() const
{
    return blockAt(m_lastLine);
}

int FoldRegion::foldStart() const
{
    return endOfLine(m_firstLine);
}

int FoldRegion::foldEnd() const
{
    return endOfLine(m_lastLine - 1);
}

bool FoldRegion::isFolded(const IKOrvModuleWindow* window) const
{
    const FoldState* folds = m_link->document ? m_link->document->foldsOf(window) : nullptr;
    return folds && folds->findFolded(m_firstLine);
}

QTextLayout::FormatRange FoldRegion::getFormatRange() const
{
    QTextCharFormat format;
    format.setForeground(QColor(kMarkerText));
    format.setBackground(QColor::fromRgba(kMarkerShade));
    // With a first line of 8 characters the marker starts at 9, after the gap, and is 3 long.
    return {foldBlockStart().text().size() + kGap.size(), kMarker.size(), format};
}

QTextLayout* FoldRegion::getTextLayout(const QFont& font)
{
    const QString text = foldBlockStart().text() + kGap + kMarker;
    // A new layout destroys the old one, so a returned pointer must not be used past a change of
    // text or font.
    if (!m_layout || m_layout->text() != text || m_layout->font() != font)
        m_layout = std::make_unique<QTextLayout>(text, font);
    return m_layout.get();
}

KTextBlock FoldRegion::blockAt(int line) const
{
    return m_link->document ? m_link->document->findBlockByNumber(line) : KTextBlock();
}

int FoldRegion::endOfLine(int line) const
{
    const KTextBlock block = blockAt(line);
    return block.position() + block.text().size();
}

} // namespace orv
