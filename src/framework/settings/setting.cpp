#include "framework/settings/setting.h"

#include "framework/commands/command_manager.h"
#include "framework/settings/code_editor_manager.h"
#include "framework/settings/find_replace_manager.h"
#include "framework/settings/font_manager.h"
#include "framework/settings/minimap_manager.h"
#include "framework/settings/setting_xml.h"
#include "framework/settings/shortcut_manager.h"
#include "host/runtime/dirs.h"
#include "mainwindow/main_window.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

constexpr QLatin1String layoutGroup{"mainwindow", 10};
constexpr QLatin1String layoutTag{"widget", 6};

// Deeper than any settings file nests, and shallow enough for the stack of the DOM parser, which recurses once for
// each level.
constexpr int kMaxDepth = 32;

QString fileIn(const QString& folder)
{
    return folder + QDir::separator() + "qavel.cfg";
}

QString shippedFile()
{
    return KxOrvSetting::cfgFilePath(KxOrvSetting::Read, true);
}

/// Whether the text is well formed and shallow enough for the DOM parser. A settings file declares no entities,
/// whose expansion could nest where the text does not seem to.
bool isShallowXml(const QByteArray& text)
{
    QXmlStreamReader xml(text);
    int depth = 0;
    while (!xml.atEnd() && depth <= kMaxDepth) {
        xml.readNext();
        if (xml.isDTD())
            return false;
        depth += xml.isStartElement() ? 1 : xml.isEndElement() ? -1 : 0;
    }
    return depth <= kMaxDepth && !xml.hasError();
}

/// A null document when the file cannot be read or is not a sound XML file.
QDomDocument readDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    QDomDocument document;
    if (!isShallowXml(text) || !document.setContent(text))
        return {};
    return document;
}

bool sharesASection(const QDomDocument& document, const QDomDocument& other)
{
    const QVector<QDomElement> sections = SettingXml::children(document.documentElement());
    return std::any_of(sections.begin(), sections.end(), [&](const QDomElement& section) {
        return !other.documentElement().firstChildElement(section.tagName()).isNull();
    });
}

/// A user's copy that is ruined, or that shares no section with the shipped file, holds no settings.
bool holdsSettings(const QDomDocument& stored)
{
    const QDomDocument shipped = readDocument(shippedFile());
    return !stored.isNull() && (shipped.isNull() || sharesASection(stored, shipped));
}

/// The file that a read finds. A user's copy that holds no settings is set aside whole, and the shipped file takes its
/// place; one that cannot be set aside gives nothing, so that no save is ever written over it.
QDomDocument readSettings(bool forceDefaults, const char* missingFileWarning)
{
    const QString path = KxOrvSetting::cfgFilePath(KxOrvSetting::Read, forceDefaults);
    if (!QFile::exists(path))
        qWarning("%s%s", missingFileWarning, qUtf8Printable(path));
    QDomDocument document = readDocument(path);
    if (path == shippedFile() || holdsSettings(document))
        return document;

    if (lumrt::dirs::setAside(path).isEmpty()) {
        qWarning("qavel.cfg: the damaged file could not be set aside: %s", qUtf8Printable(path));
        return {};
    }
    return readDocument(shippedFile());
}

} // namespace

KxOrvSetting::KxOrvSetting(KxOrvMainWindow* mainWindow)
    : m_cmdMgr(mainWindow->cmdMgr())
{
    load(true);
    load(false);
}

KxOrvSetting::~KxOrvSetting()
{
    save();
}

QString KxOrvSetting::cfgFilePath(FileMode mode, bool forceDefaults)
{
    const QString userFolder = lumrt::dirs::officeData(false) + "/qavel";
    const QString userFile = fileIn(userFolder);
    if (mode == Write) {
        QDir().mkpath(userFolder);
        return userFile;
    }
    return !forceDefaults && QFile::exists(userFile) ? userFile : fileIn(lumrt::dirs::resources() + "/cfgs");
}

template <typename Visitor>
void KxOrvSetting::visitManagerOf(const QDomElement& section, Visitor visit) const
{
    const QString tag = section.tagName();
    if (tag == QLatin1String("shortcuts"))
        visit(m_cmdMgr->shortcutMgr());
    else if (tag == QLatin1String("font"))
        visit(m_cmdMgr->fontMgr());
    else if (tag == QLatin1String("findReplace"))
        visit(m_cmdMgr->findReplaceMgr());
    else if (tag == QLatin1String("codeEditor"))
        visit(m_cmdMgr->codeEditorMgr());
    else if (tag == QLatin1String("minimap"))
        visit(m_cmdMgr->minimapMgr());
}

void KxOrvSetting::load(bool forceDefaults)
{
    const QDomDocument document = readSettings(forceDefaults, "qavel.cfg: XML: file not exist:");
    for (const QDomElement& section : SettingXml::children(document.documentElement())) {
        visitManagerOf(section, [&](auto* manager) { manager->load(section); });
        // A skin change reads the file again; a layout recorded since the start is newer than the file's.
        if (section.tagName() == layoutTag && !m_layoutChanged)
            m_layout = section;
    }
}

void KxOrvSetting::save()
{
    // The file stored last is the one to merge into.
    QDomDocument document = readSettings(false, "KxOrvFontMgr: XML: file not exist:");
    QDomElement root = document.documentElement();
    if (root.isNull())
        return;

    const QDomElement storedLayout = root.firstChildElement(layoutTag);
    if (m_layoutChanged && !storedLayout.isNull())
        root.replaceChild(document.importNode(m_layout, true), storedLayout);
    for (const QDomElement& section : SettingXml::children(root))
        visitManagerOf(section, [&](auto* manager) { manager->save(section); });

    QSaveFile file(cfgFilePath(Write, false));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(document.toByteArray(1));
        file.commit();
    }
}

QString KxOrvSetting::value(const QString& group, const QString& key, const QString& defaultValue) const
{
    return group == layoutGroup ? m_layout.attribute(key) : defaultValue;
}

void KxOrvSetting::setValue(const QString& group, const QString& key, const QString& value)
{
    if (group != layoutGroup || m_layout.isNull() || m_layout.attribute(key) == value)
        return;
    m_layout.setAttribute(key, value);
    m_layoutChanged = true;
}
