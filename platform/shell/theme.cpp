/*
 * Answers questions about theme colours and hints from two constant tables, searched by group and
 * name. Whether the light or the dark column applies is decided on each call from
 * KAppSkin::current(). Callers that keep a colour therefore have to ask again after a change of
 * skin.
 */
#include "host/shell/theme.h"

#include "host/shell/skin.h"

#include <algorithm>
#include <iterator>

namespace {

struct ThemeColor
{
    const char* group;
    const char* name;
    QRgb light;
    QRgb dark;
};

struct ThemeHint
{
    const char* group;
    const char* name;
    int value;
};

// The "common" group doubles as the fallback for the other groups.
constexpr ThemeColor themeColors[] = {
    {"common", "text", 0x1f2329, 0xf0f0f0},
    {"common", "icon", 0x424a57, 0xd4d8de},
    {"common", "button-hover", 0xe0e0e0, 0x3e3e40},
    {"common", "button-checked", 0xcce4f7, 0x1e3a55},
    {"common", "indicator", 0xf4f4f4, 0xa8a8a8},
    {"common", "window-border", 0xb4b4b4, 0x6e6e6e},
    {"KxOrvCodeEdit", "highlight", 0xe1e6ef, 0x35383e},
    {"KxOrvCompleter", "background-color", 0xffffff, 0x252526},
    {"KxOrvCompleter", "text-color", 0x424a57, 0xcccccc},
    {"KxOrvCompleter", "selection-color", 0x10243e, 0xffffff},
    {"KxOrvCompleter", "selection-background-color", 0xcce4f7, 0x0b5394},
    {"KxOrvCompleter", "scrollbar-color", 0xc2c1c2, 0x6e6e6e},
    {"Orv_KxTabBar", "tab-selected", 0xfafafa, 0x555555},
    {"Orv_KxTabBar", "tab-highlight", 0xcce4f7, 0x094771},
};

constexpr ThemeHint themeHints[] = {
    {"KxOrvCompleter", "width", 10},
    {"KxOrvCompleter", "margin", 2},
    {"KxOrvCompleter", "min-height", 20},
};

// Takes either table, with its length deduced from the array. Both strings must match exactly,
// including case, and the first match counts. The result is null if there is none; otherwise it
// points into the table and stays valid.
template <typename Entry, std::size_t size>
const Entry* findEntry(const Entry (&table)[size], const QString& group, const QString& name)
{
    const Entry* found = std::find_if(std::begin(table), std::end(table), [&](const Entry& entry) {
        return group == QLatin1String(entry.group) && name == QLatin1String(entry.name);
    });
    return found == std::end(table) ? nullptr : found;
}

} // namespace

bool KDrawHelpFunc::isDarkSkin()
{
    const KAppSkin* skin = KAppSkin::current();
    // Without a skin, as before the application exists, the light colours apply.
    return skin && skin->isDark();
}

QColor KDrawHelpFunc::getColorFromTheme(const QWidget*, const QString& group, const QString& name,
                                        const QColor& fallback, bool inherit)
{
    const ThemeColor* color = findEntry(themeColors, group, name);
    // "icon" in "Orv_KxTabBar" has no entry, so with inherit set it becomes the "common" one,
    // 0x424a57 or 0xd4d8de. Without inherit the caller's fallback is returned.
    if (!color && inherit)
        color = findEntry(themeColors, QStringLiteral("common"), name);
    return color ? QColor(isDarkSkin() ? color->dark : color->light) : fallback;
}

int KDrawHelpFunc::getHintFromTheme(const QString& group, const QString& name, int fallback)
{
    // Hints do not fall back to "common", and they are returned as they stand in the table,
    // without the KZIDStyle factor.
    const ThemeHint* hint = findEntry(themeHints, group, name);
    return hint ? hint->value : fallback;
}

bool KDrawHelper::isDarkSkin()
{
    return KDrawHelpFunc::isDarkSkin();
}

QString KDrawHelper::colorToCssRgba(const QColor& color)
{
    // Alpha is written from 0 to 255 like the other channels, so opaque black is "rgba(0, 0, 0,
    // 255)".
    return QString::asprintf("rgba(%d, %d, %d, %d)", color.red(), color.green(), color.blue(), color.alpha());
}
