/*
 * Each item keeps a trampoline and an untyped object and calls one with the other from Update.
 */
#include "framework/scenes/ClassFuncSeqItems.h"

namespace ilfw
{
ClassFuncSeqItem::ClassFuncSeqItem(Function function, void* object, il::u32 id)
    : SequencerItem(id), m_pFunction(function), m_pObject(object)
{
}

bool ClassFuncSeqItem::Update(il::u32)
{
    m_pFunction(m_pObject);
    // Done after one call, so the function runs exactly once.
    return false;
}

ClassCheckBoolFuncSeqItem::ClassCheckBoolFuncSeqItem(Function function, void* object, bool wanted, il::u32 id)
    : SequencerItem(id), m_pFunction(function), m_pObject(object), m_bWanted(wanted)
{
}

// Runs on (true) while the answer differs from the wanted one.
bool ClassCheckBoolFuncSeqItem::Update(il::u32) { return m_pFunction(m_pObject) != m_bWanted; }
} // namespace ilfw
