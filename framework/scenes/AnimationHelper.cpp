#include "framework/scenes/AnimationHelper.h"

#include "engine/graphics/TileAnimation.h"
#include "engine/world/Character.h"

namespace ilfw
{
il::Fixed AnimationHelper::CalculateAnimSpeed(il::Fixed referenceSpeed, il::Fixed defaultSpeed, il::Fixed)
{
    il::Fixed vx = m_pCharacter->GetVelocity().x;
    if (vx < 0)
        vx = -vx;
    // Each step rounds on its own; the order is kept so that results match bit for
    // bit rather than the algebraically simpler vx / referenceSpeed.
    const il::Fixed reciprocal = il::Fixed(1) / defaultSpeed;
    const il::Fixed t = vx * reciprocal;
    const il::Fixed u = t / referenceSpeed;
    const il::Fixed speed = defaultSpeed * u;
    return speed > 0 ? speed : defaultSpeed;
}

void AnimationHelper::RestoreDefaultAnimSpeed() { m_pCharacter->GetTileAnimation()->SetPlaybackSpeed(il::Fixed(1)); }

void AnimationHelper::AddAnimationFrameSpeed(il::u32 key, il::Fixed speed) { m_frameSpeeds[key] = speed; }

il::Fixed AnimationHelper::GetAnimationFrameSpeed(il::u32 key) const
{
    const std::map<il::u32, il::Fixed>::const_iterator found = m_frameSpeeds.find(key);
    return found == m_frameSpeeds.end() ? il::Fixed(1) : found->second;
}
} // namespace ilfw
