// An individual window: a top-level window with an area of its own. Dragged by its title bar over
// another area, it docks there.
#pragma once

#include "mainwindow/areas/drop_zone.h"

#include <QDialog>
#include <QPointer>

class KxOrvMainWindow;
class KxOrvMdiAreaWidget;
class KxOrvSubWindow;
class KxTabWindow;

class KxOrvMdiAreaDialog : public QDialog
{
    Q_OBJECT

public:
    KxOrvMdiAreaDialog(KxOrvMainWindow* mainWindow, KxOrvSubWindow* sub, QSize size, QPoint pos,
                       QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window);
    ~KxOrvMdiAreaDialog() override;

    // Moves a sub-window from wherever it is into a new window, which the caller shows.
    static KxOrvMdiAreaDialog* tearOut(KxOrvSubWindow* sub, QSize size, QPoint pos);
    // The same for a window that the user opens at the point, shown wholly on the screen that holds the point.
    static KxOrvMdiAreaDialog* tearOutOnScreen(KxOrvSubWindow* sub, QSize size, QPoint point);

    KxOrvMainWindow* mainWindow() const { return m_mainWindow; }
    // Null once the window has closed.
    KxOrvMdiAreaWidget* area() const { return m_area; }

public slots:
    void reject() override;

protected:
    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    // What the events since a press on the window's frame say that the user is doing.
    struct FrameDrag
    {
        bool pressed = false;
        bool moving = false;
        bool skipNextMove = false;
        bool pressPending = false; // a resize may come with the press itself
    };

    struct DockTarget
    {
        QPointer<KxOrvMdiAreaWidget> area;
        QPointer<KxTabWindow> tabWindow;
        QPoint point; // in the tab window
    };

    void reportPosition();
    QList<KxTabWindow*> tabWindowsUnderCursor() const;
    void chooseDockTarget();
    void endFrameDrag();
    void dockAsTabs(KxTabWindow* source, KxTabWindow* target, int index);
    void dockBeside(KxTabWindow* source, KxTabWindow* target, SplitDirection direction);

    KxOrvMainWindow* m_mainWindow;
    KxOrvMdiAreaWidget* m_area;
    FrameDrag m_drag;
    DockTarget m_target;
};
