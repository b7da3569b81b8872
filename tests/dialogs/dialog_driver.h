// Opens one of the editor's dialogs and plays a user's steps in it.
#pragma once

#include "framework/dialog_base.h"
#include "mainwindow/message_box.h"
#include "support/editor_fixture.h"
#include "support/modal.h"

#include <QTest>

/// The first child of that class, or the one with that "qtspyName".
template <typename Widget>
Widget* childNamed(const QWidget* parent, const char* spyName = nullptr)
{
    for (Widget* widget : parent->findChildren<Widget*>()) {
        if (!spyName || widget->property("qtspyName") == spyName)
            return widget;
    }
    qFatal("There is no such widget");
}

class DialogDriver : public EditorFixture
{
public:
    /// The button with which message boxes are answered; one that a box lacks closes it without an answer.
    QDialogButtonBox::StandardButton boxAnswer = QDialogButtonBox::Ok;
    /// What the message boxes of the last run() said.
    QStringList boxTexts;
    /// Called while each box shows, before it is answered.
    std::function<void()> whileBoxShows;

    /// Closes the dialog if the steps leave it open, and answers whether they did.
    bool run(DialogId id, const std::function<void()>& steps, void* argument = nullptr)
    {
        bool leftOpen = false;
        const ModalResponder responder([&](QWidget* modal) {
            if (qobject_cast<KxOrvMessageBox*>(modal))
                return answer(modal);
            m_dialog = static_cast<QDialog*>(modal);
            steps();
            // The steps may have made the dialog go.
            leftOpen = m_dialog && m_dialog->isVisible();
            if (m_dialog)
                m_dialog->done(QDialog::Rejected);
        });
        KxOrvDialogBase::showDialog(id, window(), argument);
        boxTexts = responder.texts().mid(1);
        return leftOpen;
    }

    QDialog* dialog() const { return m_dialog; }

    template <typename Widget>
    Widget* find(const char* spyName = nullptr) const
    {
        return childNamed<Widget>(m_dialog, spyName);
    }

    void ok() const { ModalResponder::click(m_dialog, QDialogButtonBox::Ok); }
    void cancel() const { ModalResponder::click(m_dialog, QDialogButtonBox::Cancel); }

private:
    void answer(QWidget* box) const
    {
        const QPointer<QWidget> guard(box);
        if (whileBoxShows)
            whileBoxShows();
        if (guard)
            ModalResponder::click(box, boxAnswer);
    }

    QPointer<QDialog> m_dialog;
};

/// Types the text over what the field holds.
inline void retype(QWidget* field, const QString& text)
{
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}
