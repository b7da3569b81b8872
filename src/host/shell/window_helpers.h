// Small services of the suite's shell for events and native windows.
#pragma once

#include "host/export.h"

#include <QString>

class QEvent;
class QObject;
class QWidget;

// Delivers an event before it returns, and answers whether it was handled. The caller keeps the event.
LUMSHELL_API bool sendDirectEvent(QObject* receiver, QEvent* event);

// Names a top-level widget's native window class, by which window managers and test tools know it.
LUMSHELL_API void setWndClassName(QWidget* window, const QString& name);
