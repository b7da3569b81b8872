#include "host/runtime/product.h"

#include "host/runtime/dirs.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace lumrt {

QString appName()
{
    const QString configured = lumcmc::value(QStringLiteral("Product"), QStringLiteral("appName"));
    return configured.isEmpty() ? QCoreApplication::applicationName() : configured;
}

QString lumcmc::value(const QString& group, const QString& key)
{
    const QString path = group + u'/' + key;
    for (const QString& file : {userFile(), dirs::resources(QStringLiteral("cfgs/product.ini"))}) {
        QSettings settings(file, QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        // What a damaged file of the user's still holds cannot be trusted: it is kept aside whole, and the shipped
        // values hold. Sections are parsed when first asked for, and only then tell of a damaged line.
        settings.allKeys();
        if (settings.status() == QSettings::FormatError && file == userFile()) {
            dirs::setAside(file);
            continue;
        }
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
