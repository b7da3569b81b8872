/*
 * Wraps a module window's content as a tab page and passes requests between the two. Showing and
 * closing go to the host's window first, and the tab follows from its answer. Sizes flow to the
 * host from resizeEvent, and title changes to the tab window by signal. The tab window sets and
 * clears the back pointer on which area() and the pin's regrouping depend.
 */
#include "mainwindow/areas/sub_window.h"

#include "editor/code_editor.h"
#include "formdesigner/canvas/form_mdi_child.h"
#include "host/module.h"
#include "host/shell/gesture_to_mouse_helper.h"
#include "mainwindow/areas/mdi_area_widget.h"
#include "mainwindow/areas/tab_window.h"
#include "mainwindow/main_window.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

KxOrvSubWindow::KxOrvSubWindow(QWidget* content, IKOrvModuleWindow* window, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_content(content)
    , m_moduleWindow(window)
    , m_creationParent(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("OrvSubWindow");
    setUpLayout();
    setFocusProxy(content);
    new GestureToMouseHelper(this, GestureToMouseHelper::TapAndLongPress);
}

void KxOrvSubWindow::setUpLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins({});

    // A design canvas may be larger than its tab, so it gets a scroll area; other content fills
    // the layout directly.
    auto* canvas = qobject_cast<KxOrvFormMdiChild*>(m_content);
    if (!canvas) {
        layout->addWidget(m_content);
        return;
    }
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidget(canvas);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFocusProxy(canvas);
    connect(canvas, &KxOrvFormMdiChild::formSizeChanged, this, &KxOrvSubWindow::adjustScroll);
    layout->addWidget(m_scrollArea);
}

KxOrvCodeEditor* KxOrvSubWindow::codeEditor() const
{
    return qobject_cast<KxOrvCodeEditor*>(m_content);
}

IKJSModuleBase* KxOrvSubWindow::module() const
{
    return m_moduleWindow ? m_moduleWindow->module() : nullptr;
}

KxTabWindow* KxOrvSubWindow::tabWindow() const
{
    return m_tabWindow;
}

KxOrvMdiAreaWidget* KxOrvSubWindow::area() const
{
    return m_tabWindow ? m_tabWindow->area() : nullptr;
}

void KxOrvSubWindow::setTabWindow(KxTabWindow* tabWindow)
{
    m_tabWindow = tabWindow;
}

KxTabWindow* KxOrvSubWindow::homeTabWindow() const
{
    // A discarded tab window lingers until the event loop deletes it.
    const bool alive = m_homeTabWindow && m_homeTabWindow->area()->tabWindows().contains(m_homeTabWindow);
    return alive ? m_homeTabWindow.data() : nullptr;
}

void KxOrvSubWindow::setHomeTabWindow(KxTabWindow* tabWindow)
{
    m_homeTabWindow = tabWindow;
}

void KxOrvSubWindow::setPinned(bool pinned)
{
    // The new state is stored before regroupTab runs, since that counts the pinned tabs to find
    // the new place.
    if (std::exchange(m_pinned, pinned) != pinned && m_tabWindow)
        m_tabWindow->regroupTab(this);
}

void KxOrvSubWindow::onFixedButtonClicked()
{
    setPinned(!m_pinned);
}

void KxOrvSubWindow::focusContent()
{
    // Focusing makes the host activate the window, which in turn asks for the focus.
    if (!m_content->isAncestorOf(window()->focusWidget()))
        m_content->setFocus();
}

void KxOrvSubWindow::requestShow()
{
    if (m_moduleWindow && !m_moduleWindow->isClosing() && !module()->isClosing())
        m_moduleWindow->setVisible(true);
}

void KxOrvSubWindow::closeWindow()
{
    // Unpinned first, while the tab still exists and can be regrouped.
    setPinned(false);
    if (!m_moduleWindow)
        return;
    if (windowsOf(module()).size() == 1)
        m_moduleWindow->setVisible(false);
    else
        m_moduleWindow->close();
}

void KxOrvSubWindow::detachFromTabWindow()
{
    KxTabWindow* tabWindow = m_tabWindow;
    if (!tabWindow)
        return;

    // Fetched now, because removeSubWindowTab clears m_tabWindow and area() would then answer
    // null.
    KxOrvMdiAreaWidget* area = tabWindow->area();
    tabWindow->removeSubWindowTab(this);
    // Removing a tab leaves its page a child of the tab window's stack. Without this it would be
    // destroyed along with a discarded tab window.
    setParent(m_creationParent);
    hide();
    area->forgetActivation(this);
    // While a living home is recorded, an emptied tab window is kept for the return.
    if (!homeTabWindow())
        area->discardIfEmpty(tabWindow);

    // This sub-window is already forgotten here, so the area answers another one or null.
    KxOrvSubWindow* next = area->currentSubWindow();
    if (!next)
        next = KxOrvMainWindow::fromObject(this)->lastRecentSubWindow();
    if (next)
        next->requestShow();
}

void KxOrvSubWindow::takeOut()
{
    // All areas are asked, since area() is null for a sub-window without a tab although one may
    // still list it.
    for (KxOrvMdiAreaWidget* area : KxOrvMainWindow::fromObject(this)->allMdiAreas())
        area->removeSubWindow(this);
    detachFromTabWindow();
}

void KxOrvSubWindow::adjustScroll(QSize size)
{
    // In a resizable scroll area the minimum size is what makes a large form scroll instead of
    // shrink.
    if (m_scrollArea)
        m_content->setMinimumSize(size);
}

bool KxOrvSubWindow::event(QEvent* event)
{
    if (event->type() != QEvent::WindowTitleChange)
        return QWidget::event(event);
    emit titleChanged(this);
    return false;
}

void KxOrvSubWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_moduleWindow)
        return;
    m_moduleWindow->setHeight(height());
    m_moduleWindow->setWidth(width());
    if (auto* canvas = qobject_cast<KxOrvFormMdiChild*>(m_content))
        adjustScroll(canvas->formPixelSize());
}
