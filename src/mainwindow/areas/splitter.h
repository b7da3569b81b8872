// The splitters of an area's grid.
#pragma once

#include <QSplitter>

class KxOrvSplitter : public QSplitter
{
    Q_OBJECT

public:
    explicit KxOrvSplitter(QWidget* parent = nullptr);

    // Gives every child the same share of the length along the splitter's axis.
    void shareEqually(QSize size);

protected:
    QSplitterHandle* createHandle() override;
};

// Follows only every fourth move of the mouse, since each one lays out the editors on both sides.
class KxOrvSplitterHandle : public QSplitterHandle
{
    Q_OBJECT

public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int m_moveCount = 0;
};
