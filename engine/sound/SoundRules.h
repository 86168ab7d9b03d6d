#pragma once
// The framework's ready-made sound rules and the sound types they match. The game's
// sound manager installs the two override rules on category 4 and the two narrator
// rules on category 1; the death and enemy rules are installed nowhere in this game.
#include "engine/core/Types.h"
#include "engine/sound/SoundRule.h"

namespace ilfw
{
// Values of a sound's type field (il::Sound::SetType).
struct FrameworkSoundType
{
    static const il::u32 Default = 0;
    static const il::u32 BackgroundMusic = 1;
    static const il::u32 Death = 2;
    static const il::u32 VoiceOver = 3;
    static const il::u32 Action = 4;
    static const il::u32 Interaction = 5;
    static const il::u32 Jump = 6;
    static const il::u32 Damage = 7;
    static const il::u32 HUD = 8;
    static const il::u32 Menu = 9;
    static const il::u32 Ambient = 10;
    static const il::u32 Last = 10;
};

// A death sound in category 2 first stops every sound of category 1.
class PlayerDeathSoundRule : public il::SoundRule
{
public:
    PlayerDeathSoundRule();
    int Apply(il::Sound* newcomer, il::SoundCategoryData* own, il::SoundCategoryData* target,
              il::SoundRuleResult& result) override;
};

// One action sound of a name at a time in category 4: a repeat is refused.
class VaryEnemySoundsSoundRule : public il::SoundRule
{
public:
    VaryEnemySoundsSoundRule();
    int Apply(il::Sound* newcomer, il::SoundCategoryData* own, il::SoundCategoryData* target,
              il::SoundRuleResult& result) override;
};

// A repeat of an action sound in category 4 stops the quietest earlier one that is
// quieter than the newcomer.
class OverrideSameWithLowestVolumeSoundRule : public il::SoundRule
{
public:
    OverrideSameWithLowestVolumeSoundRule();
    int Apply(il::Sound* newcomer, il::SoundCategoryData* own, il::SoundCategoryData* target,
              il::SoundRuleResult& result) override;
};

// A full category 4 stops its quietest sound that is quieter than the newcomer.
class OverrideAnyWithLowestVolumeSoundRule : public il::SoundRule
{
public:
    OverrideAnyWithLowestVolumeSoundRule();
    int Apply(il::Sound* newcomer, il::SoundCategoryData* own, il::SoundCategoryData* target,
              il::SoundRuleResult& result) override;
};

// Before a voice starts in category 1: category 0 and the playing music duck.
class DuckMusicForNarratorSoundRule : public il::SoundRule
{
public:
    DuckMusicForNarratorSoundRule();
    int Apply(il::Sound* newcomer, il::SoundCategoryData* own, il::SoundCategoryData* target,
              il::SoundRuleResult& result) override;
};

// When a voice leaves category 1: category 0 and the playing music come back up.
class RestoreMusicAfterNarratorSoundRule : public il::SoundRule
{
public:
    RestoreMusicAfterNarratorSoundRule();
    int Apply(il::Sound* newcomer, il::SoundCategoryData* own, il::SoundCategoryData* target,
              il::SoundRuleResult& result) override;
};
} // namespace ilfw
