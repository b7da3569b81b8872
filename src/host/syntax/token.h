// The tokens of a module's code, as the host's lexer hands them to the editor.
#pragma once

#include <QStringView>

enum class TokenKind : quint8 {
    Boolean = 0,

    Async = 1,
    Class = 2,
    Const = 3,
    Debugger = 4,
    Delete = 10,
    Enum = 11,
    Extends = 13,
    Function = 15,
    In = 19,
    Instanceof = 22,
    Let = 25,
    New = 26,
    Of = 27,
    Static = 29,
    Super = 31,
    This = 34,
    Typeof = 35,
    Var = 36,
    Void = 41,

    /// Keywords that direct the flow of control.
    Await = 5,
    Break = 7,
    Case = 8,
    Catch = 9,
    Continue = 12,
    Default = 14,
    Do = 16,
    Else = 17,
    Export = 18,
    Finally = 20,
    For = 21,
    If = 23,
    Import = 24,
    Return = 28,
    Switch = 30,
    Throw = 32,
    Try = 33,
    While = 37,
    With = 38,
    Yield = 39,

    PrivateName = 6,
    Null = 40,
    Identifier = 42, // "undefined" too, and any word after a dot
    Number = 43,
    String = 44,
    RegularExpression = 45,
    TemplateText = 46,
    Backtick = 61,
    LineComment = 47,
    BlockComment = 48,

    LeftParenthesis = 49,
    RightParenthesis = 50,
    LeftBracket = 51,
    RightBracket = 52,
    LeftBrace = 53,
    RightBrace = 54,

    /// The kinds from 55 to 80, but for Backtick, are all operators.
    Dot = 55,
    OptionalDot = 56,
    Ellipsis = 57,
    Semicolon = 58,
    Comma = 59,
    Colon = 60,
    Question = 62,
    Arrow = 63,
    Assign = 64,
    CompoundAssign = 65,
    Increment = 66, // ++ and --
    Star = 67,
    Not = 68, // ! and ~
    Operator = 69, // every other one
    TemplateSubstitution = 80, // ${, closed by RightBrace

    Invalid = 81
};

/// A token never spans lines: a comment, string or template that does comes as one piece per line.
struct KJSToken
{
    TokenKind kind = TokenKind::Invalid;
    int line = 0;
    /// Document positions, the end exclusive.
    int start = 0;
    int end = 0;
    /// Good until the document is edited.
    QStringView text;
};

Q_DECLARE_TYPEINFO(KJSToken, Q_MOVABLE_TYPE);
