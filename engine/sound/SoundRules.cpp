/*
 * Implements the framework's rules on top of helpers that walk the target category's play list.
 * Each Apply clears the reject flag first, then stops sounds, refuses the newcomer or sets
 * ducking; the ducking rules also reach the manager's background music. The int returned is 1 when
 * a stop-by-volume or repeat rule acted, but the death rule returns 1 even on an empty list and
 * the ducking rules always return 0.
 */
#include "engine/sound/SoundRules.h"

#include "engine/sound/Sound.h"
#include "engine/sound/SoundCategoryData.h"
#include "engine/sound/SoundManager.h"

namespace ilfw
{
using il::Sound;
using il::SoundCategoryData;
using il::SoundData;
using il::SoundRule;
using il::SoundRuleKind;
using il::SoundRuleResult;

namespace
{
// The quietest sound of the target strictly quieter than the newcomer, the oldest
// among equals, among those sameKind accepts; stopped. Returns 1 when one was.
template <typename F>
int StopQuietest(Sound* newcomer, SoundCategoryData* target, SoundRuleResult& result, F sameKind)
{
    // Starting from the newcomer makes it the bar to undercut: with a newcomer at 100 and entries
    // at 80, 60, 60, the candidate goes to 80, then to the first 60, and the strict < keeps it
    // over the later 60; with every entry at 100 or more, nothing is stopped.
    Sound* candidate = newcomer;
    for (SoundData& entry : target->GetPlayList())
        if (sameKind(entry.m_pSound) && entry.m_pSound->GetVolume() < candidate->GetVolume())
            candidate = entry.m_pSound;
    if (candidate == newcomer)
        return 0;
    // The stop comes after the walk, so the entry it takes out of the list cannot disturb the
    // loop.
    candidate->Stop();
    ++result.m_uStopped;
    return 1;
}

bool SameTypeAndName(const Sound* a, const Sound* b)
{
    return a->GetType() == b->GetType() && a->GetName() == b->GetName();
}

void SetDucked(SoundCategoryData* target, bool ducked)
{
    for (SoundData& entry : target->GetPlayList())
        entry.m_pSound->SetIsDucked(ducked);
    // The music lives outside the categories, so it is ducked here directly and only while it
    // plays; without a manager, only the category changes.
    il::SoundManager* manager = il::SoundManager::sm_pInstance;
    il::StreamingSound* music = manager != nullptr ? manager->GetBackgroundMusic() : nullptr;
    if (music != nullptr && music->IsPlaying())
        music->SetIsDucked(ducked);
}
} // namespace

PlayerDeathSoundRule::PlayerDeathSoundRule() : SoundRule(FrameworkSoundType::Death, 2, 1, SoundRuleKind::ePreSlotCheck)
{
}

int PlayerDeathSoundRule::Apply(Sound*, SoundCategoryData*, SoundCategoryData* target, SoundRuleResult& result)
{
    result.m_uReject = 0;
    std::list<SoundData>& playList = target->GetPlayList();
    // Each stop takes its entry out of the list: the walk moves on first.
    for (std::list<SoundData>::iterator it = playList.begin(); it != playList.end();)
    {
        Sound* sound = (it++)->m_pSound;
        sound->Stop();
        ++result.m_uStopped;
    }
    return 1;
}

VaryEnemySoundsSoundRule::VaryEnemySoundsSoundRule()
    : SoundRule(FrameworkSoundType::Action, 4, 4, SoundRuleKind::ePreSlotCheck)
{
}

int VaryEnemySoundsSoundRule::Apply(Sound* newcomer, SoundCategoryData*, SoundCategoryData* target,
                                    SoundRuleResult& result)
{
    result.m_uReject = 0;
    for (SoundData& entry : target->GetPlayList())
    {
        // The first sound of the same type and name refuses the newcomer; the rest of the list is
        // not looked at.
        if (SameTypeAndName(entry.m_pSound, newcomer))
        {
            result.m_uReject = 1;
            return 1;
        }
    }
    return 0;
}

OverrideSameWithLowestVolumeSoundRule::OverrideSameWithLowestVolumeSoundRule()
    : SoundRule(FrameworkSoundType::Action, 4, 4, SoundRuleKind::ePreSlotCheck)
{
}

int OverrideSameWithLowestVolumeSoundRule::Apply(Sound* newcomer, SoundCategoryData*, SoundCategoryData* target,
                                                 SoundRuleResult& result)
{
    result.m_uReject = 0;
    return StopQuietest(newcomer, target, result,
                        [newcomer](const Sound* sound) { return SameTypeAndName(sound, newcomer); });
}

OverrideAnyWithLowestVolumeSoundRule::OverrideAnyWithLowestVolumeSoundRule()
    : SoundRule(SoundRule::ANY, 4, 4, SoundRuleKind::eReplacementCheck)
{
}

int OverrideAnyWithLowestVolumeSoundRule::Apply(Sound* newcomer, SoundCategoryData*, SoundCategoryData* target,
                                                SoundRuleResult& result)
{
    result.m_uReject = 0;
    // Every sound counts here, so volume alone decides, and a full category whose sounds are all
    // at least as loud as the newcomer stops nothing.
    return StopQuietest(newcomer, target, result, [](const Sound*) { return true; });
}

DuckMusicForNarratorSoundRule::DuckMusicForNarratorSoundRule()
    : SoundRule(SoundRule::ANY, 1, 0, SoundRuleKind::ePrePlay)
{
}

int DuckMusicForNarratorSoundRule::Apply(Sound*, SoundCategoryData*, SoundCategoryData* target, SoundRuleResult& result)
{
    result.m_uReject = 0;
    SetDucked(target, true);
    return 0;
}

RestoreMusicAfterNarratorSoundRule::RestoreMusicAfterNarratorSoundRule()
    : SoundRule(SoundRule::ANY, 1, 0, SoundRuleKind::ePostPlay)
{
}

int RestoreMusicAfterNarratorSoundRule::Apply(Sound*, SoundCategoryData*, SoundCategoryData* target,
                                              SoundRuleResult& result)
{
    result.m_uReject = 0;
    SetDucked(target, false);
    return 0;
}
} // namespace ilfw
