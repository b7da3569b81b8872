/*
 * Keeps the colours and boldness of the syntax types, loads and stores them in the settings XML,
 * and applies them to text formats. The constructor fills the entries from the current skin,
 * readXml lays the file's values over them, and writeXml puts them back into the highlight
 * elements that the section already has. Both pick their attribute names by the skin at the time
 * of the call, so the entries must still hold that skin's values when they are written.
 */
#include "framework/settings/text_format_scheme.h"

#include "framework/settings/setting_xml.h"
#include "framework/translation.h"
#include "host/shell/theme.h"

#include <QTextCharFormat>

namespace {

using Colors = KxOrvTextFormatEntry::Colors;

struct TypeNames
{
    const char* key;
    KOrvText displayName;
};

// The row number is the type's number: typeKey indexes by it and typeFromKey casts it back, so the
// rows must keep the order of FormatType. The keys are matched against the file's "type"
// attributes, so a changed key no longer finds its stored elements.
constexpr TypeNames typeNames[formatTypeCount] = {
    {"FTNormal", {"Normal", "TxORV_FTNormal"}},
    {"FTComment", {"Comment", "TxORV_FTComment"}},
    {"FTString", {"Template Raw String", "TxORV_FTTemplateRawString"}},
    {"FTNumber", {"Numeric Literal", "TxORV_FTNumericLiteral"}},
    {"FTBoolean", {"Boolean Literal", "TxORV_FTBooleanLiteral"}},
    {"FTNull", {"null"}},
    {"FTUndefined", {"undefined"}},
    {"FTKeyword", {"Keyword", "TxORV_FTKeyword"}},
    {"FTFlowControlKeyword", {"Flow Control Keyword", "TxORV_FTFlowControlKeyword"}},
    {"FTBracket", {"Bracket", "TxORV_FTBracket"}},
    {"FTBracketActive", {"Active Bracket", "TxORV_FTBracketActive"}},
    {"FTOperator", {"Operator", "TxORV_FTOperator"}},
    {"FTIdentifier", {"Identifier", "TxORV_FTIdentifier"}},
    {"FTProperty", {"Property", "TxORV_FTProperty"}},
    {"FTFunctionName", {"Function Name", "TxORV_FTFunctionName"}},
    {"FTInvalid", {"Invalid", "TxORV_FTInvalid"}},
};

bool isFormatType(int type)
{
    return type >= 0 && type < formatTypeCount;
}

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, '0');
}

/// Each skin has attributes of its own on the same elements.
struct SkinAttributes
{
    // Declared first because the names below are built from it, and members are initialised in
    // order of declaration. The dark skin gives "defaultDark", "autoDark" and "userdataDark".
    QString suffix = KDrawHelpFunc::isDarkSkin() ? "Dark" : "";
    QString defaultName = SettingXml::defaultAttribute + suffix;
    QString autoName = "auto" + suffix;
    QString userName = SettingXml::userAttribute + suffix;
};

QColor colorOr(const QString& name, const QColor& fallback)
{
    const QColor color(name);
    return color.isValid() ? color : fallback;
}

QString colorText(const QColor& color)
{
    // name() of an invalid colour is "#000000", so an empty text is needed to tell no colour from
    // black.
    return color.isValid() ? color.name() : QString();
}

void readColors(const QDomElement& element, const SkinAttributes& skin, Colors& colors)
{
    colors.defaultColor = colorOr(element.attribute(skin.defaultName), colors.defaultColor);
    colors.autoColor = colorOr(element.attribute(skin.autoName), colors.autoColor.name());
    // No fallback here: a missing attribute must leave the user colour invalid, even when an
    // earlier read had set one.
    colors.userColor = QColor(element.attribute(skin.userName));
}

void readBold(const QDomElement& element, const SkinAttributes& skin, KxOrvTextFormatEntry& entry)
{
    const QString defaultText = element.attribute(skin.defaultName);
    entry.defaultBold = defaultText == SettingXml::boolText(true);
    // The default steps in only when the user attribute is absent; one that is present but empty
    // reads as not bold.
    entry.bold = element.attribute(skin.userName, defaultText) == SettingXml::boolText(true);
}

/// Only a value that differs from the default is stored as the user's.
void writeValues(QDomElement element, const SkinAttributes& skin, const QString& defaultText, const QString& text)
{
    element.setAttribute(skin.defaultName, defaultText);
    // With a default of "true", switching bold off stores "false"; switching it on again removes
    // the attribute.
    if (text == defaultText)
        element.removeAttribute(skin.userName);
    else
        element.setAttribute(skin.userName, text);
}

void writeColors(QDomElement element, const SkinAttributes& skin, const Colors& colors)
{
    writeValues(element, skin, colorText(colors.defaultColor), colorText(colors.effectiveColor()));
    element.setAttribute(skin.autoName, colorText(colors.autoColor));
}

} // namespace

KxOrvTextFormatScheme::KxOrvTextFormatScheme()
{
    const bool dark = KDrawHelpFunc::isDarkSkin();
    const QColor foreground = dark ? Qt::white : Qt::black;
    const QColor background = dark ? QColor(0x18, 0x18, 0x18) : Qt::white;
    m_entries.fill({{foreground, foreground, {}}, {background, background, {}}});
}

QString KxOrvTextFormatScheme::typeKey(int type)
{
    return isFormatType(type) ? QLatin1String(typeNames[type].key) : twoDigits(type);
}

FormatType KxOrvTextFormatScheme::typeFromKey(const QString& key)
{
    for (int type = 0; type < formatTypeCount; ++type) {
        if (key == QLatin1String(typeNames[type].key))
            return static_cast<FormatType>(type);
    }
    // Numbers are taken too: "3" gives the type of row 3, "FTNumber". toInt answers 0 on failure,
    // so without isNumber a misspelt key would pass for type 0 instead of FTInvalid.
    bool isNumber = false;
    const int type = key.toInt(&isNumber);
    return isNumber && isFormatType(type) ? static_cast<FormatType>(type) : FTInvalid;
}

QString KxOrvTextFormatScheme::displayName(int type)
{
    return isFormatType(type) ? typeNames[type].displayName.translated() : typeKey(type) + twoDigits(type);
}

KxOrvTextFormatEntry* KxOrvTextFormatScheme::entryAt(int type)
{
    return isFormatType(type) ? &m_entries[type] : nullptr;
}

const KxOrvTextFormatEntry* KxOrvTextFormatScheme::entryAt(int type) const
{
    return isFormatType(type) ? &m_entries[type] : nullptr;
}

void KxOrvTextFormatScheme::applyTo(int type, QTextCharFormat& format) const
{
    const KxOrvTextFormatEntry* entry = entryAt(type);
    if (!entry)
        return;
    format.setForeground(entry->foreground.effectiveColor());
    format.setBackground(entry->background.effectiveColor());
    // Normal is set outright, so a format that was bold before does not stay so.
    format.setFontWeight(entry->bold ? QFont::Bold : QFont::Normal);
}

void KxOrvTextFormatScheme::clearUserColors()
{
    for (KxOrvTextFormatEntry& entry : m_entries) {
        entry.foreground.userColor = QColor();
        entry.background.userColor = QColor();
        // Boldness then equals its default, so the next writeXml drops the stored user value.
        entry.bold = entry.defaultBold;
    }
}

void KxOrvTextFormatScheme::readXml(const QDomElement& display)
{
    const SkinAttributes skin;
    for (const QDomElement& highlight : SettingXml::children(display, QStringLiteral("highlight"))) {
        KxOrvTextFormatEntry& entry = m_entries[typeFromKey(highlight.attribute("type"))];
        // A missing child is a null element whose attributes read as empty: the default colour
        // stays, and the user colour is cleared.
        readColors(highlight.firstChildElement("foreground"), skin, entry.foreground);
        readColors(highlight.firstChildElement("background"), skin, entry.background);
        readBold(highlight.firstChildElement("bold"), skin, entry);
    }
}

void KxOrvTextFormatScheme::writeXml(const QDomElement& display) const
{
    const SkinAttributes skin;
    for (const QDomElement& highlight : SettingXml::children(display, QStringLiteral("highlight"))) {
        const KxOrvTextFormatEntry& entry = m_entries[typeFromKey(highlight.attribute("type"))];
        writeColors(highlight.firstChildElement("foreground"), skin, entry.foreground);
        writeColors(highlight.firstChildElement("background"), skin, entry.background);
        writeValues(highlight.firstChildElement("bold"), skin, SettingXml::boolText(entry.defaultBold),
                    SettingXml::boolText(entry.bold));
    }
}
