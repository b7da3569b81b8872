// Reads and writes whole UTF-8 files.
#pragma once

#include "host/project.h"

struct TextFile
{
    FileResult result = FileResult::Ok;
    /// Without a byte-order mark, and with line feeds for CRLF.
    QString text;
    /// Why the result is not Ok, for the user.
    QString error;
};

TextFile readTextFile(const QString& path);

/// Replaces the file in one step, or leaves it as it was.
bool writeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
