#include "mainwindow/dock_widget.h"

#include "framework/widget_helpers.h"
#include "host/shell/skin.h"
#include "host/shell/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

bool isButtonlessMouse(const QEvent* event)
{
    const bool isMouse = event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseMove;
    return isMouse && QGuiApplication::mouseButtons() == Qt::NoButton;
}

} // namespace

KxOrvDockWidgetTitleBar::KxOrvDockWidgetTitleBar(QWidget* parent)
    : QWidget(parent)
    , m_titleLabel(new QLabel(this))
{
    const QSize iconSize(dp(16), dp(16));
    auto* iconLabel = new QLabel(this);
    iconLabel->setFixedSize(iconSize);
    iconLabel->setPixmap(loadAppMainIcon().pixmap(iconSize));

    m_titleLabel->setTextFormat(Qt::PlainText);

    auto* closeButton = new QPushButton(this);
    closeButton->setFixedSize(iconSize);
    closeButton->setStyleSheet(QStringLiteral("background-color: transparent; border: none;"));
    connect(closeButton, &QPushButton::clicked, this, &KxOrvDockWidgetTitleBar::onCloseButtonClicked);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dp(5), dp(5), dp(5), dp(5));
    layout->setSpacing(dp(5));
    layout->addWidget(iconLabel);
    layout->addWidget(m_titleLabel, 1);
    layout->addWidget(closeButton, 0, Qt::AlignRight);
}

void KxOrvDockWidgetTitleBar::setTitle(const QString& title)
{
    m_titleLabel->setText(title);
}

void KxOrvDockWidgetTitleBar::onCloseButtonClicked()
{
    if (auto* dock = qobject_cast<QDockWidget*>(parentWidget()))
        dock->close();
}

KxOrvDockWidget::KxOrvDockWidget(QWidget* parent)
    : QDockWidget(parent)
{
    setMouseTracking(true);
    connect(this, &QDockWidget::topLevelChanged, this, &KxOrvDockWidget::onFloatingChanged);
    if (const KAppSkin* skin = KAppSkin::current())
        connect(skin, &KAppSkin::skinChanged, this, &KxOrvDockWidget::onThemeChanged);
}

bool KxOrvDockWidget::event(QEvent* event)
{
    const bool handled = QDockWidget::event(event);
    // After the release, Qt has ended the drag, if there was one.
    if (m_titleBarWaits && isButtonlessMouse(event))
        endWaitForButton();
    return handled;
}

// The release that ends a drag of the dock comes to the dock. Others, such as the one after a double click on the title
// that floats the dock or docks it again, may go to another window and reach no widget at all: they are seen here, and
// the choice is made once they have been handled.
bool KxOrvDockWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (m_titleBarWaits && isButtonlessMouse(event)) {
        qApp->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &KxOrvDockWidget::endWaitForButton, Qt::QueuedConnection);
    }
    return QDockWidget::eventFilter(watched, event);
}

// Qt tells of a drag's undocking from the middle of it. Another title bar now would change the window once more, and
// the resize grip that Qt then makes, which never saw the press, would take the release that ends the drag: the main
// window's layout would stay half way through it, with the dock in two places, and the next restore of a layout would
// free the dock's item twice. So the choice waits for the button, wherever it is released.
void KxOrvDockWidget::onFloatingChanged(bool)
{
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        chooseTitleBar();
    } else if (!m_titleBarWaits) {
        m_titleBarWaits = true;
        qApp->installEventFilter(this);
    }
}

void KxOrvDockWidget::endWaitForButton()
{
    if (!m_titleBarWaits)
        return;
    m_titleBarWaits = false;
    qApp->removeEventFilter(this);
    chooseTitleBar();
}

void KxOrvDockWidget::chooseTitleBar()
{
    const bool custom = isFloating() && KDrawHelper::isDarkSkin();
    if (custom && !m_titleBar) {
        m_titleBar = new KxOrvDockWidgetTitleBar(this);
        m_titleBar->setTitle(windowTitle());
    }
    QWidget* titleBar = custom ? m_titleBar : nullptr;
    // Setting a title bar resets the window flags, so an unchanged one is left alone.
    if (titleBar != titleBarWidget())
        setTitleBarWidget(titleBar);
}

void KxOrvDockWidget::onThemeChanged()
{
    onFloatingChanged(isFloating());
}
