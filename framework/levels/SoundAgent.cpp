/*
 * Drives one sound through the action keys sent to a level agent. The file-name key turns an index
 * into the owning scroller scene's string table into a sound name, then looks that sound up in its
 * sound group. The setup and transport keys then act on that sound, the transport keys only while
 * the agent is enabled. Disabling stops the sound, and the factory builds the agent from its
 * scene's context pool.
 */
#include "framework/levels/SoundAgent.h"

#include "engine/core/AgentContainer.h"
#include "engine/core/AttributeList.h"
#include "engine/core/ContextPool.h"
#include "engine/core/Debug.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundGroup.h"
#include "engine/sound/SoundManager.h"
#include "framework/levels/ScrollerScene.h"

namespace ilfw
{
SoundAgent::SoundAgent(il::ContextPool& pool) : il::Agent(pool), m_pSound(nullptr) {}

void SoundAgent::SelectSound(il::u32 index)
{
    // Both are cleared first, so a failed choice leaves no sound from an earlier one.
    m_pSound = nullptr;
    m_soundName.clear();
    il::Scene* scene = m_contextPool.m_pScene;
    // The kind check guards the static_cast below.
    if (scene == nullptr || !il::IsKindOf<ScrollerScene>(scene))
    {
        il::AutomationPrintf("SoundAgent: no scroller scene to name sound %u; no sound\n", index);
        return;
    }
    const StringTable& table = static_cast<ScrollerScene*>(scene)->GetStringTable();
    if (index >= table.GetCount())
    {
        il::AutomationPrintf("SoundAgent: sound name %u past the string table's %u; no sound\n", index,
                             static_cast<il::u32>(table.GetCount()));
        return;
    }
    m_soundName = table.GetString(index);
    // The lookup may give null; keys then are still taken but do nothing.
    m_pSound = il::SoundGroup::FindSound(m_soundName);
}

bool SoundAgent::ApplySoundKey(il::u32 key, il::u32 value)
{
    const bool enabled = IsEnabled();
    switch (key)
    {
    case VOLUME_KEY:
        m_pSound->SetVolume(value);
        return true;
    case PRIORITY_KEY:
        m_pSound->SetPriority(value);
        return true;
    case PAN_KEY:
        // Pan is taken as signed: a value of 0xFFFFFFF6 becomes -10.
        m_pSound->SetPan(static_cast<il::s32>(value));
        return true;
    case LOOP_KEY:
        // Any non-zero value turns looping on.
        m_pSound->SetLoop(value != 0);
        return true;
    case PLAY_KEY:
        if (enabled && il::SoundManager::sm_pInstance != nullptr)
            il::SoundManager::sm_pInstance->Play(m_pSound, SOUND_CATEGORY, false);
        return true;
    case PAUSE_KEY:
        if (enabled)
            m_pSound->Pause();
        return true;
    case RESUME_KEY:
        if (enabled)
            m_pSound->Resume();
        return true;
    case STOP_KEY:
        if (enabled)
            m_pSound->Stop();
        return true;
    default:
        return false;
    }
}

bool SoundAgent::HandleAction(il::u32 key, il::u32 value)
{
    if (key == FILE_NAME_KEY)
    {
        SelectSound(value);
        return true;
    }
    static const il::u32 soundKeys[] = {VOLUME_KEY, PRIORITY_KEY, PAN_KEY,    LOOP_KEY,
                                        PLAY_KEY,   PAUSE_KEY,    RESUME_KEY, STOP_KEY};
    for (il::u32 soundKey : soundKeys)
        if (key == soundKey)
            return m_pSound == nullptr || ApplySoundKey(key, value);
    return il::Agent::HandleAction(key, value);
}

void SoundAgent::DisableImpl()
{
    // Stopping happens only when a sound was chosen.
    if (m_pSound != nullptr)
        m_pSound->Stop();
}

il::Agent* SoundAgentFactory::CreateAgent(il::AgentEntry* entry, const il::AgentStyle* style,
                                          const il::AttributeList& attributes)
{
    // Without a scene or a context pool, nothing is allocated and null is returned.
    il::ContextPool* pool = entry->m_pScene != nullptr ? entry->m_pScene->GetContextPool() : nullptr;
    if (pool == nullptr)
    {
        il::AutomationPrintf("SoundAgentFactory: the record's scene has no context pool\n");
        return nullptr;
    }
    SoundAgent* agent = new SoundAgent(*pool);
    agent->SetParent(entry->m_pContainer != nullptr ? entry->m_pContainer->GetOwner() : nullptr);
    // The style is applied before the attributes, so where both set a key the record's attribute
    // is applied last; Init runs after both.
    if (style != nullptr)
        style->Apply(agent);
    attributes.Apply(agent);
    agent->Init();
    return agent;
}
} // namespace ilfw
