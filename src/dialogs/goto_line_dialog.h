// Asks for a line of the current code editor and has the host go there.
#pragma once

#include "framework/dialog_base.h"

#include <QPointer>

class KxOrvCodeEditor;
class QIntValidator;
class QLabel;
class QLineEdit;

class KxOrvGotolineDialog : public KxOrvDialogBase
{
    Q_OBJECT

public:
    static int createAndRun(QWidget* parent, void* argument);

private slots:
    void onAccept();
    void onBlockCountChanged(int count);

private:
    KxOrvGotolineDialog(QWidget* parent, KxOrvCodeEditor* editor);

    QPointer<KxOrvCodeEditor> m_editor;
    QLabel* m_lineLabel;
    QLineEdit* m_lineEdit;
    QIntValidator* m_validator;
};
