/*
 * Turns JavaScript text into a flat list of tokens, line by line, carrying a small state from each
 * line to the next. lex() cuts the text into lines and hands them to one LineLexer, whose run()
 * switches between code and template text until the line is used up. Tokens are stored through the
 * two add() overloads; the one that takes an Expect also records what should follow. That
 * expectation later decides whether a slash divides, whether a word is a keyword and which role a
 * name gets. SubstitutionStacks lets a closing brace find its way back to the template around it.
 */
#include "language/lexer.h"

#include "language/identifiers.h"
#include "language/token_kinds.h"

#include <string_view>

namespace js {

namespace {

using Inside = LexerState::Inside;
using Expect = LexerState::Expect;

struct Punctuator
{
    std::u16string_view text;
    TokenKind kind;
};

/// Those that share their first character with another one, each before its own prefixes.
// clang-format off
constexpr Punctuator kOperators[] = {
    {u"===", TokenKind::Operator}, {u"==", TokenKind::Operator}, {u"=>", TokenKind::Arrow}, {u"=", TokenKind::Assign},
    {u"...", TokenKind::Ellipsis}, {u".", TokenKind::Dot},
    {u"++", TokenKind::Increment}, {u"+=", TokenKind::CompoundAssign}, {u"+", TokenKind::Operator},
    {u"--", TokenKind::Increment}, {u"-=", TokenKind::CompoundAssign}, {u"-", TokenKind::Operator},
    {u"**=", TokenKind::CompoundAssign}, {u"**", TokenKind::Operator}, {u"*=", TokenKind::CompoundAssign},
    {u"*", TokenKind::Star},
    {u"!==", TokenKind::Operator}, {u"!=", TokenKind::Operator}, {u"!", TokenKind::Not}, {u"~", TokenKind::Not},
    {u"<<=", TokenKind::CompoundAssign}, {u"<<", TokenKind::Operator}, {u"<=", TokenKind::Operator},
    {u"<", TokenKind::Operator},
    {u">>>=", TokenKind::CompoundAssign}, {u">>>", TokenKind::Operator}, {u">>=", TokenKind::CompoundAssign},
    {u">>", TokenKind::Operator}, {u">=", TokenKind::Operator}, {u">", TokenKind::Operator},
    {u"&&=", TokenKind::CompoundAssign}, {u"&&", TokenKind::Operator}, {u"&=", TokenKind::CompoundAssign},
    {u"&", TokenKind::Operator},
    {u"||=", TokenKind::CompoundAssign}, {u"||", TokenKind::Operator}, {u"|=", TokenKind::CompoundAssign},
    {u"|", TokenKind::Operator},
    {u"?\?=", TokenKind::CompoundAssign}, {u"??", TokenKind::Operator}, {u"?.", TokenKind::OptionalDot},
    {u"?", TokenKind::Question},
    {u"/=", TokenKind::CompoundAssign}, {u"/", TokenKind::Operator},
    {u"%=", TokenKind::CompoundAssign}, {u"%", TokenKind::Operator},
    {u"^=", TokenKind::CompoundAssign}, {u"^", TokenKind::Operator},
};
// clang-format on

constexpr char16_t kFirstNonAscii = 0x80;

constexpr bool isDigit(char16_t unit)
{
    return unit >= u'0' && unit <= u'9';
}

constexpr bool isAsciiLetter(char16_t unit)
{
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

constexpr bool isHexDigit(char16_t unit)
{
    return isDigit(unit) || (unit >= u'a' && unit <= u'f') || (unit >= u'A' && unit <= u'F');
}

constexpr bool isAsciiNamePart(char16_t unit)
{
    return isAsciiLetter(unit) || isDigit(unit) || unit == u'_' || unit == u'$';
}

// Also true for a carriage return and for the Unicode spaces, which lexCode() leaves to
// lexOther().
bool isSpace(char16_t unit)
{
    return QChar::isSpace(unit) || unit == QChar::ByteOrderMark;
}

/// Lexes one line, which comes without its line end.
class LineLexer
{
public:
    // Keeps references to all three arguments, so they must outlive the lexer. The state is
    // advanced in place.
    LineLexer(LexerState& state, SubstitutionStacks& stacks, std::vector<LexedToken>& tokens)
        : m_state(state)
        , m_stacks(stacks)
        , m_tokens(tokens)
    {
    }

    void run(const char16_t* text, int start, int end, int line);

private:
    /// 0 beyond the line.
    char16_t at(int offset) const { return offset < m_end ? m_text[offset] : 0; }
    bool hasAt(int offset, std::u16string_view text) const;
    int nameCharacterLength(int offset, bool isFirst) const;
    int escapeLength(int offset) const;
    int endOfName(int offset) const;
    int endOfDigits(int offset) const;
    int endOfSpace(int offset) const;
    int endOfRegularExpression() const;
    bool isFollowedByWordOr(int offset, std::u16string_view characters) const;
    TokenKind kindInContext(TokenKind kind, int end) const;
    Expect expectationAfterWord(TokenKind kind) const;
    NameRole roleOfName() const;

    void add(TokenKind kind, int end, NameRole role = NameRole::None);
    void add(TokenKind kind, int end, Expect next);

    void lexCode();
    void lexWord();
    void lexNumber();
    void lexSlash();
    void lexOperator();
    void lexOther();
    void openParenthesis();
    void closeParenthesis();
    void closeBrace();
    void lexBlockComment(int from);
    void lexString(int from, char16_t quote);
    void lexTemplate();

    LexerState& m_state;
    SubstitutionStacks& m_stacks;
    std::vector<LexedToken>& m_tokens;

    // Offsets count from the start of the whole text, not of the line, and m_end is exclusive.
    const char16_t* m_text = nullptr;
    int m_offset = 0;
    int m_end = 0;
    int m_line = 0;
    /// For each parenthesis opened on this line, whether it holds a condition: `if (a) /b/.test(c)`.
    std::vector<bool> m_parentheses;
    // The last token that set an expectation. Comments, template text and invalid characters do
    // not change it.
    TokenKind m_previous = TokenKind::Invalid;
    /// Keeps a line full of slashes from being scanned to its end for each of them.
    bool m_unclosedRegularExpression = false;
};

// What is reset here lives for one line; whatever the next line must know has to be in m_state, or
// lexing could not resume at a line start.
void LineLexer::run(const char16_t* text, int start, int end, int line)
{
    m_text = text;
    m_offset = start;
    m_end = end;
    m_line = line;
    m_parentheses.clear();
    m_previous = TokenKind::Invalid;
    m_unclosedRegularExpression = false;

    // A string or comment left open by the line before goes on at the first character, without an
    // opening mark. Templates are left to the loop, because one line can change between template
    // text and code many times.
    if (m_state.inside == Inside::SingleQuotes || m_state.inside == Inside::DoubleQuotes)
        lexString(m_offset, m_state.inside == Inside::SingleQuotes ? u'\'' : u'"');
    else if (m_state.inside == Inside::BlockComment)
        lexBlockComment(m_offset);

    while (m_offset < m_end) {
        if (m_state.inside == Inside::Template)
            lexTemplate();
        else
            lexCode();
    }
}

void LineLexer::add(TokenKind kind, int end, NameRole role)
{
    // Drops empty tokens, such as the text between two adjacent backticks or an empty line within
    // a comment.
    if (end > m_offset)
        m_tokens.push_back({m_offset, end, m_line, kind, role});
    m_offset = end;
}

void LineLexer::add(TokenKind kind, int end, Expect next)
{
    // The role comes from the expectation set by the token before, so it has to be read before the
    // next line overwrites it.
    add(kind, end, isName(kind) ? roleOfName() : NameRole::None);
    m_state.expect = next;
    m_previous = kind;
}

void LineLexer::lexCode()
{
    const char16_t unit = m_text[m_offset];
    const int next = m_offset + 1;
    switch (unit) {
    case u' ':
    case u'\t':
        ++m_offset;
        return;
    case u'(':
        return openParenthesis();
    case u')':
        return closeParenthesis();
    case u'[':
        return add(TokenKind::LeftBracket, next, Expect::Operand);
    case u']':
        return add(TokenKind::RightBracket, next, Expect::Operator);
    case u'{':
        // Braces are counted only within a substitution, where closeBrace() needs them. Elsewhere
        // the count stays 0, so the nesting of plain blocks does not make line states differ.
        m_state.openBraces += m_state.substitution != 0;
        return add(TokenKind::LeftBrace, next, Expect::Statement);
    case u'}':
        return closeBrace();
    case u';':
        return add(TokenKind::Semicolon, next, Expect::Statement);
    case u',':
        return add(TokenKind::Comma, next, Expect::Operand);
    case u':':
        return add(TokenKind::Colon, next, Expect::Operand);
    case u'\'':
    case u'"':
        return lexString(next, unit);
    case u'`':
        // The run() loop sees the changed mode and continues with lexTemplate() right after the
        // backtick.
        m_state.inside = Inside::Template;
        return add(TokenKind::Backtick, next, Expect::Operator);
    case u'/':
        return lexSlash();
    default:
        // A dot directly before a digit starts a number, so `.5` is one token while `a.b` gets a
        // dot.
        if (isDigit(unit) || (unit == u'.' && isDigit(at(next))))
            return lexNumber();
        return nameCharacterLength(m_offset, true) > 0 ? lexWord() : lexOperator();
    }
}

bool LineLexer::hasAt(int offset, std::u16string_view text) const
{
    for (const char16_t unit : text) {
        if (at(offset++) != unit)
            return false;
    }
    return true;
}

/// 0 when the character there cannot be in a name.
int LineLexer::nameCharacterLength(int offset, bool isFirst) const
{
    const char16_t unit = at(offset);
    if (unit == u'\\')
        return escapeLength(offset);
    if (unit < kFirstNonAscii)
        return isAsciiNamePart(unit) && !(isFirst && isDigit(unit));

    // at() gives 0 beyond the line, so a high surrogate at the line's end is not taken for half of
    // a pair and is judged on its own.
    const bool isPair = QChar::isHighSurrogate(unit) && QChar::isLowSurrogate(at(offset + 1));
    const char32_t codePoint = isPair ? QChar::surrogateToUcs4(unit, at(offset + 1)) : unit;
    if (isFirst ? isIdentifierStart(codePoint) : isIdentifierPart(codePoint))
        return isPair ? 2 : 1;
    return 0;
}

/// Of a Unicode escape in either form; 0 for anything else.
int LineLexer::escapeLength(int offset) const
{
    constexpr int kPlainDigits = 4;
    if (at(offset + 1) != u'u')
        return 0;
    const bool isBraced = at(offset + 2) == u'{';
    const int first = offset + (isBraced ? 3 : 2);
    int end = first;
    while (isHexDigit(at(end)) && (isBraced || end - first < kPlainDigits))
        ++end;
    if (isBraced)
        return end > first && at(end) == u'}' ? end + 1 - offset : 0;
    return end - first == kPlainDigits ? end - offset : 0;
}

int LineLexer::endOfName(int offset) const
{
    // Plain ASCII runs through this short loop. The second loop handles escapes and other letters,
    // and also accepts ASCII, so a mixed name is read to its end. Both stop at the line's end,
    // where at() gives 0.
    while (isAsciiNamePart(at(offset)))
        ++offset;
    while (const int length = nameCharacterLength(offset, false))
        offset += length;
    return offset;
}

int LineLexer::endOfSpace(int offset) const
{
    while (isSpace(at(offset)))
        ++offset;
    return offset;
}

bool LineLexer::isFollowedByWordOr(int offset, std::u16string_view characters) const
{
    // At the line's end this finds neither a word nor one of the characters, so the answer is
    // false. An `async` that ends its line is therefore a name, as JavaScript allows no line break
    // after the keyword.
    offset = endOfSpace(offset);
    return nameCharacterLength(offset, true) > 0 || characters.find(at(offset)) != characters.npos;
}

/// Some words are keywords only in certain places, and no word is one after a dot or as the key of an object.
TokenKind LineLexer::kindInContext(TokenKind kind, int end) const
{
    // After a dot no word is a keyword. `of` is one where an operator could stand, as in `for
    // (const x of xs)`, or after the brace of a pattern, which leaves Statement as the
    // expectation. `default` is not tested for a colon, because `default:` is its normal form in a
    // switch. Operand words skip that test too, since one can stand before the colon of a
    // conditional; other keywords before a colon, as in `{if: 1}`, become names.
    bool isKeyword = m_state.expect != Expect::MemberName;
    if (kind == TokenKind::Of)
        isKeyword = m_state.expect == Expect::Operator || m_previous == TokenKind::RightBrace;
    else if (kind == TokenKind::Async)
        isKeyword &= m_state.expect != Expect::FunctionName && isFollowedByWordOr(end, u"(*[#");
    else if (kind == TokenKind::Static)
        isKeyword &= isFollowedByWordOr(end, u"{*[#");
    else if (kind == TokenKind::Default)
        isKeyword &= m_previous != TokenKind::Comma;
    else if (!isOperand(kind))
        isKeyword &= at(endOfSpace(end)) != u':';
    return isKeyword ? kind : TokenKind::Identifier;
}

Expect LineLexer::expectationAfterWord(TokenKind kind) const
{
    if (isOperand(kind))
        return Expect::Operator;
    if (isVariableKeyword(kind))
        return Expect::VariableName;
    switch (kind) {
    case TokenKind::Function:
        // In `x = function f() {}` the word stands where an operand is expected, so `f` gets no
        // declaration role. In `function f() {}` it does.
        return m_state.expect == Expect::Operand ? Expect::Operand : Expect::FunctionName;
    case TokenKind::Async:
        // Passing the expectation on lets `async function f` be judged as if `async` were not
        // there.
        return m_state.expect;
    case TokenKind::Else:
    case TokenKind::Do:
    case TokenKind::Export:
    case TokenKind::Default:
    case TokenKind::Break:
    case TokenKind::Continue:
    case TokenKind::Debugger:
        // After these words a slash starts a regular expression, and a following `function` is a
        // declaration, as in `export default function f() {}`.
        return Expect::Statement;
    default:
        return Expect::Operand;
    }
}

NameRole LineLexer::roleOfName() const
{
    switch (m_state.expect) {
    case Expect::MemberName:
        return NameRole::Member;
    case Expect::FunctionName:
        return NameRole::DeclaredFunction;
    case Expect::VariableName:
        return NameRole::DeclaredVariable;
    default:
        return NameRole::None;
    }
}

void LineLexer::lexWord()
{
    // The end has to be known first, because the kind can depend on what follows the word. The
    // word is compared as typed, so one spelled with an escape is not taken for a keyword.
    const int end = endOfName(m_offset);
    const TokenKind kind = kindInContext(kindOfWord(QStringView(m_text + m_offset, end - m_offset)), end);
    add(kind, end, expectationAfterWord(kind));
}

int LineLexer::endOfDigits(int offset) const
{
    while (isDigit(at(offset)) || at(offset) == u'_')
        ++offset;
    return offset;
}

void LineLexer::lexNumber()
{
    int end = m_offset;
    // The prefixed forms share one loop that accepts hex digits and underscores, whatever the
    // base: `0x1F` and `0b12` are each read as a single number.
    if (at(end) == u'0' && std::u16string_view(u"xXoObB").find(at(end + 1)) != std::u16string_view::npos) {
        for (end += 2; isHexDigit(at(end)) || at(end) == u'_';)
            ++end;
    } else {
        end = endOfDigits(end);
        if (at(end) == u'.')
            end = endOfDigits(end + 1);
        if (at(end) == u'e' || at(end) == u'E') {
            // The exponent counts only if a digit follows. `1.5e3` is read to its end, but in `1e`
            // the number stops before the `e`, and the name check below then makes the whole an
            // invalid token.
            const int exponent = at(end + 1) == u'+' || at(end + 1) == u'-' ? end + 2 : end + 1;
            end = isDigit(at(exponent)) ? endOfDigits(exponent) : end;
        }
    }
    if (at(end) == u'n')
        ++end;

    // A name may not follow a number directly.
    const int nameEnd = endOfName(end);
    // `3px` becomes one invalid token rather than a number and a name.
    add(nameEnd == end ? TokenKind::Number : TokenKind::Invalid, nameEnd, Expect::Operator);
}

/// -1 when it does not close on this line.
int LineLexer::endOfRegularExpression() const
{
    // A slash within a character class does not close the expression: `/[/]/g` ends at the fifth
    // character, and endOfName() then takes the flag. A backslash skips the character after it, so
    // neither `\/` nor `\]` has an effect.
    bool inClass = false;
    for (int offset = m_offset + 1; offset < m_end; ++offset) {
        const char16_t unit = m_text[offset];
        if (unit == u'\\')
            ++offset;
        else if (unit == u'[' || unit == u']')
            inClass = unit == u'[';
        else if (unit == u'/' && !inClass)
            return endOfName(offset + 1);
    }
    return -1;
}

void LineLexer::lexSlash()
{
    if (at(m_offset + 1) == u'/')
        return add(TokenKind::LineComment, m_end);
    if (at(m_offset + 1) == u'*')
        return lexBlockComment(m_offset + 2);
    // Where an operator is expected the slash divides. An expression that does not close on this
    // line falls through to lexOperator(), which yields `/` or `/=`.
    if (m_state.expect != Expect::Operator && !m_unclosedRegularExpression) {
        if (const int end = endOfRegularExpression(); end >= 0)
            return add(TokenKind::RegularExpression, end, Expect::Operator);
        m_unclosedRegularExpression = true;
    }
    lexOperator();
}

void LineLexer::lexOperator()
{
    const char16_t unit = m_text[m_offset];
    // The first match wins, so the order of the table makes it the longest. Skipping `?.` before a
    // digit lets the search go on to the plain question mark.
    for (const auto& [text, kind] : kOperators) {
        if (text.front() != unit || !hasAt(m_offset, text))
            continue;
        const int end = m_offset + int(text.size());
        // As in `a ?.5 : 1`.
        if (kind == TokenKind::OptionalDot && isDigit(at(end)))
            continue;
        // In `a++ / b` the increment follows an operand, so an operator is still expected and the
        // slash divides. In `function* f` the star must not hide that `f` is the name being
        // declared.
        const bool keepsExpectation = (kind == TokenKind::Increment && m_state.expect == Expect::Operator)
                                      || (kind == TokenKind::Star && m_state.expect == Expect::FunctionName);
        if (keepsExpectation)
            return add(kind, end, m_state.expect);
        return add(kind, end, isDot(kind) ? Expect::MemberName : Expect::Operand);
    }
    lexOther();
}

void LineLexer::lexOther()
{
    const char16_t unit = m_text[m_offset];
    const int next = m_offset + 1;
    // Each branch moves on by at least one character, so the loop in run() comes to an end. An
    // unknown character outside the basic plane is taken whole, as one invalid token of two units.
    if (isSpace(unit))
        m_offset = next;
    else if (unit == u'#' && nameCharacterLength(next, true) > 0)
        add(TokenKind::PrivateName, endOfName(next), Expect::Operator);
    else if (unit == u'#' && at(next) == u'!')
        add(TokenKind::LineComment, m_end);
    else
        add(TokenKind::Invalid, QChar::isHighSurrogate(unit) && QChar::isLowSurrogate(at(next)) ? next + 1 : next);
}

void LineLexer::openParenthesis()
{
    // Must come before add(), which replaces m_previous with the parenthesis itself.
    m_parentheses.push_back(takesCondition(m_previous));
    add(TokenKind::LeftParenthesis, m_offset + 1, Expect::Operand);
}

void LineLexer::closeParenthesis()
{
    // When the opening parenthesis was on an earlier line the list is empty, and the closing one
    // is taken to end an ordinary expression.
    const bool endsCondition = !m_parentheses.empty() && m_parentheses.back();
    if (!m_parentheses.empty())
        m_parentheses.pop_back();
    add(TokenKind::RightParenthesis, m_offset + 1, endsCondition ? Expect::Statement : Expect::Operator);
}

void LineLexer::closeBrace()
{
    // In `${ {a: 1} }` the inner opening brace raises the count to 1 and the first closing brace
    // lowers it to 0. The second finds no open brace and returns to the template. Outside
    // substitutions a brace changes neither.
    if (m_state.openBraces > 0) {
        --m_state.openBraces;
    } else if (m_state.substitution != 0) {
        m_stacks.leave(m_state);
        m_state.inside = Inside::Template;
    }
    add(TokenKind::RightBrace, m_offset + 1, Expect::Statement);
}

void LineLexer::lexBlockComment(int from)
{
    const size_t close = std::u16string_view(m_text, size_t(m_end)).find(u"*/", size_t(from));
    const bool isClosed = close != std::u16string_view::npos;
    m_state.inside = isClosed ? Inside::Code : Inside::BlockComment;
    add(TokenKind::BlockComment, isClosed ? int(close) + 2 : m_end);
}

/// A string that is not closed ends with its line, unless a backslash continues it.
void LineLexer::lexString(int from, char16_t quote)
{
    int offset = from;
    // A backslash as the last character pushes the offset to m_end + 1, which marks a continued
    // string. For `'ab\` with m_end 4 the offset goes 1, 2, 3, 5, so the string goes on; for `'ab`
    // with m_end 3 it stops at 3 and the next line is code.
    while (offset < m_end && m_text[offset] != quote)
        offset += m_text[offset] == u'\\' ? 2 : 1;

    const Inside continued = quote == u'"' ? Inside::DoubleQuotes : Inside::SingleQuotes;
    m_state.inside = offset > m_end ? continued : Inside::Code;
    add(TokenKind::String, std::min(offset + 1, m_end), Expect::Operator);
}

void LineLexer::lexTemplate()
{
    int offset = m_offset;
    // Stepping over escapes keeps an escaped backtick or dollar sign from ending the text. The
    // step can pass the line's end, hence the std::min() below.
    while (offset < m_end && m_text[offset] != u'`' && !hasAt(offset, u"${"))
        offset += m_text[offset] == u'\\' ? 2 : 1;
    add(TokenKind::TemplateText, std::min(offset, m_end));
    // The mode stays Template, so the next line continues here without a mark.
    if (offset >= m_end)
        return;

    m_state.inside = Inside::Code;
    if (m_text[offset] == u'`')
        return add(TokenKind::Backtick, offset + 1, Expect::Operator);
    // enter() saves the surrounding substitution and brace count and starts again at zero braces,
    // so the braces in this substitution are counted apart.
    m_stacks.enter(m_state);
    add(TokenKind::TemplateSubstitution, offset + 2, Expect::Operand);
}

} // namespace

// The same surroundings get the same number each time, so lexing a line again yields an equal
// state. A substitution in plain code has the surroundings (0, 0) and, if it comes first, number
// 1; one nested in it within an open brace has (1, 1) and gets the next free number.
void SubstitutionStacks::enter(LexerState& state)
{
    const Outer outer(state.substitution, state.openBraces);
    int& number = m_numbers[outer];
    // A new hash entry starts as 0, which marks it as not yet numbered. Numbers are the index in
    // m_outers plus 1, which keeps 0 free for no substitution.
    if (number == 0) {
        m_outers.push_back(outer);
        number = int(m_outers.size());
    }
    state.substitution = number;
    state.openBraces = 0;
}

// The state must be in a substitution numbered by this same object, since the index is not
// checked; closeBrace() tests for 0 first. The entry stays, because stored states of other lines
// may still refer to it.
void SubstitutionStacks::leave(LexerState& state) const
{
    const Outer& outer = m_outers[state.substitution - 1];
    state.substitution = outer.first;
    state.openBraces = outer.second;
}

void lex(QStringView text, LexerState& state, SubstitutionStacks& stacks, std::vector<LexedToken>& tokens)
{
    constexpr int kTypicalUnitsPerToken = 3;
    // An estimate that saves reallocations: 300 characters reserve room for 100 tokens. The list
    // can still grow beyond it.
    tokens.clear();
    tokens.reserve(size_t(text.size() / kTypicalUnitsPerToken));

    LineLexer lexer(state, stacks, tokens);
    for (int start = 0, line = 0; start < text.size(); ++line) {
        const int lineFeed = int(text.indexOf(u'\n', start));
        const int end = lineFeed < 0 ? int(text.size()) : lineFeed;
        // The comparison with start keeps the lookup from reaching before the line, or before the
        // text when a line feed comes first. For "a\r\nb" the first line ends at 1 and the next
        // starts at 3. Without the carriage return a closing backslash is the last character, as
        // lexString() needs.
        const bool endsInCrLf = lineFeed > start && text[lineFeed - 1] == u'\r';
        lexer.run(text.utf16(), start, endsInCrLf ? end - 1 : end, line);
        start = end + 1;
    }
}

} // namespace js
