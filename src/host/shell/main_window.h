// The host's own main windows and the named commands that they offer to the editor.
#pragma once

#include "host/export.h"

#include <QMainWindow>
#include <QObject>
#include <QString>

class LUMSHELL_API KCommand : public QObject
{
    Q_OBJECT

public:
    explicit KCommand(QObject* parent);

    // Has the host bring the visible and enabled states up to date.
    void update();
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // Runs the command if it is enabled.
    void trigger();

signals:
    void updateRequested();
    void triggered();

private:
    bool m_visible = true;
    bool m_enabled = true;
};

class LUMSHELL_API KCommands : public QObject
{
    Q_OBJECT

public:
    explicit KCommands(QObject* parent);

    // Null when the host has no such command.
    KCommand* command(const QString& name) const;
    // The command of that name, made if it is new. The table owns it.
    KCommand* addCommand(const QString& name);
};

class LUMSHELL_API KMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit KMainWindow(QWidget* parent = nullptr);

    KCommands* commands() const { return m_commands; }
    // The title, as script boxes without one of their own show it.
    QString caption() const;

private:
    KCommands* m_commands;
};

// Becomes KxApplication::currentMainWindow() when it is made and whenever it is activated.
class LUMSHELL_API KxMainWindow : public KMainWindow
{
    Q_OBJECT

public:
    explicit KxMainWindow(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void makeCurrent();
};
