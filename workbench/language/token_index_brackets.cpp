// The searches of TokenIndex for matching brackets.

#include "language/token_index.h"

namespace js {

namespace {

// Caps the pairs of one family that open above the asked range, counted from the innermost
// outwards. Each of them costs another search upwards.
constexpr int kMaxEnclosingPairs = 100;

} // namespace

// Takes the brackets in text order, as 1 or -1. `} { }` ends with closing 1 and opening 0, `} } {`
// with closing 2 and opening 1. A change of 0 must not come here: with nothing open it would count
// as a closing bracket.
void TokenIndex::Balance::add(int depthChange)
{
    if (depthChange > 0 || opening > 0)
        opening += depthChange;
    else
        ++closing;
}

// Walks back from the gap while `closed` counts the closing brackets whose partners are still to
// come. Over `( ( )` it goes to 1, 0 and -1, so the first parenthesis is the answer.
TokenRef TokenIndex::unclosedBefore(Gap gap, BracketFamily family) const
{
    int closed = 0;
    for (int number = gap.group; number >= 0; --number) {
        const Group& lines = group(number);
        const Balance& balance = lines.balances[family];
        // Read backwards, a group's unpaired opening brackets come before its unpaired closing
        // ones. If `closed` absorbs them all, the answer lies further up. The first group may be
        // cut by the gap, so its balance can't be used.
        if (number != gap.group && balance.opening <= closed) {
            closed += balance.closing - balance.opening;
            continue;
        }
        for (int index = (number == gap.group ? gap.index : lines.size()) - 1; index >= 0; --index) {
            closed -= depthChange(lines.tokens[index].kind, family);
            if (closed < 0)
                return {this, number, index};
        }
    }
    return {};
}

TokenRef TokenIndex::unopenedAfter(Gap gap, BracketFamily family) const
{
    int opened = 0;
    for (int number = gap.group; number < groupCount(); ++number) {
        const Group& lines = group(number);
        const Balance& balance = lines.balances[family];
        // With 2 opened, a group with closing 1 and opening 3 is stepped over and leaves 4. Groups
        // are fetched as the walk reaches them, so this search asks for none beyond the partner's.
        if (number != gap.group && balance.closing <= opened) {
            opened += balance.opening - balance.closing;
            continue;
        }
        for (int index = number == gap.group ? gap.index : 0; index < lines.size(); ++index) {
            opened += depthChange(lines.tokens[index].kind, family);
            if (opened < 0)
                return {this, number, index};
        }
    }
    return {};
}

TokenRef TokenIndex::openBracketAt(int position, BracketFamily family) const
{
    return unclosedBefore(gapAt(position), family);
}

std::optional<KJSBracketPair> TokenIndex::bracketPairAround(int position) const
{
    std::optional<KJSBracketPair> innermost;
    if (!m_document)
        return innermost;

    const Gap gap = gapAt(position);
    for (const BracketFamily family : {Parentheses, SquareBrackets, Braces}) {
        const TokenRef opening = unclosedBefore(gap, family);
        const TokenRef closing = opening.isValid() ? unopenedAfter(gap, family) : TokenRef();
        // Of properly nested pairs the innermost closes first, so the nearest closing bracket
        // decides between the families. In the middle of `( [ ] )` the square pair wins.
        if (closing.isValid() && (!innermost || closing.token().start < innermost->closing.start))
            innermost = {opening.token(), closing.token()};
    }
    return innermost;
}

QVector<KJSBracketPair> TokenIndex::multiLinePairs(int firstLine, int lastLine) const
{
    QVector<KJSBracketPair> pairs;
    if (clampToDocument(firstLine, lastLine)) {
        for (const BracketFamily family : {SquareBrackets, Braces})
            collectPairs(gapBeforeLine(firstLine), gapBeforeLine(lastLine + 1), family, pairs);
    }
    return pairs;
}

/// Walks the closing brackets from `from` on, inside the range one by one and beyond it from level to level. Each pairs
/// with a bracket that was opened inside the range, or else with the next one outwards above it.
void TokenIndex::collectPairs(Gap from, Gap to, BracketFamily family, QVector<KJSBracketPair>& pairs) const
{
    std::vector<TokenRef> openedInside;
    TokenRef openedAbove = unclosedBefore(from, family);
    int pairsFromAbove = 0;

    const auto close = [&](TokenRef closing) {
        TokenRef opening = openedAbove;
        if (!openedInside.empty()) {
            opening = openedInside.back();
            openedInside.pop_back();
        } else if (opening.isValid()) {
            // After the 100th pair from above `openedAbove` turns invalid, which also lets the
            // loop below the range end early.
            const bool wantsMore = ++pairsFromAbove < kMaxEnclosingPairs;
            openedAbove = wantsMore ? unclosedBefore(gapBefore(opening), family) : TokenRef();
        }
        if (opening.isValid() && opening.line() != closing.line())
            pairs.append({opening.token(), closing.token()});
    };

    for (Gap gap = from; gap.group <= to.group; gap = {gap.group + 1, 0}) {
        const Group& lines = group(gap.group);
        for (int index = gap.index; index < (gap.group == to.group ? to.index : lines.size()); ++index) {
            const int change = depthChange(lines.tokens[index].kind, family);
            if (change > 0)
                openedInside.push_back({this, gap.group, index});
            else if (change < 0)
                close({this, gap.group, index});
        }
    }

    for (Gap gap = to; !openedInside.empty() || openedAbove.isValid();) {
        const TokenRef closing = unopenedAfter(gap, family);
        if (!closing.isValid())
            break;
        close(closing);
        // Without this step the same bracket would be found again and would close the next level
        // too.
        gap = gapAfter(closing);
    }
}

} // namespace js
