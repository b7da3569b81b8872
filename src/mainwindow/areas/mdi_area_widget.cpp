// The area's sub-windows: their arrival, activation and leave. The grid is in mdi_area_widget_grid.cpp.
#include "mainwindow/areas/mdi_area_widget.h"

#include "editor/code_editor.h"
#include "host/module.h"
#include "host/shell/skin.h"
#include "mainwindow/areas/guide_widget.h"
#include "mainwindow/areas/splitter.h"
#include "mainwindow/areas/sub_window.h"
#include "mainwindow/areas/tab_window.h"
#include "mainwindow/main_window.h"

#include <QCloseEvent>
#include <QTimer>
#include <QVBoxLayout>

KxOrvMdiAreaWidget::KxOrvMdiAreaWidget(QWidget* parent, bool individual)
    : QWidget(parent)
    , m_individual(individual)
    , m_guide(new KGuideWidget(this))
    , m_rootSplitter(new KxOrvSplitter(this))
{
    // An accepted close deletes the area, so closeEvent has to move out the sub-windows that are
    // to survive.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins({});
    layout->addWidget(m_guide);
    layout->addWidget(m_rootSplitter);
    // currentTabWindow falls back on m_tabWindows.first(), which needs a non-empty list, so the
    // grid must hold a tab window from the start.
    createTabWindow(createInnerSplitter(0), 0);

    if (KAppSkin* skin = KAppSkin::current())
        connect(skin, &KAppSkin::skinChanged, this, &KxOrvMdiAreaWidget::onThemeChange);
}

KxOrvMainWindow* KxOrvMdiAreaWidget::mainWindow() const
{
    return KxOrvMainWindow::fromObject(this);
}

KxOrvSubWindow* KxOrvMdiAreaWidget::addSubWindow(QWidget* widget, IKOrvModuleWindow* window)
{
    if (!widget) {
        qWarning("KxOrvMdiAreaWidget::addSubWindow: null pointer to widget");
        return nullptr;
    }
    // A widget that is already a sub-window is only registered, and gets the focus only if it sits
    // in a tab. Any other widget is wrapped, put in a tab and activated.
    if (auto* sub = qobject_cast<KxOrvSubWindow*>(widget)) {
        registerSubWindow(sub);
        if (sub->tabWindow())
            sub->focusContent();
        return sub;
    }

    auto* sub = new KxOrvSubWindow(widget, window, mainWindow());
    currentTabWindow()->adoptSubWindow(sub);
    setActiveSubWindow(sub);
    return sub;
}

void KxOrvMdiAreaWidget::registerSubWindow(KxOrvSubWindow* sub)
{
    if (!m_subWindows.contains(sub))
        m_subWindows.append(sub);
}

void KxOrvMdiAreaWidget::removeSubWindow(KxOrvSubWindow* sub)
{
    m_subWindows.removeOne(sub);
    m_guide->releaseModuleWindow(sub->moduleWindow());
}

void KxOrvMdiAreaWidget::removeModuleWindow(IKOrvModuleWindow* window)
{
    KxOrvSubWindow* sub = subWindowOf(window);
    if (!sub)
        return;

    if (KxOrvCodeEditor* editor = sub->codeEditor()) {
        mainWindow()->closeFindReplaceBarOn(editor);
        editor->detachModule();
    }
    // The main window's area keeps the list because this one may be deleted before the timer
    // fires, which would cancel the call. A module that is closing as a whole is left out.
    if (IKJSModuleBase* module = sub->module(); !module->isClosing())
        mainWindow()->mainMdiArea()->rememberForRetitling(module);

    // Read before the next line wipes it. Its area is asked to discard it last, once the
    // sub-window has let go of it.
    KxTabWindow* home = sub->homeTabWindow();
    sub->setHomeTabWindow(nullptr);
    sub->takeOut();
    sub->clearModuleWindow();
    sub->close();
    if (home)
        home->area()->discardIfEmpty(home);
}

// The module still counts the closing window, so its other windows are renumbered afterwards.
void KxOrvMdiAreaWidget::rememberForRetitling(IKJSModuleBase* module)
{
    // Two closings in one turn of the event loop queue two calls; the first serves both and the
    // second finds the list empty.
    m_modulesToRetitle.append(module);
    QTimer::singleShot(0, this, &KxOrvMdiAreaWidget::refreshModuleSubWindowName);
}

void KxOrvMdiAreaWidget::refreshModuleSubWindowName()
{
    for (const KxOrvSubWindow* sub : mainWindow()->allSubWindows()) {
        // removeAll succeeds only for the first window found of a module, so its titles are
        // updated once. The pointer of a module with no window left is compared but not
        // dereferenced, then cleared.
        if (m_modulesToRetitle.removeAll(sub->module()) > 0)
            mainWindow()->updateSubWindowTitles(sub->module());
    }
    m_modulesToRetitle.clear();
}

KxOrvSubWindow* KxOrvMdiAreaWidget::subWindowOf(IKOrvModuleWindow* window) const
{
    for (KxOrvSubWindow* sub : m_subWindows) {
        if (sub->moduleWindow() == window)
            return sub;
    }
    return nullptr;
}

KxOrvSubWindow* KxOrvMdiAreaWidget::currentSubWindow() const
{
    return m_activationOrder.isEmpty() ? nullptr : m_activationOrder.last();
}

KxTabWindow* KxOrvMdiAreaWidget::currentTabWindow() const
{
    const KxOrvSubWindow* current = currentSubWindow();
    return current && current->tabWindow() ? current->tabWindow() : m_tabWindows.first();
}

void KxOrvMdiAreaWidget::moveToEndOfOrder(KxOrvSubWindow* sub)
{
    // Removing first keeps one entry per sub-window, with the current one last: activating A in A,
    // B, C gives B, C, A, and forgetting A then makes C current.
    m_activationOrder.removeOne(sub);
    m_activationOrder.append(sub);
    mainWindow()->touchRecentSubWindow(sub);
}

void KxOrvMdiAreaWidget::recordActivation(KxOrvSubWindow* sub)
{
    moveToEndOfOrder(sub);

    IKOrvModuleWindow* window = sub->moduleWindow();
    // Only in the area that the main window calls current does the window become docked at 0, 0;
    // elsewhere its position is left alone.
    if (mainWindow()->currentMdiArea() != this) {
        window->setWindowState(ModuleWindowState::Normal);
        return;
    }
    window->setLeft(0);
    window->setTop(0);
    window->setWindowState(ModuleWindowState::Docked);
}

void KxOrvMdiAreaWidget::forgetActivation(KxOrvSubWindow* sub)
{
    m_activationOrder.removeOne(sub);
    mainWindow()->removeRecentSubWindow(sub);
    m_guide->releaseModuleWindow(sub->moduleWindow());
}

void KxOrvMdiAreaWidget::setActiveSubWindow(KxOrvSubWindow* sub)
{
    KxTabWindow* tabWindow = sub->tabWindow();
    if (sub->area() != this || !tabWindow->isTracking())
        return;

    tabWindow->highlightAsCurrent();
    moveToEndOfOrder(sub);
    m_guide->setModuleWindow(sub->moduleWindow());
    tabWindow->setCurrentIndex(tabWindow->indexOfSubWindow(sub));
    sub->focusContent();
}

void KxOrvMdiAreaWidget::showSubWindow(KxOrvSubWindow* sub)
{
    if (!sub->tabWindow()) {
        // A sub-window without a tab returns to the tab window it remembers, which may belong to
        // another area; hence the activation below goes through sub->area().
        KxTabWindow* target = sub->homeTabWindow() ? sub->homeTabWindow() : currentTabWindow();
        sub->setHomeTabWindow(nullptr);
        target->addSubWindowTab(sub, sub->windowTitle(), false);
    }
    sub->area()->setActiveSubWindow(sub);
}

void KxOrvMdiAreaWidget::refreshGuide()
{
    m_guide->refreshObjects();
}

bool KxOrvMdiAreaWidget::raiseForDrag(QWidget* above)
{
    if (m_raisedForDrag)
        return false;
    window()->raise();
    above->raise();
    // Raising one area lowers the flag of the others, so a drag that goes from A to B and back
    // raises A again.
    for (KxOrvMdiAreaWidget* area : mainWindow()->allMdiAreas())
        area->m_raisedForDrag = area == this;
    return true;
}

void KxOrvMdiAreaWidget::endDrag()
{
    m_raisedForDrag = false;
    for (KxTabWindow* tabWindow : qAsConst(m_tabWindows))
        tabWindow->hideMask();
}

void KxOrvMdiAreaWidget::onThemeChange()
{
    if (mainWindow()->currentMdiArea() == this)
        currentTabWindow()->highlightAsCurrent();
}

void KxOrvMdiAreaWidget::closeEvent(QCloseEvent* event)
{
    // The tab windows go with the area, so no sub-window may keep one as its home. Those without a
    // tab are not asked to close and stay for the second loop, which fetches the list anew and so
    // sees what is left.
    for (KxOrvSubWindow* sub : subWindows()) {
        sub->setHomeTabWindow(nullptr);
        if (sub->tabWindow())
            sub->closeWindow();
    }

    // Whatever the host kept must outlive this area.
    for (KxOrvSubWindow* sub : subWindows()) {
        sub->takeOut();
        mainWindow()->mainMdiArea()->registerSubWindow(sub);
    }
    event->accept();
}
