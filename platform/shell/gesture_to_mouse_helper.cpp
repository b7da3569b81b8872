// Qt itself turns a finger that no widget claims into the left button, with double taps, grabs and drag-and-drop
// all working. The helper therefore claims nothing: it watches the touches on their way into the window, and adds
// only what Qt lacks.
#include "host/shell/gesture_to_mouse_helper.h"

#include <QApplication>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// A wheel's notch is 120 and scrolls three lines, about as far as a finger's 60 pixels.
constexpr int wheelAnglePerPixel = 2;

// The helper that answers for a widget is its own, or that of its nearest ancestor in the same window.
const GestureToMouseHelper* helperOf(const QWidget* widget)
{
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (const auto* helper = widget->findChild<GestureToMouseHelper*>(QString(), Qt::FindDirectChildrenOnly))
            return helper;
    }
    return nullptr;
}

} // namespace

class GestureToMouseHelper::Tracker
{
public:
    Tracker(GestureToMouseHelper* helper, QWidget* widget, Gestures gestures)
        : m_helper(helper)
        , m_widget(widget)
        , m_gestures(gestures)
    {
        m_holdTimer.setSingleShot(true);
        QObject::connect(&m_holdTimer, &QTimer::timeout, helper, [this] { longPress(); });
    }

    // The widget's window changes when it is torn off or docked, and it is shown again each time.
    void watchWindow()
    {
        if (m_window)
            m_window->removeEventFilter(m_helper);
        m_window = m_widget->window()->windowHandle();
        if (m_window)
            m_window->installEventFilter(m_helper);
    }

    void begin(const QTouchEvent& event)
    {
        m_start = event.touchPoints().first().screenPos().toPoint();
        m_target = event.device()->type() == QTouchDevice::TouchScreen ? widgetUnderFinger() : nullptr;
        if (m_target && (m_gestures & LongPress) && event.touchPoints().size() == 1)
            m_holdTimer.start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    }

    // Answers whether the touches were used up, and must not move the pointer as well.
    bool update(const QTouchEvent& event)
    {
        if (!m_target)
            return false;
        const QList<QTouchEvent::TouchPoint>& fingers = event.touchPoints();
        const QPoint travelled = fingers.first().screenPos().toPoint() - m_start;
        if (fingers.size() > 1 || travelled.manhattanLength() > QApplication::startDragDistance())
            m_holdTimer.stop();

        // Qt must see each finger come and go, or it would take the left button to be held for ever.
        const bool steady = !(event.touchPointStates() & (Qt::TouchPointPressed | Qt::TouchPointReleased));
        if (fingers.size() != 2 || !(m_gestures & Pan))
            return false;
        const QPoint centre = ((fingers[0].screenPos() + fingers[1].screenPos()) / 2).toPoint();
        const QPoint previous = std::exchange(m_panCentre, centre);
        if (steady)
            turnWheel(centre - previous);
        return steady;
    }

    void end()
    {
        m_holdTimer.stop();
        m_target = nullptr;
    }

private:
    QWidget* widgetUnderFinger() const
    {
        QWidget* window = m_widget->window();
        QWidget* child = window->childAt(window->mapFromGlobal(m_start));
        QWidget* touched = child ? child : window;
        return helperOf(touched) == m_helper ? touched : nullptr;
    }

    void turnWheel(const QPoint& distance) const
    {
        QWheelEvent event(m_target->mapFromGlobal(m_start), m_start, distance, distance * wheelAnglePerPixel,
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false,
                          Qt::MouseEventSynthesizedByApplication);
        QCoreApplication::sendEvent(m_target, &event);
    }

    // Sent to the window, which finds the widget and opens its context menu as for a real button.
    void longPress()
    {
        const QPointer<QWindow> window = m_window;
        const QPoint position = m_start;
        end();
        const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
            if (!window)
                return;
            QMouseEvent event(type, window->mapFromGlobal(position), position, button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &event);
        };
        send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
        if (!QApplication::activePopupWidget())
            send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
    }

    GestureToMouseHelper* m_helper;
    QWidget* m_widget;
    Gestures m_gestures;
    QPointer<QWindow> m_window;
    QPointer<QWidget> m_target;
    QPoint m_start;
    QPoint m_panCentre;
    QTimer m_holdTimer;
};

GestureToMouseHelper::GestureToMouseHelper(QWidget* widget, Gestures gestures)
    : QObject(widget)
    , m_tracker(std::make_unique<Tracker>(this, widget, gestures))
{
    // A scroll area's viewport claims touches for Qt's own gestures, and would then get no mouse events.
    if (gestures & Tap)
        widget->setAttribute(Qt::WA_AcceptTouchEvents, false);
    widget->installEventFilter(this);
    m_tracker->watchWindow();
}

GestureToMouseHelper::~GestureToMouseHelper() = default;

bool GestureToMouseHelper::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWindowType()) {
        if (event->type() == QEvent::Show)
            m_tracker->watchWindow();
        return false;
    }
    switch (event->type()) {
    case QEvent::TouchBegin:
        m_tracker->begin(*static_cast<QTouchEvent*>(event));
        return m_tracker->update(*static_cast<QTouchEvent*>(event));
    case QEvent::TouchUpdate:
        return m_tracker->update(*static_cast<QTouchEvent*>(event));
    case QEvent::TouchCancel:
    case QEvent::TouchEnd:
        m_tracker->end();
        return false;
    default:
        return false;
    }
}
