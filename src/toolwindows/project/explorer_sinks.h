// The project explorer's two notification sinks, through which it learns that a project or a module goes away.
#pragma once

#include "host/shell/core_notify_base.h"

class KOrvProjectCoreNotify : public KCoreNotifyBase
{
protected:
    explicit KOrvProjectCoreNotify(QObject* owner);

    int OnCoreNotify(vloNotify* notify) override;
    virtual int onProjectRemoved(IKCoreObject* subject) = 0;

private:
    int onCoreObjectRemoved(IKCoreObject* subject) final { return onProjectRemoved(subject); }
};

class KOrvModuleCoreNotify : public KCoreNotifyBase
{
protected:
    explicit KOrvModuleCoreNotify(QObject* owner);

    virtual int onModuleRemoved(IKCoreObject* subject) = 0;

private:
    int onCoreObjectRemoved(IKCoreObject* subject) final { return onModuleRemoved(subject); }
};
