// The text of a document as an array of lines with their start offsets.
#pragma once

#include "document/sorted_offsets.h"
#include "host/document/host_document.h"

#include <QString>
#include <QVector>

namespace orv {

using LineChange = KLineChange;

/// A module is opened without a copy of each line: lines lie in the text that brought them until they are edited.
class StoredLine
{
public:
    StoredLine() = default;
    StoredLine(const QString& source, int from, int size)
        : m_source(source)
        , m_from(from)
        , m_size(size)
    {
    }

    QStringView view() const { return {m_source.constData() + m_from, m_size}; }
    /// The same shared string at every call.
    const QString& text() const;
    void replace(int column, int length, const QString& text);

private:
    QString m_source;
    int m_from = 0;
    int m_size = 0;
    mutable QString m_copy;
};

} // namespace orv

Q_DECLARE_TYPEINFO(orv::StoredLine, Q_MOVABLE_TYPE);

namespace orv {

/// Only a line feed ends a line. The CR of a CR LF is stored with its line but counts as part of the line end.
class LineStore
{
public:
    explicit LineStore(const QString& text = QString());

    int length() const { return m_starts.at(lineCount()) - 1; }
    int lineCount() const { return m_lines.size(); }
    int lineAt(int position) const { return m_starts.lowerBound(position + 1) - 1; }
    /// Also for the line after the last, which starts at length() + 1.
    int lineStart(int line) const { return m_starts.at(line); }
    /// Where the line's text ends and its line end begins.
    int lineEnd(int line) const { return lineStart(line) + int(lineView(line).size()); }
    QString lineText(int line) const;
    QStringView lineView(int line) const;

    QString text(int from, int to) const;
    /// The nearest place at or before the position where a cursor may stand.
    int validPosition(int position) const;

    LineChange replace(int from, int to, const QString& text);

private:
    void replaceLines(const LineChange& change, const QString& head, const QString& text, const QString& tail);

    QVector<StoredLine> m_lines;
    SortedOffsets m_starts;
};

} // namespace orv
