#include "host/document/text_cursor.h"

#include "document/code_document.h"
#include "document/cursor_moves.h"
#include "document/fold_state.h"
#include "document/text_boundaries.h"
#include "document/text_search.h"
#include "document/tracked_positions.h"

#include <QRegExp>
#include <QTextCharFormat>

#include <algorithm>

using orv::CodeDocument;
using orv::TrackedPositions;

KTextCursor::KTextCursor(IKOrvCodeDocument* document, int position)
{
    if (const auto* target = static_cast<CodeDocument*>(document)) {
        position = target->lines().validPosition(position);
        m_positions = std::make_shared<TrackedPositions>(target->link(), std::vector{position, position});
    }
}

KTextCursor::KTextCursor(const KTextBlock& block)
    : KTextCursor(block.document(), block.position())
{
}

bool KTextCursor::operator==(const KTextCursor& other) const
{
    return owner() == other.owner() && position() == other.position() && anchor() == other.anchor();
}

void KTextCursor::copy(const KTextCursor& other)
{
    KTextCursor result = other;
    result.m_folds = m_folds;
    result.setFromFind(false);
    *this = std::move(result);
}

CodeDocument* KTextCursor::owner() const
{
    return m_positions ? m_positions->document() : nullptr;
}

bool KTextCursor::isNull() const
{
    return owner() == nullptr;
}

void KTextCursor::toNull()
{
    *this = KTextCursor();
}

IKOrvCodeDocument* KTextCursor::document() const
{
    return owner();
}

int KTextCursor::position() const
{
    return isNull() ? -1 : m_positions->at(m_positionFirst ? m_index : m_index + 1);
}

int KTextCursor::anchor() const
{
    if (isNull() || (m_findGeneration != 0 && m_findGeneration != owner()->findGeneration()))
        return position();
    return m_positions->at(m_positionFirst ? m_index + 1 : m_index);
}

int KTextCursor::selectionStart() const
{
    return m_positionFirst ? position() : anchor();
}

int KTextCursor::selectionEnd() const
{
    return m_positionFirst ? anchor() : position();
}

bool KTextCursor::hasSelection() const
{
    return anchor() != position();
}

QString KTextCursor::selectedText() const
{
    return hasSelection() ? owner()->lines().text(selectionStart(), selectionEnd()) : QString();
}

int KTextCursor::selectedLineCount() const
{
    if (!hasSelection())
        return 0;
    return owner()->lines().lineAt(selectionEnd()) - owner()->lines().lineAt(selectionStart()) + 1;
}

KTextBlock KTextCursor::block() const
{
    return isNull() ? KTextBlock() : owner()->findBlock(position());
}

int KTextCursor::blockNumber() const
{
    return isNull() ? -1 : owner()->lines().lineAt(position());
}

int KTextCursor::columnNumber() const
{
    return isNull() ? 0 : position() - owner()->lines().lineStart(blockNumber());
}

bool KTextCursor::isAtBlockEnd() const
{
    return !isNull() && position() >= owner()->lines().lineEnd(blockNumber());
}

bool KTextCursor::isAtEnd() const
{
    return !isNull() && position() == owner()->lines().length();
}

QTextCharFormat KTextCursor::charFormat() const
{
    return block().charFormat();
}

int KTextCursor::verticalMovementX() const
{
    if (isNull())
        return -1;
    if (m_keptX >= 0 && m_keptXRevision == owner()->revision())
        return m_keptX;
    return qRound(owner()->metrics().xOfColumn(block().text(), columnNumber()));
}

bool KTextCursor::isInsideFoldedBlocks(int position) const
{
    const auto folds = m_folds.lock();
    return folds && !isNull() && folds->isHidden(owner()->findBlock(position).blockNumber());
}

/// Copies and fellow matches share the tracked positions, so a cursor that moves takes new ones.
void KTextCursor::place(int anchor, int position)
{
    m_positions = std::make_shared<TrackedPositions>(
        owner()->link(), std::vector{std::min(anchor, position), std::max(anchor, position)});
    m_index = 0;
    m_positionFirst = position < anchor;
    m_findGeneration = 0;
    m_keptX = -1;
}

void KTextCursor::setPosition(int position, MoveMode mode)
{
    if (isNull())
        return;
    position = owner()->lines().validPosition(position);
    place(mode == QTextCursor::KeepAnchor ? anchor() : position, position);
}

bool KTextCursor::movePosition(MoveOperation operation, MoveMode mode, int count)
{
    if (isNull() || count <= 0 || operation == QTextCursor::NoMove)
        return false;

    const int oldAnchor = anchor();
    const int oldPosition = position();
    if (operation == QTextCursor::Up || operation == QTextCursor::Down)
        moveByLines(operation == QTextCursor::Up ? -count : count, mode);
    else
        moveBySteps(operation, mode, count);
    return position() != oldPosition || anchor() != oldAnchor;
}

void KTextCursor::moveByLines(int count, MoveMode mode)
{
    const int x = verticalMovementX();
    setPosition(orv::positionAfterLines(*owner(), m_folds.lock().get(), position(), count, x), mode);
    m_keptX = x;
    m_keptXRevision = owner()->revision();
}

void KTextCursor::moveBySteps(MoveOperation operation, MoveMode mode, int count)
{
    int target = position();

    // The first step by a character only leaves the selection, on that side.
    const bool stepsBack = operation == QTextCursor::Left || operation == QTextCursor::PreviousCharacter;
    const bool stepsOn = operation == QTextCursor::Right || operation == QTextCursor::NextCharacter;
    if ((stepsBack || stepsOn) && mode == QTextCursor::MoveAnchor && hasSelection()) {
        target = stepsBack ? selectionStart() : selectionEnd();
        --count;
    }

    const auto folds = m_folds.lock();
    for (int previous = -1; count > 0 && target != previous; --count) {
        previous = target;
        target = orv::positionAfterStep(*owner(), folds.get(), target, operation);
    }
    setPosition(target, mode);
}

void KTextCursor::select(SelectionType type)
{
    if (isNull())
        return;
    const orv::LineStore& lines = owner()->lines();
    if (type == Document) {
        place(0, lines.length());
        return;
    }

    const QStringView text = lines.lineView(blockNumber());
    const int start = lines.lineStart(blockNumber());
    const int column = std::min(columnNumber(), int(text.size()));
    orv::ColumnRange word = orv::nameAround(text, column);
    if (word.isEmpty() && type == WordUnderCursor)
        word = orv::operatorAround(text, column);
    place(start + word.start, start + word.end);
}

void KTextCursor::clearSelection()
{
    if (hasSelection())
        place(position(), position());
}

/// The edit itself carries both ends of this cursor to the end of the new text, as it would any other cursor.
void KTextCursor::replace(int from, int to, const QString& text)
{
    if (isNull())
        return;
    beginEditBlock();
    owner()->replace(from, to, text);
    endEditBlock();
}

void KTextCursor::insertText(const QString& text)
{
    replace(selectionStart(), selectionEnd(), text);
}

void KTextCursor::insertBlock()
{
    // A line that ends in CR LF is split with another one.
    const KTextBlock line = block();
    insertText(line.length() - line.text().size() == 2 ? QStringLiteral("\r\n") : QStringLiteral("\n"));
}

void KTextCursor::deleteChar()
{
    if (isNull() || hasSelection()) {
        removeSelectedText();
        return;
    }
    const int next = orv::positionAfterStep(*owner(), nullptr, position(), QTextCursor::NextCharacter);
    replace(position(), next, QString());
}

void KTextCursor::deletePreviousChar()
{
    if (isNull() || hasSelection()) {
        removeSelectedText();
        return;
    }
    // One code point rather than a grapheme, so that an accent can be taken back without its letter.
    replace(owner()->lines().validPosition(position() - 1), position(), QString());
}

void KTextCursor::removeSelectedText()
{
    insertText(QString());
}

void KTextCursor::beginEditBlock()
{
    if (!isNull())
        owner()->beginEditBlock(anchor(), position(), m_positions, false);
}

void KTextCursor::beginTypingBlock()
{
    if (!isNull())
        owner()->beginEditBlock(anchor(), position(), m_positions, true);
}

void KTextCursor::endEditBlock()
{
    if (!isNull())
        owner()->endEditBlock(position(), m_positions);
}

QVector<KTextCursor> KTextCursor::find(const QString& text, bool backward, int flags) const
{
    if (flags & FindRegularExpression)
        return find(QRegExp(text), backward, flags);
    return isNull() ? QVector<KTextCursor>() : cursorsForMatches(orv::findAll(owner()->lines(), text, flags), backward);
}

QVector<KTextCursor> KTextCursor::find(const QRegExp& expression, bool backward, int flags) const
{
    if (isNull())
        return {};
    return cursorsForMatches(orv::findAll(owner()->lines(), expression, flags), backward);
}

QVector<KTextCursor> KTextCursor::cursorsForMatches(std::vector<int> bounds, bool backward) const
{
    const int count = int(bounds.size() / 2);
    if (count == 0)
        return {};

    KTextCursor match;
    match.m_positions = std::make_shared<TrackedPositions>(owner()->link(), std::move(bounds));
    QVector<KTextCursor> matches;
    matches.reserve(count);
    for (int i = 0; i < count; ++i) {
        match.m_index = 2 * (backward ? count - 1 - i : i);
        matches.append(match);
    }
    return matches;
}

void KTextCursor::setFromFind(bool fromFind)
{
    m_findGeneration = fromFind && !isNull() ? owner()->findGeneration() : 0;
}

void KTextCursor::clearFind()
{
    if (!isNull())
        owner()->clearFind();
}
