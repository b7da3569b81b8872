// The tokens and the syntax tree of a code module, asked for piece by piece.
//
// A parse result always describes the current text, and is empty once its module has gone. Every answer is computed on
// demand from state kept per line and per group of lines, so that no call walks the whole document: ask for what is on
// screen at each paint, and cache nothing across edits.
#pragma once

#include "host/syntax/ast_node.h"
#include "host/syntax/token.h"

#include <QVector>

#include <limits>
#include <optional>

/// Parentheses, square brackets and braces (with "${") each pair up among themselves.
struct KJSBracketPair
{
    KJSToken opening;
    KJSToken closing;
};

class KJSParseResult
{
public:
    virtual ~KJSParseResult() = default;

    /// In order, without white space; none for a line outside the document.
    QVector<KJSToken> tokensOfLine(int line) const { return tokensInColumns(line, 0, std::numeric_limits<int>::max()); }
    /// Those of them that overlap the columns from `from` up to `to`: a line may hold a million.
    virtual QVector<KJSToken> tokensInColumns(int line, int from, int to) const = 0;

    /// A Program whose list holds, in order, the member accesses and function declarations that have their name on the
    /// lines from first to last.
    virtual KJSLint::AstTree tree(int firstLine, int lastLine) const = 0;

    /// The innermost pair whose inside, edges included, holds the position.
    virtual std::optional<KJSBracketPair> bracketPairAround(int position) const = 0;

    /// The pairs of square brackets and of braces that span lines and touch the lines from first to last, in no
    /// particular order: what fold regions are made of. Of the pairs that open above the first line, only the innermost
    /// hundred of each sort are given.
    virtual QVector<KJSBracketPair> multiLinePairs(int firstLine, int lastLine) const = 0;
};
