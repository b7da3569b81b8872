// The box in which a script asks its user for a line of text.
#pragma once

#include "framework/dialog_base.h"

class QLabel;
class QLineEdit;
struct vloInputRequest;

class KxOrvInputBoxDialog : public KxOrvDialogBase
{
    Q_OBJECT

public:
    static int createAndRun(QWidget* parent, void* argument);
    int run(void* argument) override;

private slots:
    void onBtnOkClick();

private:
    explicit KxOrvInputBoxDialog(QWidget* parent);

    QPoint requestedPosition() const;

    QLabel* m_promptLabel;
    QLineEdit* m_inputEdit;
    const vloInputRequest* m_request = nullptr;
};
