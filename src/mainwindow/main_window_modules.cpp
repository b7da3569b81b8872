// The areas and the sub-windows of the host's module windows: finding, opening, titling and placing them.
#include "editor/code_editor.h"
#include "formdesigner/canvas/form_mdi_child.h"
#include "formdesigner/properties/property_editor.h"
#include "host/ide.h"
#include "host/project.h"
#include "mainwindow/areas/mdi_area_dialog.h"
#include "mainwindow/areas/mdi_area_widget.h"
#include "mainwindow/areas/sub_window.h"
#include "mainwindow/areas/tab_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/selection.h"
#include "mainwindow/status_bar.h"
#include "toolwindows/project/project_explore_widget.h"

// Connects the host's module windows with the sub-windows that display them, and tracks which area
// is current. Requests find a sub-window by searching the areas, then show, hide, move or dock it;
// showing a module window that has none builds an editor or a form view for it. New content goes
// into the current area unless the caller names another, so whichever area was activated last
// decides where a window opens. Titles and the first geometry are written back to the host's
// window objects.
QList<KxOrvMdiAreaWidget*> KxOrvMainWindow::allMdiAreas() const
{
    QList<KxOrvMdiAreaWidget*> areas = m_individualAreas;
    // Null until setUpCentralArea has run; until then the list holds individual areas only.
    if (m_ui.mdiArea)
        areas.append(m_ui.mdiArea);
    return areas;
}

void KxOrvMainWindow::addMdiArea(KxOrvMdiAreaWidget* area)
{
    m_individualAreas.append(area);
}

// Afterwards neither pointer refers to the removed area: if it was current, the previous area
// becomes null, otherwise the area that was current replaces whatever was previous. The main area
// becomes current in both cases.
void KxOrvMainWindow::removeMdiArea(KxOrvMdiAreaWidget* area)
{
    m_individualAreas.removeAll(area);
    m_previousArea = m_currentArea == area ? nullptr : m_currentArea;
    m_currentArea = m_ui.mdiArea;
}

void KxOrvMainWindow::setCurrentArea(KxOrvMdiAreaWidget* area)
{
    // Activating the current area again must not count as a change, or the previous area would be
    // overwritten with the current one.
    if (area != m_currentArea)
        m_previousArea = std::exchange(m_currentArea, area);
}

// Leaves the current area as it is when no area contains the sub-window.
void KxOrvMainWindow::activateAreaOf(KxOrvSubWindow* sub)
{
    for (KxOrvMdiAreaWidget* area : allMdiAreas()) {
        if (area->subWindows().contains(sub))
            setCurrentArea(area);
    }
}

void KxOrvMainWindow::addIndividualWindow(KxOrvMdiAreaDialog* window)
{
    m_individualWindows.append(window);
}

void KxOrvMainWindow::removeIndividualWindow(KxOrvMdiAreaDialog* window)
{
    m_individualWindows.removeAll(window);
}

QList<KxOrvSubWindow*> KxOrvMainWindow::allSubWindows() const
{
    QList<KxOrvSubWindow*> subs;
    for (const KxOrvMdiAreaWidget* area : allMdiAreas())
        subs += area->subWindows();
    return subs;
}

KxOrvSubWindow* KxOrvMainWindow::findSubWindow(IKOrvModuleWindow* window) const
{
    for (const KxOrvMdiAreaWidget* area : allMdiAreas()) {
        if (KxOrvSubWindow* sub = area->subWindowOf(window))
            return sub;
    }
    return nullptr;
}

// Goes by the host's active module, whereas currentCodeEditor goes by the current area, so the two
// can refer to different sub-windows.
KxOrvSubWindow* KxOrvMainWindow::activeSubWindow() const
{
    IKJSProject* project = m_host->currentProject();
    IKJSModuleBase* module = project ? project->activeModule() : nullptr;
    return module ? findSubWindow(module->window()) : nullptr;
}

// Null when there is no current area, when that area has no current sub-window, or when the
// sub-window holds no code editor, as with a form.
KxOrvCodeEditor* KxOrvMainWindow::currentCodeEditor() const
{
    const KxOrvSubWindow* sub = m_currentArea ? m_currentArea->currentSubWindow() : nullptr;
    return sub ? sub->codeEditor() : nullptr;
}

QList<KxOrvCodeEditor*> KxOrvMainWindow::codeEditors() const
{
    QList<KxOrvCodeEditor*> editors;
    for (const KxOrvSubWindow* sub : allSubWindows()) {
        if (KxOrvCodeEditor* editor = sub->codeEditor())
            editors.append(editor);
    }
    return editors;
}

KxOrvSubWindow* KxOrvMainWindow::lastRecentSubWindow() const
{
    return m_recentSubWindows.isEmpty() ? nullptr : m_recentSubWindows.last();
}

// Removing before appending keeps one entry for each sub-window and the newest last: touching A in
// [A, B, C] gives [B, C, A].
void KxOrvMainWindow::touchRecentSubWindow(KxOrvSubWindow* sub)
{
    m_recentSubWindows.removeOne(sub);
    m_recentSubWindows.append(sub);
}

void KxOrvMainWindow::removeRecentSubWindow(KxOrvSubWindow* sub)
{
    m_recentSubWindows.removeOne(sub);
}

void KxOrvMainWindow::openModuleWindows(IKJSModuleBase* module, bool addToExplorer)
{
    // A project that is not open to the editor gets neither an explorer entry nor windows.
    if (!isOpenToEditor(module->project()))
        return;
    if (addToExplorer)
        registerWithExplorer(module);
    for (IKOrvModuleWindow* window : windowsOf(module)) {
        if (window->isVisible())
            createModuleMdiChild(window);
    }
}

// Returns the sub-window of a module window, building it on first use. Null means that the project
// is not open to the editor. One that exists is only asked to show itself, and the values held by
// the host's window stay untouched.
KxOrvSubWindow* KxOrvMainWindow::createModuleMdiChild(IKOrvModuleWindow* window)
{
    if (!isOpenToEditor(window->module()->project()))
        return nullptr;
    if (KxOrvSubWindow* existing = findSubWindow(window)) {
        existing->requestShow();
        return existing;
    }

    IKJSModuleCode* code = asCodeModule(window->module());
    KxOrvSubWindow* sub = code ? createSourceMdiChild(window) : createDialogMdiChild(window);
    if (code)
        emit codeModuleDirty(code);

    window->setVisible(true);
    // The title is already set here, because addModuleContent titles the sub-window before
    // returning it.
    window->setCaption(toWide(sub->windowTitle()));
    window->setLeft(0);
    window->setTop(0);
    window->setHeight(sub->height());
    window->setWidth(sub->width());
    window->setTopLine(0);
    window->setWindowState(ModuleWindowState::Docked);
    return sub;
}

KxOrvSubWindow* KxOrvMainWindow::createSourceMdiChild(IKOrvModuleWindow* window, KxOrvMdiAreaWidget* area,
                                                      KxOrvSplitter*)
{
    auto* editor = new KxOrvCodeEditor(window, this);
    // Replace All also moves the carets of editors that the status bar is not about.
    connect(editor, &KxOrvCodeEditor::textEditInfoChanged, m_ui.statusBar,
            [this, editor](int length, int lines, int line, int column, int selectionLength, int selectionLines) {
                // Accepts the current area's editor, and also an editor holding the focus within
                // its own top-level window, which covers one in an individual window whose area is
                // not current.
                if (editor == currentCodeEditor() || editor->isAncestorOf(editor->window()->focusWidget()))
                    m_ui.statusBar->flushTextInfo(length, lines, line, column, selectionLength, selectionLines);
            });
    return addModuleContent(editor, window, area, selSource);
}

KxOrvSubWindow* KxOrvMainWindow::createDialogMdiChild(IKOrvModuleWindow* window, KxOrvMdiAreaWidget* area)
{
    return addModuleContent(new KxOrvFormMdiChild(window, this), window, area, selForm);
}

KxOrvSubWindow* KxOrvMainWindow::addModuleContent(QWidget* content, IKOrvModuleWindow* window, KxOrvMdiAreaWidget* area,
                                                  int kind)
{
    KxOrvSubWindow* sub = (area ? area : m_currentArea)->addSubWindow(content, window);
    sub->setProperty("qavel_mdi_type", kind);
    // Has to follow addSubWindow, since the titles are assigned to sub-windows looked up through
    // the areas.
    updateSubWindowTitles(window->module());
    return sub;
}

void KxOrvMainWindow::renameMdiChild(IKJSModuleBase* module)
{
    updateSubWindowTitles(module);
    m_ui.projectWidget->refreshNames();
    if (IKJSModuleForm* form = asFormModule(module))
        m_ui.propertyEditor->refreshControlList(form->selection());
}

// Titles the open sub-windows of a module and passes the same caption to the host. Does nothing if
// the host's project list has no project for the module's document.
void KxOrvMainWindow::updateSubWindowTitles(IKJSModuleBase* module)
{
    IKDocument* document = module->project()->hostDocument();
    IKJSProject* project = m_host->projects()->find(document);
    if (!project)
        return;

    // The three-argument arg() substitutes in a single pass, so a project name that contains "%2"
    // is not expanded again.
    const QString title = QStringLiteral("%1 (%2) - %3")
                              .arg(fromWide(project->projectName()), documentName(document), fromWide(module->name()));
    const QVector<IKOrvModuleWindow*> windows = windowsOf(module);
    int number = 0;
    for (IKOrvModuleWindow* window : windows) {
        KxOrvSubWindow* sub = findSubWindow(window);
        if (!sub)
            continue;
        // The suffix depends on how many windows the module has, but the number counts only those
        // with a sub-window. With three windows of which the second has none, the others end in "
        // : 1" and " : 2"; a module with a single window gets no suffix.
        const QString caption = windows.size() > 1 ? title + " : " + QString::number(++number) : title;
        sub->setWindowTitle(caption);
        window->setCaption(toWide(caption));
    }
}

void KxOrvMainWindow::showModuleWindow(IKOrvModuleWindow* window)
{
    KxOrvSubWindow* sub = findSubWindow(window);
    if (!sub) {
        createModuleMdiChild(window);
        return;
    }
    // Must come first, because the next line shows the sub-window through m_currentArea, which has
    // to be the area that contains it.
    activateAreaOf(sub);
    m_currentArea->showSubWindow(sub);
    updateSubWindowTitles(window->module());
    // The content has the focus now, which reaches the user only in the active window: a stop or a find match in an
    // individual window would otherwise stay behind the main window. Its windows stay hidden while it is.
    if (isVisible() && sub->area() && sub->area()->isIndividual())
        bringToFront(sub->window());
}

void KxOrvMainWindow::hideModuleWindow(IKOrvModuleWindow* window)
{
    KxOrvSubWindow* sub = findSubWindow(window);
    if (!sub)
        return;

    // An individual window may close before the sub-window is shown again.
    KxOrvMdiAreaWidget* area = sub->area();
    // A sub-window without a home tab window is handed over to the main area, so that it no longer
    // depends on the individual one.
    if (area && area->isIndividual() && !sub->homeTabWindow()) {
        area->removeSubWindow(sub);
        m_ui.mdiArea->registerSubWindow(sub);
    }
    closeFindReplaceBarOn(sub->codeEditor());
    sub->detachFromTabWindow();
}

// Gives an empty place when the module window has no sub-window or when that is in no tab window,
// as after hiding; both callers then ignore the request. A sub-window docked in the main window
// comes back with a null individual window.
KxOrvMainWindow::ModuleWindowPlace KxOrvMainWindow::locateModuleWindow(IKOrvModuleWindow* window) const
{
    KxOrvSubWindow* sub = findSubWindow(window);
    if (!sub || !sub->tabWindow())
        return {};
    return {sub, qobject_cast<KxOrvMdiAreaDialog*>(sub->window())};
}

// Changes one coordinate or dimension and keeps the other three. A docked sub-window is torn out
// first, starting from position (0, 0) and the current area's grid size: a request for left 300
// puts it at (300, 0) with that size.
void KxOrvMainWindow::placeModuleWindow(IKOrvModuleWindow* window, HostNotify code, int value)
{
    auto [sub, individual] = locateModuleWindow(window);
    if (!sub)
        return;

    // Leaves the minimized or maximized state before the position and size are read, so that the
    // values kept are those of the normal window.
    if (individual)
        individual->showNormal();
    QPoint pos = individual ? individual->pos() : QPoint();
    QSize size = individual ? individual->size() : m_currentArea->gridSize();
    if (code == HostNotify::ModuleWindowLeft)
        pos.setX(value);
    else if (code == HostNotify::ModuleWindowTop)
        pos.setY(value);
    else if (code == HostNotify::ModuleWindowHeight)
        size.setHeight(value);
    else
        size.setWidth(value);

    if (individual) {
        individual->move(pos);
        individual->resize(size);
    } else {
        individual = KxOrvMdiAreaDialog::tearOut(sub, size, pos);
    }
    individual->raise();
    individual->showNormal();
}

void KxOrvMainWindow::setModuleWindowState(IKOrvModuleWindow* window, ModuleWindowState state)
{
    auto [sub, individual] = locateModuleWindow(window);
    // The comparisons rely on Normal being the lowest state and Docked the highest; values outside
    // that range are ignored.
    if (!sub || state < ModuleWindowState::Normal || state > ModuleWindowState::Docked)
        return;

    if (state == ModuleWindowState::Docked) {
        if (individual)
            dockBack(sub);
    } else {
        // The other states exist only for a top-level window, so a docked sub-window is torn out
        // before one is applied.
        if (!individual)
            individual = KxOrvMdiAreaDialog::tearOut(sub, m_currentArea->gridSize(), {});
        if (state == ModuleWindowState::Minimized)
            individual->showMinimized();
        else if (state == ModuleWindowState::Maximized)
            individual->showMaximized();
        else
            individual->showNormal();
    }

    if (individual && individual->area()) {
        individual->raise();
        // The calls above show the window whatever the main window does; this hides it again while
        // the main window is hidden.
        individual->setVisible(isVisible());
    }
}

void KxOrvMainWindow::dockBack(KxOrvSubWindow* sub)
{
    // Chosen before takeOut, while the sub-window still reports the area it is leaving. If that
    // area is current, docking there would change nothing, so the main area takes it; otherwise
    // the current area does.
    KxOrvMdiAreaWidget* target = m_currentArea == sub->area() ? m_ui.mdiArea : m_currentArea;
    sub->takeOut();
    setCurrentArea(target);
    target->currentTabWindow()->adoptSubWindow(sub);
    target->setActiveSubWindow(sub);
}
