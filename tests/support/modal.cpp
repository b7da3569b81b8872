/*
 * Watches for modal windows with a timer, which keeps firing inside their nested event loops,
 * notes the label texts of each and passes it to the action.
 */
#include "support/modal.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

ModalResponder::ModalResponder(std::function<void(QWidget*)> action)
    : m_action(std::move(action))
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start(5);
}

ModalResponder::ModalResponder(QDialogButtonBox::StandardButton button)
    : ModalResponder([button](QWidget* dialog) { click(dialog, button); })
{
}

void ModalResponder::click(QWidget* dialog, QDialogButtonBox::StandardButton button)
{
    // A window without a button box, or without that button, is rejected if it is a dialog and
    // otherwise left open.
    const auto* box = dialog->findChild<QDialogButtonBox*>();
    if (QPushButton* found = box ? box->button(button) : nullptr)
        found->click();
    else if (auto* rejectable = qobject_cast<QDialog*>(dialog))
        rejectable->reject();
}

void ModalResponder::poll()
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window || m_seen.contains(window))
        return;
    // Noted before the action runs, so later polls pass over a window that is still open.
    m_seen.append(window);

    QStringList lines;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            lines.append(label->text());
    }
    m_texts.append(lines.join(QLatin1Char('\n')));

    // The action may open another modal window, and a timer does not fire again from inside its own slot.
    QMetaObject::invokeMethod(
        &m_timer,
        [action = m_action, window = QPointer<QWidget>(window)] {
            // The window may have closed before this queued call runs.
            if (window)
                action(window);
        },
        Qt::QueuedConnection);
}
