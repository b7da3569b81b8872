// Answers modal boxes and dialogs, whose event loops block the test that opened them.
#pragma once

#include <QDialogButtonBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

/// While it lives, hands every modal window that opens, once, to an action that is expected to close it.
class ModalResponder
{
public:
    explicit ModalResponder(std::function<void(QWidget*)> action);
    /// Clicks that button of each box, and rejects a dialog that has no such button.
    explicit ModalResponder(QDialogButtonBox::StandardButton button = QDialogButtonBox::Ok);

    int count() const { return m_texts.size(); }
    /// What each window said: the texts of its labels, one to a line.
    QStringList texts() const { return m_texts; }
    QString lastText() const { return m_texts.value(m_texts.size() - 1); }

    static void click(QWidget* dialog, QDialogButtonBox::StandardButton button);

private:
    void poll();

    std::function<void(QWidget*)> m_action;
    QList<QPointer<QWidget>> m_seen;
    QStringList m_texts;
    QTimer m_timer;
};
