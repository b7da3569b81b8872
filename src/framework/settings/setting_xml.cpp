/*
 * Reads and writes one setting at a time as attributes of the matching child elements of a
 * section. The typed read overloads hand readWith a parser for the effective text, and the typed
 * write overloads turn their value into text for the QString one. QDomElement is a handle to a
 * shared node, so writing through a const section or a copied element still changes the document.
 */
#include "framework/settings/setting_xml.h"

namespace SettingXml {
namespace {

template <typename T, typename Parse>
void readWith(const QDomElement& section, const char* tag, T& value, Parse parse)
{
    // With duplicate elements the last one wins; with none, the loop does not run and the value
    // stays.
    for (const QDomElement& setting : children(section, QLatin1String(tag)))
        value = parse(effectiveText(setting));
}

} // namespace

QVector<QDomElement> children(const QDomElement& parent, const QString& tag)
{
    QVector<QDomElement> elements;
    for (QDomElement child = parent.firstChildElement(tag); !child.isNull(); child = child.nextSiblingElement(tag))
        elements.append(child);
    return elements;
}

QString effectiveText(const QDomElement& setting)
{
    const QString user = setting.attribute(userAttribute);
    // An empty user attribute counts as none.
    return user.isEmpty() ? setting.attribute(defaultAttribute) : user;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

void read(const QDomElement& section, const char* tag, QString& value)
{
    readWith(section, tag, value, [](const QString& text) { return text; });
}

void read(const QDomElement& section, const char* tag, bool& value)
{
    readWith(section, tag, value, [](const QString& text) { return text == boolText(true); });
}

void read(const QDomElement& section, const char* tag, int& value)
{
    // Text that is no number gives 0, not the earlier value: "12px" reads as 0.
    readWith(section, tag, value, [](const QString& text) { return text.toInt(); });
}

void write(const QDomElement& section, const char* tag, const QString& value)
{
    for (QDomElement& setting : children(section, QLatin1String(tag)))
        setting.setAttribute(userAttribute, value);
}

void write(const QDomElement& section, const char* tag, bool value)
{
    write(section, tag, boolText(value));
}

void write(const QDomElement& section, const char* tag, int value)
{
    write(section, tag, QString::number(value));
}

void readTureFlag(const QDomElement& section, bool& raised)
{
    readWith(section, "raised", raised, [](const QString& text) { return text == QLatin1String("ture"); });
}

void writeTureFlag(const QDomElement& section, bool raised)
{
    write(section, "raised", raised ? QStringLiteral("ture") : boolText(false));
}

} // namespace SettingXml
