// Finds all matches in a document, line by line.
#pragma once

#include <vector>

class QRegExp;
class QString;

namespace orv {

class LineStore;

/// Both answer the start and the end of each match, all in ascending order. Flags are KTextCursor::FindFlag values.
std::vector<int> findAll(const LineStore& lines, const QString& text, int flags);
std::vector<int> findAll(const LineStore& lines, const QRegExp& expression, int flags);

} // namespace orv
