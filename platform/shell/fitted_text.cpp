#include "host/shell/fitted_text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QSize>

namespace {

const QChar kEllipsis(0x2026);

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Every character that shows moves the pen on by a pixel at least, so no more than this many fit in a width.
int mostCharactersIn(int width)
{
    return qMax(width, 0) + 1;
}

// The first `length` characters, one fewer where the cut would part a surrogate pair.
QString head(const QString& text, int length)
{
    if (length >= text.size())
        return text;
    if (length > 0 && text.at(length - 1).isHighSurrogate() && text.at(length).isLowSurrogate())
        --length;
    return text.left(length);
}

// Asked for a size, a row has no width yet, and none wider than the list shows is of any use.
int shownWidth(const QWidget* widget)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    return view ? view->viewport()->width() : widget ? widget->width() : QWIDGETSIZE_MAX;
}

} // namespace

QString KDrawHelpFunc::elidedLine(const QString& text, const QFontMetrics& metrics, int width)
{
    const int limit = qMin(text.size(), mostCharactersIn(width));
    int end = 0;
    while (end < limit && !isLineBreak(text.at(end)))
        ++end;
    const QString line = head(text, end);
    return metrics.elidedText(line.size() < text.size() ? line + kEllipsis : line, Qt::ElideRight, width);
}

QString KDrawHelpFunc::fittingText(const QString& text, const QFontMetrics& metrics, const QSize& box)
{
    const int lines = qMax(box.height(), 0) / qMax(metrics.lineSpacing(), 1) + 1;
    const int limit = qMin(text.size(), lines * mostCharactersIn(box.width()));
    int end = 0;
    for (int breaks = 0; end < limit; ++end) {
        if (isLineBreak(text.at(end)) && ++breaks == lines)
            break;
    }
    const QString shown = head(text, end);
    return shown.size() < text.size() ? shown + kEllipsis : shown;
}

QSize KFittedItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A wider row would only scroll to the ellipsis.
    const QSize hint = QStyledItemDelegate::sizeHint(option, index);
    return {qMin(hint.width(), shownWidth(option.widget)), hint.height()};
}

void KFittedItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The style keeps a margin on either side of the text, and would cut it again, in its own way, where it does not
    // fit between them.
    const int width = option->rect.isEmpty() ? shownWidth(option->widget) : option->rect.width();
    const QStyle* style = option->widget ? option->widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
    option->text = KDrawHelpFunc::elidedLine(option->text, option->fontMetrics, width - 2 * margin);
}
