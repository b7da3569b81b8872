// The main window's life: construction, showing and hiding, window-level events and destruction.
#include "mainwindow/main_window.h"

#include "editor/code_edit.h"
#include "editor/code_editor.h"
#include "formdesigner/properties/property_editor.h"
#include "formdesigner/tool_box_widget.h"
#include "framework/commands/command_ids.h"
#include "framework/commands/command_manager.h"
#include "framework/menus/menu_ui.h"
#include "framework/menus/tool_bar_ui.h"
#include "framework/settings/minimap_manager.h"
#include "framework/settings/setting.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/ide.h"
#include "host/inspector.h"
#include "host/project.h"
#include "host/runtime/dirs.h"
#include "host/runtime/translation.h"
#include "host/shell/gesture_to_mouse_helper.h"
#include "host/shell/skin.h"
#include "mainwindow/areas/drop_data.h"
#include "mainwindow/areas/mdi_area_dialog.h"
#include "mainwindow/areas/mdi_area_widget.h"
#include "mainwindow/assistant.h"
#include "mainwindow/events.h"
#include "mainwindow/message_box.h"
#include "mainwindow/selection.h"
#include "mainwindow/status_bar.h"
#include "mainwindow/style_sheet.h"
#include "toolwindows/debug/watch_popup.h"
#include "toolwindows/debug/watch_widget.h"
#include "toolwindows/find/find_replace_widget.h"
#include "toolwindows/immediate/command_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QTimer>
#include <QTranslator>

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void registerResources()
{
    // Must come before the skin is given paths into these resources. The same path is added twice,
    // as raster and vector icons are looked up separately.
    Q_INIT_RESOURCE(orvshell);
    if (KAppSkin* skin = KAppSkin::current()) {
        skin->getResourceLoader()->addResourcePath(":/qavel", KResourceLoader::RasterIcons);
        skin->getResourceLoader()->addResourcePath(":/qavel", KResourceLoader::VectorIcons);
    }
}

KxOrvMainWindow::KxOrvMainWindow(IKQAVEL* host)
    : m_host(host)
{
    registerResources();
    // Translators come before everything that shows text, starting with the window title. Texts
    // translated earlier would stay in the source language.
    installTranslators();
    setObjectName("KxOrvMainWindow");
    setWindowTitle(editorTitle());
    setWindowIcon(loadAppMainIcon());
    // An accepted close deletes the window. closeEvent() therefore ignores the event unless the
    // host itself is closing, and the window is hidden and used again.
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);

    setUpFormDocks();
    setUpCentralArea();
    setUpViewDocks();
    connect(m_ui.commandWidget, &KxOrvCommandWidget::enterKeyTrriger, this, &KxOrvMainWindow::enterKeyTrrigerHandler);
    // Runs after both dock set-ups, so that the docks they create can be registered.
    for (QDockWidget* dock : toolWindows())
        registerToolWindow(dock, toolWindowId(dock));

    setUpCommands();
    setUpStatusBar();
    m_selection = std::make_unique<KxOrvSelection>();
    setUpFindReplaceBar();

    if (KxApplication* application = KxApplication::instance())
        application->SetOrvMainWindow(this);
    new GestureToMouseHelper(this, GestureToMouseHelper::TapAndLongPress);
    // Needs the settings, the command manager and the command widget, so it must follow
    // setUpCommands() and the docks. This first call also loads the settings; later ones come from
    // skinChanged.
    onThemeChange();
    if (KAppSkin* skin = KAppSkin::current())
        connect(skin, &KAppSkin::skinChanged, this, &KxOrvMainWindow::onThemeChange);
}

// Left to QWidget, the children would die after the shared objects that they use. So they go first,
// while this is still a whole main window.
KxOrvMainWindow::~KxOrvMainWindow()
{
    hideAllWindows();
    // hideAllWindows() hands the current popup to deleteLater(), which would come too late here,
    // so the popups still alive are deleted at once.
    qDeleteAll(findChildren<KxOrvWatchPopup*>());
    // Closed while the edit that it may be attached to still exists, and deleted after the editors
    // are gone.
    m_findReplaceBar->doClose();
    destroyEditors();
    delete m_findReplaceBar;
    destroyToolWindows();

    // The reverse of the order in which the constructor made them: command manager, settings,
    // selection.
    m_selection.reset();
    m_setting.reset();
    m_cmdMgr.reset();
    // From here on ideOf() answers null for children that are still to be destroyed by the base
    // class.
    m_host = nullptr;
}

void KxOrvMainWindow::destroyEditors()
{
    // Cleared first, so that no pointer to a deleted sub-window can be read from the list while
    // the editors go down.
    m_recentSubWindows.clear();
    // Each individual window has to take itself out of the list when it is destroyed. The loop
    // depends on that to end and not to delete the same window twice.
    while (!m_individualWindows.isEmpty())
        delete m_individualWindows.last();

    m_currentArea = m_previousArea = nullptr;
    // The member is null before the delete starts, so code that runs during the area's destruction
    // does not reach a half-destroyed area.
    delete std::exchange(m_ui.mdiArea, nullptr);
    // Picks up sub-windows that hang directly on the main window and so did not go with an area.
    qDeleteAll(findChildren<KxOrvSubWindow*>(QString(), Qt::FindDirectChildrenOnly));
}

void KxOrvMainWindow::destroyToolWindows()
{
    const QList<QDockWidget*> docks = toolWindows();
    // Emptied between taking the list and deleting the docks, so that code run by their
    // destruction finds null pointers and not dead widgets.
    m_ui = {};
    qDeleteAll(docks);
}

void KxOrvMainWindow::installTranslators()
{
    for (const QString& language : lumrt::i18n::uiLanguages(true)) {
        auto* translator = new QTranslator(this);
        translator->load(lumrt::dirs::language(language) + lumrt::dirs::separator() + "qavel.qm");
        // Qt asks the translator installed last first, so later languages in the list take
        // precedence over earlier ones. The translators are children of the window, and a
        // QTranslator removes itself from the application when it is destroyed.
        QCoreApplication::installTranslator(translator);
    }
}

// The command manager has to be initialised before its menu bar and tool bars can be placed. It
// stays the source of both, while the window just positions them.
void KxOrvMainWindow::setUpCommands()
{
    m_cmdMgr = std::make_unique<KxOrvCmdMgr>(this);
    m_cmdMgr->init();
    m_setting = std::make_unique<KxOrvSetting>(this);

    setMenuBar(m_cmdMgr->menuBar());
    for (const ToolBarId id : {toolBarFile, toolBarEdit, toolBarDebug, toolBarRun, toolBarLayout})
        addToolBar(Qt::TopToolBarArea, m_cmdMgr->toolBar(id));
    offerAssistantToolBar();
}

void KxOrvMainWindow::offerAssistantToolBar()
{
    KCommand* command = assistantCommand();
    if (!command)
        return;
    // Brings the visible and enabled states up to date before they are read below. This is decided
    // once, during construction.
    command->update();
    QToolBar* toolBar = m_cmdMgr->toolBar(toolBarAssistant);
    if (toolBar && command->isVisible() && command->isEnabled()) {
        addToolBar(Qt::TopToolBarArea, toolBar);
        toolBar->show();
    }
}

void KxOrvMainWindow::setUpStatusBar()
{
    m_ui.statusBar = new KxOrvStatusBar(this);
    m_ui.statusBar->setObjectName("statusbar");
    connect(m_ui.statusBar, &KxOrvStatusBar::insertStatusChanged, this, &KxOrvMainWindow::insertStatusChangedSlots);
    setStatusBar(m_ui.statusBar);
    m_ui.statusBar->showMessage(orvTr("Ready", "TxORV_STATUSBAR_READY"));
}

void KxOrvMainWindow::setUpFindReplaceBar()
{
    // Starts as a hidden child of the main window. layOutFindReplaceBar() later moves it into the
    // edit that is searched.
    m_findReplaceBar = new KxOrvFindReplaceWidget(this, this);
    m_findReplaceBar->setFocusPolicy(Qt::ClickFocus);
    m_findReplaceBar->setWindowFlags(Qt::SubWindow);
    m_findReplaceBar->setMouseTracking(true);
    m_findReplaceBar->hide();
}

KxOrvMainWindow* KxOrvMainWindow::fromObject(const QObject* object)
{
    // Starts with the object itself, so a main window finds itself and null gives null. A torn-out
    // window ends the walk as well, as it knows its main window whatever its own parent is.
    for (auto* ancestor = const_cast<QObject*>(object); ancestor; ancestor = ancestor->parent()) {
        if (auto* mainWindow = qobject_cast<KxOrvMainWindow*>(ancestor))
            return mainWindow;
        if (const auto* individualWindow = qobject_cast<KxOrvMdiAreaDialog*>(ancestor))
            return individualWindow->mainWindow();
    }
    return nullptr;
}

IKQAVEL* KxOrvMainWindow::ideOf(const QObject* object)
{
    const KxOrvMainWindow* mainWindow = fromObject(object);
    return mainWindow ? mainWindow->m_host : nullptr;
}

// Goes from the document to its application, the IDE and the project list; a missing link on the
// way gives null.
IKJSProject* KxOrvMainWindow::projectOf(IKDocument* document)
{
    IKApplication* application = applicationOf(document);
    IKQAVEL* ide = application ? application->ide() : nullptr;
    return ide ? ide->projects()->find(document) : nullptr;
}

QList<IKJSModuleCode*> KxOrvMainWindow::codeWindowsFrom(IKQAVEL* ide, IKJSModuleCode* first)
{
    QList<IKJSModuleCode*> modules;
    for (IKJSProject* project : itemsOf(ide ? ide->projects() : nullptr)) {
        for (IKJSModuleBase* module : itemsOf(project->modules())) {
            if (IKJSModuleCode* code = asCodeModule(module))
                modules.append(code);
        }
    }
    // Rotates the list so that it starts at `first` and wraps round. For A, B, C, D and first C,
    // start is 2 and the result is C, D, A, B. If `first` is null or not in the list, indexOf()
    // gives -1, which qMax() raises to 0, and the order stays as it was.
    const int start = qMax(modules.indexOf(first), 0);
    return modules.mid(start) + modules.mid(0, start);
}

void KxOrvMainWindow::bringToFront(QWidget* widget)
{
    if (!widget)
        return;
    // Clears just the minimized bit, so a window that was maximized comes back maximized.
    widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
    widget->show();
    widget->raise();
    widget->activateWindow();
}

KxOrvFindReplaceWidget* KxOrvMainWindow::findReplaceWidget() const
{
    return m_findReplaceBar;
}

KxOrvWatchPopup* KxOrvMainWindow::watchPopup() const
{
    return m_watchPopup;
}

void KxOrvMainWindow::setWatchPopup(KxOrvWatchPopup* popup)
{
    // The old popup may be the caller.
    const QPointer<KxOrvWatchPopup> old = std::exchange(m_watchPopup, popup);
    // The member already holds the new popup, so code that runs during hide() sees that one.
    // Setting the same popup again leaves it open.
    if (old && old != popup) {
        old->hide();
        old->deleteLater();
    }
}

void KxOrvMainWindow::refreshDebugViews()
{
    m_ui.localVarWidget->refresh();
    m_ui.watchWidget->refresh();
}

// For changes that come from the editor's side: the status bar is told. insertStatusChangedSlots()
// is the opposite direction and does not write back to the bar.
void KxOrvMainWindow::setOverwriteMode(bool overwrite)
{
    m_overwrite = overwrite;
    m_ui.statusBar->setOverwrite(overwrite);
}

void KxOrvMainWindow::insertStatusChangedSlots(bool overwrite)
{
    m_overwrite = overwrite;
    // The click on the status bar took the focus, so it is given back to the current window for
    // typing to go on.
    if (KxOrvSubWindow* sub = m_currentArea->currentSubWindow())
        sub->focusContent();
}

// Opens the bar afresh on an edit, while reattachFindReplaceBar() moves the bar over without
// initialising it again.
void KxOrvMainWindow::attachFindReplaceBar(KxOrvCodeEdit* edit, bool findMode)
{
    m_findReplaceBar->doClose();
    layOutFindReplaceBar(edit);
    m_findReplaceBar->rememberHeights(m_findReplaceBar->height());
    m_findReplaceBar->initOnShow();
    // Equal values mean the wrong state: replace row visible in find mode, or hidden in replace
    // mode. One toggle puts it right; in the other two cases nothing is to be done.
    if (m_findReplaceBar->isReplaceVisible() == findMode)
        m_findReplaceBar->toggleReplaceWidget();
}

void KxOrvMainWindow::reattachFindReplaceBar(KxOrvCodeEdit* edit)
{
    if (const KxOrvCodeEdit* previous = m_findReplaceBar->attachedEdit())
        delete previous->layout();
    layOutFindReplaceBar(edit);
    m_findReplaceBar->updateFocusArea();
}

void KxOrvMainWindow::layOutFindReplaceBar(KxOrvCodeEdit* edit)
{
    constexpr int kRightMargin = 10;
    // The edit must have no layout yet. Adding the bar makes it a child of the edit; the stretch
    // pushes it to the right, and AlignTop keeps it at its own height at the top.
    auto* layout = new QHBoxLayout(edit);
    layout->setContentsMargins(0, 0, dp(kRightMargin), 0);
    layout->addStretch();
    layout->addWidget(m_findReplaceBar, 0, Qt::AlignTop);
    m_findReplaceBar->attachToEdit(edit);
    m_findReplaceBar->show();
}

void KxOrvMainWindow::closeFindReplaceBarOn(const KxOrvCodeEditor* editor)
{
    // A bar that is attached to another editor stays open.
    if (editor && m_findReplaceBar->attachedEdit() == editor->codeEdit())
        m_findReplaceBar->doClose();
}

void KxOrvMainWindow::saveSettings()
{
    m_setting->save();
}

void KxOrvMainWindow::onThemeChange()
{
    loadStyleSheet(this);
    // Both loads come before the font and the editors are refreshed, so that these pick up the
    // values for the new theme.
    m_setting->load(true);
    m_setting->load(false);

    m_ui.commandWidget->applyEditorFont();
    for (KxOrvCodeEditor* editor : codeEditors()) {
        editor->refreshView();
        if (m_cmdMgr->minimapMgr()->isEnabled()) {
            editor->showMinimap(false);
            editor->showMinimap(true);
        }
    }
}

void KxOrvMainWindow::showIde(bool debugLayout)
{
    // The layout is restored just when the window was hidden. If it is already on the screen, the
    // user's present arrangement is kept and the window merely comes to the front.
    if (isHidden()) {
        // A floating tool window that reaches the screen before its owner is not kept above it by the window manager.
        for (QDockWidget* dock : toolWindows())
            dock->setAttribute(Qt::WA_DontShowOnScreen);
        restoreLayout(debugLayout);
    }
    for (const KxOrvMdiAreaWidget* area : qAsConst(m_individualAreas))
        area->window()->show();
    // Runs when control is back in the event loop, and is dropped if the window is destroyed
    // before that.
    QTimer::singleShot(0, this, &KxOrvMainWindow::showToFront);
}

void KxOrvMainWindow::showToFront()
{
    QVector<QDockWidget*> heldBack;
    for (QDockWidget* dock : toolWindows()) {
        // Such a dock counts as visible for Qt but is not on the screen. Clearing the attribute
        // does not change that, so it is hidden now and shown again once the main window is up.
        if (dock->isVisible() && dock->testAttribute(Qt::WA_DontShowOnScreen)) {
            dock->hide();
            heldBack.append(dock);
        }
        // Cleared on hidden docks too; otherwise they would stay off the screen when the user
        // opens them later.
        dock->setAttribute(Qt::WA_DontShowOnScreen, false);
    }

    bringToFront(this);
    for (QDockWidget* dock : qAsConst(heldBack)) {
        // Keeps the activation with the main window while the docks appear. It is taken back at
        // once, so that a later opening of the dock activates it as usual.
        dock->setAttribute(Qt::WA_ShowWithoutActivating);
        dock->show();
        dock->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
    // After this turn of the event loop, so that the box stands over the window and showing has finished.
    QMetaObject::invokeMethod(this, &KxOrvMainWindow::announceIgnoredFiles, Qt::QueuedConnection);
}

namespace {

// Tells three cases apart: a file that is intact but could not be read, a damaged one that could
// not be set aside, and a damaged one that was. Path and second value go into one arg() call, so a
// "%2" within a path is not replaced.
QString noticeOf(const lumrt::dirs::IgnoredFile& file)
{
    const QString path = QDir::toNativeSeparators(file.path);
    if (!file.damaged) {
        return orvTr("The file \"%1\" could not be read (%2), and the defaults are in force until the next start. "
                     "The file was left where it is.",
                     "TxORV_UNREAD_FILE_LEFT")
            .arg(path, file.error);
    }
    if (file.keptAs.isEmpty()) {
        return orvTr("The file \"%1\" could not be read, and the defaults are in force in its place. The damaged "
                     "file could not be set aside (%2), and was left where it is.",
                     "TxORV_DAMAGED_FILE_LEFT")
            .arg(path, file.error);
    }
    return orvTr("The file \"%1\" could not be read, and the defaults are in force in its place. The damaged file is "
                 "kept beside it as \"%2\".",
                 "TxORV_DAMAGED_FILE_SET_ASIDE")
        .arg(path, QFileInfo(file.keptAs).fileName());
}

} // namespace

// Defaults have taken the place of a file, and the user should know why their choices are gone, and where the file
// is.
void KxOrvMainWindow::announceIgnoredFiles()
{
    QStringList paragraphs;
    for (const lumrt::dirs::IgnoredFile& file : lumrt::dirs::takeIgnoredFiles())
        paragraphs.append(noticeOf(file));
    // All files share one box, a paragraph each, and without any there is no box.
    if (!paragraphs.isEmpty())
        KxOrvMessageBox::warning(this, editorTitle(), paragraphs.join(u"\n\n"));
}

// A box over one of the editor's windows, as one that is modal to a torn-out window alone, would stay on the screen
// without them, its nested loop still running.
void KxOrvMainWindow::closeOwnedBoxes()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QPointer<QWidget> window : windows) {
        // Torn-out windows are dialogs by class too, but they hold editors and are left to
        // hideAllWindows(). The parent check spares boxes that belong to other windows of the
        // application.
        const bool isBox = qobject_cast<QDialog*>(window) && !qobject_cast<KxOrvMdiAreaDialog*>(window);
        // Closing one box may take others with it.
        if (isBox && window->isVisible() && fromObject(window->parentWidget()) == this)
            window->close();
    }
}

// The saved layout brings the floating tool windows back, and showIde() the individual ones.
void KxOrvMainWindow::hideAllWindows()
{
    setWatchPopup(nullptr);
    for (KxOrvMdiAreaDialog* window : qAsConst(m_individualWindows))
        window->hide();
    for (QDockWidget* dock : toolWindows()) {
        // Docked tool windows disappear with the main window; floating ones are windows of their
        // own and need hiding one by one.
        if (dock->isFloating())
            dock->hide();
    }
    hide();
}

void KxOrvMainWindow::notifyHostHidden()
{
    // Each step may give null, in which case no one is notified.
    IKApplication* application = applicationOf(m_host);
    IKMainWindow* mainWindow = application ? application->mainWindow() : nullptr;
    if (IKMainWindow* receiver = mainWindow ? mainWindow->mainWindow() : nullptr) {
        vloMainWindowNotify record(receiver);
        receiver->fireNotify(&record);
    }
}

bool KxOrvMainWindow::event(QEvent* event)
{
    // The id is the editor's own and not one of QEvent's enumerators, hence the comparison as int.
    if (static_cast<int>(event->type()) == evtRunMacroFunction) {
        runPostedFunction(static_cast<KEventArg1<IKJSFunction*>*>(event)->argument());
        return false;
    }
    // Menus send an empty tip for every entry, which would wipe "Ready" off the status bar.
    if (event->type() == QEvent::StatusTip && static_cast<QStatusTipEvent*>(event)->tip().isEmpty())
        return true;
    // Activating the main window makes its own area the current one again after work in a torn-out
    // window. The event still goes on to the base class.
    if (event->type() == QEvent::WindowActivate)
        setCurrentArea(m_ui.mdiArea);
    return QMainWindow::event(event);
}

void KxOrvMainWindow::closeEvent(QCloseEvent* event)
{
    // When the host is closing, the event is accepted and the window is deleted. In other cases
    // closing means hiding, and showIde() brings the same window back.
    if (m_host->isClosing()) {
        QMainWindow::closeEvent(event);
        return;
    }

    // Ignored up front, so that every later exit, also a refusal to end debugging, leaves the
    // window alive.
    event->ignore();
    notifyHostHidden();
    if (!confirmEndOfDebugging())
        return;
    // Must come before the hiding, or the floating tool windows would be saved as hidden and would
    // not return with the layout.
    saveLayout();
    closeOwnedBoxes();
    hideAllWindows();
    notifyHostHidden();
}

bool KxOrvMainWindow::confirmEndOfDebugging()
{
    // The question is asked just when the program stands at a break; in other states closing goes
    // on at once.
    if (m_host->debugState() != DebugState::Break)
        return true;
    const int answer =
        KxOrvMessageBox::information(this, editorTitle(), orvTr("Terminate Debug?", "TXORV_TERMINATEDEBUG"),
                                     QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Ok);
    // Anything but Ok, closing the box included, keeps the debugger at its break and the editor
    // open.
    if (answer != QDialogButtonBox::Ok)
        return false;
    m_host->inspector()->reset();
    return true;
}

void KxOrvMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Dragging a tool over the window raises it, so that the place to drop on can be seen. Other
    // drags are accepted as well, and dropEvent() sorts them out.
    if (event->mimeData()->hasFormat(kToolDragFormat))
        bringToFront(this);
    event->accept();
}

void KxOrvMainWindow::dropEvent(QDropEvent* event)
{
    const KOrvSubWindowDropData* data = KOrvSubWindowDropData::of(event);
    if (!data) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    }
    // A sub-window dropped on the main window itself becomes an individual window at that point,
    // with the size of the area it came from. The position is local to this window and has to be
    // mapped to the screen.
    KxOrvMdiAreaDialog::tearOutOnScreen(data->subWindow, data->areaSize, mapToGlobal(event->pos()));
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
