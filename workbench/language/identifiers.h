// The words of JavaScript: what may be a name, and which words are keywords.
#pragma once

#include "host/syntax/token.h"

#include <QStringList>
#include <QStringView>

namespace js {

bool isIdentifierStart(char32_t codePoint);
bool isIdentifierPart(char32_t codePoint);

/// Whether a function, module or control may have this name; reserved words may not.
bool isValidIdentifier(QStringView name);

/// The kind of a keyword or literal word, Identifier for any other.
TokenKind kindOfWord(QStringView word);
QStringList keywords();

} // namespace js
