// The tokens of a code document, kept up to date lazily.
//
// The lines are divided into groups of some dozens. Each group keeps its tokens, the lexer's states at its two ends and
// its balance of brackets. An edit only marks its group; a group is lexed again when it is next needed and its text or
// its starting state has changed. A search for a bracket steps over whole groups by their balance.
#pragma once

#include "host/syntax/parse_result.h"
#include "language/lexer.h"
#include "language/token_kinds.h"

#include <QString>

#include <array>
#include <functional>

class IKOrvCodeDocument;

namespace js {

class TokenIndex;

/// A place among the tokens of an index, good until the next edit. Stepping off either end gives an invalid place,
/// whose kind is Invalid and from which every step leads nowhere.
class TokenRef
{
public:
    TokenRef() = default;

    bool isValid() const { return m_tokens != nullptr; }
    TokenKind kind() const;
    NameRole role() const;
    int line() const;
    bool is(TokenKind expected) const { return kind() == expected; }
    KJSToken token() const;

    /// These two pass over comments.
    TokenRef next() const;
    TokenRef previous() const;
    /// Of a bracket: the other one of its pair.
    TokenRef partner() const;

    bool operator==(const TokenRef& other) const { return m_group == other.m_group && m_index == other.m_index; }
    bool operator!=(const TokenRef& other) const { return !(*this == other); }

private:
    friend class TokenIndex;
    TokenRef(const TokenIndex* tokens, int group, int index);

    const TokenIndex* m_tokens = nullptr;
    int m_group = -1;
    int m_index = -1;
};

/// The name of a declared function, or of a variable that seems to be initialised with a function.
struct FunctionName
{
    TokenRef token;
    QStringView text;
    /// How many braces are open around it.
    int depth = 0;
    /// A declaration outside all braces. After a brace that is never closed, one at the start of a line counts too.
    bool isTopLevel = false;
};

class TokenIndex final : public KJSParseResult
{
public:
    explicit TokenIndex(IKOrvCodeDocument& document);

    void linesReplaced(int first, int removed, int added);
    /// Lets go of the document; there are no tokens afterwards.
    void detach();

    QVector<KJSToken> tokensInColumns(int line, int from, int to) const override;
    KJSLint::AstTree tree(int firstLine, int lastLine) const override;
    std::optional<KJSBracketPair> bracketPairAround(int position) const override;
    QVector<KJSBracketPair> multiLinePairs(int firstLine, int lastLine) const override;

    /// The first token that ends after the position, and the last that starts before it. Either may be a comment.
    TokenRef tokenAfter(int position) const;
    TokenRef tokenBefore(int position) const;
    /// The innermost bracket of the family that is open at the position.
    TokenRef openBracketAt(int position, BracketFamily family) const;
    /// Whether what is typed at the position becomes part of a comment, a string, a template or a regular expression.
    bool isInsideText(int position) const;

    /// In order. Costs a step for each function after an edit, and nothing until the next one.
    const std::vector<FunctionName>& functionNames() const;
    /// All tokens but the comments.
    void forEachCodeToken(const std::function<void(const KJSToken&)>& visit) const;

private:
    friend class TokenRef;

    /// What is left of a stretch's brackets when its own pairs are struck out: `closing` of them, then `opening`.
    struct Balance
    {
        int closing = 0;
        int opening = 0;

        void add(int depthChange);
        int depthAfter(int depthBefore) const { return std::max(depthBefore - closing, 0) + opening; }
    };

    struct GroupFunction
    {
        int index = 0;
        Balance bracesBefore;
        bool startsLine = false;
    };

    struct Group
    {
        int firstLine = 0;
        int lineCount = 0;
        bool isStale = true;
        LexerState stateBefore;
        LexerState stateAfter;
        QString text;
        std::vector<LexedToken> tokens;
        std::array<Balance, BracketFamilyCount> balances;
        std::vector<GroupFunction> functions;

        int size() const { return int(tokens.size()); }
        QStringView textOf(const LexedToken& token) const;
    };

    /// The gap before a group's token, or at the group's end.
    struct Gap
    {
        int group = 0;
        int index = 0;
    };

    int groupCount() const { return int(m_groups.size()); }
    int groupOfLine(int line) const;
    int positionOf(const Group& group) const;
    /// The group, brought up to date together with all before it.
    const Group& group(int number) const;
    void lexGroup(Group& group, const LexerState& stateBefore) const;
    static void summarize(Group& group);
    static KJSToken tokenOf(const Group& group, int groupPosition, const LexedToken& token);
    bool clampToDocument(int& firstLine, int& lastLine) const;

    Gap gapBeforeLine(int line) const;
    /// Before the first token that ends after the position.
    Gap gapAt(int position) const;
    static Gap gapBefore(TokenRef token) { return {token.m_group, token.m_index}; }
    static Gap gapAfter(TokenRef token) { return {token.m_group, token.m_index + 1}; }
    TokenRef tokenAfter(Gap gap) const;
    TokenRef tokenBefore(Gap gap) const;

    TokenRef unclosedBefore(Gap gap, BracketFamily family) const;
    TokenRef unopenedAfter(Gap gap, BracketFamily family) const;
    void collectPairs(Gap from, Gap to, BracketFamily family, QVector<KJSBracketPair>& pairs) const;

    IKOrvCodeDocument* m_document;
    mutable std::vector<Group> m_groups;
    /// The groups before this one are up to date.
    mutable int m_freshGroups = 0;
    mutable SubstitutionStacks m_stacks;
    mutable std::optional<std::vector<FunctionName>> m_functionNames;
};

} // namespace js
