#pragma once
// One numbered sound category of the sound manager: how many sounds may play in it
// at once (its slots), its priority among the categories, its rules and its play
// list (oldest first). The category listens to the sounds it holds: a sound that
// stops, fails or finishes runs the category's post-play rules and leaves the list;
// a copy the manager made is deleted then.
#include "engine/core/Event.h"
#include "engine/core/Types.h"

#include <list>

namespace il
{
class Sound;
class SoundRule;

struct SoundData
{
    Sound* m_pSound;
    bool m_bCopy; // made by the manager with Copy(); deleted when it leaves
};

class SoundCategoryData : public EventListener<Sound>
{
public:
    SoundCategoryData(u32 id, u32 slotCount);

    void OnEventOccurred(Sound* sound, const EventData* data) override;

    // Listens to the sound and appends the entry.
    void Add(SoundData& entry);
    // Forgets the sound's entry, if any (deleting a copy).
    void Remove(Sound* sound);
    SoundData* FindSound(Sound* sound);

    // While a sound is held, its leaving the list does not delete it: the manager
    // still uses it after the call that made it leave (its Play or Stop). Holds nest;
    // EndHold restores the one before and deletes the held copy if it left.
    struct Hold
    {
        Sound* m_pSound;
        bool m_bLeft;
        bool m_bCopy;
    };
    Hold HoldDeletion(Sound* sound);
    // Whether the held sound left the list during the hold.
    bool EndHold(const Hold& previous);

    u32 GetId() const { return m_uId; }
    u32 GetSlotCount() const { return m_uSlotCount; }
    u32 GetPriority() const { return m_uPriority; }
    void SetPriority(u32 priority) { m_uPriority = priority; }
    std::list<SoundData>& GetPlayList() { return m_playList; }
    std::list<SoundRule*>& GetRules() { return m_rules; }

private:
    u32 m_uId;
    u32 m_uSlotCount;
    std::list<SoundData> m_playList;
    std::list<SoundRule*> m_rules;
    u32 m_uPriority;
    Hold m_hold;
};
} // namespace il
