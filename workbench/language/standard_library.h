// What every macro can use without declaring it: the language's own objects and the workbench's few functions.
#pragma once

#include "language/symbol.h"

namespace js {

const std::vector<Symbol>& standardGlobals();

/// The members that the values of a standard class have; none for any other name.
const std::vector<Symbol>& instanceMembers(QStringView className);

} // namespace js
