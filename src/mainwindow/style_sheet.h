// The style sheet of the editor's top-level windows.
#pragma once

#include <QString>

class QWidget;

// Turns every length in "dpx" into one in "px", multiplied by the factor.
QString scaleStyleSheet(const QString& sheet, qreal factor);

// Gives the widget the sheet of the current skin.
void loadStyleSheet(QWidget* widget);
