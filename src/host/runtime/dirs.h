// The suite's folders. No path ends in a separator.
#pragma once

#include "host/export.h"

#include <QString>
#include <QVector>

namespace lumrt::dirs {

// A file that could not be read and was moved out of the way, kept whole under another name.
struct SetAsideFile
{
    QString path;
    QString keptAs;
};

// The product's read-only resources, or the given folder inside them.
LUMRT_API QString resources(const QString& subFolder = QString());

// The user's own data. The folder is made only when `create` is set.
LUMRT_API QString officeData(bool create);

// The translation files of one of i18n::uiLanguages().
LUMRT_API QString language(const QString& name);

LUMRT_API QString separator();

// Moves a damaged file beside itself, to the first free name of "NAME.damaged", "NAME.damaged.2" and so on, so that
// the defaults that take its place are never written over it. Answers the new path; empty when the file stays.
LUMRT_API QString setAside(const QString& path);

// The files set aside since the last call, in the order they were set aside: each is told of once.
LUMRT_API QVector<SetAsideFile> takeSetAsideFiles();

} // namespace lumrt::dirs
