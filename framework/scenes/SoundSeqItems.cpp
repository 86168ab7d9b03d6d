/*
 * Shared base for the sound items: a derived Initialize plays the sound through the sound manager,
 * Update keeps the item running while it plays, and Terminate stops it unless the item does not
 * wait. Fire-and-forget passes one flag as both no-wait and copy, so the manager plays a copy and
 * the item never stops its own sound.
 */
#include "framework/scenes/SoundSeqItems.h"

#include "engine/core/Debug.h"
#include "engine/sound/SoundManager.h"

namespace ilfw
{
SoundSeqItem::SoundSeqItem(il::Sound* sound, il::u32 category, bool noWait, il::u32 id)
    : SequencerItem(id), m_pSound(sound), m_uCategory(category), m_bNoWait(noWait)
{
}

bool SoundSeqItem::Update(il::u32)
{
    if (m_bNoWait)
        return false;
    return m_pSound->IsPlaying();
}

void SoundSeqItem::Terminate()
{
    if (!m_bNoWait)
        m_pSound->Stop();
    SequencerItem::Terminate();
}

void SoundSeqItem::PlaySound(bool copy)
{
    // Without a manager nothing is played, only logged.
    if (il::SoundManager::sm_pInstance == nullptr)
    {
        il::AutomationPrintf("Sequencer: no sound manager, sound skipped [%s]\n", m_pSound->GetName().c_str());
        return;
    }
    il::SoundManager::sm_pInstance->Play(m_pSound, m_uCategory, copy);
}

OwnSoundSeqItem::OwnSoundSeqItem(il::Sound* sound, il::u32 category, bool fireAndForget, il::u32 priority, il::u32 id)
    : SoundSeqItem(sound, category, fireAndForget, id), m_pOwnSound(sound), m_bFireAndForget(fireAndForget),
      m_uPriority(priority)
{
}

void OwnSoundSeqItem::Initialize()
{
    // Priority goes on the item's own sound before it is handed to the manager.
    m_pSound->SetPriority(m_uPriority);
    PlaySound(m_bFireAndForget);
}

PlayStreamingSoundSeqItem::PlayStreamingSoundSeqItem(const char* clip, il::u32 category, il::u32 id, bool fireAndForget,
                                                     il::u32 priority)
    : OwnSoundSeqItem(new il::StreamingSound(clip, true), category, fireAndForget, priority, id)
{
}

PlayMemorySoundSeqItem::PlayMemorySoundSeqItem(const char* name, il::u32 category, bool fireAndForget, il::u32 priority,
                                               il::u32 id)
    : OwnSoundSeqItem(new il::MemorySound(name, true), category, fireAndForget, priority, id)
{
}

PlayMyStreamingSoundSeqItem::PlayMyStreamingSoundSeqItem(il::StreamingSound* sound, il::u32 category,
                                                         const std::string& clip, bool noWait, il::u32 id)
    : SoundSeqItem(sound, category, noWait, id), m_pStreamingSound(sound), m_strClip(clip)
{
}

void PlayMyStreamingSoundSeqItem::Initialize()
{
    // The clip is loaded into the caller's sound only when the item reaches the head, not when it
    // is queued.
    m_pStreamingSound->Load(m_strClip);
    PlaySound(false);
}

PlayMyMemorySoundSeqItem::PlayMyMemorySoundSeqItem(il::MemorySound* sound, il::u32 category, bool noWait, il::u32 id)
    : SoundSeqItem(sound, category, noWait, id)
{
}

void PlayMyMemorySoundSeqItem::Initialize() { PlaySound(false); }

// Category 0 and waiting; with no Initialize of its own the base one plays nothing, so the item
// only waits.
WaitOnMyStreamingSoundSeqItem::WaitOnMyStreamingSoundSeqItem(il::StreamingSound* sound, il::u32 id)
    : SoundSeqItem(sound, 0, false, id)
{
}
} // namespace ilfw
