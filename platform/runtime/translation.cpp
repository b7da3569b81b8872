#include "host/runtime/translation.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace lumrt {

QString kCachedTr(const char* context, const char* text, const char* key, int count)
{
    // A translator is a hash table already, and a cache in front of it would miss those installed later.
    return QCoreApplication::translate(context, text, key, count);
}

QStringList i18n::uiLanguages(bool fallbacks)
{
    QStringList languages;
    const QStringList tags = QLocale().uiLanguages();
    for (const QString& tag : tags) {
        const QLocale locale(tag);
        const QString name = locale.language() == QLocale::C ? QStringLiteral("en_US") : locale.name();
        languages.append(name);
        if (fallbacks)
            languages.append(name.section(u'_', 0, 0));
    }
    languages.removeDuplicates();
    std::reverse(languages.begin(), languages.end());
    return languages;
}

} // namespace lumrt
