// A name that can be completed, with what is known about it.
#pragma once

#include "host/code_model.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace js {

struct Symbol
{
    QString name;
    /// A CompletionType.
    int type = CompletionObject;
    /// To any depth: a form has its controls, and they have their properties.
    std::vector<Symbol> members = {};
    /// Of a function, without the parentheses.
    QString parameters = {};
};

/// The first of that name, or null.
inline const Symbol* findSymbol(const std::vector<Symbol>& symbols, QStringView name)
{
    const auto found =
        std::find_if(symbols.begin(), symbols.end(), [name](const Symbol& symbol) { return symbol.name == name; });
    return found == symbols.end() ? nullptr : &*found;
}

} // namespace js
