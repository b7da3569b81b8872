// Makes a folder read-only for this process, whoever runs it, while the object lives.
#pragma once

#include <QString>

class ReadOnlyFolder
{
public:
    /// Takes away the right to write, or, where the process may write whatever the mode says, mounts the folder
    /// read-only in a mount namespace of the process's own, so that it goes with the process whatever happens.
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();

    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    /// False when neither way was open to the process.
    bool isReadOnly() const;

private:
    QString m_path;
    bool m_mounted = false;
};
