#include "dialogs/dialog_helpers.h"

#include "framework/widget_helpers.h"

#include <QLabel>
#include <QScreen>

QLabel* createBuddyLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

QLabel* createPlainLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // One long word must not widen the label beyond its dialog.
    label->setMinimumWidth(1);
    return label;
}

void usePaleSelection(QWidget* view)
{
    QPalette palette = view->palette();
    palette.setColor(QPalette::Highlight, QColor(0xbc, 0xd6, 0xfa));
    view->setPalette(palette);
    setHighlightedTextColor(view);
}

void fixAtSizeHint(QWidget* dialog)
{
    dialog->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    dialog->ensurePolished();
    dialog->setFixedSize(dialog->sizeHint());
}

void fixWidthAndFitHeight(QWidget* dialog, int width, int minimumHeight)
{
    dialog->ensurePolished();
    const int screenHeight = dialog->screen()->availableSize().height();
    dialog->setFixedSize(width, qBound(minimumHeight, dialog->heightForWidth(width), screenHeight));
}

QValidator::State KOrvBoundedIntValidator::validate(QString& input, int& position) const
{
    return locale().toInt(input) > top() ? Invalid : QIntValidator::validate(input, position);
}
