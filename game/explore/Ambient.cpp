/*
 * Runs a room's ambience. The constructor registers a tile animation with the world engine at
 * depth 23, anchored at (160,120), and holds it on frame 0 of its sequence. Update plays the
 * sequence each time a period passes and turns a pending "SoundFX" marker into a streamed effect.
 * The destructor unregisters the animation before deleting it.
 */
#include "game/explore/Ambient.h"

#include "engine/core/Debug.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "game/explore/ExploreShared.h"

#include <map>

namespace game
{
namespace
{
// The effects an ambience's markers may name.
const char* const AMBIENT_SFX[] = {"SFX_FaucetDrip"};
} // namespace

bool PeriodPassed(il::u32& elapsed, il::u32 ms, il::u32 period)
{
    elapsed += ms;
    // The test is strictly greater. Example: with a period of 6000 and 1000 ms frames, the seventh
    // frame brings the total to 7000 and fires. The surplus is dropped, not carried over.
    if (elapsed <= period)
        return false;
    elapsed = 0;
    return true;
}

Ambient::Ambient(const char* libraryName, const char* sequenceName, il::AnimDataMap& map,
                 il::AnimationEngine& animationEngine, unsigned long period)
    : library(libraryName), sequence(sequenceName), engine(&animationEngine),
      animation(new il::TileAnimation(map.GetAnimData(libraryName))), periodMs(static_cast<il::u32>(period))
{
    engine->AddAnimation(animation);
    animation->SetDepth(il::Fixed(23));
    animation->SetAnchor(il::HashLiteral("Origin"));
    animation->SetPosition(il::Vector2(il::Fixed(160), il::Fixed(120)));
    animation->Hold(il::HashString(sequence), 0, animation->GetHFlip(), animation->GetVFlip());
}

Ambient::~Ambient()
{
    engine->RemoveAnimation(animation);
    delete animation;
}

void Ambient::Update(il::u32 ms)
{
    if (PeriodPassed(elapsedMs, ms, periodMs))
        animation->Play(il::HashString(sequence), 0);
    const il::u32 marker = il::HashLiteral("SoundFX");
    const il::u32 value = animation->GetCallback(marker);
    if (value == 0)
        return;
    // Clearing the marker keeps the same value from being handled again next frame.
    animation->ClearPendingCallback(marker);
    OnSoundFXCallback(value);
}

void Ambient::OnSoundFXCallback(il::u32 hash)
{
    // Built once, on the first call, from AMBIENT_SFX and keyed by each name's hash.
    static std::map<il::u32, const char*> hash2name;
    if (hash2name.empty())
        for (const char* name : AMBIENT_SFX)
            hash2name[il::HashString(name)] = name;
    const auto found = hash2name.find(hash);
    if (found == hash2name.end())
    {
        il::AutomationPrintf("Fatal error: Could not find VO with hash %u\n", hash);
        return;
    }
    // Without a sound manager the effect is dropped silently, after the lookup has succeeded.
    if (il::SoundManager::sm_pInstance == nullptr)
        return;
    il::StreamingSound sound(found->second, true);
    il::SoundManager::sm_pInstance->Play(&sound, explore::EFFECT_CATEGORY, true);
}
} // namespace game
