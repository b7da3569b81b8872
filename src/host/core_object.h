// What every host object can do: name its owner, take notification sinks and pass notifications on.
#pragma once

#include "host/notify.h"
#include "host/unknown.h"

#include <QVector>

/// The kind of sink that the editor registers, on every object that it listens to.
constexpr int kEditorSink = 3;

class IKCoreNotify : public IUnknown
{
public:
    /// Called synchronously, possibly from inside a call that the receiver made.
    virtual int Notify(vloNotify* record) = 0;

protected:
    ~IKCoreNotify() = default;
};

class IKCoreObject : public IUnknown
{
public:
    /// The host application (IKApplication) for the IDE and for a host document.
    virtual IKCoreObject* owner() = 0;
    /// True from just before the object announces Closing; it then drops its sinks by itself.
    virtual bool isClosing() = 0;
    /// Delivers the object's notifications to the sink, without holding a reference to it.
    virtual HRESULT advise(int kind, IKCoreNotify* sink) = 0;
    /// Ends delivery at once, also in the middle of a notification.
    virtual HRESULT unadvise(int kind, IKCoreNotify* sink) = 0;
    /// Answers a HostNotify::AcknowledgeRequest; the editor passes 0.
    virtual HRESULT acknowledge(int answer) = 0;
    /// Delivers the record to the object's sinks; those of the IDE and the application include the main window.
    virtual HRESULT fireNotify(vloNotify* record) = 0;

protected:
    ~IKCoreObject() = default;
};

/// IKCoreObject over a list of sinks, for the implementers of host objects. References are not counted.
template <class Interface = IKCoreObject>
class KCoreObject : public lumbase::KFakeUnknown<Interface>
{
public:
    virtual ~KCoreObject() = default;

    IKCoreObject* owner() override { return nullptr; }
    bool isClosing() override { return m_closing; }
    HRESULT acknowledge(int) override { return S_OK; }

    HRESULT advise(int, IKCoreNotify* sink) override
    {
        if (!m_sinks.contains(sink))
            m_sinks.append(sink);
        return S_OK;
    }

    HRESULT unadvise(int, IKCoreNotify* sink) override
    {
        m_sinks.removeOne(sink);
        return S_OK;
    }

    HRESULT fireNotify(vloNotify* record) override
    {
        // A sink may remove itself or another one.
        const QVector<IKCoreNotify*> sinks = m_sinks;
        for (IKCoreNotify* sink : sinks) {
            if (m_sinks.contains(sink))
                sink->Notify(record);
        }
        return S_OK;
    }

    /// Tells the sinks, once, that the object goes away, and drops them.
    void announceClosing()
    {
        if (std::exchange(m_closing, true))
            return;
        vloNotify record(HostNotify::Closing, this);
        KCoreObject::fireNotify(&record);
        dropSinks();
    }

    void dropSinks() { m_sinks.clear(); }

private:
    QVector<IKCoreNotify*> m_sinks;
    bool m_closing = false;
};

/// A list that a host object owns. The editor keeps neither the list nor references to its items.
template <class Item>
class IKCollection
{
public:
    virtual int count() = 0;
    /// Counts from 0; null outside the list.
    virtual Item* item(int index) = 0;

protected:
    ~IKCollection() = default;
};

/// A copy of the list, safe to walk while host calls change the original; empty for a null list.
template <class Item>
QVector<Item*> itemsOf(IKCollection<Item>* collection)
{
    QVector<Item*> items;
    for (int i = 0; collection && i < collection->count(); ++i)
        items.append(collection->item(i));
    return items;
}
