#pragma once
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Prealloc.h"

#include <memory>
#include <vector>

namespace il
{
struct ContextPool;
class AnimationEngine;
class Particle;
class PhysicsEngine;
class TileAnimData;
class TileAnimation;
} // namespace il

namespace game
{
// The pooled flakes of a particle effect: a fixed number of point masses, each moved
// by the scene's physics engine and drawn by a tile animation that follows it. All
// blocks are allocated when the pools are built: a particle is constructed in place
// when taken, an animation is built once and replayed each time it is taken again,
// so a reborn flake allocates nothing. Entry i of the two live lists is the same flake.
// Without animation data there are no flakes (capacity 0).
class EffectPools
{
public:
    EffectPools(il::ContextPool& pool, il::TileAnimData* data, unsigned int count);
    // Gives every live flake back, taking it out of both engines, then frees the blocks.
    ~EffectPools();
    EffectPools(const EffectPools&) = delete;
    EffectPools& operator=(const EffectPools&) = delete;

    il::u32 GetCapacity() const { return m_uCapacity; }
    size_t GetLiveCount() const { return m_apParticles.size(); }
    bool IsFull() const { return GetLiveCount() >= m_uCapacity; }
    const std::vector<il::Particle*>& GetParticles() const { return m_apParticles; }
    const std::vector<il::TileAnimation*>& GetAnimations() const { return m_apAnimations; }

    // The flakes' sequences: base followed by one digit from first to last.
    void SetSequences(il::u32 baseHash, il::u8 first, il::u8 last);

    // A fresh particle at rest at position, then given previous as its last position
    // (the difference is its speed per step), added to the physics engine.
    il::Particle* TakeParticle(const il::Vector3& position, const il::Vector3& previous);
    // An animation anchored on "Origin" at position with alpha, playing a drawn
    // variant from frame 0, added to the animation engine. Call after TakeParticle.
    il::TileAnimation* TakeAnimation(const il::Vector3& position, il::Fixed alpha);
    // Takes flake i out of both engines and gives its blocks back; later flakes move down.
    void GiveBack(size_t index);

private:
    il::u32 DrawSequence() const;

    il::u32 m_uCapacity;
    std::vector<std::unique_ptr<il::TileAnimation>> m_animationStore;
    std::vector<il::TileAnimation*> m_apSpareAnimations;
    il::Prealloc<il::Particle> m_particlePool;
    std::vector<il::TileAnimation*> m_apAnimations;
    std::vector<il::Particle*> m_apParticles;
    il::AnimationEngine* m_pAnimationEngine;
    il::PhysicsEngine* m_pPhysicsEngine;
    il::u32 m_uAnchorHash;
    il::u32 m_uSequenceBase;
    il::u8 m_uVariantMin;
    il::u8 m_uVariantMax;
};

// Fraction of a life spent, as a 16.16 value from 0 to 1; a life of 0 counts as spent.
il::Fixed LifeFraction(il::u32 elapsed, il::u32 lifetime);
// A random life from min up to (not including) max; min itself when the range is empty.
il::u32 DrawLifetime(il::u32 min, il::u32 max);
// Linear blend from start (fraction 0) to end (fraction 1).
il::Fixed Blend(il::Fixed start, il::Fixed end, il::Fixed fraction);
// The initial speed of a flake from the two speed settings: s + (min - s) * max for a
// random s, the square root of a value in [0, 1).
il::Fixed DrawSpeed(il::Fixed min, il::Fixed max);
} // namespace game
