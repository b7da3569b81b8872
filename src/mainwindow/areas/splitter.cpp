/*
 * Builds splitters that delete themselves when closed and never let a child collapse, with handles
 * that pass on a fraction of the mouse's moves.
 */
#include "mainwindow/areas/splitter.h"

#include <QMouseEvent>
#include <QVector>

namespace {
constexpr int kMovesPerStep = 4;
}

KxOrvSplitter::KxOrvSplitter(QWidget* parent)
    : QSplitter(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setChildrenCollapsible(false);
}

void KxOrvSplitter::shareEqually(QSize size)
{
    const int length = orientation() == Qt::Horizontal ? size.width() : size.height();
    setSizes(QVector<int>(count(), length / count()).toList());
}

QSplitterHandle* KxOrvSplitter::createHandle()
{
    return new KxOrvSplitterHandle(orientation(), this);
}

void KxOrvSplitterHandle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_moveCount = 0;
    QSplitterHandle::mousePressEvent(event);
}

void KxOrvSplitterHandle::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    // The count restarts with a left press, so of moves 1 to 9 the handle follows 1, 5 and 9.
    if (m_moveCount == 0)
        QSplitterHandle::mouseMoveEvent(event);
    m_moveCount = (m_moveCount + 1) % kMovesPerStep;
}
