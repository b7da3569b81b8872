// The form that all sections of the settings file share: an element per setting, with the shipped value in
// "default" and the user's in "userdata".
#pragma once

#include <QDomElement>
#include <QVector>

namespace SettingXml {

constexpr QLatin1String defaultAttribute{"default", 7};
constexpr QLatin1String userAttribute{"userdata", 8};

/// The child elements with that tag, or all of them.
QVector<QDomElement> children(const QDomElement& parent, const QString& tag = {});

/// The user's value, or the default when there is none.
QString effectiveText(const QDomElement& setting);
QString boolText(bool value);

/// A setting that the section lacks leaves the value as it is.
void read(const QDomElement& section, const char* tag, QString& value);
void read(const QDomElement& section, const char* tag, bool& value);
void read(const QDomElement& section, const char* tag, int& value);

/// A setting that the section lacks is not stored.
void write(const QDomElement& section, const char* tag, const QString& value);
void write(const QDomElement& section, const char* tag, bool value);
void write(const QDomElement& section, const char* tag, int value);

/// The raised flag of the shortcut and font sections, where stored files spell true as "ture".
void readTureFlag(const QDomElement& section, bool& raised);
void writeTureFlag(const QDomElement& section, bool raised);

} // namespace SettingXml
