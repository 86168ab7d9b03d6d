#pragma once
// The time-line of every flow that takes more than one frame: scene changes,
// cut-scenes, questions, a character's lines, a menu's prompts. A queue of items run
// one at a time, head first: an item starts when it reaches the head, is updated once
// per frame until it is done, then is terminated and deleted, and the next item starts
// in the next frame. At most one item is serviced per Update, so even an item that is
// done at once takes a frame. Scenes, the scene manager, menus, the question manager
// and talking characters each own one; the sequencer owns the queued items.
//
// An owner must empty its sequencer before it deletes anything the queued items
// point at (animations, sounds, itself as the object of a call).
#include "framework/scenes/SequencerItem.h"

#include <list>

namespace ilfw
{
class Sequencer
{
public:
    typedef std::list<SequencerItem*> ItemList;
    typedef ItemList::iterator iterator;

    Sequencer() = default;
    virtual ~Sequencer();
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;

    // The queueing operations take ownership and return the new entry.
    iterator AppendItem(SequencerItem* item);
    // In array order; the last one's entry (the end when count is 0).
    iterator AppendItems(SequencerItem** items, int count);
    iterator InsertBefore(iterator position, SequencerItem* item);
    // At the tail when position is the end.
    iterator InsertAfter(iterator position, SequencerItem* item);
    // In front of everything not started: never before a running head.
    iterator Prepend(SequencerItem* item);

    // Removes the head (terminating it when it runs) and deletes it; the queue must
    // not be empty.
    void PopItem();
    void Empty();
    bool IsEmpty() const { return m_items.empty(); }
    // How many queued items, started or not, carry the id.
    il::u32 HasSeqID(il::u32 id);
    // Removes the first item with the id, or all of them, wherever they stand; true
    // when one was removed.
    bool TerminateItemID(il::u32 id, bool all);

    void Update(il::u32 ms);

private:
    // Unlinks the entry, terminates its item when active and deletes it.
    void Remove(iterator entry);
    // Deletes the item, or, while it is the one being called, marks it for deletion
    // when its call returns: a call may cancel its own item through TerminateItemID.
    void Dispose(SequencerItem* item);
    void BeginCall(SequencerItem* item);
    // True when the called item was removed during the call (it is deleted now).
    bool EndCall(SequencerItem* item);

    ItemList m_items;
    SequencerItem* m_pCalled = nullptr;
    bool m_bCalledRemoved = false;
};
} // namespace ilfw
