/*
 * Keeps commands by name and tells the application which main window is current. A KCommands owns
 * its commands as child objects and finds them by object name, and a KxMainWindow reports itself
 * when constructed and whenever it becomes active.
 */
#include "host/shell/main_window.h"

#include "host/shell/application.h"

#include <QEvent>

KCommand::KCommand(QObject* parent)
    : QObject(parent)
{
}

void KCommand::update()
{
    emit updateRequested();
}

void KCommand::trigger()
{
    // Triggering a disabled command does nothing.
    if (m_enabled)
        emit triggered();
}

KCommands::KCommands(QObject* parent)
    : QObject(parent)
{
}

KCommand* KCommands::command(const QString& name) const
{
    return name.isEmpty() ? nullptr : findChild<KCommand*>(name, Qt::FindDirectChildrenOnly);
}

KCommand* KCommands::addCommand(const QString& name)
{
    // Asking again for a name returns the first command. An empty name matches nothing, so it adds
    // a new command each time.
    if (KCommand* existing = command(name))
        return existing;
    auto* added = new KCommand(this);
    added->setObjectName(name);
    return added;
}

KMainWindow::KMainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_commands(new KCommands(this))
{
}

QString KMainWindow::caption() const
{
    return windowTitle().remove(QLatin1String("[*]"));
}

KxMainWindow::KxMainWindow(QWidget* parent)
    : KMainWindow(parent)
{
    makeCurrent();
}

void KxMainWindow::changeEvent(QEvent* event)
{
    // The event also comes when the window loses activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        makeCurrent();
    KMainWindow::changeEvent(event);
}

void KxMainWindow::makeCurrent()
{
    if (KxApplication* application = KxApplication::instance())
        application->setCurrentMainWindow(this);
}
