/*
 * Keeps one category's play list in step with its sounds. Add subscribes the category to a sound,
 * and that sound's stopped, failed or finished event runs the manager's post-play rules, then
 * takes the entry out and deletes a manager-made copy. A hold lets the manager keep using a sound
 * whose own Play or Stop made it leave, putting its deletion off until EndHold.
 */
#include "engine/sound/SoundCategoryData.h"

#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"

namespace il
{
namespace
{
const u32 DEFAULT_PRIORITY = 50;
} // namespace

SoundCategoryData::SoundCategoryData(u32 id, u32 slotCount)
    : m_uId(id), m_uSlotCount(slotCount), m_uPriority(DEFAULT_PRIORITY), m_hold{nullptr, false, false}
{
}

void SoundCategoryData::OnEventOccurred(Sound* sound, const EventData* data)
{
    switch (data->m_uType)
    {
    case SoundEvent::eStopped:
    case SoundEvent::eFailed:
    case SoundEvent::eFinished:
        // The rules run first, while the sound is still on the list; only then does it leave.
        if (SoundManager::sm_pInstance != nullptr)
            SoundManager::sm_pInstance->ExecutePostPlayRules(sound, this);
        Remove(sound);
        break;
    default:
        break;
    }
}

void SoundCategoryData::Add(SoundData& entry)
{
    entry.m_pSound->AddListener(this);
    m_playList.push_back(entry);
}

void SoundCategoryData::Remove(Sound* sound)
{
    for (std::list<SoundData>::iterator it = m_playList.begin(); it != m_playList.end(); ++it)
    {
        if (it->m_pSound != sound)
            continue;
        // Read before the erase, which invalidates the entry; only the first matching entry is
        // removed.
        const bool copy = it->m_bCopy;
        m_playList.erase(it);
        sound->RemoveListener(this);
        // A held sound is only marked here, and EndHold deletes it later if it was a copy.
        if (sound == m_hold.m_pSound)
        {
            m_hold.m_bLeft = true;
            m_hold.m_bCopy = copy;
        }
        else if (copy)
            delete sound;
        return;
    }
}

SoundData* SoundCategoryData::FindSound(Sound* sound)
{
    for (SoundData& entry : m_playList)
        if (entry.m_pSound == sound)
            return &entry;
    return nullptr;
}

SoundCategoryData::Hold SoundCategoryData::HoldDeletion(Sound* sound)
{
    const Hold previous = m_hold;
    m_hold = Hold{sound, false, false};
    return previous;
}

bool SoundCategoryData::EndHold(const Hold& previous)
{
    const Hold ended = m_hold;
    m_hold = previous;
    if (ended.m_bLeft && ended.m_bCopy)
        delete ended.m_pSound;
    return ended.m_bLeft;
}
} // namespace il
