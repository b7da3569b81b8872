/*
 * Turns a stream of code tokens into an outline of scopes, declarations, members and classes, and
 * notes the first expression that takes effect on load. buildOutline feeds the tokens in one by
 * one; at the start of a new top-level declaration the builder reads the batch it has gathered and
 * drops it, and a last call reads the rest. Reading walks the batch in order with a stack of open
 * scopes, which tells where a declaration goes and whom `this` belongs to. Token indexes lose
 * their meaning with the batch, while scope numbers run on through all batches. Scopes are
 * numbered in the order in which they open, and the queries at the end depend on that.
 */
#include "language/outline.h"

#include "language/token_index.h"
#include "language/token_sequence.h"

#include <algorithm>
#include <limits>

namespace js {

namespace {

constexpr int kEndOfText = std::numeric_limits<int>::max();

/// One pass over the tokens. A construct is recognised at its first token by jumping ahead; its inside is then walked
/// like everything else, so no depth of nesting needs recursion.
class OutlineBuilder
{
public:
    explicit OutlineBuilder(Outline& outline);

    void add(const KJSToken& token);
    /// Reads the tokens that have been added; `end` is the position where the next statement starts.
    void readStatements(int end);

private:
    enum class ScopeKind { Function, Class, Block };

    // An entry of the stack of scopes around the current token. openScope copies the parent's
    // entry and changes what differs, so a block inherits where `var` declares and whether it runs
    // on load.
    struct OpenScope
    {
        int scope = Outline::kGlobalScope;
        // An index in the current batch. The entry is popped once the walk has passed it.
        int lastToken = 0;
        /// The token of a body's brace, which opens no further scope.
        int bodyBrace = -1;
        /// Where `var` declares.
        int variableScope = Outline::kGlobalScope;
        // True at the top level and in blocks there, but false for everything inside a function or
        // class.
        bool runsOnLoad = true;
    };

    TokenKind kind(int index) const { return m_tokens.kind(index); }
    bool is(int index, TokenKind expected) const { return kind(index) == expected; }
    bool startsArrowFunction(int index) const;
    bool startsStatement(int keyword) const;
    /// Whether the `function` keyword stands after the key of an object literal, as in `key: function () {}`.
    bool isKeyOfFunction(int keyword) const;
    int lastTokenOfBody(int body) const;
    std::optional<int> constructorIn(int brace) const;
    ValueHint valueAt(int index) const;
    ValueHint valueOfCallChain(int first, int end) const;
    ValueHint valueGivenTo(int name) const;

    void visit(int index);
    void visitParenthesis(int index);
    void visitBrace(int index);
    void visitFunction(int keyword);
    void visitClass(int keyword);
    void visitVariables(int keyword);
    void visitMemberAccess(int name);
    void noteGlobalEffect(int index);

    /// Answers the new scope's index.
    int openScope(ScopeKind kind, int firstToken, int body);
    void declare(int name, int scope, ValueHint value = {});
    void declarePattern(int first, int end, int scope);
    void addKeys(QStringView owner, int brace);

    TokenSequence m_tokens;
    // The first entry is the global scope, whose lastToken lies past the batch, so the stack does
    // not run empty during a read.
    std::vector<OpenScope> m_open;
    int m_openBraces = 0;
    // Where a scope without a closing brace ends if no token follows it in the batch.
    int m_end = 0;
    Outline& m_outline;
};

OutlineBuilder::OutlineBuilder(Outline& outline)
    : m_outline(outline)
{
    // The global scope takes index 0, so the scopes opened later are numbered from 1.
    outline.scopes.assign(1, {0, kEndOfText, {}});
    outline.declarations.clear();
    outline.members.clear();
    outline.classes.clear();
    outline.firstGlobalEffect.reset();
}

/// The tokens are read from one top-level declaration to the next, so that a large module needs no copy of them all.
void OutlineBuilder::add(const KJSToken& token)
{
    const bool startsDeclaration =
        isVariableKeyword(token.kind) || isOneOf(token.kind, TokenKind::Function, TokenKind::Class);
    // The batch is cut just where the statement before has clearly ended. `async function` or a
    // declaration after a line without a semicolon does not cut, which merely makes the batch
    // longer.
    if (startsDeclaration && m_openBraces == 0
        && isOneOf(kind(m_tokens.size() - 1), TokenKind::Semicolon, TokenKind::RightBrace))
        readStatements(token.start);
    // A stray closing brace must not take the depth below zero, or the inside of the next block
    // would count as top level.
    m_openBraces = std::max(m_openBraces + depthChange(token.kind, Braces), 0);
    m_tokens.append(token);
}

void OutlineBuilder::readStatements(int end)
{
    m_end = end;
    m_tokens.link();
    m_open.assign(1, OpenScope());
    m_open.front().lastToken = m_tokens.size();
    for (int index = 0; index < m_tokens.size(); ++index) {
        // Several scopes can end at one token, as in `x => y => z`.
        while (m_open.back().lastToken < index)
            m_open.pop_back();
        // The visit has to come first, since it may open a function scope at this very token.
        // Otherwise the parenthesis in `function* f() {}` would be noted as a call of f.
        visit(index);
        if (m_open.back().runsOnLoad && !m_outline.firstGlobalEffect)
            noteGlobalEffect(index);
    }
    m_tokens.clear();
}

void OutlineBuilder::visit(int index)
{
    const TokenKind current = kind(index);
    if (current == TokenKind::LeftParenthesis) {
        visitParenthesis(index);
    } else if (current == TokenKind::LeftBrace) {
        visitBrace(index);
    } else if (current == TokenKind::Function) {
        visitFunction(index);
    } else if (current == TokenKind::Class) {
        visitClass(index);
    } else if (isVariableKeyword(current)) {
        visitVariables(index);
    } else if (isName(current) && isDot(kind(index - 1))) {
        visitMemberAccess(index);
    } else if (current == TokenKind::Identifier && is(index + 1, TokenKind::Arrow)) {
        declare(index, openScope(ScopeKind::Function, index, index + 2));
    }
}

void OutlineBuilder::visitParenthesis(int index)
{
    const int closing = m_tokens.closingOf(index);
    const int keyword = is(index - 1, TokenKind::Await) ? index - 2 : index - 1;
    // In `class A extends mixin(B) {` the brace is the body of the class scope that is already
    // open, so `mixin(B)` is not taken for a method.
    const bool hasBody = is(closing + 1, TokenKind::LeftBrace) && closing + 1 != m_open.back().bodyBrace;

    if (is(keyword, TokenKind::For)) {
        // The braces of the body make a scope of their own inside that of the head, which runs between the rounds
        // while what the body declares is out of reach.
        openScope(ScopeKind::Block, keyword, closing + 1);
        m_open.back().bodyBrace = -1;
    } else if (is(keyword, TokenKind::Catch)) {
        // The brace of the body opens no scope of its own here, so the caught name and the body's
        // `let` names share one scope.
        declarePattern(index + 1, closing, openScope(ScopeKind::Block, keyword, closing + 1));
    } else if (is(closing + 1, TokenKind::Arrow)) {
        declarePattern(index + 1, closing, openScope(ScopeKind::Function, index, closing + 2));
    } else if (hasBody && !takesCondition(kind(keyword))) {
        const int scope = openScope(ScopeKind::Function, index, closing + 1);
        // Covers `function* name(` and `function* (`. Without a star it points at the token before
        // the parenthesis, so that `star - 1` finds the keyword of `function name(` too.
        const int star = is(index - 2, TokenKind::Star) ? index - 2 : index - 1;
        const bool afterKeyword = is(index - 1, TokenKind::Function) || is(star - 1, TokenKind::Function);
        // Such a function may serve as a constructor: `this.x = 1` inside `function Point() {}`
        // lists x as a member of Point.
        if (is(index - 1, TokenKind::Identifier) && is(index - 2, TokenKind::Function))
            m_outline.scopes[scope].thisOwner = m_tokens[index - 1].text;
        // A name or a computed key with no keyword before it, or a function given to a key of an object.
        m_outline.scopes[scope].isMethod =
            afterKeyword ? isKeyOfFunction(is(index - 1, TokenKind::Function) ? index - 1 : star - 1)
                         : isWord(kind(index - 1)) || is(index - 1, TokenKind::RightBracket);
        declarePattern(index + 1, closing, scope);
    }
}

bool OutlineBuilder::isKeyOfFunction(int keyword) const
{
    const int colon = is(keyword - 1, TokenKind::Async) ? keyword - 2 : keyword - 1;
    const TokenKind key = kind(colon - 1);
    // `case x: function f() {}` has a word and a colon before the keyword as well, and only the
    // `case` in front tells it from a key.
    return is(colon, TokenKind::Colon) && !is(colon - 2, TokenKind::Case)
           && (isWord(key) || isOneOf(key, TokenKind::String, TokenKind::RightBracket));
}

void OutlineBuilder::visitBrace(int index)
{
    if (index == m_open.back().bodyBrace)
        return;
    // `p = {` and `p: {` make p the owner of the literal's keys. In `case p: {` the brace opens a
    // block, which has none.
    if (isOneOf(kind(index - 1), TokenKind::Assign, TokenKind::Colon) && isName(kind(index - 2))
        && !is(index - 3, TokenKind::Case)) {
        addKeys(m_tokens[index - 2].text, index);
    }
    openScope(ScopeKind::Block, index, index);
}

// Tells a declaration from an expression by the token before it. In `x = function f() {}` that is
// `=`, so f is not declared in the scope around. An operand or a closing sign there means that the
// last statement ended without a semicolon, and a negative index that the batch starts here.
bool OutlineBuilder::startsStatement(int keyword) const
{
    const int before = is(keyword - 1, TokenKind::Async) ? keyword - 2 : keyword - 1;
    return before < 0 || isOperand(kind(before)) || isClosing(kind(before))
           || isOneOf(kind(before), TokenKind::Semicolon, TokenKind::LeftBrace, TokenKind::Backtick,
                      TokenKind::Increment, TokenKind::Else, TokenKind::Export, TokenKind::Default);
}

void OutlineBuilder::visitFunction(int keyword)
{
    const int name = is(keyword + 1, TokenKind::Star) ? keyword + 2 : keyword + 1;
    if (is(name, TokenKind::Identifier) && startsStatement(keyword))
        declare(name, m_open.back().scope, {CompletionFunction, {}});
}

void OutlineBuilder::visitClass(int keyword)
{
    const int name = keyword + 1;
    const bool isNamed = is(name, TokenKind::Identifier);
    if (isNamed && startsStatement(keyword))
        declare(name, m_open.back().scope, {CompletionFunction, {}});

    // The base class is a dotted name, perhaps called.
    int body = isNamed ? name + 1 : name;
    while (isOneOf(kind(body), TokenKind::Extends, TokenKind::Identifier, TokenKind::Dot, TokenKind::LeftParenthesis))
        body = (is(body, TokenKind::LeftParenthesis) ? m_tokens.closingOf(body) : body) + 1;
    if (!is(body, TokenKind::LeftBrace))
        return;

    const QStringView owner = isNamed ? m_tokens[name].text : QStringView();
    const int scope = openScope(ScopeKind::Class, keyword, body);
    // Replaces the owner inherited from the scope around, even by an empty one if the class has no
    // name.
    m_outline.scopes[scope].thisOwner = owner;
    addKeys(owner, body);
    if (isNamed) {
        // The distance of 3 fits `class A extends B {`. With `extends lib.B` or `extends mixin(B)`
        // the body comes later, the base stays empty and the lineage ends at A.
        const bool extendsName = is(name + 1, TokenKind::Extends) && body == name + 3;
        m_outline.classes.push_back(
            {owner, extendsName ? m_tokens[name + 2].text : QStringView(), constructorIn(body)});
    }
}

std::optional<int> OutlineBuilder::constructorIn(int brace) const
{
    for (int index = brace + 1; index < m_tokens.closingOf(brace); ++index) {
        // Jumping over bracket pairs keeps the search at the level of the class body, so the word
        // inside a method is not found.
        if (isOpening(kind(index)))
            index = m_tokens.closingOf(index);
        else if (m_tokens[index].text == u"constructor")
            return m_tokens[index].start;
    }
    return std::nullopt;
}

void OutlineBuilder::visitVariables(int keyword)
{
    const int scope = is(keyword, TokenKind::Var) ? m_open.back().variableScope : m_open.back().scope;
    for (int index = keyword + 1;; ++index) {
        if (is(index, TokenKind::Identifier)) {
            declare(index, scope, valueGivenTo(index));
        } else if (isOneOf(kind(index), TokenKind::LeftBracket, TokenKind::LeftBrace)) {
            declarePattern(index + 1, m_tokens.closingOf(index), scope);
            index = m_tokens.closingOf(index);
        } else {
            return;
        }
        // For `let a = 1, b` the index moves from a to the comma, and the loop then steps on to b.
        // In `for (const x of xs)` no comma follows, which ends the list. The main loop still
        // visits the values that are skipped here.
        index = is(index + 1, TokenKind::Assign) ? m_tokens.endOfExpression(index + 1) : index + 1;
        if (!is(index, TokenKind::Comma))
            return;
    }
}

void OutlineBuilder::visitMemberAccess(int name)
{
    const int object = name - 2;
    const ValueHint value = is(name + 1, TokenKind::Assign) ? valueAt(name + 2) : ValueHint();
    QStringView owner;
    if (is(object, TokenKind::This))
        owner = m_outline.scopes[m_open.back().scope].thisOwner;
    else if (isName(kind(object)))
        owner = m_tokens[object].text;
    // `Point.prototype.move = f` makes move a member of Point.
    if (owner == u"prototype" && isDot(kind(object - 1)) && isName(kind(object - 2)))
        owner = m_tokens[object - 2].text;
    // Reads are listed as well as assignments, and `f().x` gets an empty owner. memberNames falls
    // back on all of these when nothing is known of a value.
    m_outline.members.push_back({owner, m_tokens[name], value});
}

void OutlineBuilder::noteGlobalEffect(int index)
{
    const TokenKind current = kind(index);
    const TokenKind before = kind(index - 1);
    // While `function f(` has no body yet, no scope opens for it, and the test two tokens back
    // keeps it from passing for a call.
    const bool isCall =
        current == TokenKind::LeftParenthesis && !is(index - 2, TokenKind::Function)
        && (isName(before) || isDot(before) || isOneOf(before, TokenKind::RightParenthesis, TokenKind::RightBracket));
    const bool isTaggedTemplate = current == TokenKind::Backtick && isName(before);
    if (!isCall && !isTaggedTemplate
        && !isOneOf(current, TokenKind::Assign, TokenKind::CompoundAssign, TokenKind::Increment, TokenKind::New)) {
        return;
    }

    int first = index;
    // In `a.b = 1` this steps back from the sign to a, where the range then begins. The line is
    // compared because a name at the end of the line above may belong to a statement without a
    // semicolon.
    while ((isName(kind(first - 1)) || isDot(kind(first - 1))) && m_tokens[first - 1].line == m_tokens[index].line)
        --first;
    m_outline.firstGlobalEffect = {m_tokens[first].start, m_tokens[m_tokens.endOfExpression(index) - 1].end};
}

int OutlineBuilder::lastTokenOfBody(int body) const
{
    return is(body, TokenKind::LeftBrace) ? m_tokens.closingOf(body) : m_tokens.endOfExpression(body) - 1;
}

int OutlineBuilder::openScope(ScopeKind scopeKind, int firstToken, int body)
{
    OpenScope open = m_open.back();
    open.scope = int(m_outline.scopes.size());
    // A scope must not outlast the one around it, since scopes are popped from the back of the
    // stack.
    open.lastToken = std::min(lastTokenOfBody(body), open.lastToken);
    open.bodyBrace = body;
    open.runsOnLoad &= scopeKind == ScopeKind::Block;
    if (scopeKind != ScopeKind::Block)
        open.variableScope = open.scope;

    // A scope that no brace closes reaches to the next token, since more of it may be being typed.
    int end = m_tokens[open.lastToken].end;
    if (!is(body, TokenKind::LeftBrace) || !is(open.lastToken, TokenKind::RightBrace))
        end = open.lastToken + 1 < m_tokens.size() ? m_tokens[open.lastToken + 1].start : m_end;
    m_outline.scopes.push_back({m_tokens[firstToken].start, end, m_outline.scopes[m_open.back().scope].thisOwner});
    m_outline.scopes.back().isFunction = scopeKind == ScopeKind::Function;
    m_open.push_back(open);
    return open.scope;
}

void OutlineBuilder::declare(int name, int scope, ValueHint value)
{
    m_outline.declarations.push_back({m_tokens[name], scope, value});
}

/// The names that a parameter list or a destructuring binds: all but its keys and what is in its default values.
void OutlineBuilder::declarePattern(int first, int end, int scope)
{
    // In `{ a: b, c = 1, ...d }` the key a is passed over because of its colon, b, c and d are
    // declared, and the 1 is skipped. Nested patterns are walked through in the same loop. `var`,
    // `let` and `const` cannot stand in a pattern, so meeting one means that the closing sign is
    // still missing.
    for (int index = first; index < end; ++index) {
        const bool isComputedKey =
            is(index, TokenKind::LeftBracket) && is(m_tokens.closingOf(index) + 1, TokenKind::Colon);
        if (is(index, TokenKind::Assign))
            index = m_tokens.endOfExpression(index) - 1;
        else if (isComputedKey || is(index, TokenKind::LeftParenthesis))
            index = m_tokens.closingOf(index);
        else if (isVariableKeyword(kind(index)))
            return;
        else if (is(index, TokenKind::Identifier) && !is(index + 1, TokenKind::Colon))
            declare(index, scope, valueGivenTo(index));
    }
}

/// The keys of an object literal, or the methods and fields of a class body.
void OutlineBuilder::addKeys(QStringView owner, int brace)
{
    for (int index = brace + 1; index < m_tokens.closingOf(brace); ++index) {
        const TokenKind current = kind(index);
        const TokenKind next = kind(index + 1);
        // In `static size = 1` or `async *read()` the first word is no key, since a word or star
        // follows it. Two words on separate lines are two fields.
        const bool isModifier =
            (isWord(next) || next == TokenKind::Star) && m_tokens[index + 1].line == m_tokens[index].line;
        if (isOpening(current)) {
            index = m_tokens.closingOf(index);
        } else if (isOneOf(current, TokenKind::Assign, TokenKind::Colon, TokenKind::Ellipsis)) {
            // Skipping the value keeps b in `a: b` and rest in `...rest` from being listed as
            // keys.
            index = m_tokens.endOfExpression(index) - 1;
        } else if (isWord(current) && !isModifier && m_tokens[index].text != u"constructor") {
            const QStringView before = m_tokens[index - 1].text;
            // An accessor is written like a method but used like a field, so it gets no function
            // type.
            const bool isMethod = next == TokenKind::LeftParenthesis && before != u"get" && before != u"set";
            const ValueHint value = isMethod ? ValueHint{CompletionFunction, {}} : valueGivenTo(index);
            m_outline.members.push_back({owner, m_tokens[index], value});
        }
    }
}

bool OutlineBuilder::startsArrowFunction(int index) const
{
    return is((is(index, TokenKind::LeftParenthesis) ? m_tokens.closingOf(index) : index) + 1, TokenKind::Arrow);
}

ValueHint OutlineBuilder::valueGivenTo(int name) const
{
    return isOneOf(kind(name + 1), TokenKind::Assign, TokenKind::Colon) ? valueAt(name + 2) : ValueHint();
}

ValueHint OutlineBuilder::valueAt(int index) const
{
    const TokenKind first = kind(index);
    if (isOneOf(first, TokenKind::Function, TokenKind::Async, TokenKind::Class) || startsArrowFunction(index))
        return {CompletionFunction, {}};

    // The first operand tells the type only when nothing follows it.
    const int end = m_tokens.endOfExpression(index);
    // A bracket counts up to its partner, so `[1, 2]` is one operand. `1` alone gives a number,
    // while in `1 + x` more follows and the type stays open.
    const auto endsAfter = [&](int last) {
        return (isOpening(kind(last)) ? m_tokens.closingOf(last) : last) + 1 == end;
    };
    // Accepts `new Foo` and `new Foo(1)`. In `new Foo().bar` more follows, and the class does not
    // tell the type of the result.
    if (first == TokenKind::New && is(index + 1, TokenKind::Identifier)
        && (endsAfter(index + 1) || endsAfter(index + 2)))
        return {CompletionObject, m_tokens[index + 1].text};
    if (first == TokenKind::Backtick && is(end - 1, TokenKind::Backtick))
        return {CompletionString, u"String"};
    if (first == TokenKind::Operator && is(index + 1, TokenKind::Number) && endsAfter(index + 1))
        return {CompletionNumber, u"Number"};
    return endsAfter(index) ? hintOfLiteral(first) : valueOfCallChain(index, end);
}

/// Of an expression like `a.b(c).d()`, which has no operator and ends with the call of a method.
ValueHint OutlineBuilder::valueOfCallChain(int first, int end) const
{
    int last = first;
    for (int index = first; index < end; ++index) {
        const TokenKind current = kind(index);
        if (!isOperand(current) && !isDot(current) && !isOpening(current))
            return {};
        last = index;
        if (isOpening(current))
            index = m_tokens.closingOf(index);
    }
    // In `[1, 2].map(f)` the loop jumps over both bracket pairs and leaves `last` at the
    // parenthesis, with the dot two tokens before it, so `map` decides. A plain `f()` has no such
    // dot.
    const bool callsMethod = is(last, TokenKind::LeftParenthesis) && last - 2 > first && isDot(kind(last - 2));
    return callsMethod ? hintOfResult(m_tokens[last - 1].text) : ValueHint();
}

} // namespace

std::vector<const Declaration*> Outline::localsAt(int position) const
{
    std::vector<const Declaration*> locals;
    for (const Declaration& declaration : declarations) {
        if (declaration.scope != kGlobalScope && scopes[declaration.scope].contains(position))
            locals.push_back(&declaration);
    }
    // `var` in an inner block declares in an outer scope, so the order in the text is not enough.
    // Inner scopes have higher numbers and end up last, where they hide the outer ones for
    // NameResolver.
    std::stable_sort(locals.begin(), locals.end(), [](auto* a, auto* b) { return a->scope < b->scope; });
    return locals;
}

QStringView Outline::thisOwnerAt(int position) const
{
    // Inner scopes are opened after the ones around them, so the first hit from the back is the
    // innermost.
    const auto innermost = std::find_if(scopes.rbegin(), scopes.rend(),
                                        [position](const Scope& scope) { return scope.contains(position); });
    return innermost == scopes.rend() ? QStringView() : innermost->thisOwner;
}

ValueHint hintOfLiteral(TokenKind firstToken)
{
    switch (firstToken) {
    case TokenKind::Null:
        return {CompletionNull, {}};
    case TokenKind::Boolean:
        return {CompletionBoolean, u"Boolean"};
    case TokenKind::Number:
        return {CompletionNumber, u"Number"};
    case TokenKind::String:
    case TokenKind::Backtick:
        return {CompletionString, u"String"};
    case TokenKind::RegularExpression:
        return {CompletionObject, u"RegExp"};
    case TokenKind::LeftBracket:
        return {CompletionObject, u"Array"};
    case TokenKind::LeftBrace:
        return {CompletionObject, {}};
    default:
        return {};
    }
}

// Judges by the method's name alone, whatever it is called on. A name like `slice`, which strings
// and arrays both have, is in neither list and gives no hint.
ValueHint hintOfResult(QStringView method)
{
    static constexpr QStringView giveArrays[] = {u"filter",  u"flat", u"flatMap", u"from", u"map",
                                                 u"reverse", u"sort", u"splice",  u"split"};
    static constexpr QStringView giveStrings[] = {
        u"charAt",      u"join",      u"padEnd",      u"padStart", u"repeat",      u"replace",
        u"replaceAll",  u"stringify", u"substring",   u"toFixed",  u"toISOString", u"toLocaleString",
        u"toLowerCase", u"toString",  u"toUpperCase", u"trim",     u"trimEnd",     u"trimStart"};

    if (std::count(std::begin(giveArrays), std::end(giveArrays), method) > 0)
        return hintOfLiteral(TokenKind::LeftBracket);
    if (std::count(std::begin(giveStrings), std::end(giveStrings), method) > 0)
        return hintOfLiteral(TokenKind::String);
    return {};
}

void buildOutline(const TokenIndex& tokens, Outline& outline)
{
    OutlineBuilder builder(outline);
    tokens.forEachCodeToken([&builder](const KJSToken& token) { builder.add(token); });
    // Reads the last batch, which no further declaration has cut off.
    builder.readStatements(kEndOfText);
}

} // namespace js
