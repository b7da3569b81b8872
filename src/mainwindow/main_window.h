// The editor's top-level window. It owns every shared object, hands them to the rest of the editor,
// and is the sink of the host's notifications.
#pragma once

#include "host/core_object.h"
#include "host/module_window.h"
#include "host/unknown.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class QDockWidget;
class QEventLoop;

class IKDocument;
class IKJSFunction;
class IKJSModuleBase;
class IKJSModuleCode;
class IKJSProject;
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

    int Notify(vloNotify* record) override;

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
    // The sub-window of the host's active module, or null.
    KxOrvSubWindow* activeSubWindow() const;
    QList<KxOrvSubWindow*> allSubWindows() const;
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
    void closeFindReplaceBarOn(const KxOrvCodeEditor* editor);

    void runMacro();
    void showIde(bool debugLayout);
    void saveSettings();
    void notifyHostHidden();

signals:
    void codeModuleDirty(IKJSModuleCode* module);

public slots:
    void enterKeyTrrigerHandler(const QString& text);
    // Both open a window in the given area, or in the current one, without telling the host.
    KxOrvSubWindow* createSourceMdiChild(IKOrvModuleWindow* window, KxOrvMdiAreaWidget* area = nullptr,
                                         KxOrvSplitter* splitter = nullptr);
    KxOrvSubWindow* createDialogMdiChild(IKOrvModuleWindow* window, KxOrvMdiAreaWidget* area = nullptr);
    void renameMdiChild(IKJSModuleBase* module);
    void insertStatusChangedSlots(bool overwrite);
    void showToFront();
    void onThemeChange();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class RunningScope;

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

    // The host's requests to place tool windows, which wait for the normal layout to return.
    using AjustViewWinsHelper = std::vector<std::function<void()>>;

    struct Layouts
    {
        bool debugging = false; // between the host's entering and leaving
        bool debugShown = false; // which arrangement the docks are in
        AjustViewWinsHelper deferredRequests;
    };

    struct ModuleWindowPlace
    {
        KxOrvSubWindow* sub = nullptr;
        KxOrvMdiAreaDialog* individualWindow = nullptr;
    };

    // main_window.cpp
    void installTranslators();
    void setUpCommands();
    void offerAssistantToolBar();
    void setUpStatusBar();
    void setUpFindReplaceBar();
    void layOutFindReplaceBar(KxOrvCodeEdit* edit);
    bool confirmEndOfDebugging();
    void announceIgnoredFiles();
    void closeOwnedBoxes();
    void hideAllWindows();
    void destroyEditors();
    void destroyToolWindows();

    // main_window_docks.cpp
    void setUpFormDocks();
    void setUpCentralArea();
    void setUpViewDocks();
    KxOrvDockWidget* createViewDock(const char* name, const QString& title, QWidget* view, const char* viewName);
    QList<QDockWidget*> toolWindows() const;
    ToolWindowId toolWindowId(QDockWidget* dock) const;
    IKOrvWindowState* toolWindowRecord(ToolWindowId id) const;
    void registerToolWindow(QDockWidget* dock, ToolWindowId id);
    QPoint shownPosition(QDockWidget* dock, QPoint fallback) const;
    void queueToolWindowRequest(const vloNotify& record);
    void saveLayout();
    void saveDockLayout();
    void switchLayout(bool debug);
    void restoreLayout(bool debug);
    void applyFirstGeometry();
    void applyFirstProportions(bool debug);

    // main_window_modules.cpp
    void setCurrentArea(KxOrvMdiAreaWidget* area);
    KxOrvSubWindow* addModuleContent(QWidget* content, IKOrvModuleWindow* window, KxOrvMdiAreaWidget* area, int kind);
    void showModuleWindow(IKOrvModuleWindow* window);
    void hideModuleWindow(IKOrvModuleWindow* window);
    ModuleWindowPlace locateModuleWindow(IKOrvModuleWindow* window) const;
    void placeModuleWindow(IKOrvModuleWindow* window, HostNotify code, int value);
    void setModuleWindowState(IKOrvModuleWindow* window, ModuleWindowState state);
    void dockBack(KxOrvSubWindow* sub);

    // main_window_notify.cpp
    bool showBoxFor(vloNotify* record);
    void notifyBySubject(const vloNotify& record);
    void notifyProject(IKJSProject* project, const vloNotify& record);
    void notifyModule(IKJSModuleBase* module, HostNotify code);
    void onCodeEdited(IKJSModuleCode* module);
    void onRunEnded();
    void notifyModuleWindow(IKOrvModuleWindow* window, const vloNotify& record);
    void registerWithExplorer(IKJSModuleBase* module);
    void onProjectOpened(IKJSProject* project, int shownModuleId);
    void onModuleActivated(IKJSProject* project);
    void onModuleSelectionChanged(IKJSModuleBase* module);
    void onProjectMacrosToggled(IKJSProject* project, bool enabled);
    void onDebugBreak();
    void setIdeEnabled(bool enabled);
    void appendToCodeEditor(const QString& text);
    void onMacrosDisabled();

    // main_window_run.cpp
    void runForm(IKJSProject* project);
    bool runFunctionAtCaret(IKJSProject* project);
    void runPostedFunction(IKJSFunction* function);

    IKQAVEL* m_host;
    Ui m_ui;
    std::unique_ptr<KxOrvCmdMgr> m_cmdMgr;
    std::unique_ptr<KxOrvSetting> m_setting;
    std::unique_ptr<KxOrvSelection> m_selection;
    QPointer<KxOrvFindReplaceWidget> m_findReplaceBar;
    QPointer<KxOrvWatchPopup> m_watchPopup;

    QList<KxOrvMdiAreaDialog*> m_individualWindows;
    QList<KxOrvMdiAreaWidget*> m_individualAreas;
    KxOrvMdiAreaWidget* m_currentArea = nullptr;
    KxOrvMdiAreaWidget* m_previousArea = nullptr;
    QVector<KxOrvSubWindow*> m_recentSubWindows; // those with a tab, the newest last

    Layouts m_layouts;
    bool m_overwrite = false;
    bool m_running = false; // the editor itself runs a statement or a macro
    bool m_toldRunKeepsItsCode = false; // once in each run that the user edits during a stop
};
