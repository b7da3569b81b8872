// The COM-like root of the host's objects: status codes, interface queries and references.
#pragma once

#include <QUuid>

#include <utility>

/// A status: negative for failure.
using HRESULT = qint32;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002);
constexpr HRESULT E_FAIL = HRESULT(0x80004005);

class IUnknown
{
public:
    /// Stores the face with that id in `*out`, with a reference added, or null and answers E_NOINTERFACE.
    virtual HRESULT QueryInterface(const QUuid& id, void** out) = 0;
    virtual quint32 AddRef() = 0;
    virtual quint32 Release() = 0;

protected:
    ~IUnknown() = default;
};

/// Holds one reference to a host object.
template <class T>
class ComPtr
{
public:
    ComPtr() = default;
    ComPtr(T* object)
        : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    ComPtr(const ComPtr& other)
        : ComPtr(other.m_object)
    {
    }
    ComPtr(ComPtr&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr))
    {
    }
    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~ComPtr()
    {
        if (m_object)
            m_object->Release();
    }

    /// Takes over a reference that the caller already has.
    static ComPtr adopt(T* object)
    {
        ComPtr result;
        result.m_object = object;
        return result;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

/// The object's face `T`; null when the object is null or has no such face.
template <class T>
ComPtr<T> queryInterface(IUnknown* object)
{
    void* face = nullptr;
    if (!object || object->QueryInterface(T::iid, &face) < 0)
        return {};
    return ComPtr<T>::adopt(static_cast<T*>(face));
}

namespace lumbase {

/// The IUnknown part of an object whose life its owner governs: references are not counted.
template <class Interface>
class KFakeUnknown : public Interface
{
public:
    HRESULT QueryInterface(const QUuid&, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    quint32 AddRef() override { return 1; }
    quint32 Release() override { return 1; }

protected:
    ~KFakeUnknown() = default;
};

} // namespace lumbase
