/*
 * Runs a group of owned items together and keeps itself listed in the registers of the owners that
 * tagged it. Update drops each finished item and reports whether any is still running. DisownAll
 * marks an owner's items, unlinks them from every register, and switches their ID to DISOWNED_ID.
 */
#include "game/explore/CompositeSeqItem.h"

#include <cstddef>

namespace game
{
CompositeSeqItem::CompositeSeqItem(il::u32 id) : SequencerItem(id) {}

CompositeSeqItem::~CompositeSeqItem()
{
    // Leaves each register before it is freed, so no register keeps a pointer to it. A disowned
    // item's list is already empty.
    for (Register* owner : m_owners)
        owner->erase(this);
    for (ilfw::SequencerItem* item : m_items)
        delete item;
}

void CompositeSeqItem::AddItem(ilfw::SequencerItem* item)
{
    m_items.push_back(item);
    m_running.push_back(item);
    if (IsActive())
        item->Initialize();
}

void CompositeSeqItem::Initialize()
{
    for (ilfw::SequencerItem* item : m_items)
        item->Initialize();
}

bool CompositeSeqItem::Update(il::u32 ms)
{
    // By index: an item's update may add another item to the group.
    bool running = false;
    for (size_t i = 0; i < m_running.size();)
    {
        // A finished item is erased without advancing i. With A, B, C and B finishing, C moves to
        // index 1 and is updated next.
        if (m_running[i]->Update(ms))
        {
            running = true;
            ++i;
        }
        else
            m_running.erase(m_running.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return running;
}

void CompositeSeqItem::Terminate()
{
    for (ilfw::SequencerItem* item : m_items)
        item->Terminate();
    SequencerItem::Terminate();
}

il::u32 CompositeSeqItem::GetID() { return m_bDisowned ? DISOWNED_ID : SequencerItem::GetID(); }

void CompositeSeqItem::TagOwner(Register& owner)
{
    m_owners.push_back(&owner);
    owner.insert(this);
}

void CompositeSeqItem::DisownAll(Register& owner)
{
    // Copies the register first, because erasing each item from all its registers also erases it
    // from owner and would break iteration over owner itself.
    const Register items = owner;
    for (CompositeSeqItem* item : items)
    {
        item->m_bDisowned = true;
        for (Register* other : item->m_owners)
            other->erase(item);
        item->m_owners.clear();
    }
}
} // namespace game
