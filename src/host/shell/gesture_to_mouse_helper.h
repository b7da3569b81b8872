// Delivers touch gestures on a widget, and on its children, as mouse events. The widget owns the helper:
//     new GestureToMouseHelper(viewport, GestureToMouseHelper::AllGestures);
#pragma once

#include "host/export.h"

#include <QObject>

#include <memory>

class QWidget;

class LUMSHELL_API GestureToMouseHelper : public QObject
{
    Q_OBJECT

public:
    enum Gestures {
        Tap = 1, // one finger is the left button: tap, double tap and drag
        LongPress = 2, // a resting finger is a click of the right button
        Pan = 4, // two fingers turn the wheel
        TapAndLongPress = Tap | LongPress,
        AllGestures = Tap | LongPress | Pan,
    };

    GestureToMouseHelper(QWidget* widget, Gestures gestures);
    ~GestureToMouseHelper() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Tracker;
    std::unique_ptr<Tracker> m_tracker;
};
