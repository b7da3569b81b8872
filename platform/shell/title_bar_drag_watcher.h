// Makes the non-client mouse events of a title-bar drag where the window system sends none.
//
// Under X11 the frame belongs to the window manager, and all that a program sees of a drag is that its window moves.
// A window that is moved or resized from outside while the left button is down, a press that Qt never saw, is taken
// to be held by its frame. It gets a non-client press ahead of that event and, once the button is up, a release
// and a move, in the order in which Windows sends them.
#pragma once

#include "host/export.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace lumshell {

// To be installed as the application's event filter.
class LUMSHELL_API TitleBarDragWatcher : public QObject
{
    Q_OBJECT

public:
    TitleBarDragWatcher(std::function<bool()> isLeftButtonDown, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isHeldByFrame(const QWidget* widget) const;
    void beginDrag(QWidget* window);
    void endDragIfReleased();

    std::function<bool()> m_isLeftButtonDown;
    QPointer<QWidget> m_dragged;
    QTimer m_releasePoll;
};

} // namespace lumshell
