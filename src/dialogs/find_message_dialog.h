// Shows a message of the find and replace bar, and lets the user switch such messages off.
#pragma once

#include "framework/dialog_base.h"

class KxOrvFindReplaceMgr;
class QLabel;

class KxOrvFindReplaceMsgDialog : public KxOrvDialogBase
{
    Q_OBJECT

public:
    static int createAndRun(QWidget* parent, void* argument);
    int run(void* argument) override;

private slots:
    void onAccept();
    void onCheckBoxStateChanged(int state);

private:
    explicit KxOrvFindReplaceMsgDialog(QWidget* parent);

    QLayout* createTextGrid();

    KxOrvFindReplaceMgr* m_settings;
    QLabel* m_firstLabel;
    QLabel* m_secondLabel;
};
