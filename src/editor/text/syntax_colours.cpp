/*
 * Colours a line in two passes and prepares a scheme for painting. The first pass turns the
 * parser's tokens into ranges; the second walks the line's syntax tree and appends names, which
 * win because they come later. KSyntaxColours resolves each format type once, so that painting
 * only looks up arrays.
 */
#include "editor/text/syntax_colours.h"

#include "editor/text/ast_visitor.h"
#include "host/document/text_block.h"
#include "host/syntax/parse_result.h"

#include <algorithm>

using KJSLint::AstNode;
using KJSLint::NodeKind;

namespace {

// The tree of a longer line, which is generated code, is too large to build for every paint.
constexpr int maxLengthForNames = 20000;

struct Name
{
    const AstNode* identifier = nullptr;
    FormatType type = FTNormal;
};

// A null identifier means that the node adds no colour. In a member access only the second place,
// the member, is taken.
Name nameOf(const AstNode& node)
{
    if (node.kind == NodeKind::MemberAccess)
        return {node.places[1].child, FTProperty};
    if (node.kind == NodeKind::FunctionDeclaration)
        return {node.places[0].child, FTFunctionName};
    return {};
}

} // namespace

std::vector<KSyntaxRange> syntaxHighlightRanges(const KJSParseResult& parse, const KTextBlock& block, int from, int to,
                                                const QVector<int>& activeBrackets)
{
    const int lineStart = block.position();
    const QVector<KJSToken> tokens = parse.tokensInColumns(block.blockNumber(), from, to);

    std::vector<KSyntaxRange> ranges;
    ranges.reserve(2 * tokens.size());
    for (const KJSToken& token : tokens) {
        const FormatType type =
            activeBrackets.contains(token.start) ? FTBracketActive : KxOrvTextFormatScheme::formatTypeOfToken(token);
        // Tokens carry document positions: with a line start of 120, a token from 125 to 128
        // becomes the range 5 to 8.
        ranges.push_back({token.start - lineStart, token.end - lineStart, type});
    }
    if (ranges.empty() || block.length() > maxLengthForNames)
        return ranges;

    KJSSyntaxHighlightVisitor visitor([&](const AstNode* node) {
        const auto [name, type] = nameOf(*node);
        // The tree covers the whole line, so names outside the asked columns are dropped here.
        // Ends are exclusive: a name from 5 to 8 is left out when `from` is 8.
        if (name && name->kind == NodeKind::Identifier && name->end - lineStart > from && name->start - lineStart < to)
            ranges.push_back({name->start - lineStart, name->end - lineStart, type});
        return false;
    });
    visitor.walk(parse.tree(block.blockNumber(), block.blockNumber()).root());
    return ranges;
}

KSyntaxColours::KSyntaxColours(const KxOrvTextFormatScheme* scheme)
{
    if (!scheme)
        return;
    for (int type = 0; type < formatTypeCount; ++type) {
        scheme->applyTo(type, m_formats[type]);
        // Styles derive from the formats alone, which is why comparing the formats is enough for
        // equality.
        m_styles[type] = KTextStyle::fromFormat(m_formats[type]);
    }
}
