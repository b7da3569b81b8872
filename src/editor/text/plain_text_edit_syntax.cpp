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

std::shared_ptr<const KJSParseResult> parseResultOf(const IKOrvCodeDocument* document)
{
    IKJSModuleCode* module = document->module();
    return module ? module->parseResult() : nullptr;
}

} // namespace

const KSyntaxColours& KxOrvPlainTextEdit::syntaxColours()
{
    if (!m_syntaxColours) {
        const KxOrvCmdMgr* commands = cmdMgr();
        KxOrvFontDisplay* display = commands ? commands->fontMgr()->findItem(KxOrvFontMgr::textEditorName) : nullptr;
        m_syntaxColours = std::make_unique<KSyntaxColours>(display ? display->formatScheme() : nullptr);
    }
    return *m_syntaxColours;
}

void KxOrvPlainTextEdit::clearHighlightRanges()
{
    m_syntaxColours.reset();
}

std::vector<KSyntaxRange> KxOrvPlainTextEdit::syntaxRanges(const KTextBlock& block, int from, int to) const
{
    const auto parse = parseResultOf(m_document);
    return parse ? syntaxHighlightRanges(*parse, block, from, to, m_activeBrackets) : std::vector<KSyntaxRange>();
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
    if (const auto pair = parse ? parse->bracketPairAround(m_cursor->position()) : std::nullopt)
        brackets = {pair->opening.start, pair->closing.start};
    if (brackets == m_activeBrackets)
        return;

    for (const int position : brackets + m_activeBrackets)
        updateBlock(m_document->findBlock(position));
    m_activeBrackets = brackets;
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

void KxOrvPlainTextEdit::onContentsChanged()
{
    onCursorPositionChanged();
    rebuildFoldRegions();
    repaintContents({});
    if (m_reportNonTypingChange)
        onNonTypingChange();
}
