// The groups of token kinds that the lexer, the outline and the code model all speak of.
#pragma once

#include "host/syntax/token.h"

namespace js {

/// Brackets pair up within their family only, so a stray parenthesis never upsets the braces around it.
enum BracketFamily { Parentheses, SquareBrackets, Braces, BracketFamilyCount };

template <class... Kinds>
constexpr bool isOneOf(TokenKind kind, Kinds... kinds)
{
    return ((kind == kinds) || ...);
}

constexpr bool isOpening(TokenKind kind)
{
    return isOneOf(kind, TokenKind::LeftParenthesis, TokenKind::LeftBracket, TokenKind::LeftBrace,
                   TokenKind::TemplateSubstitution);
}

constexpr bool isClosing(TokenKind kind)
{
    return isOneOf(kind, TokenKind::RightParenthesis, TokenKind::RightBracket, TokenKind::RightBrace);
}

/// Of an opening or closing kind.
constexpr BracketFamily familyOf(TokenKind kind)
{
    if (isOneOf(kind, TokenKind::LeftParenthesis, TokenKind::RightParenthesis))
        return Parentheses;
    return isOneOf(kind, TokenKind::LeftBracket, TokenKind::RightBracket) ? SquareBrackets : Braces;
}

/// 1 for a bracket that opens one of the family's pairs, -1 for one that closes it, otherwise 0.
constexpr int depthChange(TokenKind kind, BracketFamily family)
{
    const int change = int(isOpening(kind)) - int(isClosing(kind));
    return change != 0 && familyOf(kind) == family ? change : 0;
}

constexpr bool isComment(TokenKind kind)
{
    return isOneOf(kind, TokenKind::LineComment, TokenKind::BlockComment);
}

/// A name, a keyword or a literal that is spelt like one.
constexpr bool isWord(TokenKind kind)
{
    return kind <= TokenKind::Identifier;
}

constexpr bool isName(TokenKind kind)
{
    return isOneOf(kind, TokenKind::Identifier, TokenKind::PrivateName);
}

constexpr bool isDot(TokenKind kind)
{
    return isOneOf(kind, TokenKind::Dot, TokenKind::OptionalDot);
}

constexpr bool isVariableKeyword(TokenKind kind)
{
    return isOneOf(kind, TokenKind::Var, TokenKind::Let, TokenKind::Const);
}

/// The keywords whose parenthesis is followed by a statement.
constexpr bool takesCondition(TokenKind kind)
{
    return isOneOf(kind, TokenKind::If, TokenKind::While, TokenKind::For, TokenKind::With, TokenKind::Switch);
}

/// A token that is a whole operand.
constexpr bool isOperand(TokenKind kind)
{
    return isName(kind)
           || isOneOf(kind, TokenKind::Boolean, TokenKind::Null, TokenKind::This, TokenKind::Super, TokenKind::Number,
                      TokenKind::String, TokenKind::RegularExpression);
}

} // namespace js
