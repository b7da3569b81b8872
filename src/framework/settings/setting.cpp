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

#include <algorithm>

namespace {

constexpr QLatin1String layoutGroup{"mainwindow", 10};
constexpr QLatin1String layoutTag{"widget", 6};

QString fileIn(const QString& folder)
{
    return folder + QDir::separator() + "qavel.cfg";
}

/// A null document when the file cannot be read or is not well formed.
QDomDocument readDocument(const QString& path, const char* missingFileWarning)
{
    QFile file(path);
    if (!file.exists())
        qWarning("%s%s", missingFileWarning, qUtf8Printable(path));

    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return {};
    return document;
}

/// A full disk cuts a write short without a reason; writing the rest then fails with the system's own. The file
/// must be unbuffered: QSaveFile::commit() flushes a buffer without looking at the outcome, and would replace the
/// old file with a part of the new one.
bool writeWhole(QFileDevice& file, const QByteArray& bytes)
{
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

bool sharesASection(const QDomDocument& document, const QDomDocument& other)
{
    const QVector<QDomElement> sections = SettingXml::children(document.documentElement());
    return std::any_of(sections.begin(), sections.end(), [&](const QDomElement& section) {
        return !other.documentElement().firstChildElement(section.tagName()).isNull();
    });
}

/// The file into which a save merges: the one stored last. A ruined copy gives way to the shipped file, or no
/// setting could ever be stored again.
QDomDocument readTemplate()
{
    const auto read = [](bool forceDefaults) {
        return readDocument(KxOrvSetting::cfgFilePath(KxOrvSetting::Read, forceDefaults),
                            "KxOrvFontMgr: XML: file not exist:");
    };
    const QDomDocument stored = read(false);
    const QDomDocument shipped = read(true);
    return shipped.isNull() || sharesASection(stored, shipped) ? stored : shipped;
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
    const QDomDocument document = readDocument(cfgFilePath(Read, forceDefaults), "qavel.cfg: XML: file not exist:");
    for (const QDomElement& section : SettingXml::children(document.documentElement())) {
        visitManagerOf(section, [&](auto* manager) { manager->load(section); });
        // A skin change reads the file again; a layout recorded since the start is newer than the file's.
        if (section.tagName() == layoutTag && !m_layoutChanged)
            m_layout = section;
    }
}

void KxOrvSetting::save()
{
    QDomDocument document = readTemplate();
    QDomElement root = document.documentElement();
    if (root.isNull())
        return;

    const QDomElement storedLayout = root.firstChildElement(layoutTag);
    if (m_layoutChanged && !storedLayout.isNull())
        root.replaceChild(document.importNode(m_layout, true), storedLayout);
    for (const QDomElement& section : SettingXml::children(root))
        visitManagerOf(section, [&](auto* manager) { manager->save(section); });

    // A file that the disk could not take whole is not committed: the one before it stays.
    QSaveFile file(cfgFilePath(Write, false));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeWhole(file, document.toByteArray(1))
        || !file.commit())
        qWarning("qavel.cfg: not saved to %s: %s", qUtf8Printable(file.fileName()), qUtf8Printable(file.errorString()));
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
