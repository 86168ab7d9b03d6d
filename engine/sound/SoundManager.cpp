/*
 * Runs the one sound manager. Create builds the numbered categories. Play passes a sound through
 * the category's rules, slot replacement and the per-class global limit, then adds the sound (or a
 * copy) to the category's play list and starts it; the category's listener takes ended sounds back
 * off. Update rebuilds the counts of playing memory and streaming sounds from the play lists, and
 * Play and the stops adjust them in between. The background music sits outside the categories, so
 * no rules or limits apply to it, but Update counts it as streaming.
 */
#include "engine/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Settings.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundGroup.h"

#include <algorithm>
#include <set>

namespace il
{
namespace
{
const u32 DEFAULT_MEMORY_LIMIT = 8;
const u32 DEFAULT_STREAMING_LIMIT = 3;

// Ascending order, so lower priority values come first in m_priorityOrder.
bool CategoryPriorityCompare(const SoundCategoryData* a, const SoundCategoryData* b)
{
    return a->GetPriority() < b->GetPriority();
}

// Gives 0 when no settings exist, and the music then takes 0 as its volume.
u32 BackgroundMusicLevel()
{
    return Settings::s_pSettings == nullptr ? 0 : Settings::s_pSettings->GetU32Value("Background Music Level");
}
} // namespace

SoundManager* SoundManager::sm_pInstance = nullptr;

// A second Create is ignored; ids and slots each hold count entries.
void SoundManager::Create(u32 count, const u32* ids, const u32* slots)
{
    if (sm_pInstance != nullptr)
        return;
    sm_pInstance = new SoundManager();
    sm_pInstance->Initialise(count, ids, slots);
}

void SoundManager::Destroy()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

SoundManager::SoundManager()
    : m_pBackgroundMusic(nullptr), m_uGlobalLimits{DEFAULT_MEMORY_LIMIT, DEFAULT_STREAMING_LIMIT}, m_uClassCounts{0, 0}
{
}

// Stopping first lets the categories run post-play rules and delete their copies while the rules
// still exist.
SoundManager::~SoundManager()
{
    StopAll();
    // A rule installed in several categories is deleted once.
    std::set<SoundRule*> rules;
    for (std::pair<const u32, SoundCategoryData*>& entry : m_categories)
    {
        rules.insert(entry.second->GetRules().begin(), entry.second->GetRules().end());
        delete entry.second;
    }
    for (SoundRule* rule : rules)
        delete rule;
}

void SoundManager::Initialise(u32 count, const u32* ids, const u32* slots)
{
    for (u32 i = 0; i < count; ++i)
    {
        SoundCategoryData* category = new SoundCategoryData(ids[i], slots[i]);
        m_categories[ids[i]] = category;
        m_priorityOrder.push_back(category);
    }
}

void SoundManager::SetCategoryPriority(u32 id, u32 priority)
{
    SoundCategoryData* category = GetCategory(id);
    if (category == nullptr)
        return;
    category->SetPriority(priority);
    // stable_sort keeps categories of equal priority in the order they already had.
    std::stable_sort(m_priorityOrder.begin(), m_priorityOrder.end(), CategoryPriorityCompare);
}

void SoundManager::AddRule(SoundRule* rule)
{
    // A rule for a single category is dropped when that category does not exist. An ANY rule goes
    // into each category created so far, as the same pointer in every list.
    if (rule->GetCategory() != SoundRule::ANY)
    {
        if (SoundCategoryData* category = GetCategory(rule->GetCategory()))
            category->GetRules().push_back(rule);
        return;
    }
    for (std::pair<const u32, SoundCategoryData*>& entry : m_categories)
        entry.second->GetRules().push_back(rule);
}

void SoundManager::RemoveRule(SoundRule* rule)
{
    // Only unlinks the rule; it is not deleted here.
    for (std::pair<const u32, SoundCategoryData*>& entry : m_categories)
        entry.second->GetRules().remove(rule);
}

SoundCategoryData* SoundManager::GetCategory(u32 id)
{
    std::map<u32, SoundCategoryData*>::iterator entry = m_categories.find(id);
    return entry == m_categories.end() ? nullptr : entry->second;
}

bool SoundManager::Play(Sound* sound, u32 categoryId, bool copy)
{
    // A silent sound is refused before any rule runs.
    if (sound->GetVolume() == 0)
        return false;
    SoundCategoryData* category = GetCategory(categoryId);
    if (category == nullptr || !ExecutePreSlotCheckRules(sound, category))
        return false;
    // A full category must first free a slot.
    if (category->GetPlayList().size() == category->GetSlotCount() && !ExecuteReplacementCheckRules(sound, category))
        return false;
    if (!ExecuteGlobalLimitReplacement(sound, category))
    {
        AutomationPrintf("SoundManager::Play: Global limit reached, sound skipped [%s]\n", sound->GetName().c_str());
        return false;
    }
    ExecutePrePlayRules(sound, category);
    // Stops any channel the passed sound itself holds, before a copy is made from it.
    sound->Stop();
    if (copy)
        sound = sound->Copy();
    // Read now, because once EndHold returns a copy that left may already be deleted; the count
    // below uses this value, not the sound.
    const u32 soundClass = sound->GetClass();
    SoundData entry = {sound, copy};
    category->Add(entry);
    // A sound that fails to start leaves through its failed event, and one that
    // fires nothing (a memory sound without samples) is taken out here; either way
    // it is not counted, and a copy is deleted only once Play has returned.
    const SoundCategoryData::Hold previous = category->HoldDeletion(sound);
    const bool playing = sound->Play();
    if (!playing && category->FindSound(sound) != nullptr)
    {
        ExecutePostPlayRules(sound, category);
        category->Remove(sound);
    }
    category->EndHold(previous);
    if (playing)
        ++m_uClassCounts[soundClass];
    return playing;
}

bool SoundManager::Play(const std::string& name, u32 categoryId, u32 volume)
{
    if (SoundGroup::FindSound(name) != nullptr)
        return PlayFromGroup(name, categoryId, volume);
    // A stack sound: passing copy as true makes the category hold a heap copy, since this one dies
    // on return.
    StreamingSound temporary(name, true);
    temporary.SetVolume(volume);
    return Play(&temporary, categoryId, true);
}

bool SoundManager::PlayFromGroup(const std::string& name, u32 categoryId, u32 volume)
{
    MemorySound* resident = SoundGroup::FindSound(name);
    if (resident == nullptr)
        return false;
    // The volume is set on the group's resident sound and stays there; the category plays a copy
    // of it.
    resident->SetVolume(volume);
    return Play(resident, categoryId, true);
}

bool SoundManager::PlayFromGroup(const char* name, u32 categoryId, u32 volume)
{
    return PlayFromGroup(std::string(name), categoryId, volume);
}

bool SoundManager::ApplyRule(SoundRule* rule, Sound* sound, SoundCategoryData* own, SoundCategoryData* target)
{
    SoundRuleResult result = {0, 0, 0};
    rule->Apply(sound, own, target, result);
    // Any nonzero reject count refuses; a rule that writes nothing allows.
    return result.m_uReject == 0;
}

bool SoundManager::RunRules(u32 kind, Sound* sound, SoundCategoryData* category)
{
    // &= still calls every matching rule after one refuses. A rule with an ANY target runs once
    // per category, the own one included, and a rule whose target category does not exist is
    // skipped.
    bool allowed = true;
    for (SoundRule* rule : category->GetRules())
    {
        if (!rule->Matches(kind, sound->GetType()))
            continue;
        if (rule->GetTargetCategory() != SoundRule::ANY)
        {
            if (SoundCategoryData* target = GetCategory(rule->GetTargetCategory()))
                allowed &= ApplyRule(rule, sound, category, target);
            continue;
        }
        for (std::pair<const u32, SoundCategoryData*>& entry : m_categories)
            allowed &= ApplyRule(rule, sound, category, entry.second);
    }
    return allowed;
}

bool SoundManager::ExecutePreSlotCheckRules(Sound* sound, SoundCategoryData* category)
{
    return RunRules(SoundRuleKind::ePreSlotCheck, sound, category);
}

void SoundManager::ExecutePrePlayRules(Sound* sound, SoundCategoryData* category)
{
    RunRules(SoundRuleKind::ePrePlay, sound, category);
}

void SoundManager::ExecutePostPlayRules(Sound* sound, SoundCategoryData* category)
{
    RunRules(SoundRuleKind::ePostPlay, sound, category);
}

void SoundManager::CountStop(const Sound* sound)
{
    // Sounds that ended by themselves are counted until the next Update, so a stop
    // may find the count already at 0: it stays there instead of wrapping.
    u32& count = m_uClassCounts[sound->GetClass()];
    if (count > 0)
        --count;
}

// The hold keeps a copy alive through Stop's stopped event, whose listener runs the post-play
// rules and removes the entry. A sound that fires nothing is handled here instead, so the entry is
// gone either way.
void SoundManager::StopListed(Sound* sound, SoundCategoryData* category)
{
    CountStop(sound);
    const SoundCategoryData::Hold previous = category->HoldDeletion(sound);
    sound->Stop();
    if (category->FindSound(sound) != nullptr)
    {
        ExecutePostPlayRules(sound, category);
        category->Remove(sound);
    }
    category->EndHold(previous);
}

bool SoundManager::ExecuteReplacementCheckRules(Sound* sound, SoundCategoryData* category)
{
    // Example: with 2 slots, listed priorities 70 then 40, and a newcomer at 50, the 70 is skipped
    // and the 40 is stopped, leaving 1 < 2, so the newcomer gets the slot.
    std::list<SoundData>& playList = category->GetPlayList();
    const u32 priority = sound->GetPriority();
    // The oldest entry not above the newcomer's priority gives way; the walk ends
    // there, as the stop changes the list.
    for (SoundData& entry : playList)
    {
        if (entry.m_pSound->GetPriority() > priority)
            continue;
        StopListed(entry.m_pSound, category);
        if (playList.size() < category->GetSlotCount())
            return true;
        break;
    }
    // Otherwise a matching replacement-check rule, applied with the category as its own target,
    // may stop sounds; the first rule after which a slot is free admits the newcomer.
    for (SoundRule* rule : category->GetRules())
    {
        if (!rule->Matches(SoundRuleKind::eReplacementCheck, sound->GetType()))
            continue;
        SoundRuleResult result = {0, 0, 0};
        rule->Apply(sound, category, category, result);
        if (result.m_uStopped > 0 && playList.size() < category->GetSlotCount())
            return true;
    }
    return false;
}

bool SoundManager::ExecuteGlobalLimitReplacement(Sound* sound, SoundCategoryData* category)
{
    const u32 soundClass = sound->GetClass();
    const u32 limit = m_uGlobalLimits[soundClass];
    // A limit of 0 means the class has no limit.
    if (limit == 0 || m_uClassCounts[soundClass] < limit)
        return true;
    // The quietest sound of the class, the newest among equals, in the lowest
    // priority category not above the newcomer's that holds one as quiet as it.
    for (SoundCategoryData* candidates : m_priorityOrder)
    {
        if (candidates->GetPriority() > category->GetPriority())
            continue;
        // The search starts from the newcomer, so an entry must be no louder than it, and <= lets
        // later, newer entries win ties. With the newcomer at volume 60 and entries at 80, 50, 50,
        // the second 50 is stopped.
        Sound* victim = sound;
        for (SoundData& entry : candidates->GetPlayList())
            if (entry.m_pSound->GetClass() == soundClass && entry.m_pSound->GetVolume() <= victim->GetVolume())
                victim = entry.m_pSound;
        if (victim == sound)
            continue;
        AutomationPrintf("SoundManager::Play: Global limit reached, stopping lower priority sound [%s]\n",
                         victim->GetName().c_str());
        StopListed(victim, candidates);
        return true;
    }
    // No category at or below the newcomer's priority holds a quiet enough sound of the class.
    return false;
}

void SoundManager::Stop(u32 id)
{
    SoundCategoryData* category = GetCategory(id);
    if (category == nullptr)
        return;
    // The loop ends because StopListed always takes the front entry off the list.
    while (!category->GetPlayList().empty())
        StopListed(category->GetPlayList().front().m_pSound, category);
}

void SoundManager::StopAll()
{
    for (std::pair<const u32, SoundCategoryData*>& entry : m_categories)
        Stop(entry.first);
}

void SoundManager::Pause(u32 id)
{
    if (SoundCategoryData* category = GetCategory(id))
        for (SoundData& entry : category->GetPlayList())
            entry.m_pSound->Pause();
}

// Each sound's Resume undoes one pause level per call, so a sound paused twice stays paused.
void SoundManager::Resume(u32 id)
{
    if (SoundCategoryData* category = GetCategory(id))
        for (SoundData& entry : category->GetPlayList())
            if (entry.m_pSound->IsPaused())
                entry.m_pSound->Resume();
}

bool SoundManager::IsPlaying(u32 id)
{
    SoundCategoryData* category = GetCategory(id);
    if (category == nullptr)
        return false;
    for (SoundData& entry : category->GetPlayList())
        if (entry.m_pSound->IsPlaying())
            return true;
    return false;
}

Sound* SoundManager::GetSound(u32 id)
{
    SoundCategoryData* category = GetCategory(id);
    if (category == nullptr || category->GetPlayList().empty())
        return nullptr;
    // The front entry is the oldest listed sound.
    return category->GetPlayList().front().m_pSound;
}

// The manager only points at the music; its destructor does not delete it.
void SoundManager::SetBackgroundMusic(StreamingSound* music) { m_pBackgroundMusic = music; }

void SoundManager::PlayBackgroundMusic(const std::string& name, bool restart)
{
    if (m_pBackgroundMusic == nullptr)
        return;
    // The volume is read from the settings on each call, and any ducking is lifted.
    m_pBackgroundMusic->SetVolume(BackgroundMusicLevel());
    m_pBackgroundMusic->SetIsDucked(false);
    if (restart || name.empty())
        m_pBackgroundMusic->Stop();
    // The same name keeps the clip: a paused clip resumes, and an idle one, including one just
    // stopped for a restart, plays.
    if (m_pBackgroundMusic->GetName() == name)
    {
        if (m_pBackgroundMusic->IsPaused())
            m_pBackgroundMusic->Resume();
        else if (!m_pBackgroundMusic->IsPlaying())
            m_pBackgroundMusic->Play();
        return;
    }
    // Load stops the old clip; an empty name leaves the music stopped.
    m_pBackgroundMusic->Load(name);
    if (!name.empty())
        m_pBackgroundMusic->Play();
}

void SoundManager::StopBackgroundMusic()
{
    if (m_pBackgroundMusic == nullptr)
        return;
    // Counted down even when the music is idle; CountStop keeps the count from going below 0.
    CountStop(m_pBackgroundMusic);
    m_pBackgroundMusic->Stop();
}

void SoundManager::Update(u32 ms)
{
    // Rebuilt from the play lists, so sounds that left since the last frame are no longer counted.
    m_uClassCounts[SoundClass::eMemory] = 0;
    m_uClassCounts[SoundClass::eStreaming] = 0;
    for (std::pair<const u32, SoundCategoryData*>& entry : m_categories)
    {
        for (SoundData& sound : entry.second->GetPlayList())
        {
            sound.m_pSound->Update(ms);
            ++m_uClassCounts[sound.m_pSound->GetClass()];
        }
    }
    if (m_pBackgroundMusic != nullptr)
    {
        m_pBackgroundMusic->Update(ms);
        // Counted whenever the music is set, playing or not.
        ++m_uClassCounts[SoundClass::eStreaming];
    }
}
} // namespace il
