// The report that an import leaves when the module's name is taken.
#pragma once

#include <QString>

// Writes "<name>.log" as a plain file directly beside the imported one, whatever the name holds, and
// answers its path; empty when it cannot be written.
QString writeImportReport(const QString& importedPath, const QString& moduleName);
