// Sets a frameless window off from what lies behind it: by a shadow where the desktop can blend one, else by a line.
#pragma once

#include "host/export.h"

#include <QPointer>
#include <QWidget>

class LUMSHELL_API KShadowBorder : public QWidget
{
    Q_OBJECT

public:
    // Follows `window` by itself and is owned by `parent`. `width` is the shadow's, in unscaled pixels.
    KShadowBorder(QWidget* window, QWidget* parent, bool onlyWhileActive, int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    QPointer<QWidget> m_window;
    bool m_onlyWhileActive;
    int m_width;
};
