/*
 * Builds modal message boxes from an icon, a text and a row of buttons, and opens the file dialogs
 * under the same kind of modal scope. Each function that shows a box creates it on the heap, adds
 * the buttons, ties an answer to each through setAnswer and hands over to ask, which runs the box,
 * deletes it and returns the answer. The buttons must exist before their answers are tied, and
 * both must be done before ask. A standard box answers with the value of the pressed standard
 * button, question with an index.
 */
#include "mainwindow/message_box.h"

#include "framework/modal_scope.h"
#include "framework/widget_helpers.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {

// In unscaled units; dp() converts it where it is used.
constexpr int minimumTextWidth = 260;

/// Whether one of the buttons stands for closing the box without a choice.
bool hasEscapeButton(const QDialogButtonBox& box)
{
    const QList<QAbstractButton*> buttons = box.buttons();
    const auto declines = [&](QAbstractButton* button) {
        const QDialogButtonBox::ButtonRole role = box.buttonRole(button);
        return role == QDialogButtonBox::RejectRole || role == QDialogButtonBox::NoRole;
    };
    // A single button can only mean one thing, and Cancel speaks for itself. Otherwise exactly one
    // button must decline: Yes and No give one, so the box can be closed, while Yes, No and
    // NoToAll give two, and closing would be ambiguous.
    return buttons.size() == 1 || box.button(QDialogButtonBox::Cancel)
           || std::count_if(buttons.begin(), buttons.end(), declines) == 1;
}

} // namespace

KxOrvMessageBox::KxOrvMessageBox(QWidget* parent, const QString& title, const QString& text,
                                 QStyle::StandardPixmap icon)
    : KxStyleDialog(parent)
    , m_buttonBox(new QDialogButtonBox(this))
{
    setWindowTitle(title);

    auto* iconLabel = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    iconLabel->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(iconSize, iconSize));
    iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* textLabel = new QLabel(this);
    // Without this the label would guess the format, and a text that contains something like "<b>"
    // could be shown as markup instead of as written.
    textLabel->setTextFormat(Qt::PlainText);
    textLabel->setWordWrap(true);
    textLabel->setText(text);
    // A short text would give a box too narrow for its own title.
    textLabel->setMinimumWidth(dp(minimumTextWidth));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(dp(3), dp(3), dp(3), dp(3));
    row->addWidget(iconLabel);
    row->addWidget(textLabel);

    auto* layout = new QVBoxLayout(this);
    // The box keeps to the size its contents ask for, and the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(row);
    layout->addWidget(m_buttonBox);
}

int KxOrvMessageBox::information(QWidget* parent, const QString& title, const QString& text,
                                 QDialogButtonBox::StandardButtons buttons,
                                 QDialogButtonBox::StandardButton defaultButton)
{
    return showStandardBox(parent, title, text, QStyle::SP_MessageBoxInformation, buttons, defaultButton);
}

int KxOrvMessageBox::warning(QWidget* parent, const QString& title, const QString& text,
                             QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton defaultButton)
{
    return showStandardBox(parent, title, text, QStyle::SP_MessageBoxWarning, buttons, defaultButton);
}

int KxOrvMessageBox::critical(QWidget* parent, const QString& title, const QString& text,
                              QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton defaultButton)
{
    return showStandardBox(parent, title, text, QStyle::SP_MessageBoxCritical, buttons, defaultButton);
}

int KxOrvMessageBox::question(QWidget* parent, const QString& title, const QString& text, const QString& button0,
                              const QString& button1, const QString& button2, int defaultIndex, int escapeIndex)
{
    auto* box = new KxOrvMessageBox(parent, title, text, QStyle::SP_MessageBoxQuestion);
    QList<QPushButton*> buttons;
    const auto addButton = [&](QDialogButtonBox::StandardButton kind, const QString& label) {
        QPushButton* button = box->m_buttonBox->addButton(kind);
        button->setText(label);
        // The size is read before the button is appended, so the answers count up from 0 in the
        // order of adding: three labels give 0, 1 and 2.
        box->setAnswer(button, buttons.size());
        buttons.append(button);
    };
    addButton(QDialogButtonBox::Ok, button0);
    if (!button1.isEmpty())
        addButton(QDialogButtonBox::Yes, button1);
    if (!button2.isEmpty())
        addButton(QDialogButtonBox::YesToAll, button2);
    // value() gives null for an index out of range. A defaultIndex of -1 thus sets no default
    // button, and an escapeIndex of -1 takes away the close button.
    return box->ask(buttons.value(defaultIndex), buttons.value(escapeIndex) != nullptr);
}

QString KxOrvMessageBox::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                         const QString& filter, QString* selectedFilter, QFileDialog::Options options)
{
    // Lives until the dialog has returned, so the scope covers the whole time it is open. A
    // cancelled dialog gives an empty string.
    const KxOrvModalScope modal;
    return QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter, options);
}

QString KxOrvMessageBox::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                         const QString& filter, QString* selectedFilter, QFileDialog::Options options)
{
    const KxOrvModalScope modal;
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter, options);
}

int KxOrvMessageBox::showStandardBox(QWidget* parent, const QString& title, const QString& text,
                                     QStyle::StandardPixmap icon, QDialogButtonBox::StandardButtons buttons,
                                     QDialogButtonBox::StandardButton defaultButton)
{
    auto* box = new KxOrvMessageBox(parent, title, text, icon);
    QDialogButtonBox* buttonBox = box->m_buttonBox;
    // Creates the buttons, so it must come before the loop that ties their answers.
    buttonBox->setStandardButtons(buttons);
    for (QAbstractButton* button : buttonBox->buttons())
        box->setAnswer(button, buttonBox->standardButton(button));
    // button() is null when defaultButton is not among the buttons, and ask then sets no default.
    return box->ask(buttonBox->button(defaultButton), hasEscapeButton(*buttonBox));
}

void KxOrvMessageBox::setAnswer(QAbstractButton* button, int answer)
{
    // The answer is stored before accept(), which ends the exec() in ask, where it is read.
    connect(button, &QAbstractButton::clicked, this, [this, answer] {
        m_answer = answer;
        accept();
    });
}

/// Runs the box and deletes it. It lives on the heap because its parent may be destroyed while it waits.
int KxOrvMessageBox::ask(QPushButton* defaultButton, bool closable)
{
    if (defaultButton) {
        defaultButton->setDefault(true);
        defaultButton->setFocus();
    }
    // The flags are changed before the box is shown, because setWindowFlags hides a visible
    // window. CustomizeWindowHint is what lets the close button be turned off by itself.
    if (!closable)
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);

    const KxOrvModalScope modal;
    // Becomes null if the box is destroyed during exec(), for instance along with its parent. From
    // then on members may be reached only through this pointer, not through this.
    const QPointer<KxOrvMessageBox> box(this);
    exec();
    // Copied to a local before the delete, since m_answer goes with the box. If the box is already
    // gone the result is NoAnswer, and deleting null does nothing.
    const int answer = box ? box->m_answer : NoAnswer;
    delete box;
    return answer;
}
