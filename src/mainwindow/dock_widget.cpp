#include "mainwindow/dock_widget.h"

#include "framework/widget_helpers.h"
#include "host/shell/skin.h"
#include "host/shell/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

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

void KxOrvDockWidget::onFloatingChanged(bool floating)
{
    const bool custom = floating && KDrawHelper::isDarkSkin();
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
