// Writing a file so that a full disk cannot pass unnoticed.
#pragma once

#include "host/export.h"

class QByteArray;
class QFileDevice;

namespace lumrt::files {

// Writes all the bytes, in as many writes as it takes, and answers whether they all went; when not, the file's
// errorString() gives the system's reason. A full disk cuts a write short without a reason, and writing the rest then
// fails with the system's own. The file must be unbuffered: QSaveFile::commit() flushes a buffer without looking at
// the outcome, and would replace the old file with a part of the new one.
LUMRT_API bool writeWhole(QFileDevice& file, const QByteArray& bytes);

} // namespace lumrt::files
