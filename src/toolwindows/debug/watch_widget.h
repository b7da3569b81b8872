// The content of the watch dock and of the locals dock. It is enabled only while a script is stopped.
#pragma once

#include "toolwindows/debug/watch_tree_widget.h"

#include <QWidget>

class KxOrvTableModel;

class KxOrvWatchWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KxOrvWatchWidget(QWidget* parent);

    KxOrvWatchTreeWidget* tree() const { return m_tree; }
    void setKind(KxOrvWatchTreeWidget::Kind kind);
    // The model becomes a child of the tree.
    void setModel(KxOrvTableModel* model);

    void refresh();
    // Starts typing in the blank last row.
    void addWatch();
    void addWatchExpression(const QString& text);

public slots:
    void onModelUpdated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    KxOrvWatchTreeWidget* m_tree;
    bool m_firstPaint = true;
};
