/*
 * Five flags are copied between the members and entries of a settings section; each tag must be
 * spelled alike in load() and save(), or a saved flag would not be found again.
 */
#include "framework/settings/code_editor_manager.h"

#include "framework/settings/setting_xml.h"

void KxOrvCodeEditorMgr::load(const QDomElement& section)
{
    SettingXml::read(section, "autoListCompletion", m_autoListCompletion);
    SettingXml::read(section, "autoShowHints", m_autoShowHints);
    SettingXml::read(section, "autoShowDataTips", m_autoShowDataTips);
    SettingXml::read(section, "autoIndent", m_autoIndent);
    SettingXml::read(section, "raised", m_raised);
}

// The const section can still be written through, since a QDomElement is a handle to a node shared
// with its document.
void KxOrvCodeEditorMgr::save(const QDomElement& section) const
{
    SettingXml::write(section, "autoListCompletion", m_autoListCompletion);
    SettingXml::write(section, "autoShowHints", m_autoShowHints);
    SettingXml::write(section, "autoShowDataTips", m_autoShowDataTips);
    SettingXml::write(section, "autoIndent", m_autoIndent);
    SettingXml::write(section, "raised", m_raised);
}
