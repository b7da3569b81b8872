#include "host/shell/application.h"

#include "host/shell/font_infos.h"
#include "host/shell/main_window.h"
#include "host/shell/scaling.h"
#include "host/shell/skin.h"
#include "shell/fonts.h"
#include "shell/icon_engine.h"
#include "shell/shell_style.h"
#include "shell/title_bar_drag_watcher.h"
#include "shell/x11.h"

#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal baseDpi = 96;

// Qt reads these settings while the application object is constructed, so this wraps an argument of the base class.
int& withHighDpiScaling(int& argc)
{
    // The offscreen platform makes up a screen of 100 dpi, which would put every pixel off the grid.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && !qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", QByteArray::number(baseDpi));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    return argc;
}

// What Qt has left of the screen's scale, in quarter steps: a screen of 100 dpi should not blur every line.
qreal remainingScale(const QScreen* screen)
{
    return screen ? std::max(1.0, std::round(screen->logicalDotsPerInch() / baseDpi * 4) / 4) : 1;
}

} // namespace

KApplication::KApplication(int& argc, char** argv)
    : QApplication(withHighDpiScaling(argc), argv)
{
    KZIDStyle::setDpi(remainingScale(primaryScreen()));
    setStyle(new lumshell::ShellStyle);
    lumshell::installFonts();
    m_skin = new KAppSkin(this);
    if (lumshell::x11::isInUse())
        installEventFilter(new lumshell::TitleBarDragWatcher(&lumshell::x11::isLeftButtonDown, this));
}

KApplication::~KApplication() = default;

KApplication* KApplication::instance()
{
    return qobject_cast<KApplication*>(QCoreApplication::instance());
}

QIcon KApplication::loadIcon(const QString& name) const
{
    const QString file = m_skin->getResourceLoader()->findIcon(name);
    return file.isEmpty() ? QIcon() : QIcon(new lumshell::IconEngine(file));
}

QIcon KApplication::loadIconEx(const QString& name) const
{
    const QIcon icon = loadIcon(name);
    return icon.isNull() && QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : icon;
}

KxApplication::KxApplication(int& argc, char** argv)
    : KApplication(argc, argv)
{
}

KxApplication::~KxApplication() = default;

KxApplication* KxApplication::instance()
{
    return qobject_cast<KxApplication*>(QCoreApplication::instance());
}

void KxApplication::SetOrvMainWindow(QWidget* window)
{
    m_orvMainWindow = window;
}

KMainWindow* KxApplication::currentMainWindow() const
{
    return qobject_cast<KMainWindow*>(m_currentMainWindow);
}

void KxApplication::setCurrentMainWindow(KMainWindow* window)
{
    m_currentMainWindow = window;
}

QWidget* KxApplication::currentTopLevelWindow() const
{
    // A box that belongs to a hidden window may open behind the one that the user looks at.
    for (QWidget* window : {activeModalWidget(), activeWindow(), m_currentMainWindow.data(), m_orvMainWindow.data()}) {
        if (window && window->isVisible())
            return window;
    }
    return m_currentMainWindow;
}

void KxApplication::enterModal()
{
    ++m_modalDepth;
}

void KxApplication::leaveModal(bool all)
{
    m_modalDepth = all ? 0 : std::max(0, m_modalDepth - 1);
}

const KFontInfos* KxApplication::getFontInfos()
{
    if (!m_fontInfos)
        m_fontInfos = std::make_unique<KFontInfos>();
    return m_fontInfos.get();
}
