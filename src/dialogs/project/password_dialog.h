// Asks for the password of a locked project, which then stays unlocked while it is open.
#pragma once

#include "framework/dialog_base.h"
#include "host/project.h"

class QLineEdit;

class KxOrvProjectPasswordDialog : public KxOrvDialogBase
{
    Q_OBJECT

public:
    static int createAndRun(QWidget* parent, void* argument);
    int run(void* argument) override;

private slots:
    void onAccept();
    void onReject();

private:
    explicit KxOrvProjectPasswordDialog(QWidget* parent);

    QLineEdit* m_passwordEdit;
    ComPtr<IKJSProject> m_project;
};
