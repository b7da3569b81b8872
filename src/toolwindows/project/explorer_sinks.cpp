/*
 * Sets up both sinks with kEditorSink, and answers the host's acknowledge request for a project
 * before the base class sees the notification.
 */
#include "toolwindows/project/explorer_sinks.h"

#include "host/project.h"

KOrvProjectCoreNotify::KOrvProjectCoreNotify(QObject* owner)
    : KCoreNotifyBase(nullptr, owner, kEditorSink)
{
}

int KOrvProjectCoreNotify::OnCoreNotify(vloNotify* notify)
{
    if (HostNotify(notify->code) == HostNotify::AcknowledgeRequest) {
        if (const auto project = queryInterface<IKJSProject>(notify->subject))
            project->acknowledge(0);
    }
    // The base class gets the acknowledge request too.
    return KCoreNotifyBase::OnCoreNotify(notify);
}

KOrvModuleCoreNotify::KOrvModuleCoreNotify(QObject* owner)
    : KCoreNotifyBase(nullptr, owner, kEditorSink)
{
}
