// Finds the editor's one export in its shared library.
#pragma once

#include "host/entry.h"

#include <QString>

using EditorFactory = decltype(&CreateORVMainWindow);

/// Loads liborvshell from the "lib" folder beside the program's own; null and the reason when that fails.
EditorFactory loadEditorLibrary(QString* error);
