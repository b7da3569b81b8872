// Lays out the lines of a code document for one text widget, and tells it what to repaint and when its scroll ranges
// have changed. Only lines that somebody asks for are laid out, so the document is as wide as the widest line seen.
#pragma once

#include "editor/text/line_layout.h"

#include <QCache>
#include <QObject>
#include <QRectF>

#include <memory>

class IKOrvCodeDocument;
class KTextBlock;
class KxOrvPlainTextEdit;

class KPlainTextDocumentLayout : public QObject
{
    Q_OBJECT

public:
    KPlainTextDocumentLayout(IKOrvCodeDocument* document, KxOrvPlainTextEdit* textWidget);
    ~KPlainTextDocumentLayout() override;

    const KLineFont& lineFont() const { return *m_font; }
    /// The line as it is shown: with its marker where it starts a folded region.
    KLineLayout textLayout(const KTextBlock& block);
    /// Relative to the block's own top; null for a block that is hidden or invalid.
    QRectF blockBoundingRect(const KTextBlock& block);
    /// The width in pixels, the height in blocks.
    QSizeF documentSize() const;
    QRectF frameBoundingRect() const;

    void documentChanged(int from, int charsRemoved, int charsAdded);
    void markBlockDirty(int blockNumber);
    /// Answers whether any shown block was measured; emits nothing.
    bool recomputeMaximumWidth();

    qreal textWidth() const { return m_textWidth; }
    void setTextWidth(qreal width) { m_textWidth = width; }
    int cursorWidth() const { return m_cursorWidth; }
    void setCursorWidth(int width) { m_cursorWidth = width; }
    /// While this is set, documentSizeChanged() is not emitted.
    bool isDocumentSizeChangeBlocked() const { return m_sizeChangeBlocked; }
    void setDocumentSizeChangeBlocked(bool blocked) { m_sizeChangeBlocked = blocked; }

signals:
    void update(const QRectF& rect);
    void updateBlock(const KTextBlock& block);
    void documentSizeChanged();

private:
    friend class KDocumentSizeChangeGuard;

    void beginSizeChange();
    void endSizeChange();
    void reportSizeChange();
    bool updateFont();
    QString shownText(const KTextBlock& block) const;
    bool isShown(const KTextBlock& block) const;
    KLineLayout layoutBlock(const KTextBlock& block);
    qreal blockWidth(const KLineLayout& layout) const;
    void repaintFrom(const KTextBlock& block);

    IKOrvCodeDocument* m_document;
    KxOrvPlainTextEdit* m_textWidget;
    std::shared_ptr<const KLineFont> m_font;
    /// By block number. An entry counts only while its text is the block's, so renumbered lines need no care.
    QCache<int, KLineLayout> m_layouts;
    qreal m_textWidth = 0;
    qreal m_maximumWidth = 0;
    int m_widestBlock = 0;
    int m_blockCount = 1;
    int m_cursorWidth = 1;
    int m_sizeChangeDepth = 0;
    bool m_sizeChangeBlocked = false;
};

/// Holds back documentSizeChanged() while it lives and then has it emitted once, whether or not anything changed.
class KDocumentSizeChangeGuard
{
public:
    explicit KDocumentSizeChangeGuard(KPlainTextDocumentLayout& layout)
        : m_layout(layout)
    {
        m_layout.beginSizeChange();
    }
    ~KDocumentSizeChangeGuard() { m_layout.endSizeChange(); }
    Q_DISABLE_COPY_MOVE(KDocumentSizeChangeGuard)

private:
    KPlainTextDocumentLayout& m_layout;
};
