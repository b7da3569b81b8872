/*
 * Sizes and shortens the cells of the watch trees, so that a huge value costs little to measure
 * and draw.
 */
#include "toolwindows/debug/watch_delegates.h"

#include "framework/widget_helpers.h"

#include <QWidget>

namespace {

constexpr int kTextPadding = 10;
constexpr int kMinRowHeight = 25;
constexpr int kMinPointSize = 10;
constexpr int kMaxShownLength = 2000;

} // namespace

int KxOrvWatchPopupDelegate::cellWidth(const QFontMetrics& metrics, const QString& text)
{
    return metrics.horizontalAdvance(text) + dp(kTextPadding);
}

QString KxOrvWatchPopupDelegate::shortened(const QString& text)
{
    // A text of 2001 characters becomes 2000 and three dots; one of 2000 stays whole.
    return text.size() > kMaxShownLength ? text.left(kMaxShownLength) + QLatin1String("...") : text;
}

QSize KxOrvWatchPopupDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    // Fills in cell.text through displayText(), so the width is measured on the shortened,
    // single-line text.
    initStyleOption(&cell, index);
    QFont font = cell.font;
    // One point smaller, but at least 10: 12 gives 11, and 10 stays. A font set in pixels reports
    // -1 and so also gets 10.
    font.setPointSize(qMax(font.pointSize() - 1, kMinPointSize));
    const QFontMetrics metrics(font);
    return {cellWidth(metrics, cell.text), qMax(metrics.height(), dp(kMinRowHeight))};
}

// A row has room for one line.
QString KxOrvWatchPopupDelegate::displayText(const QVariant& value, const QLocale&) const
{
    // Shortening first keeps the replacement from running through the whole of a long text.
    return shortened(value.toString()).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

void KxOrvWatchDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex&) const
{
    editor->setGeometry(option.rect.adjusted(0, 0, 0, -dp(1)));
}
