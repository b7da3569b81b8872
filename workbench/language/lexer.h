// Splits JavaScript into tokens. It takes any text, and can resume at the start of any line from a small state.
#pragma once

#include "host/syntax/token.h"

#include <QHash>
#include <QPair>

#include <vector>

namespace js {

/// What a name is, as far as the tokens before it tell.
enum class NameRole : quint8 { None, Member, DeclaredFunction, DeclaredVariable };

/// Offsets and lines count from the start of the text that was lexed.
struct LexedToken
{
    int start = 0;
    int end = 0;
    int line = 0;
    TokenKind kind = TokenKind::Invalid;
    NameRole role = NameRole::None;
};

/// All that the text before a line start means for the text after it: equal states give equal tokens.
struct LexerState
{
    enum class Inside : quint8 { Code, BlockComment, Template, SingleQuotes, DoubleQuotes };
    /// A slash divides where an operator is expected, and starts a regular expression everywhere else.
    enum class Expect : quint8 { Statement, Operand, Operator, MemberName, FunctionName, VariableName };

    Inside inside = Inside::Code;
    Expect expect = Expect::Statement;
    /// The innermost open "${", 0 for none, and the braces that are open in it.
    int substitution = 0;
    int openBraces = 0;

    bool operator==(const LexerState& other) const
    {
        return inside == other.inside && expect == other.expect && substitution == other.substitution
               && openBraces == other.openBraces;
    }
};

/// Numbers each nesting of template substitutions, so that a state holds the whole nesting in one int.
class SubstitutionStacks
{
public:
    void enter(LexerState& state);
    void leave(LexerState& state) const;

private:
    /// The substitution and the open braces outside a substitution.
    using Outer = QPair<int, int>;

    std::vector<Outer> m_outers;
    QHash<Outer, int> m_numbers;
};

/// Lexes whole lines into `tokens`, whose memory is reused, and advances the state to their end. One text's states all
/// need the same stacks.
void lex(QStringView text, LexerState& state, SubstitutionStacks& stacks, std::vector<LexedToken>& tokens);

} // namespace js
