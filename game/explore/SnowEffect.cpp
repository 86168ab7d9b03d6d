/*
 * Runs falling snow with less state than the burst effect. m_data holds one lifetime record per
 * flake, index-aligned with the pools' particle and animation lists. SpawnSnow appends flakes in a
 * band, and Update ages them, recycles expired or fallen ones, and moves and fades the rest.
 */
#include "game/explore/SnowEffect.h"

#include "engine/core/FixedMath.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/physics/Particle.h"

namespace game
{
namespace
{
// The screen width and the bottom edge, in pixels.
const il::Fixed SCREEN_WIDTH = 320;
const il::Fixed SCREEN_BOTTOM = 240;
} // namespace

SnowEffect::SnowEffect(il::ContextPool& pool, il::TileAnimData* data, unsigned int count)
    : il::Agent(pool), m_uSpawnPerCall(0), m_uLifetimeMin(0), m_uLifetimeMax(0), m_pools(pool, data, count)
{
    m_data.reserve(count);
}

SnowEffect::~SnowEffect() = default;

void SnowEffect::SpawnSnow(il::Vector3 origin, unsigned long spread)
{
    // Spawning stops at the spawn count or when the pools are full. The spawn count starts at 0,
    // so nothing spawns until the owner sets it.
    for (il::u32 made = 0; made < m_uSpawnPerCall && !m_pools.IsFull(); ++made)
        SpawnOne(origin, spread);
}

void SnowEffect::SpawnOne(const il::Vector3& origin, unsigned long spread)
{
    m_data.push_back({DrawLifetime(m_uLifetimeMin, m_uLifetimeMax), 0});
    // For example, with origin.x 0 and rx 0.5 the flake's x is 160; with spread 40 and ry 0.25 its
    // y is origin.y plus 10.
    const il::Fixed rx = il::rand_real(0, 1);
    const il::Fixed ry = il::rand_real(0, 1);
    // The band's depth is twice the origin's: the backyard's 11 puts flakes at 22.
    const il::Vector3 position(origin.x + rx * SCREEN_WIDTH, origin.y + ry * il::Fixed(static_cast<il::s32>(spread)),
                               origin.z * il::Fixed(2));
    il::Vector3 previous = position;
    // Only y gets a speed offset, placed above the flake. If either speed bound is not positive,
    // previous stays equal to position.
    if (m_fSpeedMin > 0 && m_fSpeedMax > 0)
        previous.y = position.y - DrawSpeed(m_fSpeedMin, m_fSpeedMax);
    m_pools.TakeParticle(position, previous);
    // No rotation or scale is set, so flakes keep the animation's defaults.
    m_pools.TakeAnimation(position, m_fAlphaStart);
}

void SnowEffect::Update(il::u32 ms)
{
    size_t i = 0;
    while (i < m_data.size())
    {
        ParticleData& data = m_data[i];
        data.elapsed += ms;
        const il::Particle* particle = m_pools.GetParticles()[i];
        // A flake goes when its life is over or its y passes 240; a flake exactly at 240 stays.
        if (data.elapsed > data.lifetime || particle->m_vPosition.y > SCREEN_BOTTOM)
        {
            // The pool entry goes back at the same index before the record is erased, keeping the
            // lists aligned. The loop continues without incrementing i.
            m_pools.GiveBack(i);
            m_data.erase(m_data.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        il::TileAnimation* animation = m_pools.GetAnimations()[i];
        animation->SetPosition(particle->m_vPosition);
        // Alpha moves from the start value toward the end value as the flake's life fraction
        // grows.
        animation->SetAlpha(Blend(m_fAlphaStart, m_fAlphaEnd, LifeFraction(data.elapsed, data.lifetime)));
        // An ended sequence is replayed, so the flake's animation loops.
        if (animation->IsAnimEnded())
            animation->Play(animation->GetLastSequenceHash(), 0);
        ++i;
    }
}
} // namespace game
