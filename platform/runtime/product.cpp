#include "host/runtime/product.h"

#include "host/runtime/dirs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace lumrt {
namespace {

bool isDamaged(QSettings& settings)
{
    // Sections are parsed when first asked for, and only then tell of a damaged line.
    settings.allKeys();
    return settings.status() == QSettings::FormatError;
}

/// Whether the user's file may be read. It is checked once, at its first use: what a damaged one holds cannot be
/// trusted, and it is kept aside whole; one that cannot be read may be sound, and is left alone until the next start.
bool mayReadUserFile()
{
    static const bool mayRead = [] {
        const QString path = lumcmc::userFile();
        if (!QFileInfo::exists(path))
            return true;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            file.readAll();
        if (file.error() != QFile::NoError) {
            dirs::leaveUnread(path, file.errorString());
            return false;
        }
        QSettings settings(path, QSettings::IniFormat);
        return !isDamaged(settings) || !dirs::setAside(path).isEmpty();
    }();
    return mayRead;
}

} // namespace

QString appName()
{
    const QString configured = lumcmc::value(QStringLiteral("Product"), QStringLiteral("appName"));
    return configured.isEmpty() ? QCoreApplication::applicationName() : configured;
}

QString lumcmc::value(const QString& group, const QString& key)
{
    const QString path = group + u'/' + key;
    for (const QString& file : {userFile(), dirs::resources(QStringLiteral("cfgs/product.ini"))}) {
        if (file == userFile() && !mayReadUserFile())
            continue;
        // A user's file damaged since its check holds nothing either, and the shipped values hold.
        QSettings settings(file, QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        if (isDamaged(settings))
            continue;
        // QSettings reads an unquoted text with commas, which an address may well be, as a list.
        if (settings.contains(path))
            return settings.value(path).toStringList().join(u',');
    }
    return {};
}

bool lumcmc::support(const QString& feature)
{
    const QString text = value(QStringLiteral("Support"), feature);
    return text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString lumcmc::userFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1String("/zid/product.ini");
}

bool lumsafe::KProcess::checkUrl(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    const bool web = parsed.scheme() == QLatin1String("http") || parsed.scheme() == QLatin1String("https");
    return parsed.isValid() && web && !parsed.host().isEmpty();
}

} // namespace lumrt
