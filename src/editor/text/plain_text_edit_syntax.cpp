// What the text widget takes from the host's parser: colours, the active pair of brackets and the fold regions. All
// of it is asked for where it is needed, so nothing here grows with the document.
#include "editor/text/plain_text_edit.h"

#include "editor/text/syntax_colours.h"
#include "framework/commands/command_manager.h"
#include "framework/settings/font_manager.h"
#include "host/document/code_document.h"
#include "host/document/foldable_blocks.h"
#include "host/module.h"
#include "host/syntax/parse_result.h"

namespace {

// A region needs a line between its first and its last to have something to hide.
constexpr int leastFoldSpan = 2;
// A longer line is quicker to repaint, which looks only at the columns on screen.
constexpr int maxDigestedLength = 1000;
constexpr uint digestFactor = 1000003;

std::shared_ptr<const KJSParseResult> parseResultOf(const IKOrvCodeDocument* document)
{
    IKJSModuleCode* module = document->module();
    return module ? module->parseResult() : nullptr;
}

} // namespace

const KSyntaxColours& KxOrvPlainTextEdit::syntaxColours()
{
    if (!m_syntax.colours) {
        const KxOrvCmdMgr* commands = cmdMgr();
        KxOrvFontDisplay* display = commands ? commands->fontMgr()->findItem(KxOrvFontMgr::textEditorName) : nullptr;
        m_syntax.colours = std::make_unique<KSyntaxColours>(display ? display->formatScheme() : nullptr);
    }
    return *m_syntax.colours;
}

void KxOrvPlainTextEdit::clearHighlightRanges()
{
    m_syntax.colours.reset();
}

// Answers whether the scheme has changed since the colours were made, and so whether every line needs a repaint.
bool KxOrvPlainTextEdit::renewSyntaxColours()
{
    const std::unique_ptr<KSyntaxColours> old = std::move(m_syntax.colours);
    return old && *old != syntaxColours();
}

std::vector<KSyntaxRange> KxOrvPlainTextEdit::syntaxRanges(const KTextBlock& block, int from, int to) const
{
    const auto parse = parseResultOf(m_document);
    return parse ? syntaxHighlightRanges(*parse, block, from, to, m_syntax.activeBrackets)
                 : std::vector<KSyntaxRange>();
}

void KxOrvPlainTextEdit::blockHighlightFormats(const KTextBlock& block, QVector<QTextLayout::FormatRange>* ranges)
{
    for (const KSyntaxRange& range : syntaxRanges(block, 0, block.length()))
        ranges->append({range.start, range.end - range.start, syntaxColours().format(range.type)});
}

void KxOrvPlainTextEdit::onCursorPositionChanged()
{
    const auto parse = parseResultOf(m_document);
    QVector<int> brackets;
    QVector<int> blocks;
    if (const auto pair = parse ? parse->bracketPairAround(m_cursor->position()) : std::nullopt) {
        brackets = {pair->opening.start, pair->closing.start};
        blocks = {pair->opening.line, pair->closing.line};
    }
    if (brackets == m_syntax.activeBrackets && blocks == m_syntax.activeBracketBlocks)
        return;

    for (const int number : blocks + m_syntax.activeBracketBlocks)
        repaintText(rowRect(m_document->findBlockByNumber(number)));
    m_syntax.activeBrackets = brackets;
    m_syntax.activeBracketBlocks = blocks;
}

// The provider does not refer to the widget, so it may stay with the module window when the widget goes.
void KxOrvPlainTextEdit::provideFoldRegions()
{
    m_folds->setRegionProvider([document = m_document, folds = m_folds](int firstLine, int lastLine) {
        const auto parse = parseResultOf(document);
        if (!parse)
            return;
        const QVector<KJSBracketPair> pairs = parse->multiLinePairs(firstLine, lastLine);
        for (const auto& [opening, closing] : pairs) {
            if (closing.line - opening.line >= leastFoldSpan) {
                folds->updateBlock(document->findBlockByNumber(opening.line), document->findBlockByNumber(closing.line),
                                   int(closing.kind));
            }
        }
    });
}

void KxOrvPlainTextEdit::rebuildFoldRegions()
{
    if (m_folds)
        m_folds->clear();
}

std::optional<uint> KxOrvPlainTextEdit::lookOfLine(const KTextBlock& block) const
{
    const auto parse = parseResultOf(m_document);
    if (!parse || block.length() > maxDigestedLength)
        return std::nullopt;

    uint digest = 0;
    const auto add = [&digest](auto... values) { ((digest = digest * digestFactor + uint(values) + 1), ...); };
    for (const KSyntaxRange& range : syntaxHighlightRanges(*parse, block, 0, block.length(), {}))
        add(range.start, range.end, range.type);
    const QVector<KDashedLineOffset> guides = m_folds->getDashedLineOffsetList(block);
    for (const KDashedLineOffset& guide : guides)
        add(qRound(guide.x), guide.shortened);
    add(m_folds->getBlockFoldedStatus(block), m_folds->getBlockFoldedPosition(block));
    return digest;
}

// The layout has the edited lines repainted, and those that an edit moves. But a quote or a brace also
// changes lines that were not edited, and finding these costs far less than painting every line for every key.
void KxOrvPlainTextEdit::repaintLinesThatLookDifferent()
{
    const QHash<int, uint> before = std::exchange(m_syntax.lineLooks, {});
    if (!m_folds || !isVisible())
        return;

    const QVector<VisibleLine> lines = visibleLines(viewport()->rect());
    for (const VisibleLine& line : lines) {
        const int number = line.block.blockNumber();
        const std::optional<uint> look = lookOfLine(line.block);
        if (look)
            m_syntax.lineLooks.insert(number, *look);
        if (!before.contains(number) || look != before[number])
            updateBlock(line.block);
    }
}

void KxOrvPlainTextEdit::onContentsChanged()
{
    const bool recoloured = renewSyntaxColours();
    onCursorPositionChanged();
    rebuildFoldRegions();
    repaintLinesThatLookDifferent();
    if (recoloured)
        viewport()->update();
    if (m_reportNonTypingChange)
        onNonTypingChange();
}
