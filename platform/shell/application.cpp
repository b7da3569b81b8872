#include "host/shell/application.h"

#include "host/shell/font_infos.h"
#include "host/shell/main_window.h"
#include "host/shell/scaling.h"
#include "host/shell/skin.h"
#include "shell/fonts.h"
#include "shell/frame_move_reporter.h"
#include "shell/icon_engine.h"
#include "shell/screen_scale.h"
#include "shell/shell_style.h"
#include "shell/stale_window_filter.h"
#include "shell/title_bar_drag_watcher.h"
#include "shell/x11.h"

#include <algorithm>

KApplication::KApplication(int& argc, char** argv)
    : QApplication(lumshell::ScreenScaleSetup().around(argc), argv)
{
    // Else asking a dialog for its winId() would make a native window of everything in its parent.
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    KZIDStyle::setDpi(lumshell::remainingScreenScale());
    setStyle(new lumshell::ShellStyle);
    lumshell::installFonts();
    m_skin = new KAppSkin(this);
    if (lumshell::x11::isInUse()) {
        installNativeEventFilter(new lumshell::FrameMoveReporter(this));
        installNativeEventFilter(new lumshell::StaleWindowFilter(this));
        installEventFilter(new lumshell::TitleBarDragWatcher(&lumshell::x11::isLeftButtonDown, this));
    }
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
