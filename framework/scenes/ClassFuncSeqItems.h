#pragma once
// The sequencer items that call a member function of some object. They store a plain
// function and an untyped object pointer, never a member-function pointer: each
// (class, member) pair queued somewhere gets a trampoline instantiated from ClassFunc,
// ClassFuncWithParam or ClassReturnFunc in the source file that queues it, e.g.
//
//     new ClassFuncSeqItem(&ClassFunc<SceneManager, &SceneManager::PlayScene>,
//                          static_cast<SceneManager*>(this), 0)
//
// The trampoline casts the object back to its class, so the pointer must be passed as
// a pointer to exactly that class (not to a derived class with other bases in front).
// The call dispatches virtually where the member is virtual. The object must outlive
// the item.
#include "framework/scenes/SequencerItem.h"

namespace ilfw
{
template <typename T, void (T::*F)()>
void ClassFunc(void* object)
{
    (static_cast<T*>(object)->*F)();
}

template <typename T, typename P, void (T::*F)(P)>
void ClassFuncWithParam(void* object, P value)
{
    (static_cast<T*>(object)->*F)(value);
}

template <typename T, bool (T::*F)()>
bool ClassReturnFunc(void* object)
{
    return (static_cast<T*>(object)->*F)();
}

// Calls function(object) once, in the frame it starts; done in that frame.
class ClassFuncSeqItem : public SequencerItem
{
public:
    typedef void (*Function)(void*);

    ClassFuncSeqItem(Function function, void* object, il::u32 id = 0);

    bool Update(il::u32 ms) override;

private:
    Function m_pFunction;
    void* m_pObject;
};

// Calls function(object, value) once. The value is held as a T: a copy for a value
// type, a reference for a reference type (whose referent must outlive the item).
template <typename T>
class ClassFuncSeqItemWithParam : public SequencerItem
{
public:
    typedef void (*Function)(void*, T);

    ClassFuncSeqItemWithParam(Function function, void* object, T value, il::u32 id = 0)
        : SequencerItem(id), m_pFunction(function), m_pObject(object), m_value(value)
    {
    }

    bool Update(il::u32) override
    {
        m_pFunction(m_pObject, m_value);
        return false;
    }

private:
    Function m_pFunction;
    void* m_pObject;
    T m_value;
};

// Calls function(object) every frame, the first included, until it answers the
// wanted result.
class ClassCheckBoolFuncSeqItem : public SequencerItem
{
public:
    typedef bool (*Function)(void*);

    ClassCheckBoolFuncSeqItem(Function function, void* object, bool wanted, il::u32 id = 0);

    bool Update(il::u32 ms) override;

private:
    Function m_pFunction;
    void* m_pObject;
    bool m_bWanted;
};
} // namespace ilfw
