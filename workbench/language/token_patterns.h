// Reads the few constructs that can be told from the tokens around one place, without an outline of the module.
#pragma once

#include "language/token_index.h"

#include <QStringList>

#include <optional>

namespace js {

/// The parameters, as written, of the function that a name is given: `f(a) {`, `f = function (a)`, `f: async a =>`.
std::optional<QStringList> parametersOfNamedFunction(TokenRef name);

/// The name, or `this`, that holds the position or else ends there.
TokenRef nameAt(const TokenIndex& tokens, int position);

/// The names of the dotted path that ends with the token. When something else than a name stands before a dot, that
/// token is the `receiver`: the `)` in `f().a.b`.
struct MemberPath
{
    TokenRef receiver;
    QStringList names;
};
MemberPath pathEndingAt(TokenRef last);

/// The text of the path that ends with the name, with plain subscripts: `a.b[i].c`. Empty where evaluating it would
/// call a function.
QString memberExpressionEndingAt(TokenRef name);

/// The name of the function in whose argument list the position lies.
TokenRef calleeAround(const TokenIndex& tokens, int position);

} // namespace js
