// What the options dialog asks of each of its pages. A page loads its controls when it is made.
#pragma once

#include <QWidget>

class KxOrvMainWindow;

class KxOrvOptionPage : public QWidget
{
    Q_OBJECT

public:
    virtual bool isChanged() const = 0;
    /// Hands the controls' values to where the settings live; does nothing for an unchanged page.
    virtual void save() = 0;

    /// Whether the dialog last closed on this page. The page's settings manager keeps the flag.
    virtual bool isRaised() const = 0;
    virtual void setRaised(bool raised) = 0;

protected:
    /// The parent must belong to a main window.
    explicit KxOrvOptionPage(QWidget* parent);

    KxOrvMainWindow* mainWindow() const;
};
