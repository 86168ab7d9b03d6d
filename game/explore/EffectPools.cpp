/*
 * Keeps fixed-size pools of animations and particles for an effect. The constructor builds every
 * animation up front. The Take calls hand out one of each and register them with the engines, and
 * GiveBack returns the pair at one index. Animations and particles sit in parallel vectors, so
 * index i names a pair only while callers take one of each together. A missing engine only skips
 * registration.
 */
#include "game/explore/EffectPools.h"

#include "engine/core/ContextPool.h"
#include "engine/core/Debug.h"
#include "engine/core/FixedMath.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/physics/Particle.h"
#include "engine/physics/PhysicsEngine.h"

#include <cstdlib>

namespace game
{
namespace
{
il::AnimationEngine* AnimationEngineOf(const il::ContextPool& pool)
{
    return pool.m_pAnimationContext != nullptr ? pool.m_pAnimationContext->m_pAnimationEngine : nullptr;
}

il::PhysicsEngine* PhysicsEngineOf(const il::ContextPool& pool)
{
    return pool.m_pPhysicsContext != nullptr ? pool.m_pPhysicsContext->m_pPhysicsEngine : nullptr;
}
} // namespace

// With no data the capacity is 0, so no animation is built around a null pointer. m_particlePool
// is sized from m_uCapacity, which needs m_uCapacity declared before it.
EffectPools::EffectPools(il::ContextPool& pool, il::TileAnimData* data, unsigned int count)
    : m_uCapacity(data != nullptr ? count : 0), m_particlePool(m_uCapacity, il::Prealloc<il::Particle>::RawBlocks()),
      m_pAnimationEngine(AnimationEngineOf(pool)), m_pPhysicsEngine(PhysicsEngineOf(pool)),
      m_uAnchorHash(il::HashLiteral("Origin")), m_uSequenceBase(0), m_uVariantMin(0), m_uVariantMax(0)
{
    // These only log; construction continues, and taken objects are simply not added to a missing
    // engine.
    if (data == nullptr)
        il::AutomationPrintf("EffectPools: no flake animation; the effect shows nothing\n");
    else if (m_pAnimationEngine == nullptr || m_pPhysicsEngine == nullptr)
        il::AutomationPrintf("EffectPools: the scene has no %s engine; the flakes are not moved or drawn\n",
                             m_pPhysicsEngine == nullptr ? "physics" : "animation");
    m_animationStore.reserve(m_uCapacity);
    m_apSpareAnimations.reserve(m_uCapacity);
    for (il::u32 i = 0; i < m_uCapacity; ++i)
    {
        // m_animationStore owns every animation for the pool's life. The spare list holds the same
        // pointers while they are not in use.
        m_animationStore.emplace_back(new il::TileAnimation(data));
        m_apSpareAnimations.push_back(m_animationStore.back().get());
    }
    m_apAnimations.reserve(m_uCapacity);
    m_apParticles.reserve(m_uCapacity);
}

EffectPools::~EffectPools()
{
    // Gives back from the end, so no erase shifts a pair that still has to be returned.
    while (!m_apParticles.empty())
        GiveBack(m_apParticles.size() - 1);
}

void EffectPools::SetSequences(il::u32 baseHash, il::u8 first, il::u8 last)
{
    m_uSequenceBase = baseHash;
    m_uVariantMin = first;
    m_uVariantMax = last;
}

il::Particle* EffectPools::TakeParticle(const il::Vector3& position, const il::Vector3& previous)
{
    il::Particle* particle = m_particlePool.Construct();
    particle->m_fMass = 1;
    particle->m_fInverseMass = 1;
    particle->m_bMoved = true;
    particle->m_vPosition = position;
    particle->m_vReferencePosition = position;
    particle->m_vPreviousPosition = previous;
    if (m_pPhysicsEngine != nullptr)
        m_pPhysicsEngine->addParticle(particle);
    m_apParticles.push_back(particle);
    return particle;
}

il::TileAnimation* EffectPools::TakeAnimation(const il::Vector3& position, il::Fixed alpha)
{
    // Requires a spare, so at most m_uCapacity animations may be out at once.
    il::TileAnimation* animation = m_apSpareAnimations.back();
    m_apSpareAnimations.pop_back();
    animation->SetAnchor(m_uAnchorHash);
    animation->SetPosition(position);
    animation->SetAlpha(alpha);
    animation->Play(DrawSequence(), 0);
    if (m_pAnimationEngine != nullptr)
        m_pAnimationEngine->AddAnimation(animation);
    m_apAnimations.push_back(animation);
    return animation;
}

il::u32 EffectPools::DrawSequence() const
{
    // A range whose last variant comes before its first plays the first.
    int variant = m_uVariantMin;
    if (m_uVariantMax > m_uVariantMin)
        variant += std::rand() % (m_uVariantMax - m_uVariantMin + 1);
    return il::HashAppend(m_uSequenceBase, static_cast<char>('0' + variant));
}

void EffectPools::GiveBack(size_t index)
{
    il::TileAnimation* animation = m_apAnimations[index];
    if (m_pAnimationEngine != nullptr)
        m_pAnimationEngine->RemoveAnimation(animation);
    m_apSpareAnimations.push_back(animation);
    il::Particle* particle = m_apParticles[index];
    if (m_pPhysicsEngine != nullptr)
        m_pPhysicsEngine->removeParticle(particle);
    m_particlePool.Destroy(particle);
    // Erasing shifts every later pair down by one, so a caller walking the pools should not
    // advance its index after a give-back.
    m_apAnimations.erase(m_apAnimations.begin() + static_cast<std::ptrdiff_t>(index));
    m_apParticles.erase(m_apParticles.begin() + static_cast<std::ptrdiff_t>(index));
}

il::Fixed LifeFraction(il::u32 elapsed, il::u32 lifetime)
{
    if (lifetime == 0 || elapsed >= lifetime)
        return 1;
    // The raw value is elapsed shifted left 16 bits, divided by lifetime. For example, 250 of 1000
    // ms gives 16384, a quarter of the 65536 that stands for 1.
    return il::Fixed::FromRaw(static_cast<il::s32>((static_cast<il::u64>(elapsed) << 16) / lifetime));
}

il::u32 DrawLifetime(il::u32 min, il::u32 max)
{
    if (max <= min)
        return min;
    // The result lies in [min, max): min 1000 and max 3000 give 1000 to 2999.
    return min + static_cast<il::u32>(std::rand()) % (max - min);
}

// Fraction 0 gives start and 1 gives end; start 2, end 6 and fraction 0.25 give 3.
il::Fixed Blend(il::Fixed start, il::Fixed end, il::Fixed fraction) { return start + (end - start) * fraction; }

il::Fixed DrawSpeed(il::Fixed min, il::Fixed max)
{
    const il::Fixed s = il::sqrt(il::rand_real(0, 1));
    return s + (min - s) * max;
}
} // namespace game
