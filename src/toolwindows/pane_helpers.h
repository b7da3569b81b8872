// What the tool windows have in common in dealing with the main window.
#pragma once

#include "mainwindow/selection.h"

class KxOrvShortcut;
class QAbstractScrollArea;
class QEvent;
class QKeyEvent;
class QMenu;
class QString;
class QWidget;

// Routes the commands to the handler of that kind from now on, and leaves the plain keys of its commands to the pane.
void takeAttention(const QWidget* pane, SelectionKind kind);

// Null when there is no such menu.
QMenu* contextMenuOf(const QWidget* pane, int menuId);

// The editor's shortcut for a key that is pressed with Control; null for any other key.
KxOrvShortcut* controlShortcut(const QWidget* pane, const QKeyEvent* event);

// For a text pane whose own Control keys must give way to the editor's commands: claims such a key when Qt offers it
// as a shortcut, and runs the command, once, when it is pressed. Answers whether the event is dealt with.
bool runControlShortcut(const QWidget* pane, QEvent* event);

// Names the scroll bars `prefix` + "VScrollBar" and `prefix` + "HScrollBar", for the style sheets.
void nameScrollBars(QAbstractScrollArea* area, const QString& prefix);
