/*
 * Settings form three levels: the manager maps names to displays, a display maps names to
 * attributes and owns a colour scheme, and an attribute pairs a default with a user value. Several
 * files can be loaded in turn; the first to mention an attribute fixes its default, and later ones
 * replace only the user value. Displays and attributes are saved by walking the elements already
 * in the section, so none are created for them. Resetting or copying settings touches user values
 * and leaves attribute defaults alone.
 */
#include "framework/settings/font_manager.h"

#include "framework/settings/setting_xml.h"
#include "host/shell/application.h"
#include "host/shell/font_infos.h"

#include <QFont>

#include <algorithm>

namespace {

constexpr QLatin1String builtInFamily{"Consolas", 8};
constexpr int builtInPointSize = 12;

// Being a template, this serves const and non-const maps alike. The pointer leads into the map and
// stays valid until that entry is erased, since std::map doesn't move its entries.
template <typename Map>
auto* findNamed(Map& map, const QString& name)
{
    const auto found = map.find(name);
    return found != map.end() ? &found->second : nullptr;
}

QString nameOf(const QDomElement& element)
{
    return element.attribute(QStringLiteral("name"));
}

bool isChildTag(const QString& tag)
{
    return tag == QLatin1String("foreground") || tag == QLatin1String("background") || tag == QLatin1String("bold");
}

int boundedPointSize(int size)
{
    // A size of 4 becomes 6, and 30 becomes 24.
    return std::clamp(size, KxOrvFontDisplay::minimumPointSize, KxOrvFontDisplay::maximumPointSize);
}

/// The family itself, or the system's monospace family when it is not installed.
QString installedFamily(const QString& family)
{
    KxApplication* application = KxApplication::instance();
    // Without an application there is no font list to ask, so the family is returned unchecked.
    if (!application || application->getFontInfos()->GetIndexByName(family) >= 0)
        return family;

    QFont font(family);
    font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    return font.defaultFamily();
}

// Defaults are corrected once, when they are stored, so pointSize() can return them unchecked. A
// size of "40" becomes "24"; text that isn't a number counts as 0 and becomes "6".
QString usableDefault(const QString& attribute, const QString& value)
{
    if (attribute == KxOrvFontDisplay::sizeAttribute)
        return QString::number(boundedPointSize(value.toInt()));
    if (attribute == KxOrvFontDisplay::familyAttribute)
        return installedFamily(value);
    return value;
}

} // namespace

KxOrvFontAttribute::KxOrvFontAttribute(QString defaultValue, QString tag)
    : m_tag(std::move(tag))
    , m_defaultValue(std::move(defaultValue))
{
}

void KxOrvFontAttribute::load(const QDomElement& element)
{
    // A missing attribute reads as empty, so loading an element without a user value drops the one
    // held before.
    m_userValue = element.attribute(SettingXml::userAttribute);
    for (const QDomElement& childElement : SettingXml::children(element)) {
        const QString tag = childElement.tagName();
        const QString defaultValue = childElement.attribute(SettingXml::defaultAttribute);
        if (!isChildTag(tag) || defaultValue.isEmpty())
            continue;
        // As with the attribute itself, a child's default is set once, by the first element that
        // has it. Only one level of children is read.
        if (indexOfChild(tag) < 0)
            m_children.emplace_back(defaultValue, tag);
        m_children[indexOfChild(tag)].setUserValue(childElement.attribute(SettingXml::userAttribute));
    }
}

// The element is passed by value because setAttribute() isn't const; the copy still refers to the
// same node. A cleared user value is written as an empty text, which value() treats as none.
void KxOrvFontAttribute::save(QDomElement element) const
{
    element.setAttribute(SettingXml::userAttribute, m_userValue);
    for (const KxOrvFontAttribute& child : m_children) {
        for (const QDomElement& childElement : SettingXml::children(element, child.m_tag))
            child.save(childElement);
    }
}

void KxOrvFontAttribute::assignUserValues(const KxOrvFontAttribute& source)
{
    m_userValue = source.m_userValue;
    // Only children that both sides have are copied: none are added, and those the source lacks
    // keep their values.
    for (KxOrvFontAttribute& child : m_children) {
        if (const int index = source.indexOfChild(child.m_tag); index >= 0)
            child.assignUserValues(source.m_children[index]);
    }
}

void KxOrvFontAttribute::clearUserValues()
{
    m_userValue.clear();
    for (KxOrvFontAttribute& child : m_children)
        child.clearUserValues();
}

int KxOrvFontAttribute::indexOfChild(const QString& tag) const
{
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [&](const KxOrvFontAttribute& child) { return child.m_tag == tag; });
    return found != m_children.end() ? static_cast<int>(found - m_children.begin()) : -1;
}

KxOrvFontAttribute* KxOrvFontDisplay::findItem(const QString& name)
{
    return findNamed(m_attributes, name);
}

KxOrvTextFormatScheme* KxOrvFontDisplay::formatScheme()
{
    if (!m_scheme)
        m_scheme.emplace();
    // The pointer leads into the optional, so it must not be kept once m_scheme is emptied or made
    // anew.
    return &*m_scheme;
}

QString KxOrvFontDisplay::family() const
{
    const KxOrvFontAttribute* attribute = findNamed(m_attributes, familyAttribute);
    return attribute ? attribute->value() : installedFamily(builtInFamily);
}

int KxOrvFontDisplay::pointSize() const
{
    const KxOrvFontAttribute* attribute = findNamed(m_attributes, sizeAttribute);
    if (!attribute)
        return builtInPointSize;

    bool isNumber = false;
    const int size = attribute->userValue().toInt(&isNumber);
    // A user value of "4" gives 6 and "40" gives 24, while an empty or non-numeric one falls back
    // to the default.
    return isNumber ? boundedPointSize(size) : attribute->defaultValue().toInt();
}

void KxOrvFontDisplay::load(const QDomElement& display)
{
    for (const QDomElement& element : SettingXml::children(display, QStringLiteral("attribute"))) {
        const QString name = nameOf(element);
        const QString defaultValue = element.attribute(SettingXml::defaultAttribute);
        // An element without a default is skipped whole, so its user value is ignored even if the
        // attribute is known from an earlier file.
        if (name.isEmpty() || defaultValue.isEmpty())
            continue;
        // The default stays that of the first file, the shipped one.
        if (!findItem(name))
            m_attributes.try_emplace(name, usableDefault(name, defaultValue));
        // Runs for new and known attributes alike, so the file loaded last decides the user value.
        findItem(name)->load(element);
    }
    formatScheme()->readXml(display);
}

void KxOrvFontDisplay::save(const QDomElement& display)
{
    for (const QDomElement& element : SettingXml::children(display, QStringLiteral("attribute"))) {
        if (const KxOrvFontAttribute* attribute = findItem(nameOf(element)))
            attribute->save(element);
    }
    // formatScheme() may have to create the scheme, which is why saving isn't const.
    formatScheme()->writeXml(display);
}

void KxOrvFontDisplay::assignUserValues(const KxOrvFontDisplay& source)
{
    // A source that has no scheme yet leaves this display without one too, so a pointer from
    // formatScheme() must not be kept across this call.
    m_scheme = source.m_scheme;
    for (auto& [name, attribute] : m_attributes) {
        if (const KxOrvFontAttribute* sourceAttribute = findNamed(source.m_attributes, name))
            attribute.assignUserValues(*sourceAttribute);
    }
}

void KxOrvFontDisplay::clearUserValues()
{
    for (auto& [name, attribute] : m_attributes)
        attribute.clearUserValues();
    formatScheme()->clearUserColors();
}

// The displays of this manager drive the loop, so one that only the source has isn't added. The
// m_raised flag also stays as it was.
KxOrvFontMgr& KxOrvFontMgr::operator=(const KxOrvFontMgr& source)
{
    for (auto& [name, display] : m_displays) {
        if (const KxOrvFontDisplay* sourceDisplay = findNamed(source.m_displays, name))
            display.assignUserValues(*sourceDisplay);
    }
    return *this;
}

KxOrvFontDisplay* KxOrvFontMgr::findItem(const QString& name)
{
    return findNamed(m_displays, name);
}

KxOrvFontDisplay* KxOrvFontMgr::addDefaultDisplay(const QString& name)
{
    // An existing entry is emptied in place: pointers to the display remain valid, but those to
    // its attributes and scheme do not. Under any name other than the text editor's the display
    // stays empty, and family() and pointSize() then fall back to the built-in values.
    KxOrvFontDisplay& display = m_displays[name] = {};
    if (name == textEditorName) {
        display.m_attributes.try_emplace(KxOrvFontDisplay::familyAttribute, installedFamily(builtInFamily));
        display.m_attributes.try_emplace(KxOrvFontDisplay::sizeAttribute, QString::number(builtInPointSize));
        display.m_scheme.emplace();
    }
    return &display;
}

KxOrvFontDisplay* KxOrvFontMgr::textEditorDisplay()
{
    KxOrvFontDisplay* display = findItem(textEditorName);
    // Adding only when the display is missing matters, because addDefaultDisplay() would discard
    // the user's values.
    return display ? display : addDefaultDisplay(textEditorName);
}

void KxOrvFontMgr::resetToDefaults()
{
    for (auto& [name, display] : m_displays)
        display.clearUserValues();
}

void KxOrvFontMgr::load(const QDomElement& section)
{
    for (const QDomElement& element : SettingXml::children(section, QStringLiteral("display"))) {
        const QString name = nameOf(element);
        // A display without a name couldn't be found again, so it is reported and skipped.
        // Otherwise operator[] creates the display on first sight, and later files are merged into
        // it.
        if (name.isEmpty())
            qWarning("invalid font display name: %s", qUtf8Printable(name));
        else
            m_displays[name].load(element);
    }
    SettingXml::readTureFlag(section, m_raised);
}

void KxOrvFontMgr::save(const QDomElement& section)
{
    // A display that has no element in the section, such as one made by addDefaultDisplay(), isn't
    // written.
    for (const QDomElement& element : SettingXml::children(section, QStringLiteral("display"))) {
        if (KxOrvFontDisplay* display = findItem(nameOf(element)))
            display->save(element);
    }
    SettingXml::writeTureFlag(section, m_raised);
}
