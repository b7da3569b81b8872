#include "host/shell/shadow_border.h"

#include "host/shell/scaling.h"
#include "host/shell/theme.h"
#include "shell/x11.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr qreal innermostOpacity = 0.22;

} // namespace

// With a compositor the border is a translucent window around the other one. Without, that would show black, and
// the border is a line on a child that covers the window.
KShadowBorder::KShadowBorder(QWidget* window, QWidget* parent, bool onlyWhileActive, int width)
    : QWidget(parent)
    , m_window(window)
    , m_onlyWhileActive(onlyWhileActive)
    , m_width(static_cast<int>(KZIDStyle::dpiScaled(width)))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (lumshell::x11::isCompositing()) {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput
                       | Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }
    window->installEventFilter(this);
    follow();
}

bool KShadowBorder::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ActivationChange:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        // Later: a shadow that reaches the window manager ahead of its window is stacked below everything.
        QMetaObject::invokeMethod(this, &KShadowBorder::follow, Qt::QueuedConnection);
        break;
    case QEvent::Hide:
        hide();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void KShadowBorder::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (!isWindow()) {
        painter.setPen(
            KDrawHelpFunc::getColorFromTheme(this, QStringLiteral("common"), QStringLiteral("window-border")));
        painter.drawRect(outline);
        return;
    }
    for (int inset = 0; inset < m_width; ++inset) {
        const qreal nearness = qreal(inset + 1) / m_width;
        const qreal radius = m_width - inset;
        painter.setPen(QColor::fromRgbF(0, 0, 0, innermostOpacity * nearness * nearness));
        painter.drawRoundedRect(outline.adjusted(inset, inset, -inset, -inset), radius, radius);
    }
}

void KShadowBorder::follow()
{
    if (!m_window)
        return;
    if (isWindow()) {
        setGeometry(m_window->geometry().adjusted(-m_width, -m_width, m_width, m_width));
    } else {
        setGeometry(m_window->rect());
        raise();
    }
    setVisible(m_window->isVisible() && (!m_onlyWhileActive || m_window->isActiveWindow()));
}
