// One fold region, named by its first and last line.
#pragma once

#include "host/document/foldable_blocks.h"

namespace orv {

struct DocumentLink;

class FoldRegion final : public KFoldableBlock
{
public:
    FoldRegion(std::shared_ptr<DocumentLink> link, int firstLine, int lastLine);

    KTextBlock foldBlockStart() const override;
    KTextBlock foldBlockEnd() const override;
    int foldStart() const override;
    int foldEnd() const override;
    bool isFolded(const IKOrvModuleWindow* window) const override;
    QTextLayout::FormatRange getFormatRange() const override;
    QTextLayout* getTextLayout(const QFont& font) override;

    int firstLine() const { return m_firstLine; }
    int lastLine() const { return m_lastLine; }
    // Both end lines stay shown: a region from 3 to 7 hides 4, 5 and 6.
    bool hides(int line) const { return line > m_firstLine && line < m_lastLine; }
    // Moves the same object, so whoever shares it sees the new lines.
    void setLines(int firstLine, int lastLine);

private:
    KTextBlock blockAt(int line) const;
    int endOfLine(int line) const;

    // Its document pointer may be null and is tested before use.
    std::shared_ptr<DocumentLink> m_link;
    int m_firstLine;
    int m_lastLine;
    // Null until the first getTextLayout(); the region owns it and lends out a bare pointer.
    std::unique_ptr<QTextLayout> m_layout;
};

} // namespace orv
