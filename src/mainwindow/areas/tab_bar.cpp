/*
 * Draws the tabs of one tab window and turns mouse input into selection, moves within the bar and
 * drags out of it. Mouse buttons are translated into left-button events for QTabBar, while m_press
 * remembers a real left press until release, drag or the removal of a tab. Pins are found through
 * the buttons on the tabs' left side, and their state is read from the sub-windows. Scrolling
 * stays with Qt's own scroll buttons: the visible arrows click them and copy their state at each
 * repaint.
 */
#include "mainwindow/areas/tab_bar.h"

#include "framework/commands/command_ids.h"
#include "framework/commands/command_manager.h"
#include "framework/menus/menu_ui.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/shell/gesture_to_mouse_helper.h"
#include "mainwindow/areas/sub_window.h"
#include "mainwindow/areas/tab_window.h"
#include "mainwindow/main_window.h"

#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QToolButton>

namespace {

constexpr int kPinSize = 13;
constexpr int kArrowSize = 16;
constexpr int kArrowTop = -6;

QMouseEvent leftButtonEvent(QEvent::Type type, QPoint pos)
{
    // Qt reports a move with no changed button but the held one, and a release with the changed
    // button no longer held.
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    return QMouseEvent(type, pos, changed, held, Qt::NoModifier);
}

} // namespace

KxFixedButton::KxFixedButton(KxOrvSubWindow* sub, QWidget* parent)
    : QPushButton(parent)
    , m_subWindow(sub)
{
    const QString tip = orvTr("CheckOut FixedBar", "TxORV_KXTABBAR_CHECKOUTFIXEDBAR");
    setToolTip(tip);
    setWhatsThis(tip);
    setStyleSheet(QStringLiteral("KxFixedButton:hover{border:none;}"));
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(dp(kPinSize), dp(kPinSize));
    setIconSize(size());
    connect(this, &QPushButton::clicked, sub, &KxOrvSubWindow::onFixedButtonClicked);
}

KxTabBar::KxTabBar(KxTabWindow* tabWindow)
    : QTabBar(tabWindow)
    , m_tabWindow(tabWindow)
    , m_pinnedIcon(loadSkinIcon(this, "fixedbuttonvertical"))
    , m_unpinnedIcon(loadSkinIcon(this, "fixedbuttonhorizontal"))
{
    setProperty("qtspyName", "KxOrvTabBar");
    setAttribute(Qt::WA_Hover);
    setTabsClosable(true);
    setMovable(true);
    setDocumentMode(true);

    // Qt creates its left scroll button before the right one, and findChildren keeps that order.
    // Our arrows are QPushButtons and so are not found here.
    const auto scrollButtons = findChildren<QToolButton*>();
    m_leftArrow = createArrow(scrollButtons.first(), "KxTabBarLeftArrow", "KxOrvTabBar_LeftButton", "tabarrow_left");
    m_rightArrow = createArrow(scrollButtons.last(), "KxTabBarRightArrow", "KxOrvTabBar_RightButton", "tabarrow_right");

    connect(this, &QTabBar::currentChanged, this, &KxTabBar::updatePinIcons);
    new GestureToMouseHelper(this, GestureToMouseHelper::TapAndLongPress);
}

KxTabBar::Arrow KxTabBar::createArrow(QToolButton* scrollButton, const QString& name, const QString& spyName,
                                      const QString& icon)
{
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setProperty("qtspyName", spyName);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(loadSkinIcon(this, icon));
    button->setIconSize({dp(kArrowSize), dp(kArrowSize)});
    button->setGeometry(0, kArrowTop, dp(kArrowSize), dp(height()));
    button->hide();
    connect(button, &QPushButton::clicked, scrollButton, &QToolButton::click);
    return {button, scrollButton};
}

KxFixedButton* KxTabBar::pinButton(int index) const
{
    return qobject_cast<KxFixedButton*>(tabButton(index, LeftSide));
}

int KxTabBar::pinnedCount() const
{
    int pinned = 0;
    for (int index = 0; index < count(); ++index) {
        const KxFixedButton* pin = pinButton(index);
        // A tab that is just being inserted has no pin button yet and is not counted.
        if (pin && pin->subWindow()->isPinned())
            ++pinned;
    }
    return pinned;
}

void KxTabBar::updatePinIcons()
{
    for (int index = 0; index < count(); ++index) {
        KxFixedButton* pin = pinButton(index);
        if (!pin)
            continue;
        // An empty icon hides the pin but keeps its fixed size, so the tab's text doesn't shift on
        // hover.
        if (pin->subWindow()->isPinned())
            pin->setIcon(m_pinnedIcon);
        else
            pin->setIcon(index == currentIndex() || index == m_hoveredIndex ? m_unpinnedIcon : QIcon());
    }
}

void KxTabBar::setHoveredIndex(int index)
{
    if (std::exchange(m_hoveredIndex, index) != index)
        updatePinIcons();
}

void KxTabBar::refreshHoverState(int index)
{
    // Sent through our own event(), so that both m_hoveredIndex and Qt's hover state are reset.
    QHoverEvent leave(QEvent::HoverLeave, QPoint(-1, -1), QPoint(tabRect(index).left() + 2, 2));
    event(&leave);
}

void KxTabBar::setSelectedTabColor(const QColor& color)
{
    const QString rule = QStringLiteral("KxTabBar::tab:selected{background-color:%1;}").arg(color.name());
    // Setting a style sheet is costly even when nothing changes, and this is called for the tab
    // bars of all areas at once.
    if (rule == styleSheet())
        return;
    // Lets changeEvent drop the StyleChange that setStyleSheet sends; update() then repaints with
    // the new colour.
    const QScopedValueRollback restyling(m_restyling, true);
    setStyleSheet(rule);
    update();
}

void KxTabBar::cancelTabMove()
{
    // A press ends the move at once, where a release alone would slide the tab back.
    const QPoint pos = tabRect(currentIndex()).center();
    QMouseEvent press = leftButtonEvent(QEvent::MouseButtonPress, pos);
    // Calls the base class directly: our own handlers would grab a new image and set m_press
    // again.
    QTabBar::mousePressEvent(&press);
    QMouseEvent release = leftButtonEvent(QEvent::MouseButtonRelease, pos);
    QTabBar::mouseReleaseEvent(&release);
}

bool KxTabBar::isOverArrow(QPoint pos) const
{
    const QWidget* child = childAt(pos);
    return child == m_leftArrow.button || child == m_rightArrow.button;
}

bool KxTabBar::event(QEvent* event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverMove) {
        const QPoint pos = static_cast<QHoverEvent*>(event)->pos();
        // Tabs can lie under an arrow, so hovering there must not highlight them.
        if (isOverArrow(pos)) {
            refreshHoverState(tabAt(pos));
            return true;
        }
        // While a tab is pressed, the tabs that it passes don't show their pins.
        if (!m_press.active)
            setHoveredIndex(tabAt(pos));
    } else if (event->type() == QEvent::HoverLeave) {
        setHoveredIndex(-1);
    }
    return QTabBar::event(event);
}

void KxTabBar::changeEvent(QEvent* event)
{
    // Only a colour changes; Qt would lay the tabs out again and lose their scroll position.
    if (m_restyling && event->type() == QEvent::StyleChange)
        return;
    QTabBar::changeEvent(event);
}

void KxTabBar::mousePressEvent(QMouseEvent* event)
{
    activateWindow();

    // Any button selects, so that the context menu acts on the tab that it opens over.
    QMouseEvent press = leftButtonEvent(QEvent::MouseButtonPress, event->pos());
    QTabBar::mousePressEvent(&press);
    // Qt emits no currentChanged for a press on the tab that is already current, so the focus is
    // requested here.
    m_tabWindow->onCurrentIndexChanged(currentIndex());

    // Read after the press, which may have changed the current tab.
    const QRect tab = tabRect(currentIndex());
    if (event->button() == Qt::LeftButton && tab.contains(event->pos())) {
        setHoveredIndex(-1);
        // For a tab from 100 to 199 pressed at 130, the margins are 30 and 69.
        m_press = {true, event->pos(), grab(tab), event->x() - tab.left(), tab.right() - event->x()};
    }
}

// The span in which a tab may move. With 2 pinned tabs of 5, index 1 gives tabs 0 to 1 and index 3
// gives tabs 2 to 4. An index at or above the pinned count proves that an unpinned tab exists.
QRect KxTabBar::groupRect(int index) const
{
    const int pinned = pinnedCount();
    return index < pinned ? tabRect(0) | tabRect(pinned - 1) : tabRect(pinned) | tabRect(count() - 1);
}

void KxTabBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_press.active || currentIndex() < 0) {
        event->ignore();
        return;
    }
    // Leaving the pressed height by more than one bar height turns the move into a drag.
    if (qAbs(event->y() - m_press.pos.y()) > height()) {
        // Cleared before the signal, because the drag runs an event loop and the bar sees no
        // release from it. The image lives on in the local copy.
        const Press press = std::exchange(m_press, {});
        emit startDragTab(currentIndex(), press.image);
        return;
    }

    const QRect group = groupRect(currentIndex());
    // Keeps the whole tab inside its group, not just the pointer. In a group from 100 to 399 with
    // margins 30 and 69, x stays within 130 and 330.
    const int x = qBound(group.left() + m_press.leftMargin, event->x(), group.right() - m_press.rightMargin);
    QMouseEvent move = leftButtonEvent(QEvent::MouseMove, {x, event->y()});
    QTabBar::mouseMoveEvent(&move);
}

void KxTabBar::mouseReleaseEvent(QMouseEvent* event)
{
    m_press = {};
    QMouseEvent release = leftButtonEvent(QEvent::MouseButtonRelease, event->pos());
    QTabBar::mouseReleaseEvent(&release);
    // The right press has already selected this tab, so the menu's commands act on it.
    if (event->button() == Qt::RightButton && tabAt(event->pos()) >= 0)
        showContextMenu();
}

// Qt would go on dragging the tab at the pressed index, which is now another one or none.
void KxTabBar::tabRemoved(int)
{
    m_press = {};
}

void KxTabBar::showContextMenu()
{
    if (QMenu* menu = KxOrvMainWindow::fromObject(this)->cmdMgr()->popupMenu(popupTabBar))
        menu->popup(QCursor::pos());
}

void KxTabBar::wheelEvent(QWheelEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QPoint delta = event->angleDelta();
    refreshHoverState(tabAt(pos));
    // The vertical delta wins, and the horizontal one counts only when it is zero. A delta of (0,
    // -120) scrolls right.
    const Arrow& arrow = (delta.y() != 0 ? delta.y() : delta.x()) < 0 ? m_rightArrow : m_leftArrow;
    if (arrow.scrollButton->isVisible())
        arrow.button->click();

    // The scroll moved other tabs under a resting pointer; a made-up enter finds the one that is
    // there now.
    QHoverEvent enter(QEvent::HoverEnter, pos, QPoint(-1, -1));
    this->event(&enter);
}

void KxTabBar::paintEvent(QPaintEvent* event)
{
    // Qt changes its scroll buttons without a signal, but never without a repaint.
    for (const Arrow& arrow : {m_leftArrow, m_rightArrow}) {
        const bool needed = arrow.scrollButton->isVisible() && arrow.scrollButton->isEnabled();
        // Touches the arrow only when its state differs, since showing it causes another repaint.
        if (needed == arrow.button->isHidden()) {
            arrow.button->setVisible(needed);
            arrow.button->raise();
        }
    }
    QTabBar::paintEvent(event);
}

void KxTabBar::resizeEvent(QResizeEvent* event)
{
    QTabBar::resizeEvent(event);
    // The left arrow needs no move, as it stays at x = 0.
    m_rightArrow.button->move(width() - m_rightArrow.button->width(), kArrowTop);
}
