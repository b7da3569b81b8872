// The suite's folders. No path ends in a separator.
#pragma once

#include "host/export.h"

#include <QString>
#include <QVector>

namespace lumrt::dirs {

// A file of the user's whose settings are not in force, and what became of it.
struct IgnoredFile
{
    QString path;
    // Where a damaged file was moved, whole; empty when the file was left where it is.
    QString keptAs;
    // The system's words for why the file was left where it is.
    QString error;
    // Whether the file was read and found damaged; else it could not be read at all, and may well be sound.
    bool damaged = true;
};

// The product's read-only resources, or the given folder inside them.
LUMRT_API QString resources(const QString& subFolder = QString());

// The user's own data. The folder is made only when `create` is set.
LUMRT_API QString officeData(bool create);

// The translation files of one of i18n::uiLanguages().
LUMRT_API QString language(const QString& name);

LUMRT_API QString separator();

// Moves a damaged file beside itself, to the first free name of "NAME.damaged", "NAME.damaged.2" and so on, so that
// the defaults that take its place are never written over it. Answers the new path; empty when the file stays, and
// then its caller must leave it alone. Either way the file is told of (takeIgnoredFiles).
LUMRT_API QString setAside(const QString& path);

// Tells of a file that could not be read, for the reason given, and that its caller leaves alone until the next start.
LUMRT_API void leaveUnread(const QString& path, const QString& error);

// The files set aside or left alone since the last call, in that order: each is told of once.
LUMRT_API QVector<IgnoredFile> takeIgnoredFiles();

} // namespace lumrt::dirs
