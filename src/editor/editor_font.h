// The font in which code is shown.
#pragma once

#include <QFont>

class QObject;

// `base` made fixed-pitch, with the family and size from the settings of the main window that `context` belongs to.
QFont editorFont(const QObject* context, QFont base = {});
