/*
 * Shows one expression in a frameless window that fits itself to its content. create() evaluates
 * the expression once with a temporary item and builds the popup just when that yields a text; the
 * popup's own model then evaluates it again. Each finished run of evaluations and each opened or
 * closed row leads to onModelUpdated(), which measures the columns, fixes the window's size and
 * moves it back into the screen. An edited value comes back through valueChanged() and has the
 * model evaluated anew.
 */
#include "toolwindows/debug/watch_popup.h"

#include "framework/widget_helpers.h"
#include "host/ide.h"
#include "mainwindow/main_window.h"
#include "toolwindows/debug/watch_callbacks.h"
#include "toolwindows/debug/watch_delegates.h"
#include "toolwindows/debug/watch_models.h"
#include "toolwindows/debug/watch_tree_widget.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Limits the popup's height as well as the number of rows that are measured for the column widths.
constexpr int kMaxVisibleRows = 15;
constexpr int kColumnGap = 4;
constexpr int kSpareWidth = 5;

// Finds out whether an expression has a value that is worth a popup.
class KxOrvWatchPopupCallback : public KOrvWatchingItem::KWatchItemCallback
{
public:
    using KWatchItemCallback::KWatchItemCallback;

    bool hasValue() const { return m_hasValue; }

    void _OnResponse(const Json::Value& remoteObject) override
    {
        // The base class must handle the reply first, because the row's value is read right after
        // it.
        KWatchItemCallback::_OnResponse(remoteObject);
        m_hasValue = row() && !row()->value().isEmpty();
    }

private:
    bool m_hasValue = false;
};

} // namespace

KxOrvWatchPopup* KxOrvWatchPopup::create(QWidget* parent, const QString& expression, const QRect& wordRect)
{
    IKQAVEL* ide = KxOrvMainWindow::ideOf(parent);
    if (expression.isEmpty() || !ide)
        return nullptr;

    // The evaluation may process events in which the parent is deleted, so it is checked again
    // before it gets a child.
    const QPointer<QWidget> guardedParent = parent;
    KOrvWatchingItem probe(expression, KOrvWatchingItem::kNoIndex, ide, nullptr);
    KxOrvWatchPopupCallback callback(&probe);
    // The callback lives on the stack and is read as soon as the call returns: a reply that has
    // not come by then counts as no value.
    ide->inspector()->evaluate(toWide(expression), EvaluateMode::Preview, &callback, 0);
    return callback.hasValue() && guardedParent ? new KxOrvWatchPopup(parent, expression, wordRect) : nullptr;
}

// The model is a child of the tree, which gives it the way up to the main window and lets
// commitValue() find the tree as its parent. The tree must therefore be created first.
KxOrvWatchPopup::KxOrvWatchPopup(QWidget* parent, const QString& expression, const QRect& wordRect)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_tree(new KxOrvWatchTreeWidget(this))
    , m_model(new KxOrvWatchPopupModel(m_tree))
    , m_wordRect(wordRect)
{
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_tree);
    setupTree();

    connect(m_model, &KxOrvTableModel::dataChange, this, &KxOrvWatchPopup::onModelUpdated, Qt::QueuedConnection);
    // Queued because the signal is sent from within setData(), while the view is still busy with
    // its editor, and the slot resets the model.
    connect(m_model, &KxOrvWatchPopupModel::valueChanged, this, &KxOrvWatchPopup::onValueChanged, Qt::QueuedConnection);
    connect(m_tree, &QTreeView::expanded, this, &KxOrvWatchPopup::onStatusChanged);
    connect(m_tree, &QTreeView::collapsed, this, &KxOrvWatchPopup::onStatusChanged);

    // Needs the model that setupTree() has set, since the tree writes the expression into the last
    // row of its model.
    m_tree->addWatchExpression(expression);
    // Posted, so that a setMaxWidth() or placeAt() called right after create() already counts for
    // the first layout.
    QMetaObject::invokeMethod(this, &KxOrvWatchPopup::onModelUpdated, Qt::QueuedConnection);
}

void KxOrvWatchPopup::setupTree()
{
    m_tree->setKind(KxOrvWatchTreeWidget::Popup);
    m_tree->setAttribute(Qt::WA_ShowWithoutActivating);
    m_tree->setHeaderHidden(true);
    // Measuring a row evaluates it, so the columns fit only the rows in and around the view.
    m_tree->header()->setResizeContentsPrecision(kMaxVisibleRows);
    m_tree->setItemDelegate(new KxOrvWatchPopupDelegate(m_tree));
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tree->setAutoScroll(false);
    m_tree->setModel(m_model);
}

int KxOrvWatchPopup::visibleRowCount() const
{
    int count = 0;
    // indexBelow() also steps into open rows: one expression with three open children gives 4, and
    // a tree of 40 open rows stops at 15 and scrolls.
    for (QModelIndex row = m_model->index(0, 0); row.isValid() && count < kMaxVisibleRows;
         row = m_tree->indexBelow(row))
        ++count;
    return count;
}

void KxOrvWatchPopup::onModelUpdated()
{
    // The layout must be up to date before the rows are measured and counted.
    m_tree->doItemsLayout();
    const int nameWidth = m_tree->sizeHintForColumn(KxOrvTableModel::ExpressionColumn) + dp(kColumnGap);
    const int valueWidth = m_tree->sizeHintForColumn(KxOrvTableModel::ValueColumn);
    const QMargins margins = m_tree->contentsMargins();
    const int sides = margins.left() + margins.right() + kSpareWidth;
    const int width = qMin(sides + nameWidth + valueWidth, qMin(m_maxWidth, room().width()));

    // What does not fit is cut short with an ellipsis, not by the popup's edge. A long name gives way to the value
    // down to half the room, so that the value is never squeezed out.
    const int inner = width - sides;
    // With an inner width of 300, a name of 250 and a value of 80 get 220 and 80. If the value
    // needs 200, the name goes down to 150 and the value gets the other 150.
    const int shownNameWidth = qMin(nameWidth, qMax(inner / 2, inner - valueWidth));
    m_tree->setColumnWidth(KxOrvTableModel::ExpressionColumn, shownNameWidth);
    m_tree->setColumnWidth(KxOrvTableModel::ValueColumn, qMin(valueWidth, inner - shownNameWidth));
    setFixedSize(width, m_tree->sizeHintForRow(0) * visibleRowCount() + margins.top() + margins.bottom());
    stayOnScreen();
}

void KxOrvWatchPopup::placeAt(const QPoint& globalPosition)
{
    // The wish is kept unclamped, so a popup that was pushed aside while it was large returns when
    // it shrinks.
    m_place = globalPosition;
    stayOnScreen();
}

QRect KxOrvWatchPopup::room() const
{
    const QScreen* placed = m_place ? QGuiApplication::screenAt(*m_place) : nullptr;
    return (placed ? placed : screen())->availableGeometry();
}

QPoint KxOrvWatchPopup::onScreen(const QPoint& globalPosition) const
{
    const QRect room = this->room();
    // With a room from 0 to 1920 and a popup 300 wide, x = 1800 becomes 1620. The outer qMax()
    // wins when the popup is larger than the room, so its top-left corner stays visible.
    return {qMax(room.left(), qMin(globalPosition.x(), room.left() + room.width() - width())),
            qMax(room.top(), qMin(globalPosition.y(), room.top() + room.height() - height()))};
}

QPoint KxOrvWatchPopup::topLeft() const
{
    return m_place ? onScreen(*m_place) : pos();
}

void KxOrvWatchPopup::stayOnScreen()
{
    if (m_place)
        move(onScreen(*m_place));
}

void KxOrvWatchPopup::onStatusChanged(const QModelIndex&)
{
    onModelUpdated();
}

void KxOrvWatchPopup::onValueChanged()
{
    m_model->update();
}
