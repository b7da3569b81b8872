// The editor's message boxes and file dialogs. All of them run inside the application's modal state.
#pragma once

#include "host/shell/style_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QStyle>

class KxOrvMessageBox : public KxStyleDialog
{
    Q_OBJECT

public:
    /// The answer of a box that was closed without a button, by Escape for instance: neither a yes nor an OK.
    static constexpr int NoAnswer = -1;

    /// These three answer the clicked QDialogButtonBox::StandardButton. The text is shown literally.
    static int information(QWidget* parent, const QString& title, const QString& text,
                           QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
                           QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton);
    static int warning(QWidget* parent, const QString& title, const QString& text,
                       QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
                       QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton);
    static int critical(QWidget* parent, const QString& title, const QString& text,
                        QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok,
                        QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton);

    /// Answers the index of the clicked button. An empty second or third text gives no button.
    static int question(QWidget* parent, const QString& title, const QString& text, const QString& button0,
                        const QString& button1, const QString& button2, int defaultIndex, int escapeIndex);

    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                   QString* selectedFilter = nullptr, QFileDialog::Options options = {});
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                   QString* selectedFilter = nullptr, QFileDialog::Options options = {});

private:
    KxOrvMessageBox(QWidget* parent, const QString& title, const QString& text, QStyle::StandardPixmap icon);

    static int showStandardBox(QWidget* parent, const QString& title, const QString& text, QStyle::StandardPixmap icon,
                               QDialogButtonBox::StandardButtons buttons,
                               QDialogButtonBox::StandardButton defaultButton);

    void setAnswer(QAbstractButton* button, int answer);
    int ask(QPushButton* defaultButton, bool closable);

    QDialogButtonBox* m_buttonBox;
    int m_answer = NoAnswer;
};
