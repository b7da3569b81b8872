#include "shell/screen_scale.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace lumshell {
namespace {

constexpr qreal baseDpi = 96;
constexpr char dpiVariable[] = "QT_FONT_DPI";

qreal snappedFactor(qreal dpi)
{
    return std::max(1.0, std::round(dpi / baseDpi * 4) / 4);
}

} // namespace

ScreenScaleSetup::ScreenScaleSetup()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    // Qt rounds the factor to a whole number or not at all, and at 96.1 dpi every line would be off the pixel grid.
    // It is therefore told a rounded resolution.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    if (qEnvironmentVariableIsSet(dpiVariable))
        return;
    if (const std::optional<qreal> dpi = dpiThatQtWillSee())
        m_overridesDpi = qputenv(dpiVariable, QByteArray::number(snappedFactor(*dpi) * baseDpi));
}

ScreenScaleSetup::~ScreenScaleSetup()
{
    // The programs that we start should not inherit it.
    if (m_overridesDpi)
        qunsetenv(dpiVariable);
}

// Nothing for a window system that scales by a factor of its own.
std::optional<qreal> ScreenScaleSetup::dpiThatQtWillSee()
{
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        return baseDpi; // It would make up 100.
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? std::nullopt : m_server.emplace().dpi();
}

qreal remainingScreenScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? snappedFactor(screen->logicalDotsPerInch()) : 1;
}

} // namespace lumshell
