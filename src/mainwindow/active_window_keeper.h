// Makes the application's active window active again at the end of a scope, if it still exists.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

class ActiveWindowKeeper
{
public:
    ActiveWindowKeeper() = default;
    Q_DISABLE_COPY_MOVE(ActiveWindowKeeper)

    ~ActiveWindowKeeper()
    {
        if (m_window && m_window->isVisible())
            QApplication::setActiveWindow(m_window);
    }

private:
    QPointer<QWidget> m_window = QApplication::activeWindow();
};
