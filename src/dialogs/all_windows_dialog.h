// Lists the open sub-windows, most recently used first, and shows the chosen one.
#pragma once

#include "framework/dialog_base.h"

class QListWidget;
class QListWidgetItem;

class KxOrvAllWindowDialog : public KxOrvDialogBase
{
    Q_OBJECT

public:
    static int createAndRun(QWidget* parent, void* argument);
    int run(void* argument) override;

private slots:
    void onWindowItemListDoubleClicked(QListWidgetItem* item);
    void onAccept();
    void onReject();

private:
    explicit KxOrvAllWindowDialog(QWidget* parent);

    void fillList();

    QListWidget* m_windowList;
};
