#include "framework/settings/setting.h"

#include "framework/commands/command_manager.h"
#include "framework/settings/code_editor_manager.h"
#include "framework/settings/find_replace_manager.h"
#include "framework/settings/font_manager.h"
#include "framework/settings/minimap_manager.h"
#include "framework/settings/setting_xml.h"
#include "framework/settings/shortcut_manager.h"
#include "host/runtime/dirs.h"
#include "host/runtime/files.h"
#include "mainwindow/main_window.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>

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

/// The position after the first `end` from `from` on, or the end of the text.
int skipPast(const QString& text, int from, QLatin1String end)
{
    const int at = text.indexOf(end, from);
    return at < 0 ? text.size() : at + end.size();
}

/// The position of the first `wanted` from `from` on that stands outside a quoted value, or the end of the text.
int findUnquoted(const QString& text, int from, QChar wanted)
{
    QChar quote;
    for (int i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull())
            quote = c == quote ? QChar() : quote;
        else if (c == u'"' || c == u'\'')
            quote = c;
        else if (c == wanted)
            return i;
    }
    return text.size();
}

/// The position after the '>' that closes the tag at `from`, passing over any '>' inside a quoted attribute value.
int skipTag(const QString& text, int from)
{
    return qMin(findUnquoted(text, from + 1, u'>') + 1, text.size());
}

/// Whether the text nests no deeper than the DOM parser can bear, and declares no entities, which could nest where the
/// text does not seem to. A document type alone declares nothing; its internal subset is where declarations stand. Only
/// the tags are looked at: whether the file is sound is the DOM parser's to judge, which takes more than a strict
/// reader would, such as a control character in a stored find word or a hand-edited file in another encoding, and a
/// file that loaded once must go on loading.
bool isSafeXml(const QByteArray& bytes)
{
    const QString text = QTextCodec::codecForUtfText(bytes, QTextCodec::codecForMib(106))->toUnicode(bytes);
    int depth = 0;
    for (int at = text.indexOf(u'<'); at >= 0 && depth <= kMaxDepth; at = text.indexOf(u'<', at)) {
        const QStringRef tag = text.midRef(at);
        if (tag.startsWith(QLatin1String("<!--"))) {
            at = skipPast(text, at, QLatin1String("-->"));
        } else if (tag.startsWith(QLatin1String("<![CDATA["))) {
            at = skipPast(text, at, QLatin1String("]]>"));
        } else if (tag.startsWith(QLatin1String("<?"))) {
            at = skipPast(text, at, QLatin1String("?>"));
        } else if (tag.startsWith(QLatin1String("<!DOCTYPE"))) {
            const int end = skipTag(text, at);
            if (findUnquoted(text, at, u'[') < end)
                return false;
            at = end;
        } else if (tag.startsWith(QLatin1String("<!"))) {
            return false;
        } else {
            const bool closes = tag.startsWith(QLatin1String("</"));
            at = skipTag(text, at);
            if (closes)
                --depth;
            else if (text.midRef(at - 2, 2) != QLatin1String("/>"))
                ++depth;
        }
    }
    return depth <= kMaxDepth;
}

/// A settings file as read: a null document when it could not be read or is not a sound XML file.
struct Reading
{
    QDomDocument document;
    /// The system's words when the file could not be read at all, which says nothing of what it holds.
    QString error;
};

Reading readDocument(const QString& path)
{
    QFile file(path);
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        return {{}, file.errorString()};
    QDomDocument document;
    if (!isSafeXml(text) || !document.setContent(text))
        return {};
    return {document, {}};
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
    const QDomDocument shipped = readDocument(shippedFile()).document;
    return !stored.isNull() && (shipped.isNull() || sharesASection(stored, shipped));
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

QDomDocument KxOrvSetting::readSettings(bool forceDefaults, const char* missingFileWarning)
{
    const QString path = cfgFilePath(Read, forceDefaults);
    const bool isUserCopy = path != shippedFile();
    if (isUserCopy && m_userCopyLeftAlone)
        return {};
    if (!QFile::exists(path))
        qWarning("%s%s", missingFileWarning, qUtf8Printable(path));
    const Reading reading = readDocument(path);
    if (!isUserCopy || holdsSettings(reading.document))
        return reading.document;

    // A file that could not be read may well be sound: the user may mend what kept it from being read, and the next
    // start reads it again.
    if (!reading.error.isEmpty())
        lumrt::dirs::leaveUnread(path, reading.error);
    else if (!lumrt::dirs::setAside(path).isEmpty())
        return readDocument(shippedFile()).document;
    m_userCopyLeftAlone = true;
    return {};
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

    // Written in UTF-8 whatever the file declared, the declaration must say so, or the next read would take the bytes
    // for another encoding's.
    QByteArray text;
    QTextStream stream(&text, QIODevice::WriteOnly);
    stream.setCodec("UTF-8");
    document.save(stream, 1, QDomNode::EncodingFromTextStream);
    stream.flush();

    // A file that the disk could not take whole is not committed: the one before it stays.
    QSaveFile file(cfgFilePath(Write, false));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !lumrt::files::writeWhole(file, text)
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
