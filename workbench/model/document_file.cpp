/*
 * Turns project data into JSON text and back, and wraps a plain script in a project of one module.
 * Reading goes from the root object to the project's fields and then to each module, and the first
 * problem found travels back up as a message. An empty message means success, so read() hands out
 * the project only when no step has complained. Writing builds the same structure in reverse, with
 * each text split into lines that joinLines() puts together again.
 */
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

// An empty array gives an empty text, which differs from no value: that one means damage. For
// example, ["a", "", "b"] becomes "a\n\nb", while a number among the lines rejects the whole
// array.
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

// Replaces each unfit character with an underscore, then puts one in front if the result is still
// no identifier: "my-script.min.js" gives "my_script_min", and "2nd.js" gives "_2nd". The cut to
// the maximum length comes last, so that the added underscore counts too.
QString legalNameFor(const QString& path)
{
    QString name = QFileInfo(path).completeBaseName();
    for (QChar& c : name) {
        if (!js::isIdentifierPart(c.unicode()) || isFormatCharacter(c))
            c = u'_';
    }
    // No surrogate is left to be cut in two.
    return (js::isValidIdentifier(name) ? name : u'_' + name).left(kMaxNameLength);
}

/// Names the element and the attribute as the file has them, so that the place can be found and mended by hand.
QString formDamage(const QString& module, const KJsFormFault& fault)
{
    const QString line = QString::number(fault.line);
    // The fault tells how far the form's reader came: without an element the XML itself is broken,
    // without an attribute the element is at fault, and with both the attribute is.
    if (fault.element.isEmpty())
        return DocumentFile::tr("The module \"%1\" is damaged: its form is not XML from line %2 on.").arg(module, line);
    if (fault.attribute.isEmpty()) {
        return DocumentFile::tr("The module \"%1\" is damaged: the element \"%2\" on line %3 is wrong here.")
            .arg(module, shownName(fault.element), line);
    }
    return DocumentFile::tr("The module \"%1\" is damaged: the attribute \"%2\" of the element \"%3\" on line %4 is "
                            "wrong or missing.")
        .arg(module, shownName(fault.attribute), shownName(fault.element), line);
}

/// A field that is missing takes its default, as in documents that were written without it; one of another type is
/// damage.
std::optional<QJsonValue> optionalField(const QJsonObject& object, QLatin1String key, QJsonValue::Type type)
{
    // A missing key reads as undefined and gives the type's default, an empty string or false. A
    // JSON null is present with a type of its own, so it counts as damage.
    const QJsonValue value = object[key];
    if (value.isUndefined())
        return QJsonValue(type);
    return value.type() == type ? std::optional(value) : std::nullopt;
}

/// Empty, or a SHA-256 digest in lowercase hexadecimal, as the password dialog makes it: any other text would
/// match no password at all.
bool isDigest(const QString& text)
{
    // The digest's 256 bits make 64 characters at four bits each.
    constexpr int kDigestLength = 64;
    const auto isHexDigit = [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); };
    return text.isEmpty() || (text.size() == kDigestLength && std::all_of(text.begin(), text.end(), isHexDigit));
}

} // namespace

// The project is filled in step by step, so a failure may leave it half done; that part is dropped
// here. The error text is overwritten on success too, and must not be null.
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
    // The text is taken as it stands; only the name is adapted, because the file's name need not
    // be an identifier.
    project.modules.append({legalNameFor(path), ModuleKind::Code, file.text});
    return project;
}

QString DocumentFile::parse(const QString& json, ProjectData* project)
{
    QJsonParseError parseError;
    // Asking for the object before looking at the error does no harm: a failed parse gives an
    // empty one. So does a root that is an array, which then fails the format check.
    const QJsonObject root = QJsonDocument::fromJson(json.toUtf8(), &parseError).object();
    if (parseError.error != QJsonParseError::NoError)
        return tr("The file is damaged, or is not a document (%1).").arg(parseError.errorString());
    // A version that is missing or not a whole number reads as 0 and is refused here, so the next
    // check only has to deal with versions that are too high.
    if (root["format"] != kFormatName || root["version"].toInt() < 1)
        return tr("The file is not a workbench document.");
    if (root["version"].toInt() > kFormatVersion)
        return tr("The file was written by a newer version of the workbench.");

    // If "project" is missing or is no object, this is empty, and the name check below reports it.
    const QJsonObject object = root["project"].toObject();
    project->name = object["name"].toString();
    if (!object["name"].isString() || !isLegalProjectName(project->name))
        return tr("The project has no legal name.");
    if (const QString error = parseProtection(object, project); !error.isEmpty())
        return error;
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

QString DocumentFile::parseProtection(const QJsonObject& object, ProjectData* project)
{
    const auto damaged = [](const char* field) {
        return tr("The field \"%1\" of the project is damaged.").arg(QLatin1String(field));
    };
    const std::optional<QJsonValue> description =
        optionalField(object, QLatin1String("description"), QJsonValue::String);
    if (!description)
        return damaged("description");
    const std::optional<QJsonValue> lock = optionalField(object, QLatin1String("lock"), QJsonValue::Bool);
    if (!lock)
        return damaged("lock");
    const std::optional<QJsonValue> digest = optionalField(object, QLatin1String("digest"), QJsonValue::String);
    if (!digest || !isDigest(digest->toString()))
        return damaged("digest");

    // The fields are stored only after all three have passed. The Latin-1 conversion loses
    // nothing, because isDigest() admits only digits and the letters a to f.
    project->description = description->toString();
    project->lock = lock->toBool();
    project->digest = digest->toString().toLatin1();
    return {};
}

QString DocumentFile::parseModule(const QJsonObject& object, ProjectData* project, QSet<QString>* takenNames)
{
    const QString name = object["name"].toString();
    if (!isLegalModuleName(name))
        return tr("\"%1\" is not a legal module name.").arg(shownName(name));
    // Names are compared by key, so two spellings that share a key count as the same name.
    const QString key = moduleNameKey(name);
    if (takenNames->contains(key))
        return tr("Two modules are named \"%1\".").arg(name);
    takenNames->insert(key);

    const bool isForm = object["kind"] == kFormKind;
    const std::optional<QString> text = joinLines(object["lines"]);
    if (!text || (!isForm && object["kind"] != kCodeKind))
        return tr("The module \"%1\" is damaged.").arg(name);
    KJsFormFault fault;
    // The form built here only proves that the XML can be read and is thrown away. The module
    // keeps the text, which FormModule parses again and then uses without asking for a fault.
    if (isForm && !KJsForm::fromXml(*text, &fault))
        return formDamage(name, fault);
    project->modules.append({name, isForm ? ModuleKind::Form : ModuleKind::Code, *text});
    return {};
}

bool DocumentFile::write(const QString& path, const ProjectData& project, QString* error)
{
    // Splitting keeps empty lines, so the texts survive the round trip: "a\n" is stored as ["a",
    // ""] and joined to "a\n" again, and an empty text is stored as one empty line.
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
