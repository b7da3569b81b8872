/*
 * Prepares a finished list of tokens for a parser that jumps instead of recursing. Brackets are
 * paired first, because the search for the ends of expressions leaps over whole pairs. Clearing or
 * appending leaves the old jumps in place, so link() must run again before they are used.
 */
#include "language/token_sequence.h"

#include "language/token_kinds.h"

namespace js {

void TokenSequence::link()
{
    m_closings.assign(m_tokens.size(), size() - 1);
    m_expressionEnds.resize(m_tokens.size());
    pairBrackets();
    findExpressionEnds();
}

void TokenSequence::pairBrackets()
{
    std::vector<int> open;
    const auto closeInnermost = [&](int index) {
        m_closings[open.back()] = index;
        open.pop_back();
    };

    for (int index = 0; index < size(); ++index) {
        const TokenKind bracket = kind(index);
        if (isOpening(bracket))
            open.push_back(index);
        if (!isClosing(bracket))
            continue;
        // In `{ f ( a }` the parenthesis is made to end at `a`, so the brace still finds its
        // partner. Other closing brackets that don't fit the innermost open one are ignored.
        while (bracket == TokenKind::RightBrace && !open.empty() && familyOf(kind(open.back())) != Braces)
            closeInnermost(index - 1);
        if (!open.empty() && familyOf(kind(open.back())) == familyOf(bracket))
            closeInnermost(index);
    }
}

void TokenSequence::findExpressionEnds()
{
    // Runs backwards because each end is taken from a later token. In `a + (b, c);` the
    // parenthesis jumps to the semicolon, and `+` and `a` inherit that end.
    for (int index = size() - 1; index >= 0; --index) {
        const TokenKind first = kind(index);
        const int next = (isOpening(first) ? closingOf(index) : index) + 1;
        if (isClosing(first) || isOneOf(first, TokenKind::Comma, TokenKind::Semicolon))
            m_expressionEnds[index] = index;
        else
            m_expressionEnds[index] = next == size() || startsNewStatement(next) ? next : m_expressionEnds[next];
    }
}

bool TokenSequence::startsNewStatement(int index) const
{
    if (m_tokens[index].line == m_tokens[index - 1].line)
        return false;
    const TokenKind before = kind(index - 1);
    const TokenKind first = kind(index);
    const bool followsOperand =
        isOperand(before) || isClosing(before) || isOneOf(before, TokenKind::Backtick, TokenKind::Increment);
    const bool continuesExpression = !isWord(first) || isOneOf(first, TokenKind::In, TokenKind::Instanceof);
    return isVariableKeyword(first) || (followsOperand && !continuesExpression);
}

} // namespace js
