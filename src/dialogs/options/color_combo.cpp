#include "dialogs/options/color_combo.h"

#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/shell/application.h"

#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <iterator>

namespace {

struct NamedColor
{
    KOrvText name;
    Qt::GlobalColor color;
};

constexpr NamedColor namedColors[] = {
    {{"Auto", "TxORV_FONT_COLOR_AUTO"}, Qt::color0},
    {{"Default", "TXORV_FONT_COLOR_DEFAULT"}, Qt::color1},
    {{"black", "TXORV_FONT_COLOR_BLACK"}, Qt::black},
    {{"white", "TXORV_FONT_COLOR_WHITE"}, Qt::white},
    {{"darkGray", "TXORV_FONT_COLOR_DARKGRAY"}, Qt::darkGray},
    {{"lightGray", "TXORV_FONT_COLOR_LIGHTGRAY"}, Qt::lightGray},
    {{"red", "TXORV_FONT_COLOR_RED"}, Qt::red},
    {{"green", "TXORV_FONT_COLOR_GREEN"}, Qt::green},
    {{"blue", "TXORV_FONT_COLOR_BLUE"}, Qt::blue},
    {{"cyan", "TXORV_FONT_COLOR_CYAN"}, Qt::cyan},
    {{"magenta", "TXORV_FONT_COLOR_MAGENTA"}, Qt::magenta},
    {{"yellow", "TXORV_FONT_COLOR_YELLOW"}, Qt::yellow},
    {{"darkRed", "TXORV_FONT_COLOR_DARKRED"}, Qt::darkRed},
    {{"darkGreen", "TXORV_FONT_COLOR_DARKGREEN"}, Qt::darkGreen},
    {{"darkBlue", "TXORV_FONT_COLOR_DARKBLUE"}, Qt::darkBlue},
    {{"darkCyan", "TXORV_FONT_COLOR_DARKCYAN"}, Qt::darkCyan},
    {{"darkMagenta", "TXORV_FONT_COLOR_DARKMAGENTA"}, Qt::darkMagenta},
    {{"darkYellow", "TXORV_FONT_COLOR_DARKYELLOW"}, Qt::darkYellow},
};

constexpr int autoIndex = 0;
constexpr int defaultIndex = 1;
constexpr int customIndex = std::size(namedColors);

/// Outlined, or the colour of the box itself would not show.
QIcon swatchOf(const QColor& color)
{
    QPixmap swatch(dp(15), dp(15));
    swatch.fill(Qt::gray);
    QPainter(&swatch).fillRect(swatch.rect().adjusted(1, 1, -1, -1), color);
    QIcon icon(swatch);
    // The style would tint the swatch of the selected item, and so show another colour.
    icon.addPixmap(swatch, QIcon::Selected);
    return icon;
}

} // namespace

KOrvColorCombo::KOrvColorCombo(QWidget* parent)
    : QComboBox(parent)
{
    for (const NamedColor& named : namedColors) {
        addItem(named.name.translated());
        setItemColor(count() - 1, named.color);
    }
    setCurrentIndex(-1);
    setMaxVisibleItems(customIndex + 1);
}

void KOrvColorCombo::setSchemeColors(const QColor& autoColor, const QColor& defaultColor)
{
    setItemColor(autoIndex, autoColor);
    setItemColor(defaultIndex, defaultColor);
}

QColor KOrvColorCombo::currentColor() const
{
    return currentData().value<QColor>();
}

void KOrvColorCombo::selectColor(const QColor& color)
{
    int index = findData(color.toRgb());
    if (index < 0) {
        index = customIndex;
        if (count() == customIndex)
            addItem(orvTr("Custom", "TxORV_FONT_CUSTOM"));
        setItemColor(customIndex, color.toRgb());
        // Listeners must hear of the new colour although the item stays the same.
        if (currentIndex() == customIndex)
            setCurrentIndex(-1);
    }
    setCurrentIndex(index);
}

void KOrvColorCombo::pickCustomColor(const QColor& fallback)
{
    KxApplication* application = KxApplication::instance();
    if (!application)
        return;

    const QPointer<QComboBox> self(this);
    const QColor color = application->getColor(currentColor().isValid() ? currentColor() : fallback, {}, false);
    if (self && color.isValid())
        selectColor(color);
}

void KOrvColorCombo::setItemColor(int index, const QColor& color)
{
    setItemIcon(index, swatchOf(color));
    setItemData(index, color);
}
