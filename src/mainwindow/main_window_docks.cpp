// The tool windows: how they are built, their two layouts, and the host's records of them.
#include "formdesigner/properties/property_editor.h"
#include "formdesigner/tool_box_widget.h"
#include "framework/settings/setting.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/ide.h"
#include "mainwindow/areas/mdi_area_widget.h"
#include "mainwindow/dock_widget.h"
#include "mainwindow/main_window.h"
#include "toolwindows/debug/stack_widget.h"
#include "toolwindows/debug/watch_models.h"
#include "toolwindows/debug/watch_widget.h"
#include "toolwindows/find/find_result_widget.h"
#include "toolwindows/immediate/command_widget.h"
#include "toolwindows/project/project_explore_widget.h"

#include <QMouseEvent>
#include <QMoveEvent>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr char kGroup[] = "mainwindow";
constexpr int kTabStopWidth = 24;

// What a user without saved layouts starts with.
constexpr QSize kFirstSize(1280, 820);
constexpr qreal kMostOfScreen = 0.9;
constexpr int kFirstSideWidth = 260;

struct Proportions
{
    qreal bottomHeight; // of the window's height
    qreal commandWidth; // of the bottom area's width
};
constexpr Proportions kNormalProportions{0.22, 0.5};
constexpr Proportions kDebugProportions{0.33, 0.4};

const char* layoutKey(bool debug)
{
    return debug ? "debug_state" : "state";
}

QByteArray savedBytes(const KxOrvSetting& setting, const char* key)
{
    return QByteArray::fromBase64(setting.value(kGroup, key).toLatin1());
}

template <class View>
View* createTextView(QWidget* parent)
{
    auto* view = new View(parent);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setTabStopDistance(dp(kTabStopWidth));
    return view;
}

template <class Model>
KxOrvWatchWidget* createWatchView(KxOrvWatchTreeWidget::Kind kind, QWidget* parent)
{
    auto* view = new KxOrvWatchWidget(parent);
    view->setKind(kind);
    view->setModel(new Model(view));
    return view;
}

// The move, resize or change of visibility that the host asks for. The other coordinate is read when the request is
// carried out, so that a change of x and a change of y asked for in a row both take effect.
std::function<void()> toolWindowRequest(QDockWidget* dock, HostNotify code, int value)
{
    switch (code) {
    case HostNotify::ToolWindowLeft:
        return [dock, value] {
            const int y = dock->y();
            dock->setFloating(true);
            dock->move(value, y);
        };
    case HostNotify::ToolWindowTop:
        return [dock, value] {
            const int x = dock->x();
            dock->setFloating(true);
            dock->move(x, value);
        };
    case HostNotify::ToolWindowHeight:
        return [dock, value] {
            const int width = dock->width();
            dock->setFloating(true);
            dock->resize(width, value);
        };
    case HostNotify::ToolWindowWidth:
        return [dock, value] {
            const int height = dock->height();
            dock->setFloating(true);
            dock->resize(value, height);
        };
    default:
        return [dock, value] { dock->setVisible(value != 0); };
    }
}

// A script may stop or end while the user drags a dock, a toolbar or a separator. Qt's drag would go on with the items
// of the layout that is then replaced, so it is dropped where it is.
void endLayoutDrag(QMainWindow* window)
{
    // The one that is dragged may have lost the mouse grab meanwhile; the others ignore a release.
    QList<QWidget*> draggable{window};
    for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QDockWidget*>(child) || qobject_cast<QToolBar*>(child))
            draggable.append(child);
    }
    for (QWidget* widget : qAsConst(draggable)) {
        QMouseEvent release(QEvent::MouseButtonRelease, widget->mapFromGlobal(QCursor::pos()), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        // Past the event filters: the resize grip of a floating dock keeps the release from the dock once the mouse has
        // passed over its frame without a button. Its drag would go on into the restore, which undoes it with a layout
        // that is then half built, and Qt reads freed memory.
        static_cast<QObject*>(widget)->event(&release);
    }
}

} // namespace

void KxOrvMainWindow::setUpFormDocks()
{
    m_ui.toolBox = new KxOrvToolBoxWidget(this);
    m_ui.propertyEditor = new KxOrvPropertyEditor(this);
    for (QDockWidget* dock : std::initializer_list<QDockWidget*>{m_ui.toolBox, m_ui.propertyEditor}) {
        dock->setAllowedAreas(Qt::AllDockWidgetAreas);
        dock->setWindowFlags(Qt::FramelessWindowHint);
        dock->setFloating(false);
        dock->hide();
        addDockWidget(Qt::LeftDockWidgetArea, dock);
    }
}

void KxOrvMainWindow::setUpCentralArea()
{
    auto* central = new QWidget(this);
    central->setObjectName("centralwidget");
    m_ui.mdiArea = new KxOrvMdiAreaWidget(central, false);
    m_currentArea = m_ui.mdiArea;

    auto* layout = new QVBoxLayout(central);
    layout->setObjectName("verticalLayoutMain");
    layout->setSpacing(0);
    layout->setContentsMargins({});
    layout->addWidget(m_ui.mdiArea);
    setCentralWidget(central);
}

void KxOrvMainWindow::setUpViewDocks()
{
    m_ui.commandWidget = createTextView<KxOrvCommandWidget>(this);
    m_ui.projectWidget = new KxOrvProjectExploreWidget(this);
    m_ui.stackWidget = new KxOrvStackWidget(this);
    m_ui.watchWidget = createWatchView<KxOrvWatchTableModel>(KxOrvWatchTreeWidget::Kind::Watch, this);
    m_ui.localVarWidget = createWatchView<KxOrvLocalVarTableModel>(KxOrvWatchTreeWidget::Kind::Locals, this);
    m_ui.findResultWidget = createTextView<KxOrvFindResultWidget>(this);

    m_ui.commandDock = createViewDock("dockCommand", orvTr("Command Window", "TxORV_CommandWindow"), m_ui.commandWidget,
                                      "commandWidget");
    m_ui.projectDock =
        createViewDock("dockProject", orvTr("Project", "TxORV_Project"), m_ui.projectWidget, "projectWidget");
    m_ui.stackDock = createViewDock("dockStack", orvTr("Stack", "TxORV_Stack"), m_ui.stackWidget, "stackWidget");
    m_ui.watchDock =
        createViewDock("dockWatch", orvTr("Watch Window", "TxORV_WatchWindow"), m_ui.watchWidget, "watchWidget");
    m_ui.localVarDock = createViewDock("dockLocalVar", orvTr("Local Variable", "TxORV_LocalVarWindow"),
                                       m_ui.localVarWidget, "localVarWatchWidget");
    m_ui.findResultDock = createViewDock("dockFindResult", orvTr("FindResult", "TxORV_FindResult"),
                                         m_ui.findResultWidget, "findResultWidget");

    addDockWidget(Qt::LeftDockWidgetArea, m_ui.projectDock);
    addDockWidget(Qt::BottomDockWidgetArea, m_ui.commandDock);
    splitDockWidget(m_ui.commandDock, m_ui.stackDock, Qt::Horizontal);
    for (QDockWidget* dock : {m_ui.watchDock, m_ui.localVarDock, m_ui.findResultDock})
        tabifyDockWidget(m_ui.stackDock, dock);
    m_ui.stackDock->raise();
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    // Qt reads freed memory when a layout is restored while a dock still glides into place.
    setAnimated(false);
}

KxOrvDockWidget* KxOrvMainWindow::createViewDock(const char* name, const QString& title, QWidget* view,
                                                 const char* viewName)
{
    auto* dock = new KxOrvDockWidget(this);
    dock->setObjectName(name);
    dock->setWindowTitle(title);
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    view->setObjectName(viewName);

    auto* container = new QWidget(dock);
    auto* layout = new QVBoxLayout(container);
    layout->setObjectName("verticalLayout");
    layout->setContentsMargins({});
    layout->addWidget(view);
    dock->setWidget(container);
    return dock;
}

// In the order of their ids, which count from 1.
QList<QDockWidget*> KxOrvMainWindow::toolWindows() const
{
    return {m_ui.propertyEditor, m_ui.toolBox,   m_ui.stackDock,    m_ui.projectDock,
            m_ui.commandDock,    m_ui.watchDock, m_ui.localVarDock, m_ui.findResultDock};
}

// For any other dock, an id that has no record.
ToolWindowId KxOrvMainWindow::toolWindowId(QDockWidget* dock) const
{
    return static_cast<ToolWindowId>(toolWindows().indexOf(dock) + 1);
}

IKOrvWindowState* KxOrvMainWindow::toolWindowRecord(ToolWindowId id) const
{
    return m_host->toolWindows() ? m_host->toolWindows()->item(static_cast<int>(id) - 1) : nullptr;
}

void KxOrvMainWindow::registerToolWindow(QDockWidget* dock, ToolWindowId id)
{
    dock->installEventFilter(this);
    IKOrvWindowState* record = toolWindowRecord(id);
    if (!record)
        return;
    record->setCaption(toWide(dock->windowTitle()));
    record->setLeft(dock->x());
    record->setTop(dock->y());
    record->setWidth(dock->width());
    record->setHeight(dock->height());
    record->putVisible(dock->isVisible());
}

bool KxOrvMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool reported =
        type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide;
    auto* dock = reported && !m_layouts.debugging ? qobject_cast<QDockWidget*>(watched) : nullptr;
    IKOrvWindowState* record = dock ? toolWindowRecord(toolWindowId(dock)) : nullptr;
    if (!record)
        return false;

    if (type == QEvent::Move) {
        const QPoint pos = shownPosition(dock, static_cast<QMoveEvent*>(event)->pos());
        record->setLeft(pos.x());
        record->setTop(pos.y());
    } else if (type == QEvent::Resize) {
        record->setHeight(dock->height());
        record->setWidth(dock->width());
    } else {
        record->putVisible(type == QEvent::Show);
    }
    return false;
}

// Qt parks a dock that is behind another tab outside the window; the shown tab speaks for it.
QPoint KxOrvMainWindow::shownPosition(QDockWidget* dock, QPoint fallback) const
{
    for (const QDockWidget* member : QList<QDockWidget*>{dock} + tabifiedDockWidgets(dock)) {
        if (!member->visibleRegion().isEmpty())
            return member->pos();
    }
    return fallback;
}

void KxOrvMainWindow::queueToolWindowRequest(const vloNotify& record)
{
    const auto toolWindow = queryInterface<IKOrvToolWindow>(record.subject);
    QDockWidget* dock = toolWindow ? toolWindows().value(static_cast<int>(toolWindow->toolId()) - 1) : nullptr;
    if (dock)
        m_layouts.deferredRequests.push_back(toolWindowRequest(dock, HostNotify(record.code), *record.p1.as<int*>()));
}

void KxOrvMainWindow::saveLayout()
{
    if (isHidden())
        return;
    m_setting->setValue(kGroup, "x", QString::number(x()));
    m_setting->setValue(kGroup, "y", QString::number(y()));
    m_setting->setValue(kGroup, "w", QString::number(width()));
    m_setting->setValue(kGroup, "h", QString::number(height()));
    saveDockLayout();
    m_setting->setValue(kGroup, "geometry", saveGeometry().toBase64());
}

// The key follows what is on screen, not the debugger: a script may run in the normal layout.
void KxOrvMainWindow::saveDockLayout()
{
    endLayoutDrag(this);
    m_setting->setValue(kGroup, layoutKey(m_layouts.debugShown), saveState().toBase64());
}

void KxOrvMainWindow::switchLayout(bool debug)
{
    m_layouts.debugging = debug;
    if (isHidden())
        return;

    saveDockLayout();
    restoreLayout(debug);
    // The host scrolls to the line of the stop next, for which the editors must have their new sizes.
    layout()->activate();
    if (!debug) {
        for (const auto& request : std::exchange(m_layouts.deferredRequests, {}))
            request();
    }
}

void KxOrvMainWindow::restoreLayout(bool debug)
{
    if (isHidden() && !restoreGeometry(savedBytes(*m_setting, "geometry")))
        applyFirstGeometry();

    endLayoutDrag(this);
    // Until its first pass, the layout prefers the docks' size hints to the sizes that it is given.
    layout()->activate();
    m_layouts.debugShown = debug;
    if (!restoreState(savedBytes(*m_setting, layoutKey(debug))))
        applyFirstProportions(debug);
}

void KxOrvMainWindow::applyFirstGeometry()
{
    const QRect available = screen()->availableGeometry();
    const QSize size =
        QSize(dp(kFirstSize.width()), dp(kFirstSize.height())).boundedTo(available.size() * kMostOfScreen);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available));
}

void KxOrvMainWindow::applyFirstProportions(bool debug)
{
    const Proportions share = debug ? kDebugProportions : kNormalProportions;
    // Anywhere else, the explorer may be as wide as the window.
    const bool isAtTheSide = m_ui.projectDock->isVisible() && !m_ui.projectDock->isFloating()
                             && dockWidgetArea(m_ui.projectDock) == Qt::LeftDockWidgetArea;
    const int sideWidth = isAtTheSide ? m_ui.projectDock->width() : qMin(dp(kFirstSideWidth), width() / 3);
    const int bottomWidth = width() - sideWidth;
    const int commandWidth = qRound(bottomWidth * share.commandWidth);

    resizeDocks({m_ui.projectDock}, {sideWidth}, Qt::Horizontal);
    resizeDocks({m_ui.commandDock, m_ui.stackDock}, {commandWidth, bottomWidth - commandWidth}, Qt::Horizontal);
    resizeDocks({m_ui.commandDock}, {qRound(height() * share.bottomHeight)}, Qt::Vertical);
}
