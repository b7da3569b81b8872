/*
 * Turns a text into escaped, unbreakable HTML lines, each cut after the first comma that lies at
 * least 300 characters past the line's start.
 */
#include "editor/info_tip.h"

#include <QStringList>

QString infoTipMarkup(const QString& text)
{
    constexpr int longestUnbrokenLine = 300;

    QStringList lines;
    for (int start = 0; start < text.size();) {
        const int comma = text.indexOf(QLatin1Char(','), start + longestUnbrokenLine);
        // Without such a comma the rest stays one line, however long.
        const int end = comma < 0 ? text.size() : comma + 1;
        lines.append(QStringLiteral("<nobr>%1</nobr>").arg(text.mid(start, end - start).toHtmlEscaped()));
        start = end;
    }
    return lines.join(QLatin1String("<br />"));
}
