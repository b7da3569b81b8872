// Edits a project's name, description and view lock.
#pragma once

#include "framework/dialog_base.h"
#include "host/project.h"

class KxOrvPPCommWidget;
class KxOrvPPProtWidget;
class QTabWidget;

class KxOrvProjectPropertyDialog : public KxOrvDialogBase
{
    Q_OBJECT

public:
    static int createAndRun(QWidget* parent, void* argument);
    int run(void* argument) override;

private slots:
    void onAccept();
    void onReject();

private:
    explicit KxOrvProjectPropertyDialog(QWidget* parent);

    void createTabs();
    void keepPasswordUnlessConfirmed(const QByteArray& digest);
    bool confirmClearingPassword();

    ComPtr<IKJSProject> m_project;
    QTabWidget* m_tabs = nullptr;
    KxOrvPPCommWidget* m_commonPage = nullptr;
    KxOrvPPProtWidget* m_protectPage = nullptr;
};
