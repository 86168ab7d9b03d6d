#pragma once
// Keeps a character's walk cycle in pace with its movement: a table of frame-speed
// factors per animation key, and a playback-speed multiplier derived from the
// character's horizontal velocity. The owner of the character creates it and applies
// the multiplier itself; the character must outlive the helper.
#include "engine/core/FixedPoint.h"

#include <map>

namespace il
{
class Character;
}

namespace ilfw
{
class AnimationHelper
{
public:
    explicit AnimationHelper(il::Character* character) : m_pCharacter(character) {}
    virtual ~AnimationHelper() = default;
    AnimationHelper(const AnimationHelper&) = delete;
    AnimationHelper& operator=(const AnimationHelper&) = delete;

    // The multiplier that makes an animation authored for referenceSpeed (units per
    // physics step) run at defaultSpeed; a character at rest gets defaultSpeed. The
    // third argument is not used.
    virtual il::Fixed CalculateAnimSpeed(il::Fixed referenceSpeed, il::Fixed defaultSpeed, il::Fixed unused);
    // The character's animation back at its own frame rate.
    virtual void RestoreDefaultAnimSpeed();

    // Inserts or overwrites the key's factor.
    void AddAnimationFrameSpeed(il::u32 key, il::Fixed speed);
    // 1.0 for a key never added.
    il::Fixed GetAnimationFrameSpeed(il::u32 key) const;

private:
    il::Character* m_pCharacter;
    std::map<il::u32, il::Fixed> m_frameSpeeds;
};
} // namespace ilfw
