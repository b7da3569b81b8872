/*
 * Builds the palette of the light or the dark skin from two tables. The first sets a role for all
 * colour groups, and the second then overrides some roles for disabled widgets. Roles in neither
 * table keep what a default-constructed QPalette gives them.
 */
#include "shell/palette.h"

namespace lumshell {
namespace {

// Colours are written as 0xRRGGBB. QColor ignores the alpha bits of a QRgb and makes the colour
// opaque.
struct RoleColors
{
    QPalette::ColorRole role;
    QRgb light;
    QRgb dark;
};

constexpr RoleColors normalColors[] = {
    {QPalette::Window, 0xf4f4f4, 0x2d2d30},
    {QPalette::WindowText, 0x1f2329, 0xf0f0f0},
    {QPalette::Base, 0xffffff, 0x191919},
    {QPalette::AlternateBase, 0xf6f6f6, 0x262626},
    {QPalette::Text, 0x262e3e, 0xffffff},
    {QPalette::PlaceholderText, 0x8a9099, 0x8c8c8c},
    {QPalette::Button, 0xf4f4f4, 0x3c3c40},
    {QPalette::ButtonText, 0x1f2329, 0xf0f0f0},
    {QPalette::BrightText, 0xffffff, 0xffffff},
    {QPalette::Highlight, 0x2f7be5, 0x1f6fc5},
    {QPalette::HighlightedText, 0xffffff, 0xffffff},
    {QPalette::ToolTipBase, 0xfcfcfc, 0x333337},
    {QPalette::ToolTipText, 0x1f2329, 0xf0f0f0},
    {QPalette::Link, 0x1a66d2, 0x6cb2ff},
    {QPalette::LinkVisited, 0x7d45c4, 0xc39bf5},
    {QPalette::Light, 0xffffff, 0x5a5a5a},
    {QPalette::Midlight, 0xe7e7e7, 0x464649},
    {QPalette::Mid, 0xc4c4c4, 0x4a4a4a},
    {QPalette::Dark, 0xa0a0a0, 0x1c1c1c},
    {QPalette::Shadow, 0x707070, 0x0a0a0a},
};

// A role missing here looks the same when disabled, as Window does.
constexpr RoleColors disabledColors[] = {
    {QPalette::WindowText, 0xa0a0a0, 0x828282}, {QPalette::Text, 0xa0a0a0, 0x828282},
    {QPalette::ButtonText, 0xa0a0a0, 0x828282}, {QPalette::Base, 0xf4f4f4, 0x272829},
    {QPalette::Highlight, 0xb4b4b4, 0x505050},
};

} // namespace

QPalette skinPalette(bool dark)
{
    QPalette palette;
    for (const RoleColors& colors : normalColors)
        palette.setColor(colors.role, QColor(dark ? colors.dark : colors.light));
    // This must come second, because setColor() without a group also writes the disabled one.
    // Light disabled Text is first 0x262e3e and only then 0xa0a0a0.
    for (const RoleColors& colors : disabledColors)
        palette.setColor(QPalette::Disabled, colors.role, QColor(dark ? colors.dark : colors.light));
    return palette;
}

} // namespace lumshell
