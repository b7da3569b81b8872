#include "mainwindow/import_report.h"

#include "framework/translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

QString writeImportReport(const QString& importedPath, const QString& moduleName)
{
    // The name comes from the imported file.
    const QString fileName = QString(moduleName).replace(QRegularExpression(R"([/\\:\x00-\x1f])"), "_") + ".log";
    const QFileInfo imported(importedPath);
    QFile report(imported.dir().filePath(fileName));
    if (fileName == imported.fileName())
        return {};

    // Unlinking and then creating anew never writes through a link, as QSaveFile would.
    report.remove();
    if (!report.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return {};
    const QString line =
        orvTr("UserForm or Module Name %1 is Duplicate", "TxORV_FILE_DUPLICATENAMEERROR").arg(moduleName);
    return report.write(line.toUtf8()) >= 0 && report.flush() ? report.fileName() : QString();
}
