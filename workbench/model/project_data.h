// A project as plain data, on its way from or to a file.
#pragma once

#include "host/module.h"
#include "host/project.h"
#include "language/identifiers.h"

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

/// Longer names would be of no use to anybody, and would only make each window that shows them slow.
constexpr int kMaxNameLength = 255;

/// One that cuts a label short or breaks it into lines.
inline bool isControlCharacter(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line
           || category == QChar::Separator_Paragraph;
}

/// One that shows as nothing, or that turns the text around it about: either makes a name look like another.
inline bool isFormatCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x061C || (u >= 0x200B && u <= 0x200F) || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069)
           || u == 0xFEFF;
}

inline bool isUnprintable(QChar c)
{
    return isControlCharacter(c) || isFormatCharacter(c);
}

/// A name that a label shows as it is.
inline bool isPrintableName(const QString& name)
{
    return std::none_of(name.begin(), name.end(), isUnprintable);
}

/// A text from outside as a message can show it: in the order of its characters, and on one line.
inline QString printable(QString text)
{
    std::replace_if(text.begin(), text.end(), isUnprintable, QChar(QChar::ReplacementCharacter));
    return text;
}

/// A name from outside as a message can show it: printable, and short.
inline QString shownName(const QString& name)
{
    constexpr int kShownLength = 40;
    QString shown = name.left(kShownLength);
    if (shown.size() < name.size() && shown.at(shown.size() - 1).isHighSurrogate())
        shown.chop(1);
    return shown.size() < name.size() ? printable(shown) + QChar(0x2026) : printable(shown);
}

inline bool isLegalProjectName(const QString& name)
{
    const QString trimmed = name.trimmed();
    const auto isForbidden = [](QChar c) { return QStringView(u"\\/:*?\"<>|").contains(c); };
    return !trimmed.isEmpty() && !trimmed.endsWith(u'.') && name.size() <= kMaxNameLength && isPrintableName(name)
           && std::none_of(name.begin(), name.end(), isForbidden);
}

inline bool isLegalModuleName(const QString& name)
{
    return name.size() <= kMaxNameLength && js::isValidIdentifier(name) && isPrintableName(name);
}
