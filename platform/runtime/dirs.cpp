#include "host/runtime/dirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <dlfcn.h>

namespace lumrt::dirs {
namespace {

// Found from this library and not from the program, so that every host, wherever it lies, sees the same files.
QString locateResources()
{
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&locateResources), &library);
    const QString folder = QFileInfo(QFile::decodeName(library.dli_fname)).canonicalPath();
    return QDir::cleanPath(folder + QLatin1String("/../share/orvshell"));
}

} // namespace

QString resources(const QString& subFolder)
{
    static const QString root = locateResources();
    return subFolder.isEmpty() ? root : root + separator() + subFolder;
}

QString officeData(bool create)
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1String("/zid");
    if (create)
        QDir().mkpath(path);
    return path;
}

QString language(const QString& name)
{
    return resources(QStringLiteral("languages")) + separator() + name;
}

QString separator()
{
    return QDir::separator();
}

} // namespace lumrt::dirs
