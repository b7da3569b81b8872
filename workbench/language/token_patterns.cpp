/*
 * Answers small questions about the code around a place by stepping from token to token: the
 * parameters of a function, the dotted path up to a name, the function being called. The chains of
 * steps need no checks in between, because an invalid place has a kind that fails each test.
 * Nothing is stored, so the results are only as current as the places passed in.
 */
#include "language/token_patterns.h"

namespace js {

namespace {

/// No path that somebody wrote has more parts, and no call more parentheses around an argument.
constexpr int kMaxSteps = 64;

bool canBeInPath(TokenKind kind)
{
    return isName(kind) || kind == TokenKind::This;
}

/// Splits at the commas outside nested brackets; white space and comments shrink to one space.
std::optional<QStringList> parameterList(TokenRef opening)
{
    // Needs an opening bracket, since the walk runs forward until it meets the partner. An
    // unclosed list gives no result, while `()` gives an empty list.
    const TokenRef closing = opening.partner();
    if (!closing.isValid())
        return std::nullopt;

    QStringList parameters;
    QString parameter;
    int depth = 0;
    int previousEnd = 0;
    for (TokenRef place = opening.next(); place != closing; place = place.next()) {
        const KJSToken token = place.token();
        depth += int(isOpening(token.kind)) - int(isClosing(token.kind));
        // In `(a, b = [1, 2])` the second comma is met at depth 1 and stays in the text, so the
        // parts are `a` and `b = [1, 2]`.
        if (token.kind == TokenKind::Comma && depth == 0) {
            parameters.append(std::exchange(parameter, {}));
            continue;
        }
        if (!parameter.isEmpty() && token.start > previousEnd)
            parameter += u' ';
        parameter += token.text;
        previousEnd = token.end;
    }
    // Nothing is left over after a trailing comma, so `(a, )` has one parameter.
    if (!parameter.isEmpty())
        parameters.append(parameter);
    return parameters;
}

TokenRef skipping(TokenRef token, TokenKind kind)
{
    return token.is(kind) ? token.next() : token;
}

/// The "[" of a subscript that ends with the token and holds one name or literal.
TokenRef plainSubscriptEndingAt(TokenRef closing)
{
    const TokenRef key = closing.previous();
    const bool isPlain = closing.is(TokenKind::RightBracket) && key.previous().is(TokenKind::LeftBracket)
                         && isOneOf(key.kind(), TokenKind::Identifier, TokenKind::Number, TokenKind::String);
    return isPlain ? key.previous() : TokenRef();
}

} // namespace

// The name must be known to be given a function: a call such as `f(1, x)` passes the first test as
// well and would yield its arguments.
std::optional<QStringList> parametersOfNamedFunction(TokenRef name)
{
    TokenRef token = name.next();
    if (token.is(TokenKind::LeftParenthesis))
        return parameterList(token);
    if (!isOneOf(token.kind(), TokenKind::Assign, TokenKind::Colon))
        return std::nullopt;

    token = skipping(token.next(), TokenKind::Async);
    if (token.is(TokenKind::Function)) {
        // Star and name are both optional, so `function (a)` and `function* g(a)` arrive at the
        // same parenthesis.
        token = skipping(skipping(token.next(), TokenKind::Star), TokenKind::Identifier);
        return token.is(TokenKind::LeftParenthesis) ? parameterList(token) : std::nullopt;
    }
    if (token.is(TokenKind::Identifier) && token.next().is(TokenKind::Arrow))
        return QStringList(token.token().text.toString());
    // Only the arrow after the partner tells parameters from a value in parentheses, such as `f =
    // (a + b)`.
    if (token.is(TokenKind::LeftParenthesis) && token.partner().next().is(TokenKind::Arrow))
        return parameterList(token);
    return std::nullopt;
}

TokenRef nameAt(const TokenIndex& tokens, int position)
{
    // Right behind the `a` of `a.b` the token after the position is the dot, so the one before it
    // has to be tried too.
    for (const TokenRef& candidate : {tokens.tokenAfter(position), tokens.tokenBefore(position)}) {
        const KJSToken token = candidate.token();
        if (canBeInPath(token.kind) && token.start <= position && position <= token.end)
            return candidate;
    }
    return {};
}

MemberPath pathEndingAt(TokenRef last)
{
    MemberPath path;
    for (TokenRef token = last;; token = token.previous().previous()) {
        // A path longer than the limit gets its next token as the receiver, even a name, so it
        // does not pass for a complete one.
        if (!canBeInPath(token.kind()) || path.names.size() == kMaxSteps) {
            path.receiver = token;
            return path;
        }
        path.names.prepend(token.token().text.toString());
        if (!isDot(token.previous().kind()))
            return path;
    }
}

QString memberExpressionEndingAt(TokenRef name)
{
    TokenRef first = name;
    for (int steps = 0; steps < kMaxSteps && isDot(first.previous().kind()); ++steps) {
        first = first.previous().previous();
        // A loop, for `a[i][j].c`. A subscript that is not plain gives an invalid place, which the
        // next test turns into an empty result.
        while (first.is(TokenKind::RightBracket))
            first = plainSubscriptEndingAt(first).previous();
        if (!canBeInPath(first.kind()))
            return {};
    }
    // A dot still in front means that the limit was reached; part of a path would be a different
    // expression.
    if (!name.isValid() || isDot(first.previous().kind()))
        return {};

    QString text;
    for (TokenRef token = first; token != name.next(); token = token.next())
        text += token.token().text;
    return text;
}

// Goes outwards past parentheses without a name before them, as in `f((a + b))`. Braces don't
// count, so inside the body in `run(() => { })` the answer is `run`.
TokenRef calleeAround(const TokenIndex& tokens, int position)
{
    for (int steps = 0; steps < kMaxSteps; ++steps) {
        const TokenRef opening = tokens.openBracketAt(position, Parentheses);
        const TokenRef before = opening.previous();
        const TokenRef callee = before.is(TokenKind::OptionalDot) ? before.previous() : before;
        if (!opening.isValid() || isName(callee.kind()))
            return callee;
        // The start of a bracket lies outside it, so the next search finds the one around it.
        position = opening.token().start;
    }
    return {};
}

} // namespace js
