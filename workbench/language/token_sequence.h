// The code tokens of some whole statements with the two jumps that let a parser do without recursion: from a bracket to
// its partner, and from the start of an expression to its end.
#pragma once

#include "host/syntax/token.h"

#include <vector>

namespace js {

class TokenSequence
{
public:
    void clear() { m_tokens.clear(); }
    void append(const KJSToken& token) { m_tokens.push_back(token); }
    /// Works out the jumps, after the last token has been appended.
    void link();

    int size() const { return int(m_tokens.size()); }
    const KJSToken& operator[](int index) const { return m_tokens[index]; }
    /// Invalid outside the sequence.
    TokenKind kind(int index) const { return index >= 0 && index < size() ? m_tokens[index].kind : TokenKind::Invalid; }

    /// Of an opening bracket: the index of its partner. One that is left open ends just before the brace that closes
    /// around it, or with the last token.
    int closingOf(int index) const { return m_closings[index]; }
    /// The index after the expression that starts at the index: of a comma, a semicolon, a closing bracket, or the
    /// first token of a statement on a new line.
    int endOfExpression(int index) const { return index < size() ? m_expressionEnds[index] : size(); }

private:
    void pairBrackets();
    void findExpressionEnds();
    bool startsNewStatement(int index) const;

    std::vector<KJSToken> m_tokens;
    std::vector<int> m_closings;
    std::vector<int> m_expressionEnds;
};

} // namespace js
