// The boxes that the host and its scripts ask the editor to show.
#pragma once

#include <QString>

class QWidget;
struct vloNotify;

// Translates the phrases of an engine message that the editor knows.
QString translatedEngineError(QString text);

void showEngineError(QWidget* parent, const QString& text);
void showErrorWithLocation(QWidget* parent, const vloNotify& record);
void showScriptMessageBox(const vloNotify& record);
void showScriptInputBox(vloNotify* record);

void warnProjectUnviewable(QWidget* parent);
void warnIllegalObjectName(QWidget* parent);
void warnMacrosDisabled(QWidget* parent);
void warnEngineAborted(QWidget* parent);

// The window of the suite that a script's box belongs to; may be null.
QWidget* hostTopLevelWindow();
