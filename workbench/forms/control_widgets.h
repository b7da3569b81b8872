// Which Qt widget stands for which control, and how a control's properties map to the widget's.
#pragma once

#include "host/controls/control_types.h"

#include <QVariant>

#include <functional>

class KJsControlData;
class QWidget;

QWidget* createControlWidget(const KJsControlData& design, QWidget* parent);
/// Gives the widget the colours, the font and the values of its design.
void applyDesign(const KJsControlData& design, QWidget* widget);
/// Calls the handler whenever the widget's value changes; never for a widget without one.
void onValueChanged(QWidget* widget, const std::function<void()>& handler);

QVariant widgetProperty(const QWidget* widget, KJSControlPropertyId id);
/// False for a read-only property, and for a value of the wrong kind.
bool setWidgetProperty(QWidget* widget, KJSControlPropertyId id, const QVariant& value);
