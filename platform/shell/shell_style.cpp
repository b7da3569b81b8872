/*
 * Adjusts Fusion's hints, sizes, icons and drawing, and passes whatever it does not handle to
 * QProxyStyle. Sizes go through the KZIDStyle factor, and colours come from the "common" theme
 * group at the time of drawing. Message box icons are drawn by an IconEngine, so they are rendered
 * from their files at the size needed.
 */
#include "shell/shell_style.h"

#include "host/shell/scaling.h"
#include "host/shell/theme.h"
#include "shell/icon_engine.h"

#include <QPainter>
#include <QStyleOption>

namespace lumshell {
namespace {

constexpr qreal cornerRadius = 3;
constexpr int iconSize = 16;
constexpr int minimumRowHeight = 20;

QColor commonColor(const char* name)
{
    return KDrawHelpFunc::getColorFromTheme(nullptr, QStringLiteral("common"), QLatin1String(name));
}

QIcon shellIcon(const char* name)
{
    // The QIcon takes ownership of the engine. With the default binding the picture keeps its own
    // colours, except when disabled.
    return QIcon(new IconEngine(QStringLiteral(":/lumshell/%1.svg").arg(QLatin1String(name))));
}

// A button that is neither down nor under the pointer gets no panel at all. Pressed or checked
// wins over hovered, and only that state has an outline, in the highlight colour.
void drawFlatButton(const QStyleOption& option, QPainter& painter)
{
    const bool down = option.state & (QStyle::State_Sunken | QStyle::State_On);
    if (!down && !(option.state & QStyle::State_MouseOver))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(down ? QPen(option.palette.color(QPalette::Highlight)) : QPen(Qt::NoPen));
    painter.setBrush(commonColor(down ? "button-checked" : "button-hover"));
    // The outline is centred on the path, so the half-pixel inset puts a line one pixel wide
    // exactly on the pixel grid and inside the rectangle.
    painter.drawRoundedRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.restore();
}

} // namespace

ShellStyle::ShellStyle()
    : QProxyStyle(QStringLiteral("Fusion"))
{
}

int ShellStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ComboBox_Popup: // a list below the box, which the style sheets can reach, instead of a menu over it
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
        return false;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

int ShellStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_MessageBoxIconSize:
        // At a factor of 1.5 this is 48, and the tab close indicator is 24.
        return static_cast<int>(KZIDStyle::dpiScaled(2 * iconSize));
    case PM_TabCloseIndicatorHeight:
    case PM_TabCloseIndicatorWidth:
        return static_cast<int>(KZIDStyle::dpiScaled(iconSize));
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize ShellStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                   const QWidget* widget) const
{
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // expandedTo() takes the larger value in each direction, so the zero leaves the width alone.
    // At a factor of 1.5 a row 22 high grows to 30, while one 34 high stays as it is.
    return type == CT_ItemViewItem ? size.expandedTo(KZIDStyle::dpiScaledSize(0, minimumRowHeight)) : size;
}

QIcon ShellStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    switch (icon) {
    case SP_MessageBoxCritical:
        return shellIcon("critical");
    case SP_MessageBoxInformation:
        return shellIcon("information");
    case SP_MessageBoxQuestion:
        return shellIcon("question");
    case SP_MessageBoxWarning:
        return shellIcon("warning");
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

void ShellStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    // Tool buttons without auto-raise keep Fusion's panel.
    if (element == PE_PanelButtonTool && (option->state & State_AutoRaise)) {
        drawFlatButton(*option, *painter);
    } else if (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton) {
        // Fusion outlines these in a darker window colour, which cannot be seen on a dark window.
        QStyleOptionButton lighter;
        // The option is const and belongs to the caller, so the palette is changed in a copy. An
        // option that is not a button's hands over only the part common to all options, such as
        // state, rectangle and palette.
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
            lighter = *button;
        else
            lighter.QStyleOption::operator=(*option);
        // Only the colour from which Fusion derives the outline changes: on the dark skin 0xa8a8a8
        // takes the place of the palette's 0x2d2d30. The light skin draws with the palette it was
        // given.
        if (KDrawHelpFunc::isDarkSkin())
            lighter.palette.setColor(QPalette::Window, commonColor("indicator"));
        QProxyStyle::drawPrimitive(element, &lighter, painter, widget);
    } else {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

} // namespace lumshell
