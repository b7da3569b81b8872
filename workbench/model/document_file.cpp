#include "model/document_file.h"

#include "host/controls/form.h"
#include "language/identifiers.h"
#include "model/text_file.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

constexpr int kFormatVersion = 1;
const QLatin1String kFormatName("zdoc");
const QLatin1String kCodeKind("code");
const QLatin1String kFormKind("form");

std::optional<QString> joinLines(const QJsonValue& value)
{
    if (!value.isArray())
        return {};
    QStringList lines;
    for (const QJsonValue& line : static_cast<const QJsonArray>(value.toArray())) {
        if (!line.isString())
            return {};
        lines.append(line.toString());
    }
    return lines.join(u'\n');
}

QString legalNameFor(const QString& path)
{
    QString name = QFileInfo(path).completeBaseName();
    for (QChar& c : name) {
        if (!js::isIdentifierPart(c.unicode()))
            c = u'_';
    }
    return js::isValidIdentifier(name) ? name : u'_' + name;
}

} // namespace

std::optional<ProjectData> DocumentFile::read(const QString& path, QString* error)
{
    const TextFile file = readTextFile(path);
    ProjectData project;
    *error = file.result == FileResult::Ok ? parse(file.text, &project) : file.error;
    return error->isEmpty() ? std::optional(project) : std::nullopt;
}

std::optional<ProjectData> DocumentFile::readScript(const QString& path, QString* error)
{
    const TextFile file = readTextFile(path);
    *error = file.error;
    if (file.result != FileResult::Ok)
        return {};
    ProjectData project;
    project.modules.append({legalNameFor(path), ModuleKind::Code, file.text});
    return project;
}

QString DocumentFile::parse(const QString& json, ProjectData* project)
{
    QJsonParseError parseError;
    const QJsonObject root = QJsonDocument::fromJson(json.toUtf8(), &parseError).object();
    if (parseError.error != QJsonParseError::NoError)
        return tr("The file is damaged, or is not a document (%1).").arg(parseError.errorString());
    if (root["format"] != kFormatName || root["version"].toInt() < 1)
        return tr("The file is not a workbench document.");
    if (root["version"].toInt() > kFormatVersion)
        return tr("The file was written by a newer version of the workbench.");

    const QJsonObject object = root["project"].toObject();
    project->name = object["name"].toString();
    project->description = object["description"].toString();
    project->lock = object["lock"].toBool();
    project->digest = object["digest"].toString().toLatin1();
    if (!isLegalProjectName(project->name))
        return tr("The project has no legal name.");
    if (!object["modules"].isArray())
        return tr("The project has no list of modules.");

    const QJsonArray modules = object["modules"].toArray();
    QSet<QString> takenNames;
    takenNames.reserve(modules.size());
    for (const QJsonValue& module : modules) {
        if (const QString error = parseModule(module.toObject(), project, &takenNames); !error.isEmpty())
            return error;
    }
    return {};
}

QString DocumentFile::parseModule(const QJsonObject& object, ProjectData* project, QSet<QString>* takenNames)
{
    const QString name = object["name"].toString();
    if (!js::isValidIdentifier(name))
        return tr("\"%1\" is not a legal module name.").arg(name);
    const QString key = moduleNameKey(name);
    if (takenNames->contains(key))
        return tr("Two modules are named \"%1\".").arg(name);
    takenNames->insert(key);

    const bool isForm = object["kind"] == kFormKind;
    const std::optional<QString> text = joinLines(object["lines"]);
    if (!text || (isForm ? !KJsForm::fromXml(*text) : object["kind"] != kCodeKind))
        return tr("The module \"%1\" is damaged.").arg(name);
    project->modules.append({name, isForm ? ModuleKind::Form : ModuleKind::Code, *text});
    return {};
}

bool DocumentFile::write(const QString& path, const ProjectData& project, QString* error)
{
    QJsonArray modules;
    for (const ModuleData& module : project.modules) {
        modules.append(QJsonObject{
            {"name", module.name},
            {"kind", module.kind == ModuleKind::Form ? kFormKind : kCodeKind},
            {"lines", QJsonArray::fromStringList(module.text.split(u'\n'))},
        });
    }
    const QJsonObject object{
        {"name", project.name}, {"description", project.description},
        {"lock", project.lock}, {"digest", QString::fromLatin1(project.digest)},
        {"modules", modules},
    };
    const QJsonObject root{{"format", kFormatName}, {"version", kFormatVersion}, {"project", object}};
    return writeFile(path, QJsonDocument(root).toJson(), error);
}
