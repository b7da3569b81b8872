/*
 * Tests a project name in its trimmed form, so "a.b " passes while "a. " fails on its final full
 * stop.
 */
#include "toolwindows/project/project_name.h"

#include <QString>

#include <algorithm>

bool isValidProjectName(const QString& name)
{
    const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && !trimmed.endsWith(QLatin1Char('.'))
           && std::none_of(trimmed.begin(), trimmed.end(), [&](QChar c) { return forbidden.contains(c); });
}
