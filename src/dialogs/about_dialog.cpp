#include "dialogs/about_dialog.h"

#include "dialogs/dialog_helpers.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/ide.h"
#include "host/shell/scaling.h"
#include "host/shell/shadow_border.h"
#include "host/shell/window_helpers.h"
#include "mainwindow/main_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

const KxOrvDialogBase::Registration registration(dlgAbout, &KxOrvAboutDialog::createAndRun);

} // namespace

int KxOrvAboutDialog::createAndRun(QWidget* parent, void* argument)
{
    return (new KxOrvAboutDialog(parent))->run(argument);
}

KxOrvAboutDialog::KxOrvAboutDialog(QWidget* parent)
    : KxOrvDialogBase(parent)
{
    setProperty("qtspyName", QStringLiteral("KxOrvAboutDialog"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowCloseButtonHint);
    setAllowCustomTitleBar(false);
    setWindowTitle(orvTr("About ZID JavaScript Editor", "TxORV_ABOUT_TITLE"));
    setFixedSize(KZIDStyle::dpiScaledSize(420, 230));
    setWndClassName(this, QStringLiteral("KxOrvAboutDlg"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(createTitleRow());
    layout->addLayout(createBodyRow(), 1);
    layout->addLayout(createButtonRow());

    new KShadowBorder(this, this, false, 10);
}

QLayout* KxOrvAboutDialog::createTitleRow()
{
    auto* iconLabel = new QLabel(this);
    iconLabel->setPixmap(loadAppMainIcon().pixmap(dp(16), dp(16)));

    auto* closeButton = createNamed<QPushButton>("Close", this);
    closeButton->setStyleSheet(QStringLiteral("QPushButton{border: none;}"));
    closeButton->setIcon(loadSkinIcon(this, QStringLiteral("close")));
    connect(closeButton, &QPushButton::clicked, this, &KxOrvAboutDialog::onClose);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(dp(12), dp(12), dp(12), 0);
    row->addWidget(iconLabel);
    row->addSpacing(dp(4));
    row->addWidget(new QLabel(windowTitle(), this));
    row->addStretch();
    row->addWidget(closeButton);
    return row;
}

QLayout* KxOrvAboutDialog::createBodyRow()
{
    IKQAVEL* ide = KxOrvMainWindow::ideOf(this);
    const QString version = ide ? fromWide(ide->versionText()) : QString();

    QLabel* caption = createPlainLabel(this);
    caption->setObjectName(QStringLiteral("KxORVaboutDlgCap"));
    caption->setText(orvTr("ZID JavaScript Editor", "TxORV_ABOUT_CONTENT_TITLE") + version);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(dp(24), dp(20), dp(24), 0);
    row->addWidget(caption);
    return row;
}

QLayout* KxOrvAboutDialog::createButtonRow()
{
    const QString style = QStringLiteral(
        "QPushButton{background-color:#417FF9;color:#ffffff;font-family:'Microsoft YaHei';font-size:%1px;"
        "border-radius:%2px; padding-left:26px; padding-right: 26px; padding-top: 4px; padding-bottom: 4px;}");

    auto* okButton = new QPushButton(orvTr("OK", "TxORV_OK"), this);
    okButton->setFixedSize(KZIDStyle::dpiScaledSize(80, 30));
    okButton->setStyleSheet(style.arg(KZIDStyle::dpiScaled(14)).arg(KZIDStyle::dpiScaled(3)));
    okButton->setDefault(true);
    okButton->setFocus();
    connect(okButton, &QPushButton::clicked, this, &KxOrvAboutDialog::onClose);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(dp(24), dp(22), dp(24), dp(24));
    row->addWidget(okButton, 0, Qt::AlignRight);
    return row;
}

void KxOrvAboutDialog::onClose()
{
    accept();
}

void KxOrvAboutDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->x() > 0 && event->x() < width() && event->y() > 0 && event->y() < dp(40))
        m_dragOrigin = event->globalPos();
}

void KxOrvAboutDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragOrigin || event->buttons() != Qt::LeftButton)
        return;

    const QPoint distance = event->globalPos() - *m_dragOrigin;
    if (distance.manhattanLength() > QApplication::startDragDistance()) {
        move(pos() + distance);
        m_dragOrigin = event->globalPos();
    }
}

void KxOrvAboutDialog::mouseReleaseEvent(QMouseEvent*)
{
    m_dragOrigin.reset();
}
