// The options dialog: a list of page names beside a stack of pages. It reopens on the page that was shown last.
#pragma once

#include "framework/dialog_base.h"

#include <QVector>

class KxOrvFontColorWidget;
class KxOrvOptionPage;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;

class KxOrvOptionDialog : public KxOrvDialogBase
{
    Q_OBJECT

public:
    static int createAndRun(QWidget* parent, void* argument);
    int run(void* argument) override;
    /// Escape and the close button come here, and ask about unsaved changes as Cancel does.
    void reject() override;

private slots:
    void changePage(QListWidgetItem* current, QListWidgetItem* previous);
    void onAccept();
    void onReject();

private:
    explicit KxOrvOptionDialog(QWidget* parent);

    void createPages();
    void addPage(const QString& title, KxOrvOptionPage* page);
    bool isAnyPageChanged() const;
    bool confirmSaving();
    void savePages();
    void recordRaisedPage();

    QListWidget* m_pageList;
    QStackedWidget* m_pageStack;
    QVector<KxOrvOptionPage*> m_pages; // in the order of saving
    KxOrvFontColorWidget* m_fontPage = nullptr;
};
