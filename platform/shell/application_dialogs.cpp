// KxApplication's standard dialogs. They live on the heap, as their parent may be destroyed while they wait.
#include "host/shell/application.h"
#include "host/shell/fitted_text.h"

#include <QApplication>
#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStyleOptionTitleBar>

namespace {

constexpr int kTitleBarReferenceWidth = 20; // title bar heights
// Room for the window system's own margins around the title, which Qt does not know.
constexpr char kTitleSpare[] = "MM";

QMessageBox::StandardButtons buttonsOf(int flags)
{
    switch (flags & KxApplication::ButtonsMask) {
    case KxApplication::ButtonsOkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case KxApplication::ButtonsYesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case KxApplication::ButtonsYesNo:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon iconOf(int flags)
{
    switch (flags & KxApplication::IconMask) {
    case KxApplication::IconCritical:
        return QMessageBox::Critical;
    case KxApplication::IconQuestion:
        return QMessageBox::Question;
    case KxApplication::IconWarning:
        return QMessageBox::Warning;
    case KxApplication::IconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

KxApplication::MessageAnswer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return KxApplication::AnswerOk;
    case QMessageBox::Yes:
        return KxApplication::AnswerYes;
    case QMessageBox::No:
        return KxApplication::AnswerNo;
    default:
        return KxApplication::AnswerCancel;
    }
}

// The window system's title bar holds an icon and buttons beside the title, more than Qt allows for when it sizes a
// box. The style's own title bar, with every button, stands in for it.
int widthForTitle(const QWidget* box)
{
    QStyleOptionTitleBar option;
    option.initFrom(box);
    option.text = box->windowTitle();
    option.titleBarFlags =
        Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    const int height = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, box);
    option.rect = QRect(0, 0, height * kTitleBarReferenceWidth, height);
    const QRect label = box->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, box);
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    return option.rect.width() - label.width() + title.horizontalAdvance(option.text + QLatin1String(kTitleSpare));
}

// Qt's box breaks a text wider than it anywhere, even inside words, while it sizes itself, and then its label forgets
// that and cuts a long word at the box's edge. This box breaks words only where they have no space to break at, and
// is as tall as that takes.
class MessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    // The base sizes the box again at each layout request.
    bool event(QEvent* event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest)
            fitText();
        return handled;
    }

    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        fitText();
    }

private:
    void fitText()
    {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label || !label->wordWrap())
            return;
        KDrawHelpFunc::breakWordsToFit(label);
        // The base then sizes the box for it at the layout request that this posts.
        const int needed = label->heightForWidth(label->width());
        if (needed > label->minimumHeight())
            label->setMinimumHeight(needed);
    }
};

// Answers Rejected for a dialog that was destroyed meanwhile, as QDialog::exec does.
int runModal(KxApplication* application, QDialog* dialog)
{
    application->enterModal();
    const auto leave = qScopeGuard([application] { application->leaveModal(false); });
    return dialog->exec();
}

} // namespace

int KxApplication::messageBox(const QString& text, const QString& title, int flags, QWidget* parent)
{
    const QString caption = title.isEmpty() ? applicationDisplayName() : title;
    const QPointer<QMessageBox> box = new MessageBox(iconOf(flags), caption, QString(), buttonsOf(flags), parent);
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setText(text);
    // The box fixes its size to its layout's, whatever it is given, so the layout is made to hold the title.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(widthForTitle(box), 0), grid->rowCount(), 0, 1, grid->columnCount());
    const int button = runModal(this, box);
    delete box;
    return answerOf(button);
}

QColor KxApplication::getColor(const QColor& initial, const QString& title, bool withAlpha)
{
    const QPointer<QColorDialog> dialog = new QColorDialog(currentTopLevelWindow());
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setOption(QColorDialog::ShowAlphaChannel, withAlpha);
    dialog->setCurrentColor(initial);
    if (!title.isEmpty())
        dialog->setWindowTitle(title);
    const QColor color = runModal(this, dialog) == QDialog::Accepted ? dialog->selectedColor() : QColor();
    delete dialog;
    return color;
}
