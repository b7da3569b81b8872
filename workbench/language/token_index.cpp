/*
 * Keeps a document's tokens in groups of lines, so that an edit need not cause the whole text to
 * be lexed again. Edits arrive through linesReplaced, which only marks groups as stale and shifts
 * line numbers. group() lexes them once a query needs them, handing the lexer's state from each
 * group to the next. Queries turn a line or position into a gap between tokens and walk on from
 * there across group borders. Tokens store lines and offsets relative to their group, whose
 * position is asked of the document each time.
 */
#include "language/token_index.h"

#include "host/document/code_document.h"
#include "host/document/text_block.h"
#include "host/document/text_cursor.h"

#include <algorithm>

namespace js {

namespace {

/// A group is split when it has grown to twice this.
constexpr int kLinesPerGroup = 64;

/// Whether the name at the index is followed by "= function", or by "=" and an arrow close by.
bool seemsToHoldFunction(const std::vector<LexedToken>& tokens, size_t index)
{
    constexpr size_t kReach = 40;
    if (index + 2 >= tokens.size() || tokens[index + 1].kind != TokenKind::Assign)
        return false;
    if (isOneOf(tokens[index + 2].kind, TokenKind::Function, TokenKind::Async))
        return true;
    // In `f = a => 1` the arrow is the third token after the name, the earliest place where one
    // can stand. A semicolon ends the search, so that an arrow in the next statement does not
    // count.
    for (size_t i = index + 3; i < std::min(index + kReach, tokens.size()); ++i) {
        if (isOneOf(tokens[i].kind, TokenKind::Arrow, TokenKind::Semicolon))
            return tokens[i].kind == TokenKind::Arrow;
    }
    return false;
}

/// Whether the declaration of the function whose name is at the index begins in the first column.
bool declarationStartsLine(const QString& text, const std::vector<LexedToken>& tokens, size_t index)
{
    // Steps back over `async function *` on the same line, since the column of the first of these
    // words counts, not that of the name. Another word, such as `const`, stops the walk.
    while (index > 0 && tokens[index - 1].line == tokens[index].line
           && isOneOf(tokens[index - 1].kind, TokenKind::Star, TokenKind::Function, TokenKind::Async)) {
        --index;
    }
    return tokens[index].start == 0 || text.at(tokens[index].start - 1) == u'\n';
}

// The tree must already have its root, as the new node is hung under the front one. The tree keeps
// plain pointers to its nodes, and `node` is used after another emplace_back, so the container
// must not move its elements when it grows.
void addNamedNode(KJSLint::AstTree& tree, const KJSToken& name, NameRole role)
{
    using KJSLint::NodeKind;
    const bool isMember = role == NameRole::Member;
    const NodeKind kind = isMember ? NodeKind::MemberAccess : NodeKind::FunctionDeclaration;
    auto& node = tree.nodes.emplace_back(KJSLint::AstNode{kind, name.start, name.end, {}});
    const auto& identifier = tree.nodes.emplace_back(KJSLint::AstNode{NodeKind::Identifier, name.start, name.end, {}});
    node.places[isMember ? 1 : 0].child = &identifier;
    tree.nodes.front().places[0].children.push_back(&node);
}

} // namespace

TokenRef::TokenRef(const TokenIndex* tokens, int group, int index)
    : m_tokens(tokens)
    , m_group(group)
    , m_index(index)
{
}

// A reference is a group number and an index, not a pointer to a token. After an edit the same
// pair can name another token, so references should not be kept across one.
TokenKind TokenRef::kind() const
{
    return isValid() ? m_tokens->m_groups[m_group].tokens[m_index].kind : TokenKind::Invalid;
}

NameRole TokenRef::role() const
{
    return isValid() ? m_tokens->m_groups[m_group].tokens[m_index].role : NameRole::None;
}

int TokenRef::line() const
{
    return isValid() ? m_tokens->m_groups[m_group].firstLine + m_tokens->m_groups[m_group].tokens[m_index].line : -1;
}

// The position is worked out at the time of the call, while the text is a view into the group's
// text and lasts until that group is lexed again.
KJSToken TokenRef::token() const
{
    if (!isValid())
        return {};
    const TokenIndex::Group& group = m_tokens->m_groups[m_group];
    return TokenIndex::tokenOf(group, m_tokens->positionOf(group), group.tokens[m_index]);
}

TokenRef TokenRef::next() const
{
    TokenRef token = *this;
    // The comparison with *this forces at least one step; after that only comments are passed
    // over. Behind the last token the result is invalid.
    while (token.isValid() && (token == *this || isComment(token.kind())))
        token = m_tokens->tokenAfter(TokenIndex::gapAfter(token));
    return token;
}

TokenRef TokenRef::previous() const
{
    TokenRef token = *this;
    while (token.isValid() && (token == *this || isComment(token.kind())))
        token = m_tokens->tokenBefore(TokenIndex::gapBefore(token));
    return token;
}

TokenRef TokenRef::partner() const
{
    // The search starts on the far side of the bracket, so that it does not meet the bracket
    // itself. A token that is no bracket gets an invalid reference.
    if (isOpening(kind()))
        return m_tokens->unopenedAfter(TokenIndex::gapAfter(*this), familyOf(kind()));
    return isClosing(kind()) ? m_tokens->unclosedBefore(TokenIndex::gapBefore(*this), familyOf(kind())) : TokenRef();
}

QStringView TokenIndex::Group::textOf(const LexedToken& token) const
{
    return QStringView(text).mid(token.start, token.end - token.start);
}

TokenIndex::TokenIndex(IKOrvCodeDocument& document)
    : m_document(&document)
    , m_groups(1)
{
    // Starts as one group of one line, which is then reported as replaced by all lines of the
    // document. With 200 lines this makes 200 / 64 = 3 groups, of 64, 64 and 72 lines.
    m_groups.front().lineCount = 1;
    linesReplaced(0, 1, document.blockCount());
}

void TokenIndex::detach()
{
    m_document = nullptr;
    m_groups.clear();
    m_functionNames.reset();
}

// `removed` must be at least 1, because the last replaced line is first + removed - 1. No text is
// read here; the groups touched are only marked for lexing.
void TokenIndex::linesReplaced(int first, int removed, int added)
{
    const int firstGroup = groupOfLine(first);
    const int lastGroup = groupOfLine(first + removed - 1);
    // Groups ahead of the edit stay valid; from here on group() has to check each one again.
    m_freshGroups = std::min(m_freshGroups, firstGroup);
    // The cached names hold group numbers and views into group texts, both of which an edit can
    // make wrong.
    m_functionNames.reset();
    if (firstGroup == lastGroup && added == removed) {
        m_groups[firstGroup].isStale = true;
        return;
    }

    const int firstLine = m_groups[firstGroup].firstLine;
    // Counts the lines that the touched groups cover after the edit. If two groups of 64 lines
    // have 10 lines replaced by 3 across their border, 64 + 64 + 3 - 10 = 121 lines remain, and
    // 121 / 64 gives a single group.
    const int lineCount = m_groups[lastGroup].firstLine + m_groups[lastGroup].lineCount - firstLine + added - removed;
    const int oldCount = lastGroup - firstGroup + 1;
    const int newCount = std::max(lineCount / kLinesPerGroup, 1);
    const auto place = m_groups.begin() + firstGroup;
    // It does not matter which of the touched groups go or where new ones come in, since the loop
    // below resets all that remain.
    if (newCount > oldCount)
        m_groups.insert(place, size_t(newCount - oldCount), Group());
    else
        m_groups.erase(place, place + (oldCount - newCount));

    for (int i = 0; i < newCount; ++i) {
        Group& group = m_groups[firstGroup + i];
        group.firstLine = firstLine + i * kLinesPerGroup;
        // The last group takes the remainder, so it can have up to 127 lines, or fewer than 64 if
        // it is the only one.
        group.lineCount = i + 1 < newCount ? kLinesPerGroup : lineCount - i * kLinesPerGroup;
        group.isStale = true;
    }
    // Later groups keep their tokens, whose lines count from firstLine; moving that one number
    // moves them all.
    for (int number = firstGroup + newCount; number < groupCount(); ++number)
        m_groups[number].firstLine += added - removed;
}

int TokenIndex::groupOfLine(int line) const
{
    const auto after = std::partition_point(m_groups.begin(), m_groups.end(),
                                            [line](const Group& group) { return group.firstLine <= line; });
    return int(after - m_groups.begin()) - 1;
}

int TokenIndex::positionOf(const Group& group) const
{
    return m_document->findBlockByNumber(group.firstLine).position();
}

// Brings all groups up to this one up to date, in order, since each starts in the state that the
// one before ends in. It changes the groups although it is const, so two threads must not query at
// once.
const TokenIndex::Group& TokenIndex::group(int number) const
{
    for (; m_freshGroups <= number; ++m_freshGroups) {
        Group& group = m_groups[m_freshGroups];
        const LexerState state = m_freshGroups > 0 ? m_groups[m_freshGroups - 1].stateAfter : LexerState();
        // An unedited group is lexed again only if it now starts in another state, as when a
        // comment opened above reaches into it. Once the states agree again, the groups below keep
        // their tokens.
        if (group.isStale || !(group.stateBefore == state))
            lexGroup(group, state);
    }
    return m_groups[number];
}

void TokenIndex::lexGroup(Group& group, const LexerState& stateBefore) const
{
    const KTextBlock lastLine = m_document->findBlockByNumber(group.firstLine + group.lineCount - 1);
    KTextCursor cursor(m_document, positionOf(group));
    cursor.setPosition(lastLine.position() + lastLine.length(), QTextCursor::KeepAnchor);

    group.text = cursor.selectedText();
    group.stateBefore = stateBefore;
    // lex() advances this state in place, from the group's start to its end.
    group.stateAfter = stateBefore;
    lex(group.text, group.stateAfter, m_stacks, group.tokens);
    group.isStale = false;
    summarize(group);
}

void TokenIndex::summarize(Group& group)
{
    group.balances = {};
    group.functions.clear();
    for (size_t index = 0; index < group.tokens.size(); ++index) {
        const LexedToken& token = group.tokens[index];
        if (isOpening(token.kind) || isClosing(token.kind)) {
            group.balances[familyOf(token.kind)].add(isOpening(token.kind) ? 1 : -1);
        } else if (token.role == NameRole::DeclaredFunction
                   || (token.role == NameRole::DeclaredVariable && seemsToHoldFunction(group.tokens, index))) {
            const bool startsLine = declarationStartsLine(group.text, group.tokens, index);
            // Storing the brace balance up to the name lets functionNames work out depths without
            // reading all tokens again.
            group.functions.push_back({int(index), group.balances[Braces], startsLine});
        }
    }
}

KJSToken TokenIndex::tokenOf(const Group& group, int groupPosition, const LexedToken& token)
{
    return {token.kind, group.firstLine + token.line, groupPosition + token.start, groupPosition + token.end,
            group.textOf(token)};
}

bool TokenIndex::clampToDocument(int& firstLine, int& lastLine) const
{
    firstLine = std::max(firstLine, 0);
    // Without a document the last line becomes -1, which makes the range empty.
    lastLine = std::min(lastLine, m_document ? m_document->blockCount() - 1 : -1);
    return firstLine <= lastLine;
}

TokenIndex::Gap TokenIndex::gapBeforeLine(int line) const
{
    const int number = groupOfLine(line);
    const Group& lines = group(number);
    const auto first = std::partition_point(lines.tokens.begin(), lines.tokens.end(), [&](const LexedToken& token) {
        return lines.firstLine + token.line < line;
    });
    return {number, int(first - lines.tokens.begin())};
}

TokenIndex::Gap TokenIndex::gapAt(int position) const
{
    position = std::clamp(position, 0, m_document->characterCount() - 1);
    const int number = groupOfLine(m_document->findBlock(position).blockNumber());
    const Group& lines = group(number);
    const int offset = position - positionOf(lines);
    // Finds the first token that ends after the position. For a token from 4 to 9, position 8
    // gives the gap before it and position 9 the gap behind it.
    const auto first = std::partition_point(lines.tokens.begin(), lines.tokens.end(),
                                            [offset](const LexedToken& token) { return token.end <= offset; });
    return {number, int(first - lines.tokens.begin())};
}

TokenRef TokenIndex::tokenAfter(Gap gap) const
{
    // Groups without tokens, such as blank lines, are passed over.
    for (; gap.group < groupCount(); gap = {gap.group + 1, 0}) {
        if (gap.index < group(gap.group).size())
            return {this, gap.group, gap.index};
    }
    return {};
}

TokenRef TokenIndex::tokenBefore(Gap gap) const
{
    while (gap.index == 0 && gap.group > 0)
        gap = {gap.group - 1, group(gap.group - 1).size()};
    return gap.index > 0 ? TokenRef(this, gap.group, gap.index - 1) : TokenRef();
}

TokenRef TokenIndex::tokenAfter(int position) const
{
    return tokenAfter(gapAt(position));
}

TokenRef TokenIndex::tokenBefore(int position) const
{
    const TokenRef after = tokenAfter(position);
    // Inside a token gapAt gives the gap before it, so that token has to be recognised here. For
    // one from 4 to 9, position 6 gives the token itself, position 4 the one before it.
    return after.isValid() && after.token().start < position ? after : tokenBefore(gapAt(position));
}

bool TokenIndex::isInsideText(int position) const
{
    // The lexer knows best: it is asked about the group's text up to the position, with a letter typed there.
    const Group& lines = group(gapAt(position).group);
    const QString typed = lines.text.left(position - positionOf(lines)) + u'a';
    // A copy, as lex() changes the state and the group still needs its own.
    LexerState state = lines.stateBefore;
    std::vector<LexedToken> tokens;
    lex(typed, state, m_stacks, tokens);
    // The added letter makes sure that there is a last token. After `"ab` it joins the string;
    // after `"ab"` it starts a name.
    const TokenKind kind = tokens.back().kind;
    // The cut takes the closing slash from a regular expression, so the token in the uncut text is
    // asked as well.
    const KJSToken before = tokenBefore(position).token();
    return isComment(kind) || isOneOf(kind, TokenKind::String, TokenKind::TemplateText, TokenKind::RegularExpression)
           || (before.kind == TokenKind::RegularExpression && position < before.end);
}

QVector<KJSToken> TokenIndex::tokensInColumns(int line, int from, int to) const
{
    QVector<KJSToken> tokens;
    if (!m_document || line < 0 || line >= m_document->blockCount())
        return tokens;

    const KTextBlock block = m_document->findBlockByNumber(line);
    const Group& lines = group(groupOfLine(line));
    const int position = positionOf(lines);
    const int fromOffset = block.position() - position + std::clamp(from, 0, block.length());
    const int toOffset = block.position() - position + std::clamp(to, 0, block.length());
    // Picks the tokens that overlap the columns: for 4 to 8, one from 2 to 5 counts, but one from
    // 1 to 4 or from 8 to 10 does not.
    const auto first = std::partition_point(lines.tokens.begin(), lines.tokens.end(),
                                            [=](const LexedToken& token) { return token.end <= fromOffset; });
    const auto end = std::partition_point(first, lines.tokens.end(),
                                          [=](const LexedToken& token) { return token.start < toOffset; });
    tokens.reserve(int(end - first));
    std::for_each(first, end, [&](const LexedToken& token) { tokens.append(tokenOf(lines, position, token)); });
    return tokens;
}

KJSLint::AstTree TokenIndex::tree(int firstLine, int lastLine) const
{
    KJSLint::AstTree tree;
    // The root comes first, because addNamedNode hangs its nodes under the front one; it is there
    // even when the range is empty.
    tree.nodes.emplace_back().end = m_document ? m_document->characterCount() - 1 : 0;
    if (!clampToDocument(firstLine, lastLine))
        return tree;

    // The gap before the following line, so that lastLine itself is included.
    const Gap end = gapBeforeLine(lastLine + 1);
    for (Gap gap = gapBeforeLine(firstLine); gap.group <= end.group; gap = {gap.group + 1, 0}) {
        const Group& lines = group(gap.group);
        const int position = positionOf(lines);
        for (int index = gap.index; index < (gap.group == end.group ? end.index : lines.size()); ++index) {
            const LexedToken& token = lines.tokens[index];
            if (token.role == NameRole::Member || token.role == NameRole::DeclaredFunction)
                addNamedNode(tree, tokenOf(lines, position, token), token.role);
        }
    }
    return tree;
}

const std::vector<FunctionName>& TokenIndex::functionNames() const
{
    // The list is kept until the next edit.
    if (m_functionNames)
        return *m_functionNames;

    int neverClosed = 0;
    size_t count = 0;
    for (int number = 0; number < groupCount(); ++number) {
        // Ends as the number of braces still open at the end of the text. This pass also lexes
        // every group, which is why the next one can read m_groups directly.
        neverClosed = group(number).balances[Braces].depthAfter(neverClosed);
        count += m_groups[number].functions.size();
    }

    std::vector<FunctionName>& names = m_functionNames.emplace();
    names.reserve(count);
    for (int number = 0, depthBefore = 0; number < groupCount(); ++number) {
        const Group& lines = m_groups[number];
        for (const GroupFunction& function : lines.functions) {
            const LexedToken& token = lines.tokens[function.index];
            const int depth = function.bracesBefore.depthAfter(depthBefore);
            // A missing "}" would push all later functions one level down. If `function a() {` is
            // never closed, a `function b()` in the first column has depth 1, but neverClosed is 1
            // too, so it still counts as top level. An indented one needs depth 0, and a variable
            // that holds a function never counts.
            const bool isTopLevel =
                token.role == NameRole::DeclaredFunction && depth <= (function.startsLine ? neverClosed : 0);
            names.push_back({{this, number, function.index}, lines.textOf(token), depth, isTopLevel});
        }
        depthBefore = lines.balances[Braces].depthAfter(depthBefore);
    }
    return names;
}

// `visit` must not edit the document, since the loop holds a reference to the group, and the texts
// it receives are views into it.
void TokenIndex::forEachCodeToken(const std::function<void(const KJSToken&)>& visit) const
{
    for (int number = 0; number < groupCount(); ++number) {
        const Group& lines = group(number);
        const int position = positionOf(lines);
        for (const LexedToken& token : lines.tokens) {
            if (!isComment(token.kind))
                visit(tokenOf(lines, position, token));
        }
    }
}

} // namespace js
