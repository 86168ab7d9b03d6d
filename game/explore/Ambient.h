#pragma once
// A room's ambience loop: one tile animation that stands on its first frame and plays
// its sequence through once every period, its "SoundFX" markers played as effects
// (the bathroom's dripping tap). The room creates it with its animation-data map and
// world engine, updates it every frame and deletes it.
#include "engine/core/Types.h"

namespace il
{
class AnimDataMap;
class AnimationEngine;
class TileAnimation;
} // namespace il

namespace game
{
// Adds ms to elapsed; once elapsed passes period, restarts it from 0 and says so. The
// rooms' ambience animations play on such timers.
bool PeriodPassed(il::u32& elapsed, il::u32 ms, il::u32 period);

class Ambient
{
public:
    // library and sequence are not copied: they must outlive the object.
    Ambient(const char* library, const char* sequence, il::AnimDataMap& map, il::AnimationEngine& engine,
            unsigned long periodMs);
    ~Ambient();
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    void Update(il::u32 ms);
    // Plays the effect a marker names; an unknown one is logged and plays nothing.
    void OnSoundFXCallback(il::u32 hash);

    il::TileAnimation* GetAnimation() const { return animation; }
    const char* GetLibrary() const { return library; }

private:
    const char* library;
    const char* sequence;
    il::AnimationEngine* engine;
    il::TileAnimation* animation;
    il::u32 periodMs;
    il::u32 elapsedMs = 0;
};
} // namespace game
