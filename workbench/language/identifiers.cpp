/*
 * Tells names from keywords for the lexer and for checks of user-given names. Both questions rest
 * on kindOfWord(), which looks a word up in a table grouped by first letter and built once from
 * kKeywords. isValidIdentifier() first tests the characters as code points and then rejects
 * reserved words through the same lookup. The character tests stand alone, so the lexer can use
 * them while it is still looking for the end of a word.
 */
#include "language/identifiers.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace js {

namespace {

struct Keyword
{
    std::u16string_view text;
    TokenKind kind;
};

// clang-format off
constexpr Keyword kKeywords[] = {
    {u"async", TokenKind::Async},       {u"await", TokenKind::Await},       {u"break", TokenKind::Break},
    {u"case", TokenKind::Case},         {u"catch", TokenKind::Catch},       {u"class", TokenKind::Class},
    {u"const", TokenKind::Const},       {u"continue", TokenKind::Continue}, {u"debugger", TokenKind::Debugger},
    {u"default", TokenKind::Default},   {u"delete", TokenKind::Delete},     {u"do", TokenKind::Do},
    {u"else", TokenKind::Else},         {u"enum", TokenKind::Enum},         {u"export", TokenKind::Export},
    {u"extends", TokenKind::Extends},   {u"false", TokenKind::Boolean},     {u"finally", TokenKind::Finally},
    {u"for", TokenKind::For},           {u"function", TokenKind::Function}, {u"if", TokenKind::If},
    {u"import", TokenKind::Import},     {u"in", TokenKind::In},             {u"instanceof", TokenKind::Instanceof},
    {u"let", TokenKind::Let},           {u"new", TokenKind::New},           {u"null", TokenKind::Null},
    {u"of", TokenKind::Of},             {u"return", TokenKind::Return},     {u"static", TokenKind::Static},
    {u"super", TokenKind::Super},       {u"switch", TokenKind::Switch},     {u"this", TokenKind::This},
    {u"throw", TokenKind::Throw},       {u"true", TokenKind::Boolean},      {u"try", TokenKind::Try},
    {u"typeof", TokenKind::Typeof},     {u"var", TokenKind::Var},           {u"void", TokenKind::Void},
    {u"while", TokenKind::While},       {u"with", TokenKind::With},         {u"yield", TokenKind::Yield},
};
// clang-format on

/// Without a meaning of their own, but refused as names in strict code.
constexpr std::u16string_view kFutureKeywords[] = {u"implements", u"interface", u"package",
                                                   u"private",    u"protected", u"public"};

// The two joiners may stand inside a name but not begin one, so isIdentifierPart() accepts them
// and isIdentifierStart() does not.
constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr size_t kLetterCount = 26;

std::u16string_view standardView(QStringView text)
{
    return {text.utf16(), size_t(text.size())};
}

/// Every word of a module is looked up, so only the few keywords with its initial are compared.
const std::array<std::vector<Keyword>, kLetterCount>& keywordsByInitial()
{
    // Filled at the first call and then shared. The index is the distance from 'a', so `of` goes
    // to slot 14; an entry of kKeywords must therefore begin with a lowercase ASCII letter.
    static const auto table = [] {
        std::array<std::vector<Keyword>, kLetterCount> result;
        for (const Keyword& keyword : kKeywords)
            result[keyword.text.front() - u'a'].push_back(keyword);
        return result;
    }();
    return table;
}

bool isReserved(QStringView word)
{
    // `async` and `of` have token kinds of their own but remain legal names. The literal words
    // true, false and null count as reserved here.
    const TokenKind kind = kindOfWord(word);
    if (kind != TokenKind::Identifier)
        return kind != TokenKind::Async && kind != TokenKind::Of;
    return std::count(std::begin(kFutureKeywords), std::end(kFutureKeywords), standardView(word)) > 0;
}

} // namespace

bool isIdentifierStart(char32_t codePoint)
{
    // Number_Letter covers numerals that behave like letters, such as the Roman numeral signs.
    return codePoint == '$' || codePoint == '_' || QChar::isLetter(codePoint)
           || QChar::category(codePoint) == QChar::Number_Letter;
}

bool isIdentifierPart(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Number_DecimalDigit:
    case QChar::Punctuation_Connector:
        return true;
    default:
        return isIdentifierStart(codePoint) || codePoint == kZeroWidthNonJoiner || codePoint == kZeroWidthJoiner;
    }
}

bool isValidIdentifier(QStringView name)
{
    // In code points a letter outside the basic plane counts once instead of as two surrogates.
    // The empty test has to come before front().
    const QVector<uint> codePoints = name.toUcs4();
    return !codePoints.isEmpty() && isIdentifierStart(codePoints.front())
           && std::all_of(codePoints.begin(), codePoints.end(), isIdentifierPart) && !isReserved(name);
}

TokenKind kindOfWord(QStringView word)
{
    const std::u16string_view text = standardView(word);
    // The size test protects front() on an empty word, and the range test keeps the table index
    // within 0 to 25.
    if (text.size() < 2 || text.front() < u'a' || text.front() > u'z')
        return TokenKind::Identifier;
    for (const Keyword& keyword : keywordsByInitial()[text.front() - u'a']) {
        if (keyword.text == text)
            return keyword.kind;
    }
    return TokenKind::Identifier;
}

QStringList keywords()
{
    QStringList words;
    for (const Keyword& keyword : kKeywords)
        words.append(QString::fromUtf16(keyword.text.data(), int(keyword.text.size())));
    return words;
}

} // namespace js
