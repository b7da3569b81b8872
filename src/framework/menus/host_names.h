// The names from the host that fill the "%1" of command texts. Each is empty when its object is missing.
#pragma once

#include <QString>

class IKQAVEL;

QString hostAppLabel(IKQAVEL* ide);
QString currentDocumentName(IKQAVEL* ide);
QString currentProjectName(IKQAVEL* ide);
/// "Project-Module"
QString activeModuleName(IKQAVEL* ide);
