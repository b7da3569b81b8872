#include "host/shell/core_notify_base.h"

#include "host/notify.h"

KCoreNotifyBase::KCoreNotifyBase(IKCoreObject* subject, QObject*, int kind)
    : m_kind(kind)
{
    addCoreObject(subject);
}

KCoreNotifyBase::~KCoreNotifyBase()
{
    for (const auto& entry : m_subjects)
        entry.second->unadvise(m_kind, this);
}

void KCoreNotifyBase::addCoreObject(IKCoreObject* subject)
{
    // One that is closing would never say so again, and would be remembered beyond its end.
    if (!subject || subject->isClosing() || !m_subjects.emplace(subject, subject).second)
        return;
    subject->advise(m_kind, this);
}

int KCoreNotifyBase::Notify(vloNotify* notify)
{
    return notify ? OnCoreNotify(notify) : 0;
}

int KCoreNotifyBase::OnCoreNotify(vloNotify* notify)
{
    if (static_cast<HostNotify>(notify->code) != HostNotify::Closing)
        return 0;
    const auto found = m_subjects.find(notify->subject);
    if (found == m_subjects.end())
        return 0;
    IKCoreObject* subject = found->second;
    m_subjects.erase(found);
    subject->unadvise(m_kind, this);
    return onCoreObjectRemoved(subject);
}
