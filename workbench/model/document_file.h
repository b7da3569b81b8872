// The *.zdoc file: one JSON object that holds a project, with each module's text as an array of lines.
#pragma once

#include "model/project_data.h"

#include <QCoreApplication>

#include <optional>

class QJsonObject;
template <class T>
class QSet;

class DocumentFile
{
    Q_DECLARE_TR_FUNCTIONS(DocumentFile)

public:
    /// All of the project, or nothing and the reason.
    static std::optional<ProjectData> read(const QString& path, QString* error);
    /// A project whose only module is that JavaScript file, under the nearest legal name.
    static std::optional<ProjectData> readScript(const QString& path, QString* error);
    static bool write(const QString& path, const ProjectData& project, QString* error);

private:
    /// Each answers what is wrong, or an empty text.
    static QString parse(const QString& json, ProjectData* project);
    static QString parseProtection(const QJsonObject& object, ProjectData* project);
    /// `takenNames` holds the moduleNameKey() of each module read so far.
    static QString parseModule(const QJsonObject& object, ProjectData* project, QSet<QString>* takenNames);
};
