// Which pane a widget belongs to, for keys that both a widget and the command of a pane may want.
#pragma once

#include "mainwindow/selection.h"

class QWidget;

/// The kind that the nearest pane holding the widget, or the widget itself, sets when it gets the focus: the pane
/// whose commands the widget's keys may stand for. selNone for a widget in no pane, such as the object and event bar,
/// the toolbox or the property editor. A pane inside another, as the find bar lies in its code edit, is the nearer.
SelectionKind paneKindOf(const QWidget* widget);
