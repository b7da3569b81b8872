#include "host/runtime/system.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace {

// Swallows the user's input to the window that owns it. QWidget::setEnabled would also grey the window out and
// drop its focus.
class InputBlocker : public QObject
{
    Q_OBJECT

public:
    explicit InputBlocker(QWindow* window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Claiming the key keeps it from the shortcuts; it comes back as a key press.
            event->accept();
            return true;
        case QEvent::Close:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::TouchBegin:
        case QEvent::Wheel:
            event->ignore();
            return true;
        default:
            return false;
        }
    }
};

QWindow* findWindow(WId id)
{
    const QWindowList windows = QGuiApplication::allWindows();
    for (QWindow* window : windows) {
        // Asking a window without a handle for its id would create one.
        if (window->handle() && window->winId() == id)
            return window;
    }
    return nullptr;
}

InputBlocker* blockerOf(const QWindow* window)
{
    return window->findChild<InputBlocker*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

bool EnableWindow(WId id, bool enable)
{
    QWindow* window = findWindow(id);
    if (!window)
        return false;
    const InputBlocker* blocker = blockerOf(window);
    const bool wasDisabled = blocker != nullptr;
    if (enable)
        delete blocker;
    else if (!wasDisabled)
        new InputBlocker(window);
    return wasDisabled;
}

bool IsWindowEnabled(WId id)
{
    const QWindow* window = findWindow(id);
    return window && !blockerOf(window);
}

#include "enable_window.moc"
