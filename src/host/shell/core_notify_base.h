// A notification sink that keeps track of the host objects that it listens to, and leaves them when it is destroyed.
#pragma once

#include "host/core_object.h"
#include "host/export.h"
#include "host/unknown.h"

#include <unordered_map>

class QObject;

class LUMSHELL_API KCoreNotifyBase : public lumbase::KFakeUnknown<IKCoreNotify>
{
public:
    // `subject` may be null; `kind` is handed to IKCoreObject::advise. The owner does not own the sink.
    KCoreNotifyBase(IKCoreObject* subject, QObject* owner, int kind);
    KCoreNotifyBase(const KCoreNotifyBase&) = delete;
    KCoreNotifyBase& operator=(const KCoreNotifyBase&) = delete;
    virtual ~KCoreNotifyBase();

    // Listens to the object, without a reference, until it goes away. Adding it twice is harmless.
    void addCoreObject(IKCoreObject* subject);

    int Notify(vloNotify* notify) override;

protected:
    // Sees every record. The base handling stops listening to a subject that closes and calls onCoreObjectRemoved().
    virtual int OnCoreNotify(vloNotify* notify);
    // The subject still answers during this call.
    virtual int onCoreObjectRemoved(IKCoreObject* subject) = 0;

private:
    int m_kind;
    // By the face that notification records carry; a sink may listen to every module of a large project.
    std::unordered_map<IUnknown*, IKCoreObject*> m_subjects;
};
