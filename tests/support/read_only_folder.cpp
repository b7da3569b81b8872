/*
 * Takes write access from a folder by its mode and, where a probe file can still be created, by a
 * read-only bind mount. The destructor detaches the mount before it gives the mode back.
 */
#include "support/read_only_folder.h"

#include <QFile>

#include <sched.h>
#include <sys/mount.h>

namespace {

constexpr QFile::Permissions kReadAndEnter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser;

bool canMount()
{
    // A static runs this once per process. Private propagation keeps the later mounts from
    // spreading to the parent namespace.
    static const bool isolated =
        unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return isolated;
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString& path)
    : m_path(path)
{
    QFile::setPermissions(m_path, kReadAndEnter);
    if (isReadOnly() || !canMount())
        return;
    QFile::setPermissions(m_path, kReadAndEnter | QFile::WriteOwner | QFile::WriteUser);
    const QByteArray folder = QFile::encodeName(m_path);
    m_mounted = mount(folder, folder, nullptr, MS_BIND, nullptr) == 0;
    // A bind mount ignores MS_RDONLY when it is made, so the flag needs this second call.
    if (m_mounted)
        mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_mounted)
        umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    QFile::setPermissions(m_path, kReadAndEnter | QFile::WriteOwner | QFile::WriteUser);
}

bool ReadOnlyFolder::isReadOnly() const
{
    QFile probe(m_path + QLatin1String("/.probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.remove();
    return false;
}
