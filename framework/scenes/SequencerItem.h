#pragma once
// One step of a sequencer's time-line: a wait, an animation, a sound, a call. The
// queueing code builds it on the heap; the sequencer owns it from then on, starts it
// when it reaches the head (sets it active, Initialize), updates it once per frame
// until Update answers false, terminates it (clears active, Terminate) and deletes it.
// An item may clear its own active flag inside Initialize to be removed at once
// without an update or a Terminate. The id tags groups of items for cancelling.
#include "engine/core/Types.h"

namespace ilfw
{
class SequencerItem
{
public:
    // A started item deleted by anyone but the sequencer still gets the base
    // Terminate; a derived one cannot run, its part being gone already.
    virtual ~SequencerItem();
    SequencerItem(const SequencerItem&) = delete;
    SequencerItem& operator=(const SequencerItem&) = delete;

    virtual void Initialize();
    // True while the item still runs; the base is done in the frame it starts.
    virtual bool Update(il::u32 ms);
    // Clears the id.
    virtual void Terminate();
    virtual il::u32 GetID();

    bool IsActive() const { return m_bActive; }
    void SetActive(bool active) { m_bActive = active; }

protected:
    explicit SequencerItem(il::u32 id = 0) : m_bActive(false), m_uID(id) {}

private:
    bool m_bActive;
    il::u32 m_uID;
};
} // namespace ilfw
