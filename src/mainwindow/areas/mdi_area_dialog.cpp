#include "mainwindow/areas/mdi_area_dialog.h"

#include "formdesigner/tool_box_widget.h"
#include "framework/commands/command_manager.h"
#include "framework/settings/shortcut_manager.h"
#include "framework/translation.h"
#include "host/module_window.h"
#include "host/shell/skin.h"
#include "mainwindow/areas/mdi_area_widget.h"
#include "mainwindow/areas/sub_window.h"
#include "mainwindow/areas/tab_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/style_sheet.h"

#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The window system decorates an individual window as it does the main window, but tells how only once it shows.
QMargins frameMarginsOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

// Moved as little as it takes, and shrunk only when it is larger than the room.
QRect fittedInto(QRect frame, const QRect& room)
{
    frame.moveRight(qMin(frame.right(), room.right()));
    frame.moveBottom(qMin(frame.bottom(), room.bottom()));
    frame.moveLeft(qMax(frame.left(), room.left()));
    frame.moveTop(qMax(frame.top(), room.top()));
    return frame.intersected(room);
}

} // namespace

KxOrvMdiAreaDialog::KxOrvMdiAreaDialog(KxOrvMainWindow* mainWindow, KxOrvSubWindow* sub, QSize size, QPoint pos,
                                       QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_mainWindow(mainWindow)
    , m_area(new KxOrvMdiAreaWidget(this, true))
{
    setAcceptDrops(true);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(editorTitle());
    setWindowIcon(mainWindow->windowIcon());
    loadStyleSheet(this);
    if (KAppSkin* skin = KAppSkin::current())
        connect(skin, &KAppSkin::skinChanged, this, [this] { loadStyleSheet(this); });

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins({});
    layout->addWidget(m_area);
    resize(size);
    move(pos);
    mainWindow->addMdiArea(m_area);
    mainWindow->addIndividualWindow(this);

    if (sub) {
        m_area->currentTabWindow()->adoptSubWindow(sub);
        sub->requestShow();
        reportPosition();
    }
}

KxOrvMdiAreaDialog::~KxOrvMdiAreaDialog()
{
    if (m_area)
        m_mainWindow->removeMdiArea(m_area);
    m_mainWindow->removeIndividualWindow(this);
}

KxOrvMdiAreaDialog* KxOrvMdiAreaDialog::tearOut(KxOrvSubWindow* sub, QSize size, QPoint pos)
{
    sub->takeOut();
    return new KxOrvMdiAreaDialog(KxOrvMainWindow::fromObject(sub), sub, size, pos);
}

// A window moved to a point has its frame there, and the title bar with its buttons must stay within reach.
KxOrvMdiAreaDialog* KxOrvMdiAreaDialog::tearOutOnScreen(KxOrvSubWindow* sub, QSize size, QPoint point)
{
    KxOrvMainWindow* mainWindow = KxOrvMainWindow::fromObject(sub);
    const QScreen* screen = QGuiApplication::screenAt(point);
    const QRect room = (screen ? screen : mainWindow->screen())->availableGeometry();
    const QMargins margins = frameMarginsOf(mainWindow);
    const QRect frame = fittedInto(QRect(point, size).marginsAdded(margins), room);

    KxOrvMdiAreaDialog* individual = tearOut(sub, frame.marginsRemoved(margins).size(), frame.topLeft());
    individual->show();
    return individual;
}

void KxOrvMdiAreaDialog::reportPosition()
{
    for (const KxOrvSubWindow* sub : m_area->subWindows()) {
        sub->moduleWindow()->setLeft(x());
        sub->moduleWindow()->setTop(y());
    }
}

// QDialog's own way out would delete the window with its modules still in it.
void KxOrvMdiAreaDialog::reject()
{
    close();
}

// The main window's shortcuts do not reach here, so the keys that no editor took go to them, as far as they would
// there: a plain key that the focus widget passed on, as Del in the object box, is still not the code's. The base
// class is left out: it would close the window on Escape.
void KxOrvMdiAreaDialog::keyPressEvent(QKeyEvent* event)
{
    KxOrvShortcut* shortcut = m_mainWindow->cmdMgr()->shortcutMgr()->shortcutForWindowKey(event);
    event->setAccepted(shortcut);
    if (shortcut)
        shortcut->execute();
}

void KxOrvMdiAreaDialog::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!m_area)
        return;
    m_area->close();
    m_mainWindow->removeMdiArea(std::exchange(m_area, nullptr));
}

void KxOrvMdiAreaDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !m_area)
        return;

    const ModuleWindowState state = isMinimized()   ? ModuleWindowState::Minimized
                                    : isMaximized() ? ModuleWindowState::Maximized
                                                    : ModuleWindowState::Normal;
    for (const KxOrvSubWindow* sub : m_area->subWindows())
        sub->moduleWindow()->setWindowState(state);
}

void KxOrvMdiAreaDialog::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(kToolDragFormat))
        KxOrvMainWindow::bringToFront(this);
    QDialog::dragEnterEvent(event);
}

bool KxOrvMdiAreaDialog::event(QEvent* event)
{
    if (event->type() == QEvent::NonClientAreaMouseButtonPress) {
        m_drag = {};
        m_drag.pressed = m_drag.skipNextMove = m_drag.pressPending = true;
    } else if (event->type() == QEvent::NonClientAreaMouseMove && m_drag.moving) {
        // The window system keeps the mouse while it moves the window, so this is the release.
        endFrameDrag();
    }
    return QDialog::event(event);
}

void KxOrvMdiAreaDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const bool cameWithPress = std::exchange(m_drag, {}).pressPending;
    m_drag.pressed = m_drag.skipNextMove = cameWithPress;
    if (const QPointer<KxTabWindow> target = std::exchange(m_target, {}).tabWindow)
        target->area()->endDrag();
}

void KxOrvMdiAreaDialog::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (!m_drag.pressed || !m_area)
        return;
    m_drag.moving = true;
    if (std::exchange(m_drag.skipNextMove, false))
        return;

    if (m_target.tabWindow)
        m_target.tabWindow->hideMask();
    chooseDockTarget();
    if (KxTabWindow* target = m_target.tabWindow)
        target->showMask(target->dropZone(m_target.point, nullptr), m_area->subWindows().size());
    reportPosition();
}

QList<KxTabWindow*> KxOrvMdiAreaDialog::tabWindowsUnderCursor() const
{
    const QPoint cursor = QCursor::pos();
    QList<KxTabWindow*> found;
    for (const KxOrvMdiAreaWidget* area : m_mainWindow->allMdiAreas()) {
        if (area == m_area || area->window()->isMinimized())
            continue;
        for (KxTabWindow* tabWindow : area->tabWindows()) {
            if (tabWindow->isVisible() && tabWindow->rect().contains(tabWindow->mapFromGlobal(cursor)))
                found.append(tabWindow);
        }
    }
    return found;
}

// Where windows overlap, the area that was the target before stays it: that one was raised.
void KxOrvMdiAreaDialog::chooseDockTarget()
{
    const QList<KxTabWindow*> candidates = tabWindowsUnderCursor();
    if (candidates.size() == 1)
        m_target.area = candidates.first()->area();
    else if (candidates.size() > 1 && !m_target.area)
        m_target.area = m_mainWindow->previousMdiArea();

    m_target.tabWindow = nullptr;
    for (KxTabWindow* candidate : candidates) {
        if (candidate->area() == m_target.area)
            m_target.tabWindow = candidate;
    }
    if (m_target.tabWindow) {
        m_target.point = m_target.tabWindow->mapFromGlobal(QCursor::pos());
        m_target.area->raiseForDrag(this);
    }
}

void KxOrvMdiAreaDialog::endFrameDrag()
{
    m_drag = {};
    const DockTarget target = std::exchange(m_target, {});
    for (KxOrvMdiAreaWidget* area : m_mainWindow->allMdiAreas())
        area->endDrag();
    if (!m_area || !target.tabWindow)
        return;
    const DropZone zone = target.tabWindow->dropZone(target.point, nullptr);
    if (!isTabZone(zone) && !isSplitZone(zone))
        return;

    KxOrvSubWindow* current = m_area->currentSubWindow();
    for (KxTabWindow* source : m_area->tabWindows(true)) {
        if (isTabZone(zone))
            dockAsTabs(source, target.tabWindow, target.tabWindow->tabIndexAt(target.point));
        else
            dockBeside(source, target.tabWindow, static_cast<SplitDirection>(zone));
    }
    close();
    target.tabWindow->activateWindow();
    if (current)
        current->requestShow();
}

void KxOrvMdiAreaDialog::dockAsTabs(KxTabWindow* source, KxTabWindow* target, int index)
{
    // Each tab goes before the one that followed it, which keeps their order.
    if (index < 0)
        index = target->count();
    for (KxOrvSubWindow* sub : source->subWindows(false)) {
        sub->takeOut();
        target->adoptSubWindow(sub, index);
    }
}

void KxOrvMdiAreaDialog::dockBeside(KxTabWindow* source, KxTabWindow* target, SplitDirection direction)
{
    KxOrvSubWindow* selected = source->subWindowAt(source->currentIndex());
    KxTabWindow* receiver = nullptr;
    for (KxOrvSubWindow* sub : source->subWindows()) {
        sub->takeOut();
        if (receiver)
            receiver->adoptSubWindow(sub);
        else
            receiver = target->area()->splitSubWindow(target, sub, direction, true);
    }
    if (receiver)
        receiver->setCurrentIndex(receiver->indexOfSubWindow(selected));
}
