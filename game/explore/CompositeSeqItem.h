#pragma once
// A sequencer item that runs a group of items side by side as one step: hide one
// animation, show another, play a clip and move the gestures with it. Characters
// build one per line or gesture, conversations one for their start and end, and the
// activities their own combined steps. It owns the items it holds; it ends in the
// first update in which every remaining item has finished.
//
// Owners whose objects the held items call (talking characters) tag the item with a
// register of their own: the item leaves each register when it is deleted, and an
// owner that goes first disowns its live items and removes them by DISOWNED_ID, so
// nothing that points at it can run later.
#include "framework/scenes/SequencerItem.h"

#include <set>
#include <vector>

namespace game
{
class CompositeSeqItem : public ilfw::SequencerItem
{
public:
    typedef std::set<CompositeSeqItem*> Register;
    // Not used by any queueing code: only disowned items answer it.
    static constexpr il::u32 DISOWNED_ID = 0xD150D1EDu;

    explicit CompositeSeqItem(il::u32 id);
    ~CompositeSeqItem() override;

    // Takes ownership; an item added after the start is initialised at once.
    void AddItem(ilfw::SequencerItem* item);

    void Initialize() override;
    // Updates every unfinished item once, in the order of adding; an item that
    // answers false is never updated again. True while any of them still runs.
    bool Update(il::u32 ms) override;
    // Every item, the finished ones included.
    void Terminate() override;
    il::u32 GetID() override;

    // Enters the item into the owner's register until it is deleted.
    void TagOwner(Register& owner);
    // Every owner's register: the item is disowned and leaves them all, so that
    // the next removal of DISOWNED_ID deletes it.
    static void DisownAll(Register& owner);

private:
    std::vector<Register*> m_owners;
    bool m_bDisowned = false;
    std::vector<ilfw::SequencerItem*> m_items;
    std::vector<ilfw::SequencerItem*> m_running;
};
} // namespace game
