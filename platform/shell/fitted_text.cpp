#include "host/shell/fitted_text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QSize>
#include <QTextDocument>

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

// A label lays its text out again whenever its text, font or margins change, and then breaks words at spaces only;
// this sets its way of breaking again before each paint.
class WordBreaker : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            KDrawHelpFunc::breakWordsToFit(static_cast<QLabel*>(watched));
        return false;
    }
};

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

void KDrawHelpFunc::breakWordsToFit(QLabel* label)
{
    constexpr char kBreaksWords[] = "lumshellBreaksWords";
    if (!label->property(kBreaksWords).toBool()) {
        label->setProperty(kBreaksWords, true);
        // Only a selectable label keeps a document, whose way of breaking can be chosen.
        label->setTextInteractionFlags(label->textInteractionFlags() | Qt::TextSelectableByMouse);
        label->installEventFilter(new WordBreaker(label));
    }
    // Asking for a height lays out what changed first, which would undo the option set below.
    label->heightForWidth(label->width());
    QTextDocument* document = label->findChild<QTextDocument*>();
    if (!document || document->defaultTextOption().wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere)
        return;
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
}
