// The editor's top-level window. It owns every shared object, hands them to the rest of the editor,
// and is the sink of the host's notifications.
#pragma once

#include "host/core_object.h"
#include "host/unknown.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QVector>

#include <memory>

class QEventLoop;

class IKDocument;
class IKJSFunction;
class IKJSModuleBase;
class IKJSModuleCode;
class IKJSProject;
class IKOrvModuleWindow;
class IKOrvWindowState;
class IKQAVEL;
class KxOrvCmdMgr;
class KxOrvCodeEdit;
class KxOrvCodeEditor;
class KxOrvCommandWidget;
class KxOrvDockWidget;
class KxOrvFindReplaceWidget;
class KxOrvFindResultWidget;
class KxOrvMdiAreaDialog;
class KxOrvMdiAreaWidget;
class KxOrvProjectExploreWidget;
class KxOrvPropertyEditor;
class KxOrvSelection;
class KxOrvSetting;
class KxOrvSplitter;
class KxOrvStackWidget;
class KxOrvStatusBar;
class KxOrvSubWindow;
class KxOrvToolBoxWidget;
class KxOrvWatchPopup;
class KxOrvWatchWidget;

class KxOrvMainWindow : public QMainWindow, public lumbase::KFakeUnknown<IKCoreNotify>
{
    Q_OBJECT

public:
    explicit KxOrvMainWindow(IKQAVEL* host);
    ~KxOrvMainWindow() override;

    // The main window that an object belongs to, also from inside an individual window; or null.
    static KxOrvMainWindow* fromObject(const QObject* object);
    static IKQAVEL* ideOf(const QObject* object);
    static IKJSProject* projectOf(IKDocument* document);
    // The code modules of all projects in order, rotated so that `first` (if any) leads.
    static QList<IKJSModuleCode*> codeWindowsFrom(IKQAVEL* ide, IKJSModuleCode* first);
    static void bringToFront(QWidget* widget);
    // Translates the known phrases of an engine message in place.
    static void engineErrorText(QString& text);
    // The loop in which the host waits while a script is stopped.
    static QEventLoop& eventLoop();

    int Notify(vloNotify* notify) override;

    // Shared objects. The docks and their views are built first, so while their constructors run
    // the command manager, the settings, the selection and the find bar are still null.
    IKQAVEL* ide() const { return m_host; }
    KxOrvCmdMgr* cmdMgr() const { return m_cmdMgr.get(); }
    KxOrvSetting* setting() const { return m_setting.get(); }
    KxOrvSelection* selection() const { return m_selection.get(); }
    KxOrvFindReplaceWidget* findReplaceWidget() const;
    KxOrvWatchPopup* watchPopup() const;
    void setWatchPopup(KxOrvWatchPopup* popup);

    // Tool windows
    KxOrvToolBoxWidget* toolBox() const { return m_ui.toolBox; }
    KxOrvPropertyEditor* propertyEditor() const { return m_ui.propertyEditor; }
    KxOrvDockWidget* commandDock() const { return m_ui.commandDock; }
    KxOrvCommandWidget* commandWidget() const { return m_ui.commandWidget; }
    KxOrvDockWidget* projectDock() const { return m_ui.projectDock; }
    KxOrvProjectExploreWidget* projectWidget() const { return m_ui.projectWidget; }
    KxOrvDockWidget* stackDock() const { return m_ui.stackDock; }
    KxOrvStackWidget* stackWidget() const { return m_ui.stackWidget; }
    KxOrvDockWidget* watchDock() const { return m_ui.watchDock; }
    KxOrvWatchWidget* watchWidget() const { return m_ui.watchWidget; }
    KxOrvDockWidget* localVarDock() const { return m_ui.localVarDock; }
    KxOrvWatchWidget* localVarWidget() const { return m_ui.localVarWidget; }
    KxOrvDockWidget* findResultDock() const { return m_ui.findResultDock; }
    KxOrvFindResultWidget* findResultWidget() const { return m_ui.findResultWidget; }
    void refreshDebugViews();

    // Areas and individual windows
    KxOrvMdiAreaWidget* mainMdiArea() const { return m_ui.mdiArea; }
    KxOrvMdiAreaWidget* currentMdiArea() const { return m_currentArea; }
    KxOrvMdiAreaWidget* previousMdiArea() const { return m_previousArea; }
    QList<KxOrvMdiAreaWidget*> allMdiAreas() const;
    void addMdiArea(KxOrvMdiAreaWidget* area);
    void removeMdiArea(KxOrvMdiAreaWidget* area);
    void activateAreaOf(KxOrvSubWindow* sub);
    void addIndividualWindow(KxOrvMdiAreaDialog* window);
    void removeIndividualWindow(KxOrvMdiAreaDialog* window);

    // Sub-windows
    KxOrvSubWindow* findSubWindow(IKOrvModuleWindow* window) const;
    KxOrvSubWindow* activeSubWindow() const;
    KxOrvCodeEditor* currentCodeEditor() const;
    QList<KxOrvCodeEditor*> codeEditors() const;
    const QVector<KxOrvSubWindow*>& recentSubWindows() const { return m_recentSubWindows; }
    KxOrvSubWindow* lastRecentSubWindow() const;
    void touchRecentSubWindow(KxOrvSubWindow* sub);
    void removeRecentSubWindow(KxOrvSubWindow* sub);
    KxOrvSubWindow* createModuleMdiChild(IKOrvModuleWindow* window);
    void openModuleWindows(IKJSModuleBase* module, bool addToExplorer);
    void updateSubWindowTitles(IKJSModuleBase* module);

    // Editing
    bool isOverwriteMode() const { return m_overwrite; }
    void setOverwriteMode(bool overwrite);
    // Opens the find bar over an edit: for finding only, or with its replace row.
    void attachFindReplaceBar(KxOrvCodeEdit* edit, bool findMode);
    // Moves the open find bar to another edit.
    void reattachFindReplaceBar(KxOrvCodeEdit* edit);

    void runMacro();
    void showIde(bool debugLayout);
    void saveSettings();
    void notifyHostHidden();

signals:
    void codeModuleDirty(IKJSModuleCode* module);

public slots:
    void enterKeyTrrigerHandler(const QString& text);
    void renameMdiChild(IKJSModuleBase* module);
    void insertStatusChangedSlots(bool overwrite);
    void showToFront();
    void onThemeChange();

private:
    struct Ui
    {
        KxOrvMdiAreaWidget* mdiArea = nullptr;
        KxOrvToolBoxWidget* toolBox = nullptr;
        KxOrvPropertyEditor* propertyEditor = nullptr;
        KxOrvDockWidget* commandDock = nullptr;
        KxOrvCommandWidget* commandWidget = nullptr;
        KxOrvDockWidget* projectDock = nullptr;
        KxOrvProjectExploreWidget* projectWidget = nullptr;
        KxOrvDockWidget* stackDock = nullptr;
        KxOrvStackWidget* stackWidget = nullptr;
        KxOrvDockWidget* watchDock = nullptr;
        KxOrvWatchWidget* watchWidget = nullptr;
        KxOrvDockWidget* localVarDock = nullptr;
        KxOrvWatchWidget* localVarWidget = nullptr;
        KxOrvDockWidget* findResultDock = nullptr;
        KxOrvFindResultWidget* findResultWidget = nullptr;
        KxOrvStatusBar* statusBar = nullptr;
    };

    IKQAVEL* m_host;
    Ui m_ui;
    std::unique_ptr<KxOrvCmdMgr> m_cmdMgr;
    std::unique_ptr<KxOrvSetting> m_setting;
    std::unique_ptr<KxOrvSelection> m_selection;
    KxOrvMdiAreaWidget* m_currentArea = nullptr;
    KxOrvMdiAreaWidget* m_previousArea = nullptr;
    QVector<KxOrvSubWindow*> m_recentSubWindows;
    bool m_overwrite = false;
};
