/*
 * Keeps one ParticleData per live particle in m_data, index-aligned with the particle and
 * animation lists in m_pools. Spawning appends to all three. Update walks them together: it ages
 * each particle, gives expired ones back to the pools and moves the rest's animation to the
 * particle's position. The physics step is not done here.
 */
#include "game/explore/ParticleEffect.h"

#include "engine/core/FixedMath.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/physics/Particle.h"

namespace game
{
ParticleEffect::ParticleEffect(il::ContextPool& pool, il::TileAnimData* data, unsigned int count)
    : il::Agent(pool), m_uSpawnPerCall(0), m_fAngleMax(360), m_uLifetimeMin(0), m_uLifetimeMax(0),
      m_pools(pool, data, count)
{
    // Reserving the capacity keeps push_back from reallocating while the pools still have room.
    m_data.reserve(count);
}

ParticleEffect::~ParticleEffect() = default;

void ParticleEffect::SpawnParticles(il::Vector3 origin)
{
    // Spawning stops at the spawn count or when the pools are full. The spawn count starts at 0,
    // so nothing spawns until the owner sets it.
    for (il::u32 made = 0; made < m_uSpawnPerCall && !m_pools.IsFull(); ++made)
        SpawnOne(origin);
}

void ParticleEffect::SpawnOne(const il::Vector3& origin)
{
    const il::u32 lifetime = DrawLifetime(m_uLifetimeMin, m_uLifetimeMax);
    const il::Fixed rotation = il::rand_real(m_fRotationMin, m_fRotationMax);
    const il::Fixed spin = il::rand_real(m_fSpinMin, m_fSpinMax);
    m_data.push_back({lifetime, 0, rotation, spin});
    const il::Fixed angle = il::rand_real(m_fAngleMin, m_fAngleMax);
    const il::Fixed cos = il::cos(angle);
    const il::Fixed sin = il::sin(angle);
    il::Vector3 position = origin;
    if (m_fSpawnRadius > 0)
    {
        // Taking the square root of a uniform draw spreads points evenly over the disc's area; for
        // example, a draw of 0.25 gives r = 0.5 of the radius.
        const il::Fixed r = il::sqrt(il::rand_real(0, 1));
        position.x += m_fSpawnRadius * r * cos;
        position.y += m_fSpawnRadius * r * sin;
    }
    // The drawn speed is stored as an offset of the previous position against the direction. If
    // either speed bound is not positive, previous stays equal to position.
    il::Vector3 previous = position;
    if (m_fSpeedMin > 0 && m_fSpeedMax > 0)
    {
        const il::Fixed v = DrawSpeed(m_fSpeedMin, m_fSpeedMax);
        previous.x -= v * cos;
        previous.y -= v * sin;
    }
    m_pools.TakeParticle(position, previous);
    // The animation starts at the start alpha, the drawn rotation and the start scale, which
    // Follow then blends over the particle's life.
    il::TileAnimation* animation = m_pools.TakeAnimation(position, m_fAlphaStart);
    animation->SetZRotation(rotation);
    animation->SetScale(m_fScaleStart);
}

void ParticleEffect::Update(il::u32 ms)
{
    // Milliseconds become fixed-point seconds with 16 fraction bits: 500 ms gives (500 << 16) /
    // 1000 = 32768 raw, which is 0.5. The shift is done in 64 bits.
    const il::Fixed seconds = il::Fixed::FromRaw(static_cast<il::s32>((static_cast<il::u64>(ms) << 16) / 1000));
    size_t i = 0;
    while (i < m_data.size())
    {
        m_data[i].elapsed += ms;
        // The test is strictly greater, so a particle is still drawn on the frame where elapsed
        // equals lifetime.
        if (m_data[i].elapsed > m_data[i].lifetime)
        {
            // The pool entry goes back at the same index before the record is erased, which keeps
            // the three lists aligned. The loop then continues without incrementing i, because the
            // next entry has shifted into slot i.
            m_pools.GiveBack(i);
            m_data.erase(m_data.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Follow(i, seconds);
        ++i;
    }
}

void ParticleEffect::Follow(size_t index, il::Fixed seconds)
{
    ParticleData& data = m_data[index];
    // The spin is in degrees per second, so a spin of 90 over 0.5 s adds 45 degrees.
    data.rotation += data.spin * seconds;
    il::Particle* particle = m_pools.GetParticles()[index];
    // The effect's acceleration is added onto the particle's on every update, not assigned.
    particle->m_vAcceleration += m_vAcceleration;
    const il::Fixed life = LifeFraction(data.elapsed, data.lifetime);
    il::TileAnimation* animation = m_pools.GetAnimations()[index];
    animation->SetPosition(particle->m_vPosition);
    animation->SetZRotation(data.rotation);
    animation->SetAlpha(Blend(m_fAlphaStart, m_fAlphaEnd, life));
    animation->SetScale(Blend(m_fScaleStart, m_fScaleEnd, life));
    // An ended sequence is replayed, so each particle's animation loops for as long as the
    // particle lives.
    if (animation->IsAnimEnded())
        animation->Play(animation->GetLastSequenceHash(), 0);
}
} // namespace game
