/*
 * Stores text as lines plus their start offsets and works out where old lines go after an edit. An
 * edit runs through LineStore::replace(), which shifts the later starts, rewrites the touched
 * lines and returns a change. Others pass line numbers to that change's follow() to move their own
 * data. The starts hold one entry more than there are lines, from which length() is derived.
 */
#include "document/line_store.h"

#include <algorithm>

int KLineChange::follow(int line) const
{
    if (line < first)
        return line;
    if (line > oldLast)
        return line + newLast - oldLast;
    if (line == first && firstSurvives)
        return first;
    // Lines strictly between the ends of the change are gone. If one line was split and both flags
    // are set, the test above wins and it stays on first.
    return line == oldLast && lastSurvives ? newLast : -1;
}

namespace orv {

namespace {

/// A line lives on where its code goes, and blank text around an edit does not count as code.
void decideSurvivors(LineChange& change, QStringView head, QStringView tail, bool tailIsWholeLine)
{
    const bool codeInHead = !head.trimmed().isEmpty();
    const bool codeInTail = !tail.trimmed().isEmpty();
    // Enter at column 0 makes the tail a whole line, so the old line moves down; Enter after the
    // last code leaves it in place.
    change.lastSurvives = codeInTail || tailIsWholeLine;
    // When the tail does not survive, a change that began and ended in one old line still keeps
    // that line.
    change.firstSurvives = codeInHead || (!change.lastSurvives && (!head.isEmpty() || change.oldLast == change.first));
}

} // namespace

const QString& StoredLine::text() const
{
    if (m_size == m_source.size())
        return m_source;
    if (m_copy.isNull())
        m_copy = m_source.mid(m_from, m_size);
    return m_copy;
}

void StoredLine::replace(int column, int length, const QString& text)
{
    // Has to come before m_copy is cleared, since text() may return that copy. From here on the
    // line has its own string instead of a slice of a larger one.
    m_source = this->text();
    m_copy.clear();
    m_source.replace(column, length, text);
    m_from = 0;
    m_size = m_source.size();
}

LineStore::LineStore(const QString& text)
    : m_lines(1)
    , m_starts({0, 1})
{
    // The members above form a valid store of one empty line, with length() 1 - 1 = 0, which
    // replace() needs to work on.
    replace(0, 0, text);
}

QStringView LineStore::lineView(int line) const
{
    const QStringView stored = m_lines[line].view();
    // On the last line no line feed follows, so a CR there is ordinary text.
    return line + 1 < lineCount() && stored.endsWith(u'\r') ? stored.chopped(1) : stored;
}

QString LineStore::lineText(int line) const
{
    return m_lines[line].text().left(int(lineView(line).size()));
}

QString LineStore::text(int from, int to) const
{
    QString result;
    if (from >= to)
        return result;
    result.reserve(to - from);
    for (int line = lineAt(from); result.size() < to - from; ++line) {
        const int start = lineStart(line);
        const int column = std::max(from - start, 0);
        // Uses the stored view, CR included, and puts back the line feeds, which are not stored: 1
        // to 4 of "ab\ncd" gives "b\nc".
        result += m_lines[line].view().left(to - start).mid(column);
        if (result.size() < to - from)
            result += u'\n';
    }
    return result;
}

int LineStore::validPosition(int position) const
{
    position = std::clamp(position, 0, length());
    const int line = lineAt(position);
    const QStringView text = lineView(line);
    const int column = position - lineStart(line);
    // True between CR and LF: in "ab\r\n" position 3 goes back to 2.
    const bool insideLineEnd = column > text.size();
    const bool insidePair =
        column > 0 && column < text.size() && text[column].isLowSurrogate() && text[column - 1].isHighSurrogate();
    return insideLineEnd || insidePair ? position - 1 : position;
}

LineChange LineStore::replace(int from, int to, const QString& text)
{
    LineChange change;
    change.first = lineAt(from);
    change.oldLast = lineAt(to);
    change.newLast = change.first + text.count(u'\n');
    const int fromColumn = from - lineStart(change.first);
    const int toColumn = to - lineStart(change.oldLast);

    // The columns above are taken from the old starts, so the shift must come after them. It also
    // moves the extra entry behind the last line.
    m_starts.shiftFrom(change.oldLast + 1, text.size() - (to - from));
    if (change.staysInOneLine()) {
        m_lines[change.first].replace(fromColumn, to - from, text);
        return change;
    }

    const QString head = m_lines[change.first].text().left(fromColumn);
    const QString tail = m_lines[change.oldLast].text().mid(toColumn);
    decideSurvivors(change, head, tail, toColumn == 0);
    replaceLines(change, head, text, tail);
    return change;
}

void LineStore::replaceLines(const LineChange& change, const QString& head, const QString& text, const QString& tail)
{
    if (change.newLast > change.oldLast)
        m_lines.insert(change.first, change.newLast - change.oldLast, StoredLine());
    else
        m_lines.remove(change.first, change.oldLast - change.newLast);

    for (int line = change.first, from = 0; line <= change.newLast; ++line) {
        const int to = line < change.newLast ? text.indexOf(u'\n', from) : text.size();
        m_lines[line] = StoredLine(text, from, to - from);
        from = to + 1;
    }
    m_lines[change.first].replace(0, 0, head);
    // The size is read after the head went in, because both parts land in the same line when
    // newLast equals first.
    m_lines[change.newLast].replace(int(m_lines[change.newLast].view().size()), 0, tail);

    std::vector<int> starts(size_t(change.newLast - change.first + 1), lineStart(change.first));
    // The stored size counts a CR, and the 1 stands for the line feed.
    for (size_t i = 1; i < starts.size(); ++i)
        starts[i] = starts[i - 1] + int(m_lines[change.first + int(i) - 1].view().size()) + 1;
    m_starts.replace(change.first, change.oldLast - change.first + 1, starts);
}

} // namespace orv
