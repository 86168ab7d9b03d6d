#pragma once
#include "engine/core/NoCopy.h"

#include <cassert>
#include <cstddef>
#include <vector>

namespace il
{
// A stack of objects allocated once, up front: users pop one when they need it and
// push it back when done, so the last object returned is the first reused. The
// store deletes only the objects it holds when it is destroyed; objects out on loan
// at that moment are not its to delete.
template <typename T>
class Prealloc : public NoCopy
{
public:
    explicit Prealloc(unsigned int count)
    {
        m_apFree.reserve(count);
        for (unsigned int i = 0; i < count; ++i)
            m_apFree.push_back(new T[1]);
    }

    ~Prealloc() override
    {
        for (T* pObject : m_apFree)
            delete[] pObject;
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
};
} // namespace il
