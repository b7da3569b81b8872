// A tolerant outline of a module: its scopes, what is declared in them, and which members the code gives to which
// names. Broken code gives a poorer outline, never an error. Its texts are good until the module is edited.
#pragma once

#include "host/code_model.h"
#include "host/syntax/token.h"

#include <optional>
#include <vector>

namespace js {

class TokenIndex;

/// What an initialiser shows of a value.
struct ValueHint
{
    int type = CompletionUnknown;
    /// The standard or declared class whose members the value has.
    QStringView className;
};

struct Scope
{
    /// Document positions, both inclusive.
    int start = 0;
    int end = 0;
    /// The class or constructor that `this` belongs to in it.
    QStringView thisOwner;
    /// A function's parameters and body, rather than a block or a class body.
    bool isFunction = false;
    /// A function written as a method, an accessor or a class's constructor, in which `this` is an object.
    bool isMethod = false;

    bool contains(int position) const { return start <= position && position <= end; }
};

struct Declaration
{
    KJSToken name;
    /// An index into the outline's scopes. For `var` it is the function's scope, however deep the block.
    int scope = 0;
    ValueHint value;
};

/// From `owner.name`, from a key of `owner = {...}`, or from the body of the class or constructor `owner`.
struct Member
{
    /// The last name before the dot; empty when something else stands there.
    QStringView owner;
    KJSToken name;
    ValueHint value;
};

struct Class
{
    QStringView name;
    /// Empty unless it extends a plain name.
    QStringView base;
    /// The document position of the word "constructor".
    std::optional<int> constructor;
};

struct TextRange
{
    int start = 0;
    int end = 0;
};

struct Outline
{
    static constexpr int kGlobalScope = 0;

    /// All four in the order of the text, the names of one statement together.
    std::vector<Scope> scopes;
    std::vector<Declaration> declarations;
    std::vector<Member> members;
    std::vector<Class> classes;
    /// The first assignment, initialisation or call outside every function and class.
    std::optional<TextRange> firstGlobalEffect;

    /// The declarations of the scopes around the position but the global one, from the outermost to the innermost.
    std::vector<const Declaration*> localsAt(int position) const;
    QStringView thisOwnerAt(int position) const;
};

/// Of the literal that starts with a token of that kind; unknown for any other kind.
ValueHint hintOfLiteral(TokenKind firstToken);

/// Of what a standard method of that name gives; unknown where that depends on the value that it is called on.
ValueHint hintOfResult(QStringView method);

/// Replaces what the outline holds, in the memory that it already has.
void buildOutline(const TokenIndex& tokens, Outline& outline);

} // namespace js
