// The two dialogs for the pages of a MultiPage. They change nothing themselves: the canvas reads their results.
#pragma once

#include "host/shell/style_dialog.h"

#include <QVector>

class KJsControlData;
class QLineEdit;
class QListWidget;
class QPushButton;

class KxPageMoveDialog : public KxStyleDialog
{
    Q_OBJECT

public:
    explicit KxPageMoveDialog(KJsControlData* multiPage);

    // -1 for a control that is none of the pages.
    int newIndexOf(KJsControlData* page) const { return m_order.indexOf(page); }

public slots:
    void onBtnMoveUpClicked();
    void onBtnMoveDownClicked();
    void onCurrentRowChanged(int row);

private:
    void refillList();
    void moveCurrentPage(int step);

    QListWidget* m_pageList;
    QPushButton* m_moveUp;
    QPushButton* m_moveDown;
    QVector<KJsControlData*> m_order;
};

class KxPageRenameDialog : public KxStyleDialog
{
    Q_OBJECT

public:
    KxPageRenameDialog();

    QString pageName() const;

private:
    QLineEdit* m_nameEditor;
};
