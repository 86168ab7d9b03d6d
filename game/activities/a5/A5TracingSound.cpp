/*
 * Shares one looping sound among its owners through a static set of the owners that want it. Play
 * adds the owner and starts the sound if it is idle. Stop removes the owner and stops the sound
 * only once the set is empty; the destructor calls Stop.
 */
#include "game/activities/a5/A5TracingSound.h"

#include "engine/core/Debug.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundGroup.h"
#include "game/activities/a5/A5Dialogue.h"

namespace game
{
std::set<void*> A5TracingSound::s_Players;

A5TracingSound::A5TracingSound(void* owner) : m_pOwner(owner), m_pSound(nullptr)
{
    const std::string name = A5Sfx()[A5Sfx::TracingLoop];
    m_pSound = il::SoundGroup::FindSound(name);
    if (m_pSound == nullptr)
    {
        // Logged once a run: every figure and skater would repeat it.
        static bool s_bLogged = false;
        if (!s_bLogged)
            il::AutomationPrintf("A5TracingSound: resident sound %s not loaded; tracing is silent\n", name.c_str());
        s_bLogged = true;
        return;
    }
    m_pSound->SetLoop(true);
}

A5TracingSound::~A5TracingSound() { Stop(); }

void A5TracingSound::Play()
{
    // The owner is added even when the sound is missing, so GetPlayers still shows who wants it.
    s_Players.insert(m_pOwner);
    if (m_pSound != nullptr && !m_pSound->IsPlaying())
        m_pSound->Play();
}

void A5TracingSound::Stop()
{
    s_Players.erase(m_pOwner);
    if (s_Players.empty() && m_pSound != nullptr)
        m_pSound->Stop();
}
} // namespace game
