#include "toolwindows/debug/watch_widget.h"

#include "host/ide.h"
#include "mainwindow/main_window.h"
#include "toolwindows/debug/watch_delegates.h"
#include "toolwindows/debug/watch_models.h"

#include <QHeaderView>
#include <QVBoxLayout>

KxOrvWatchWidget::KxOrvWatchWidget(QWidget* parent)
    : QWidget(parent)
    , m_tree(new KxOrvWatchTreeWidget(this))
{
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_tree);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_tree);

    m_tree->setItemDelegate(new KxOrvWatchDelegate(m_tree));
    QHeaderView* header = m_tree->header();
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setStretchLastSection(true);
    header->setFrameShape(QFrame::Box);

    setEnabled(false);
}

void KxOrvWatchWidget::setKind(KxOrvWatchTreeWidget::Kind kind)
{
    m_tree->setKind(kind);
}

void KxOrvWatchWidget::setModel(KxOrvTableModel* model)
{
    model->setParent(m_tree);
    m_tree->setModel(model);
    connect(model, &KxOrvTableModel::dataChange, this, &KxOrvWatchWidget::onModelUpdated, Qt::QueuedConnection);
}

void KxOrvWatchWidget::refresh()
{
    const bool stopped = KxOrvMainWindow::ideOf(this)->debugState() == DebugState::Break;
    setEnabled(stopped);
    if (stopped && m_tree->tableModel())
        m_tree->tableModel()->update();
}

void KxOrvWatchWidget::addWatch()
{
    m_tree->addWatch();
}

void KxOrvWatchWidget::addWatchExpression(const QString& text)
{
    m_tree->addWatchExpression(text);
}

void KxOrvWatchWidget::onModelUpdated()
{
    m_tree->doItemsLayout();
}

// The columns start evenly stretched, and are the user's to resize from then on. A view behind another tab is parked
// outside the window at a size of its own, and may be painted there all the same, unseen.
void KxOrvWatchWidget::paintEvent(QPaintEvent* event)
{
    if (m_firstPaint && !visibleRegion().isEmpty()) {
        m_firstPaint = false;
        // The header stretches its sections with a delay, which may not have passed yet.
        m_tree->header()->resizeSections(QHeaderView::Stretch);
        m_tree->header()->setSectionResizeMode(QHeaderView::Interactive);
    }
    QWidget::paintEvent(event);
}

void KxOrvWatchWidget::dragEnterEvent(QDragEnterEvent* event)
{
    m_tree->dragEnterEvent(event);
}

void KxOrvWatchWidget::dropEvent(QDropEvent* event)
{
    m_tree->dropEvent(event);
}
