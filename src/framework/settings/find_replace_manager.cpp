/*
 * Keeps the find bar's choices in memory and exchanges them with a settings section. Changing an
 * option, the range, the width or a switch goes through change(), which raises m_unsaved when the
 * value differs; load() then returns early until save() lowers the flag. Adding a word doesn't
 * raise it, but a history that already has words is never overwritten by loading.
 */
#include "framework/settings/find_replace_manager.h"

#include "framework/settings/setting_xml.h"

namespace {

// Neither ';' nor '%' belongs to the Base64 alphabet, so the separator can't occur inside an
// encoded word.
constexpr QLatin1String wordSeparator{";%Separate%;", 12};

/// In the order of FindRange.
QStringList rangeTexts()
{
    // save() picks the text by position and load() finds the position by text, so CurrentModule,
    // 2, is stored as "currentModule". Reordering either list alone would change the meaning of
    // saved files.
    return {"currentSelection", "currentFunction", "currentModule", "currentProject", "allProjects"};
}

bool checkOptionIndex(int index)
{
    const bool known = index >= KxOrvFindReplaceMgr::CaseSensitive && index <= KxOrvFindReplaceMgr::RegExp;
    if (!known)
        qWarning("error type");
    return known;
}

/// The first file that holds a history fills it.
void readWords(const QDomElement& section, const char* tag, QStringList& words)
{
    QString text;
    SettingXml::read(section, tag, text);
    if (text.isEmpty() || !words.isEmpty())
        return;
    // The text "YQ==;%Separate%;Yg==" is read as the words "a" and "b".
    for (const QString& part : text.split(wordSeparator))
        words.append(QString::fromUtf8(QByteArray::fromBase64(part.toLatin1())));
}

void writeWords(const QDomElement& section, const char* tag, const QStringList& words)
{
    QStringList parts;
    // Encoding as UTF-8 first keeps characters outside Latin-1, and Base64 leaves plain ASCII for
    // the attribute text. An empty list gives an empty text, which readWords() takes as no
    // history.
    for (const QString& word : words)
        parts.append(QString::fromLatin1(word.toUtf8().toBase64()));
    SettingXml::write(section, tag, parts.join(wordSeparator));
}

} // namespace

int KxOrvFindReplaceMgr::findFlags() const
{
    int flags = 0;
    // With CaseSensitive and RegExp on, the result is 1 | 4 = 5.
    for (int index : {CaseSensitive, WholeWord, RegExp})
        flags |= m_options[index] ? 1 << index : 0;
    return flags;
}

bool KxOrvFindReplaceMgr::option(int index) const
{
    // The check comes first, so an index outside 0 to 2 gives a warning and false and never
    // reaches the array.
    return checkOptionIndex(index) && m_options[index];
}

void KxOrvFindReplaceMgr::setOption(int index, bool on)
{
    if (checkOptionIndex(index))
        change(m_options[index], on);
}

void KxOrvFindReplaceMgr::addWord(int which, const QString& word)
{
    if (word.isEmpty())
        return;
    QStringList& words = which == FindWords ? m_findWords : m_replaceWords;
    const int index = words.indexOf(word);
    // A known word moves to the front instead of being stored twice: adding "b" to "a", "b" gives
    // "b", "a". The comparison is case-sensitive.
    if (index < 0)
        words.prepend(word);
    else
        words.move(index, 0);
}

void KxOrvFindReplaceMgr::load(const QDomElement& section)
{
    if (m_unsaved)
        return;

    SettingXml::read(section, "caseSensitive", m_options[CaseSensitive]);
    SettingXml::read(section, "wholeWord", m_options[WholeWord]);
    SettingXml::read(section, "regExp", m_options[RegExp]);
    SettingXml::read(section, "fixedWidth", m_fixedWidth);
    SettingXml::read(section, "showMessage", m_showMessage);
    SettingXml::read(section, "autoFillFindContent", m_autoFillFindContent);
    SettingXml::read(section, "autoLimitFindRange", m_autoLimitFindRange);
    SettingXml::read(section, "raised", m_raised);
    readWords(section, "findWordList", m_findWords);
    readWords(section, "replaceWordList", m_replaceWords);

    QString rangeText;
    SettingXml::read(section, "findRangeType", rangeText);
    // A missing or unknown text gives -1 and leaves the current range in place.
    if (const int range = rangeTexts().indexOf(rangeText); range >= 0)
        m_findRangeType = range;
    // The shipped width is taken directly from the element's default attribute and becomes 0 if
    // that isn't a number.
    if (const QDomElement width = section.lastChildElement("fixedWidth"); !width.isNull())
        m_defaultFixedWidth = width.attribute(SettingXml::defaultAttribute).toInt();
}

void KxOrvFindReplaceMgr::save(const QDomElement& section)
{
    SettingXml::write(section, "caseSensitive", m_options[CaseSensitive]);
    SettingXml::write(section, "wholeWord", m_options[WholeWord]);
    SettingXml::write(section, "regExp", m_options[RegExp]);
    // value() yields an empty text for a range outside the list, where operator[] would be an
    // invalid access.
    SettingXml::write(section, "findRangeType", rangeTexts().value(m_findRangeType));
    SettingXml::write(section, "fixedWidth", m_fixedWidth);
    SettingXml::write(section, "showMessage", m_showMessage);
    SettingXml::write(section, "autoFillFindContent", m_autoFillFindContent);
    SettingXml::write(section, "autoLimitFindRange", m_autoLimitFindRange);
    SettingXml::write(section, "raised", m_raised);
    writeWords(section, "findWordList", m_findWords);
    writeWords(section, "replaceWordList", m_replaceWords);
    // From here on load() may read the section again.
    m_unsaved = false;
}
