// The rule for the name of a project.
#pragma once

class QString;

// Whether the name, trimmed, could name a file: not empty, no final full stop and none of \ / : * ? " < > |.
bool isValidProjectName(const QString& name);
