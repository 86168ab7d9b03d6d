#pragma once
#include "engine/core/NoCopy.h"

#include <cassert>
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace il
{
// A stack of objects allocated once, up front: users pop one when they need it and
// push it back when done, so the last object returned is the first reused. The
// store deletes only the objects it holds when it is destroyed; objects out on loan
// at that moment are not its to delete.
//
// A store of raw blocks holds storage for one T each with nothing constructed in it,
// for objects without a default constructor: Construct builds a T in a popped block
// and Destroy runs its destructor and pushes the block back.
template <typename T>
class Prealloc : public NoCopy
{
public:
    struct RawBlocks
    {
    };

    explicit Prealloc(unsigned int count) : m_bRaw(false)
    {
        m_apFree.reserve(count);
        for (unsigned int i = 0; i < count; ++i)
            m_apFree.push_back(new T[1]);
    }

    Prealloc(unsigned int count, RawBlocks) : m_bRaw(true)
    {
        m_apFree.reserve(count);
        for (unsigned int i = 0; i < count; ++i)
            m_apFree.push_back(reinterpret_cast<T*>(new unsigned char[sizeof(T)]));
    }

    ~Prealloc() override
    {
        for (T* pObject : m_apFree)
        {
            if (m_bRaw)
                delete[] reinterpret_cast<unsigned char*>(pObject);
            else
                delete[] pObject;
        }
    }

    // Raw stores only; the store must not be empty.
    template <typename... Args>
    T* Construct(Args&&... args)
    {
        assert(m_bRaw);
        return new (Pop()) T(std::forward<Args>(args)...);
    }

    void Destroy(T* pObject)
    {
        assert(m_bRaw);
        pObject->~T();
        Push(pObject);
    }

    bool IsEmpty() const { return m_apFree.empty(); }
    size_t GetFreeCount() const { return m_apFree.size(); }

    // The store must not be empty.
    T* Pop()
    {
        assert(!IsEmpty());
        T* pObject = m_apFree.back();
        m_apFree.pop_back();
        return pObject;
    }

    void Push(T* pObject) { m_apFree.push_back(pObject); }

private:
    std::vector<T*> m_apFree;
    bool m_bRaw;
};
} // namespace il
