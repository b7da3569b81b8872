/*
 * Moves the minimap's settings between its fields and their section of the settings file, holding
 * the mode to its two known values both ways.
 */
#include "framework/settings/minimap_manager.h"

#include "framework/settings/setting_xml.h"

namespace {

// Only an exact "Fit" is kept: "fit" and an empty text both become "Proportional".
QString knownMode(const QString& mode)
{
    return mode == KxOrvMinimapMgr::fitMode ? KxOrvMinimapMgr::fitMode : KxOrvMinimapMgr::proportionalMode;
}

} // namespace

void KxOrvMinimapMgr::load(const QDomElement& section)
{
    SettingXml::read(section, "enabled", m_enabled);
    SettingXml::read(section, "scale", m_scale);
    SettingXml::read(section, "maxColumns", m_maxColumns);
    SettingXml::read(section, "mode", m_mode);
    SettingXml::read(section, "raised", m_raised);
    m_mode = knownMode(m_mode);
}

void KxOrvMinimapMgr::save(const QDomElement& section) const
{
    SettingXml::write(section, "enabled", m_enabled);
    SettingXml::write(section, "scale", m_scale);
    SettingXml::write(section, "maxColumns", m_maxColumns);
    // setMode takes any text, so the mode is checked again here.
    SettingXml::write(section, "mode", knownMode(m_mode));
    SettingXml::write(section, "raised", m_raised);
}
