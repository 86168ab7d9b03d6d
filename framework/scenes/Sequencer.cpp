/*
 * Runs the queue one head item per Update. Every removal goes through Remove, which unlinks the
 * entry, calls Terminate only on a started item and then disposes of it. BeginCall and EndCall
 * bracket each call into an item. An item removed during its own Initialize or Update (for
 * instance by TerminateItemID from inside that call) is deleted only after the call returns, and
 * Update then stops touching it.
 */
#include "framework/scenes/Sequencer.h"

#include <algorithm>
#include <iterator>

namespace ilfw
{
Sequencer::~Sequencer() { Empty(); }

Sequencer::iterator Sequencer::AppendItem(SequencerItem* item) { return m_items.insert(m_items.end(), item); }

Sequencer::iterator Sequencer::AppendItems(SequencerItem** items, int count)
{
    iterator last = m_items.end();
    for (int i = 0; i < count; ++i)
        last = AppendItem(items[i]);
    return last;
}

Sequencer::iterator Sequencer::InsertBefore(iterator position, SequencerItem* item)
{
    return m_items.insert(position, item);
}

Sequencer::iterator Sequencer::InsertAfter(iterator position, SequencerItem* item)
{
    // std::next of the end is not allowed, so the end is taken as an append.
    if (position == m_items.end())
        return AppendItem(item);
    return m_items.insert(std::next(position), item);
}

Sequencer::iterator Sequencer::Prepend(SequencerItem* item)
{
    // A running head keeps its place: with [A running, B] the new item goes between them, giving
    // [A, new, B].
    if (m_items.empty() || !m_items.front()->IsActive())
        return m_items.insert(m_items.begin(), item);
    return m_items.insert(std::next(m_items.begin()), item);
}

void Sequencer::PopItem() { Remove(m_items.begin()); }

void Sequencer::Empty()
{
    while (!m_items.empty())
        PopItem();
}

il::u32 Sequencer::HasSeqID(il::u32 id)
{
    il::u32 count = 0;
    for (SequencerItem* item : m_items)
        if (item->GetID() == id)
            ++count;
    return count;
}

bool Sequencer::TerminateItemID(il::u32 id, bool all)
{
    bool removed = false;
    for (;;)
    {
        // From the head each time: a Terminate may change the queue.
        const iterator match =
            std::find_if(m_items.begin(), m_items.end(), [id](SequencerItem* item) { return item->GetID() == id; });
        if (match == m_items.end())
            return removed;
        Remove(match);
        removed = true;
        if (!all)
            return true;
    }
}

void Sequencer::Update(il::u32 ms)
{
    if (m_items.empty())
        return;
    const iterator head = m_items.begin();
    SequencerItem* item = *head;
    if (!item->IsActive())
    {
        item->SetActive(true);
        BeginCall(item);
        item->Initialize();
        // True when the item was removed during Initialize; it is already deleted and head no
        // longer valid, so nothing more may touch either.
        if (EndCall(item))
            return;
        if (!item->IsActive())
        {
            // Ended itself in Initialize: no update, no Terminate.
            m_items.erase(head);
            delete item;
            return;
        }
    }
    // The first update gets the whole time of the frame the item started in.
    BeginCall(item);
    const bool running = item->Update(ms);
    if (EndCall(item) || running)
        return;
    // Done: the item is still active, so Remove terminates it before deleting it; the next item
    // starts on the next Update.
    Remove(head);
}

void Sequencer::Remove(iterator entry)
{
    SequencerItem* item = *entry;
    m_items.erase(entry);
    // An item that never started is deleted without a Terminate.
    if (item->IsActive())
    {
        item->SetActive(false);
        item->Terminate();
    }
    Dispose(item);
}

void Sequencer::Dispose(SequencerItem* item)
{
    if (item == m_pCalled)
        m_bCalledRemoved = true;
    else
        delete item;
}

void Sequencer::BeginCall(SequencerItem* item)
{
    m_pCalled = item;
    m_bCalledRemoved = false;
}

bool Sequencer::EndCall(SequencerItem* item)
{
    m_pCalled = nullptr;
    if (!m_bCalledRemoved)
        return false;
    m_bCalledRemoved = false;
    delete item;
    return true;
}
} // namespace ilfw
