// Which syntax category each token of the host's lexer belongs to.
#include "framework/settings/text_format_scheme.h"

#include "host/syntax/token.h"

// The result depends on this one token and no neighbours, so FTBracketActive, FTProperty and
// FTFunctionName are never returned: a name used as a property still gives FTIdentifier.
FormatType KxOrvTextFormatScheme::formatTypeOfToken(const KJSToken& token)
{
    const TokenKind kind = token.kind;
    switch (kind) {
    case TokenKind::Async:
    case TokenKind::Class:
    case TokenKind::Const:
    case TokenKind::Debugger:
    case TokenKind::Delete:
    case TokenKind::Enum:
    case TokenKind::Extends:
    case TokenKind::Function:
    case TokenKind::In:
    case TokenKind::Instanceof:
    case TokenKind::Let:
    case TokenKind::New:
    case TokenKind::Of:
    case TokenKind::Static:
    case TokenKind::Super:
    case TokenKind::This:
    case TokenKind::Typeof:
    case TokenKind::Var:
    case TokenKind::Void:
        return FTKeyword;
    case TokenKind::Await:
    case TokenKind::Break:
    case TokenKind::Case:
    case TokenKind::Catch:
    case TokenKind::Continue:
    case TokenKind::Default:
    case TokenKind::Do:
    case TokenKind::Else:
    case TokenKind::Export:
    case TokenKind::Finally:
    case TokenKind::For:
    case TokenKind::If:
    case TokenKind::Import:
    case TokenKind::Return:
    case TokenKind::Switch:
    case TokenKind::Throw:
    case TokenKind::Try:
    case TokenKind::While:
    case TokenKind::With:
    case TokenKind::Yield:
        return FTFlowControlKeyword;
    case TokenKind::PrivateName:
    case TokenKind::Identifier:
        // The name undefined arrives as an ordinary identifier, so only its text tells it apart;
        // the comparison is exact and case-sensitive, and "Undefined" stays FTIdentifier.
        return token.text == QLatin1String("undefined") ? FTUndefined : FTIdentifier;
    case TokenKind::Boolean:
        return FTBoolean;
    case TokenKind::Null:
        return FTNull;
    case TokenKind::Number:
        return FTNumber;
    case TokenKind::String:
    case TokenKind::RegularExpression:
    case TokenKind::TemplateText:
    case TokenKind::Backtick:
        return FTString;
    case TokenKind::LineComment:
    case TokenKind::BlockComment:
        return FTComment;
    case TokenKind::LeftParenthesis:
    case TokenKind::RightParenthesis:
    case TokenKind::LeftBracket:
    case TokenKind::RightBracket:
    case TokenKind::LeftBrace:
    case TokenKind::RightBrace:
        return FTBracket;
    case TokenKind::Invalid:
        return FTInvalid;
    default:
        // This test relies on the declaration order of TokenKind: a kind from Dot to
        // TemplateSubstitution, both included, is an operator unless a case above has claimed it,
        // and the rest is plain text. A new kind placed inside that range becomes FTOperator
        // without any change here, while one placed outside it becomes FTNormal, so moving
        // enumerators can change colours.
        return kind >= TokenKind::Dot && kind <= TokenKind::TemplateSubstitution ? FTOperator : FTNormal;
    }
}
