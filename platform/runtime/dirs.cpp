#include "host/runtime/dirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <dlfcn.h>

#include <utility>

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

QVector<IgnoredFile>& ignoredFiles()
{
    static QVector<IgnoredFile> files;
    return files;
}

QString freeNameBeside(const QString& path)
{
    const QString first = path + QLatin1String(".damaged");
    QString name = first;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = first + u'.' + QString::number(n);
    return name;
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

QString setAside(const QString& path)
{
    const QString keptAs = freeNameBeside(path);
    // A rename never replaces a file, so an earlier copy stays whole even if another took the free name meanwhile.
    QFile file(path);
    if (!file.rename(keptAs)) {
        ignoredFiles().append({path, {}, file.errorString()});
        return {};
    }
    ignoredFiles().append({path, keptAs, {}});
    return keptAs;
}

void leaveUnread(const QString& path, const QString& error)
{
    ignoredFiles().append({path, {}, error, false});
}

QVector<IgnoredFile> takeIgnoredFiles()
{
    return std::exchange(ignoredFiles(), {});
}

} // namespace lumrt::dirs
