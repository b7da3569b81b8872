// The pieces that the objects of the workbench's model share.
#pragma once

#include "host/core_object.h"
#include "host/module_window.h"

#include <QRect>

#include <algorithm>
#include <deque>
#include <memory>

/// A host object that answers QueryInterface for `Faces`. References are not counted: an object that leaves the model
/// goes to Ide::retire, which keeps it until no caller can still hold it.
template <class Interface, class... Faces>
class ModelObject : public KCoreObject<Interface>
{
public:
    HRESULT QueryInterface(const QUuid& id, void** out) override
    {
        *out = nullptr;
        const bool found = ((id == Faces::iid && (*out = static_cast<Faces*>(this))) || ...);
        return found ? S_OK : E_NOINTERFACE;
    }

    template <class Code, class... Values>
    void notifySinks(Code code, IUnknown* subject, Values... values)
    {
        vloNotify record(code, subject, values...);
        this->fireNotify(&record);
    }
};

/// A collection interface over the objects that it owns.
template <class List, class Item, class Object>
class OwningList : public List
{
public:
    virtual ~OwningList() = default;

    int count() override { return int(m_objects.size()); }
    Item* item(int index) override { return index >= 0 && index < count() ? m_objects[size_t(index)].get() : nullptr; }

    /// A copy, safe to walk while notifications change the list.
    QVector<Object*> objects() const
    {
        QVector<Object*> result;
        for (const auto& object : m_objects)
            result.append(object.get());
        return result;
    }

    Object* append(std::unique_ptr<Object> object) { return m_objects.emplace_back(std::move(object)).get(); }

    std::unique_ptr<Object> take(Object* object)
    {
        const auto place =
            std::find_if(m_objects.begin(), m_objects.end(), [object](const auto& own) { return own.get() == object; });
        std::unique_ptr<Object> taken = std::move(*place);
        m_objects.erase(place);
        return taken;
    }

private:
    // A project that closes takes its modules from the front, one after another.
    std::deque<std::unique_ptr<Object>> m_objects;
};

/// What the editor has reported about one of its windows.
template <class Interface>
class WindowRecord : public ModelObject<Interface, Interface>
{
public:
    void setCaption(const WChar* caption) override { m_caption = fromWide(caption); }
    void setLeft(int left) override { m_geometry.moveLeft(left); }
    void setTop(int top) override { m_geometry.moveTop(top); }
    void setHeight(int height) override { m_geometry.setHeight(height); }
    void setWidth(int width) override { m_geometry.setWidth(width); }
    bool isVisible() override { return m_visible; }
    void putVisible(bool visible) override { m_visible = visible; }

    QString caption() const { return m_caption; }
    QRect geometry() const { return m_geometry; }

private:
    QString m_caption;
    QRect m_geometry;
    bool m_visible = false;
};
