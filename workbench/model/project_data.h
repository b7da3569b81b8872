// A project as plain data, on its way from or to a file.
#pragma once

#include "host/module.h"
#include "host/project.h"

#include <QVector>

#include <algorithm>

struct ModuleData
{
    QString name;
    ModuleKind kind = ModuleKind::Code;
    /// The code, or a form's XML.
    QString text;
};

struct ProjectData
{
    QString name = QStringLiteral("Project");
    QString description;
    bool lock = false;
    QByteArray digest;
    QVector<ModuleData> modules;
};

/// Module names become file names, so letter case does not tell two apart.
inline bool isSameModuleName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// Equal for two names exactly when isSameModuleName() holds, so that many names can be told apart through a hash.
inline QString moduleNameKey(const QString& name)
{
    return name.toCaseFolded();
}

inline bool isLegalProjectName(const QString& name)
{
    const QString trimmed = name.trimmed();
    const auto isForbidden = [](QChar c) { return QStringView(u"\\/:*?\"<>|").contains(c); };
    return !trimmed.isEmpty() && !trimmed.endsWith(u'.') && std::none_of(name.begin(), name.end(), isForbidden);
}
