/*
 * Finds the window factory in the shell library beside the program's folder, or answers null with
 * the reason in `error`.
 */
#include "app/editor_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

EditorFactory loadEditorLibrary(QString* error)
{
    QLibrary library(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../lib/liborvshell.so"));
    const auto factory = reinterpret_cast<EditorFactory>(library.resolve("CreateORVMainWindow"));
    if (!factory)
        *error = library.errorString();
    return factory;
}
