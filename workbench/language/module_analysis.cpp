/*
 * Answers questions about one script document: where its functions are and which global
 * declarations or expressions are errors. It observes the document, passes line changes on to a
 * token index and marks the outline as stale, so that the outline is rebuilt only when next asked
 * for. The function queries pick entries from the index's list of names and let describe() work
 * out the ranges from the tokens around them. The error queries read the outline instead.
 */
#include "language/module_analysis.h"

#include "host/document/text_block.h"
#include "language/outline.h"
#include "language/token_index.h"
#include "language/token_patterns.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace js {

namespace {

using NameIterator = std::vector<FunctionName>::const_iterator;

bool isTopLevel(const FunctionName& name)
{
    return name.isTopLevel;
}

TokenRef firstTokenOfDeclaration(TokenRef name)
{
    TokenRef first = name;
    // Walks backwards, so the kinds are in the reverse of their written order: from `f` in `async
    // function* f` it passes the star, `function` and `async`. A kind that is missing is skipped.
    for (const TokenKind kind : {TokenKind::Star, TokenKind::Function, TokenKind::Async}) {
        if (first.previous().is(kind))
            first = first.previous();
    }
    return first;
}

/// A declaration that is still being typed ends with its last good token; a body that is never closed reaches to the
/// next function.
FunctionInfo describe(NameIterator name, NameIterator end, const IKOrvCodeDocument& document)
{
    const KJSToken first = firstTokenOfDeclaration(name->token).token();
    const TokenRef parenthesis = name->token.next();
    // Without a parenthesis headEnd stays empty and is still asked for next(), so an empty
    // TokenRef has to allow that and match no kind.
    const TokenRef headEnd = parenthesis.is(TokenKind::LeftParenthesis) ? parenthesis.partner() : TokenRef();
    const TokenRef body = headEnd.next();

    FunctionInfo info;
    info.name = name->text.toString();
    info.parameters = parametersOfNamedFunction(name->token).value_or(QStringList());
    info.start = first.start;
    info.line = first.line;
    info.nameStart = name->token.token().start;
    // Set before the body is known, so a head without a body ends at its closing parenthesis or,
    // failing that, at its name.
    info.end = info.bodyStart = (headEnd.isValid() ? headEnd : name->token).token().end;
    if (!body.is(TokenKind::LeftBrace))
        return info;

    const auto next = std::find_if(std::next(name), end, isTopLevel);
    // Nested functions do not set the limit; only the next top-level one does, from its first
    // keyword on. It also cuts off a closing brace that was paired too far down because one is
    // missing in this body.
    const int limit = next == end ? document.characterCount() - 1 : firstTokenOfDeclaration(next->token).token().start;
    const TokenRef closing = body.partner();
    info.bodyStart = body.token().end;
    info.end = closing.isValid() ? std::min(closing.token().end, limit) : limit;
    return info;
}

vloSyntaxError syntaxError(SyntaxErrorKind kind, const IKOrvCodeDocument& document, TextRange range)
{
    const KTextBlock block = document.findBlock(range.start);
    vloSyntaxError error;
    error.kind = kind;
    error.line = block.blockNumber();
    // Counted from the start of the line: position 25 in a line that begins at 20 gives column 5.
    error.column = range.start - block.position();
    error.startPosition = range.start;
    error.endPosition = range.end;
    return error;
}

} // namespace

ModuleAnalysis::ModuleAnalysis(IKOrvHostDocument& document)
    : m_document(document)
    , m_tokens(std::make_shared<TokenIndex>(document))
    , m_outline(std::make_unique<Outline>())
{
    // Registered last, when the index that linesReplaced() uses already exists.
    m_document.addObserver(this);
}

ModuleAnalysis::~ModuleAnalysis()
{
    // No more changes may arrive once the index is detached. Holders of parseResult() share the
    // index and can keep it alive longer than this object.
    m_document.removeObserver(this);
    m_tokens->detach();
}

void ModuleAnalysis::linesReplaced(const KLineChange& change)
{
    m_outlineIsStale = true;
    // The change names its last lines inclusively, while the index takes counts: first 3, oldLast
    // 3 and newLast 5 mean that one line became three.
    m_tokens->linesReplaced(change.first, change.oldLast - change.first + 1, change.newLast - change.first + 1);
}

std::shared_ptr<const KJSParseResult> ModuleAnalysis::parseResult() const
{
    return m_tokens;
}

const Outline& ModuleAnalysis::outline() const
{
    // Reads and clears the flag in one step. The outline is rebuilt in place, so a reference
    // returned earlier shows the new content after a change and a further call.
    if (std::exchange(m_outlineIsStale, false))
        buildOutline(*m_tokens, *m_outline);
    return *m_outline;
}

QStringList ModuleAnalysis::functionNames() const
{
    QStringList names;
    for (const FunctionName& name : m_tokens->functionNames()) {
        if (name.isTopLevel)
            names.append(name.text.toString());
    }
    return names;
}

std::optional<FunctionInfo> ModuleAnalysis::functionAt(int position) const
{
    const std::vector<FunctionName>& names = m_tokens->functionNames();
    // A binary search, which needs the names in document order. It compares the start of the whole
    // declaration, so a position on `async` or `function` already belongs to that function.
    const auto after = std::partition_point(names.begin(), names.end(), [position](const FunctionName& name) {
        return firstTokenOfDeclaration(name.token).token().start <= position;
    });
    // Goes back from there to the nearest top-level function, so a position in a nested function
    // yields the one around it. base() points one past the element found, hence the std::prev()
    // below.
    const auto found = std::find_if(std::make_reverse_iterator(after), names.rend(), isTopLevel);
    if (found == names.rend())
        return std::nullopt;
    const FunctionInfo info = describe(std::prev(found.base()), names.end(), m_document);
    // The position right behind the closing brace still counts; code between two functions belongs
    // to neither.
    return position <= info.end ? std::optional(info) : std::nullopt;
}

std::optional<FunctionInfo> ModuleAnalysis::findFunction(const QString& name) const
{
    const std::vector<FunctionName>& names = m_tokens->functionNames();
    // Searched from the back, so of several functions with one name the last is found, which is
    // the one in effect when a script runs.
    const auto found = std::find_if(names.rbegin(), names.rend(), [&name](const FunctionName& candidate) {
        return candidate.isTopLevel && candidate.text == name;
    });
    if (found == names.rend())
        return std::nullopt;
    return describe(std::prev(found.base()), names.end(), m_document);
}

QVector<FunctionInfo> ModuleAnalysis::functions() const
{
    const std::vector<FunctionName>& names = m_tokens->functionNames();
    QVector<FunctionInfo> functions;
    for (auto name = names.begin(); name != names.end(); ++name) {
        if (name->isTopLevel)
            functions.append(describe(name, names.end(), m_document));
    }
    return functions;
}

std::optional<vloSyntaxError> ModuleAnalysis::firstInvalidGlobalExpression() const
{
    if (const std::optional<TextRange>& effect = outline().firstGlobalEffect)
        return syntaxError(SyntaxErrorKind::InvalidExpressionInGlobal, m_document, *effect);
    return std::nullopt;
}

std::optional<vloSyntaxError>
ModuleAnalysis::firstRedeclaration(const QVector<const ModuleAnalysis*>& earlierModules) const
{
    // Scope and name together form the key, so the same name in two scopes is no clash. The set
    // holds views, so the text behind the names must not change before the return.
    QSet<QPair<int, QStringView>> declared;
    for (const ModuleAnalysis* module : earlierModules) {
        for (const Declaration& declaration : module->outline().declarations) {
            // Local scopes of other modules have no bearing on this one, so only their global
            // names are taken over. Duplicates among those modules merge silently in the set.
            if (declaration.scope == Outline::kGlobalScope)
                declared.insert({declaration.scope, declaration.name.text});
        }
    }

    for (const auto& [name, scope, value] : outline().declarations) {
        // Checked before it is inserted, so the error is placed at the later of two declarations,
        // or at the first one here that repeats a global name of an earlier module.
        if (declared.contains({scope, name.text})) {
            auto error = syntaxError(SyntaxErrorKind::IdentifierRedeclared, m_document, {name.start, name.end});
            error.identifier = name.text.toString();
            return error;
        }
        declared.insert({scope, name.text});
    }
    return std::nullopt;
}

} // namespace js
