/*
 * Handles keys, focus and mouse for the bar, both in its own event methods and in eventFilter,
 * which sees the events of the controls before they do. Focus or a mouse press in a control goes
 * through updateFocusArea, which makes the bar the active area. Resizing has no flag of its own:
 * mouseMoveEvent sets the cursor shape while no button is down and, during a drag, reads it back
 * to tell whether the grip was taken.
 */
#include "toolwindows/find/find_replace_widget.h"

#include "toolwindows/find/find_controls.h"
#include "toolwindows/pane_helpers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The grip by which the bar is resized lies at its left edge, above the frame line.
constexpr int kGripWidth = 5;
constexpr int kGripBottomMargin = 6;

// The cast is unchecked, so this may be given key events only.
bool isEnter(const QEvent* event)
{
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

bool KxOrvFindReplaceWidget::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        closeByUser();
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride && overridesShortcut(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::event(event);
}

bool KxOrvFindReplaceWidget::overridesShortcut(QKeyEvent* event) const
{
    if (controlShortcut(this, event)) {
        // An ignored ShortcutOverride leaves the key to the shortcuts, and returning true keeps
        // the default handling from claiming it as typing.
        event->ignore();
        return true;
    }
    return false;
}

// The edit around the bar never passes the focus on, so it goes round inside the bar.
bool KxOrvFindReplaceWidget::focusNextPrevChild(bool next)
{
    QList<QWidget*> order = tabOrder();
    // With the replace row closed its controls are not visible and drop out of the round.
    order.erase(std::remove_if(order.begin(), order.end(), [](QWidget* widget) { return !widget->isVisible(); }),
                order.end());
    if (!isVisible() || order.isEmpty())
        return false;
    const int current = order.indexOf(QApplication::focusWidget());
    // Adding size - 1 steps back without going negative: among 5 widgets, back from 0 gives (0 +
    // 4) % 5 = 4. Focus outside the list starts at the first widget.
    const int target = current < 0 ? 0 : (current + (next ? 1 : order.size() - 1)) % order.size();
    order[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void KxOrvFindReplaceWidget::focusInEvent(QFocusEvent* event)
{
    updateFocusArea();
    QWidget::focusInEvent(event);
}

bool KxOrvFindReplaceWidget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        updateFocusArea();
        break;
    case QEvent::FocusOut:
        // Leaving a box arms it again, so the next click into it selects the whole text.
        if (HistoryBox* history = historyBoxOf(watched))
            history->selectAllOnClick = true;
        break;
    case QEvent::MouseButtonPress:
        updateFocusArea();
        return selectAllOnFirstClick(watched);
    case QEvent::KeyPress:
        return isEnter(event) && handleEnter(watched);
    case QEvent::ShortcutOverride:
        return leavesUndoToEditor(watched, static_cast<QKeyEvent*>(event));
    case QEvent::Wheel:
        // Swallowed, because a combo box changes its item on the wheel, which would alter the
        // search by accident.
        return historyBoxOf(watched) || watched == m_ui.scope;
    case QEvent::Enter:
        // The controls inherit the bar's cursor, which the grip may have left changed.
        setCursor(Qt::ArrowCursor);
        break;
    case QEvent::HoverEnter:
        updateCommandTip(static_cast<QWidget*>(watched));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

KxOrvFindReplaceWidget::HistoryBox* KxOrvFindReplaceWidget::historyBoxOf(const QObject* watched)
{
    for (HistoryBox* history : {&m_ui.find, &m_ui.replace}) {
        // The filter sits on the box and on its line edit, so an event may name either one.
        if (watched == history->box || watched == history->box->lineEdit())
            return history;
    }
    return nullptr;
}

// A box claims the Undo key before the bar sees it. It may keep the key only while there is fresh typing to take back.
bool KxOrvFindReplaceWidget::leavesUndoToEditor(const QObject* watched, QKeyEvent* event)
{
    const HistoryBox* history = historyBoxOf(watched);
    // Setting the text from code clears isModified, so a word filled in from the editor does not
    // hold the key back. overridesShortcut comes last because it marks the event as ignored.
    return history && event->matches(QKeySequence::Undo) && !history->box->lineEdit()->isModified()
           && overridesShortcut(event);
}

bool KxOrvFindReplaceWidget::selectAllOnFirstClick(QObject* watched)
{
    HistoryBox* history = historyBoxOf(watched);
    // The exchange stands last, so a press outside the line edit, such as on the drop-down arrow,
    // does not use up the flag.
    if (!history || watched != history->box->lineEdit() || !std::exchange(history->selectAllOnClick, false))
        return false;
    history->box->lineEdit()->selectAll();
    // The press is swallowed so that it cannot undo the selection, hence the focus has to be set
    // here.
    history->box->setFocus();
    return true;
}

bool KxOrvFindReplaceWidget::handleEnter(QObject* watched)
{
    const HistoryBox* history = historyBoxOf(watched);
    auto* button = qobject_cast<QPushButton*>(watched);
    if (history == &m_ui.find)
        doFind();
    else if (history == &m_ui.replace)
        doReplaceNext();
    else if (button && (button->isCheckable() || button == m_ui.mode))
        button->click();
    else
        return false;
    return true;
}

void KxOrvFindReplaceWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
    if (event->buttons().testFlag(Qt::LeftButton)) {
        // With the bar's left edge at global x 500, width 300 and the pointer at 460, the wanted
        // width is 300 + 500 - 460 = 340. fitWidth then limits it.
        if (cursor().shape() != Qt::ArrowCursor)
            fitWidth(width() + mapToGlobal(QPoint()).x() - event->globalX());
    } else if (event->buttons() == Qt::NoButton) {
        const int fromBottom = height() - event->y();
        // For a bar 90 high with a replace row of 28, the grip covers x up to 5 and y from 62 to
        // 84.
        const bool onGrip =
            event->x() <= kGripWidth && fromBottom >= kGripBottomMargin && fromBottom <= m_ui.replaceRow->height();
        setCursor(onGrip ? Qt::SizeHorCursor : Qt::ArrowCursor);
    }
}
