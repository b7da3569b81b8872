// Asks for the name of a function, which the current code editor then shows or adds.
#pragma once

#include "framework/dialog_base.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;

class KxOrvProceDureDialog : public KxOrvDialogBase
{
    Q_OBJECT

public:
    static int createAndRun(QWidget* parent, void* argument);

private slots:
    void onAccept();
    void onReject();

private:
    explicit KxOrvProceDureDialog(QWidget* parent);

    QGroupBox* createTypeGroup();
    QString procedureName() const;

    QLineEdit* m_nameEdit;
    QRadioButton* m_functionButton = nullptr;
};
