/*
 * Loads the sheet of the dark or the light skin from the resources and scales its "dpx" lengths to
 * the screen before the widget gets it.
 */
#include "mainwindow/style_sheet.h"

#include "host/shell/scaling.h"
#include "host/shell/theme.h"

#include <QFile>
#include <QRegularExpression>
#include <QWidget>

QString scaleStyleSheet(const QString& sheet, qreal factor)
{
    QString scaled;
    int copied = 0;
    auto matches = QRegularExpression(R"(([0-9]+(?:\.[0-9]+)?)dpx)").globalMatch(sheet);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        scaled += sheet.midRef(copied, match.capturedStart() - copied);
        // Six significant digits without trailing zeros: with a factor of 1.25, "10dpx" becomes
        // "12.5px" and "8dpx" becomes "10px".
        scaled += QString::number(match.captured(1).toDouble() * factor, 'g', 6) + "px";
        copied = match.capturedEnd();
    }
    return scaled + sheet.mid(copied);
}

void loadStyleSheet(QWidget* widget)
{
    QFile file(KDrawHelpFunc::isDarkSkin() ? ":/qavel/style_dark.qss" : ":/qavel/style.qss");
    // An unreadable file gives an empty sheet, which clears the widget's own.
    const QString sheet = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    widget->setStyleSheet(scaleStyleSheet(sheet, KZIDStyle::dpi()));
}
