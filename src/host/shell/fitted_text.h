// Texts cut to what a box can show. A caption may hold megabytes, so only as much of a text as could ever show is
// measured, and the time taken does not grow with the text.
#pragma once

#include "host/export.h"

#include <QString>
#include <QStyledItemDelegate>

class QFontMetrics;
class QLabel;
class QSize;

namespace KDrawHelpFunc {

// The text up to its first line break, cut with "…" to the width when more follows.
LUMSHELL_API QString elidedLine(const QString& text, const QFontMetrics& metrics, int width);

// As much of the text as lines wrapped within the box can show, with "…" after it when more follows.
LUMSHELL_API QString fittingText(const QString& text, const QFontMetrics& metrics, const QSize& box);

// Lets a word-wrapped label break a word that is wider than the label where the word has no space to break at, so
// that none of it is cut at the label's edge. The label keeps its text as given, for whoever copies it, and becomes
// selectable by mouse. Call it again after the label's text changes, before its size is asked.
LUMSHELL_API void breakWordsToFit(QLabel* label);

} // namespace KDrawHelpFunc

// Gives each row of a list one line of its item, cut to the row, and no row is wider than the list shows: the style
// would lay out all that it is given of a row, whatever it shows of it, and an item may hold megabytes. The item keeps
// its whole text.
class LUMSHELL_API KFittedItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
