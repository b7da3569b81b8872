#include "shell/screen_scale.h"

#include "shell/x11.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace lumshell {
namespace {

constexpr qreal baseDpi = 96;
constexpr char dpiVariable[] = "QT_FONT_DPI";

bool dpiVariableIsOurs = false;

qreal snappedFactor(qreal dpi)
{
    return std::max(1.0, std::round(dpi / baseDpi * 4) / 4);
}

// Nothing for a window system that scales by a factor of its own.
std::optional<qreal> dpiThatQtWillSee()
{
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        return baseDpi; // It would make up 100.
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? std::nullopt : x11::probeDpi();
}

} // namespace

void prepareScreenScale()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    // Qt rounds the factor to a whole number or not at all, and at 96.1 dpi every line would be off the pixel grid.
    // It is therefore told a rounded resolution.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    if (qEnvironmentVariableIsSet(dpiVariable))
        return;
    if (const std::optional<qreal> dpi = dpiThatQtWillSee())
        dpiVariableIsOurs = qputenv(dpiVariable, QByteArray::number(snappedFactor(*dpi) * baseDpi));
}

qreal settleScreenScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal remainder = screen ? snappedFactor(screen->logicalDotsPerInch()) : 1;
    // Qt has read it for good, and the programs that we start should not inherit it.
    if (dpiVariableIsOurs)
        qunsetenv(dpiVariable);
    return remainder;
}

} // namespace lumshell
