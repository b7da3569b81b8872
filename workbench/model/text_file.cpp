#include "model/text_file.h"

#include "host/runtime/files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>

namespace {

/// Qt's JSON reader refuses documents not far above this.
constexpr qint64 kMaxFileSize = 100 << 20;

TextFile failure(FileResult result, const char* reason)
{
    return {result, {}, QCoreApplication::translate("TextFile", reason)};
}

} // namespace

TextFile readTextFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return failure(FileResult::NotFound, QT_TRANSLATE_NOOP("TextFile", "The file does not exist."));
    if (!info.isFile())
        return failure(FileResult::OpenFailed, QT_TRANSLATE_NOOP("TextFile", "It is not a plain file."));
    if (info.size() > kMaxFileSize)
        return failure(FileResult::BadContent, QT_TRANSLATE_NOOP("TextFile", "The file is too large."));

    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        return {FileResult::OpenFailed, {}, file.errorString()};

    QTextCodec::ConverterState state;
    QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return failure(FileResult::BadContent, QT_TRANSLATE_NOOP("TextFile", "The file is not UTF-8 text."));
    return {FileResult::Ok, text.replace(QLatin1String("\r\n"), QLatin1String("\n")), {}};
}

bool writeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && lumrt::files::writeWhole(file, bytes)
        && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}
