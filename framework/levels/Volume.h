#pragma once
// An invisible box in the physics engine: a rectangle hull on a point mass, placed in
// the collision pool named by its pool key while the volume is initialised and
// enabled. Level arenas build volumes from "Volume" records; triggers, widgets and
// path triggers build on it and react to the contacts reported on the hull. The
// owner disables or deinitialises a volume before deleting it.
#include "engine/physics/CollisionInfo.h"
#include "engine/physics/Particle.h"
#include "engine/physics/RectangleHull.h"
#include "engine/world/Entity.h"

namespace il
{
class CollisionPool;
class PhysicsEngine;
} // namespace il

namespace ilfw
{
class Volume : public il::Entity
{
    IL_DECLARE_RTTI
public:
    static const il::u32 WIDTH_KEY = 0x10A3B0A5u;
    static const il::u32 HEIGHT_KEY = 0x01D688DEu;
    static const il::u32 POOL_KEY = 0x7C9C60DFu;
    static const il::u32 FIXED_KEY = 0x0F706335u;

    // poolKey is the hash of a collision pool's name (0: none); the hull's owner, the
    // partner the other side of a contact sees, is the volume unless one is given.
    Volume(il::ContextPool& pool, unsigned long poolKey);
    Volume(il::ContextPool& pool, unsigned long poolKey, il::RTTIBase* owner);
    ~Volume() override = default;

    void Update(il::u32) override {}
    bool HandleAction(il::u32 key, il::u32 value) override;
    void SetPosition(const il::Vector3& position) override;
    il::Vector3 GetPosition() const override { return m_position; }
    // Once: the particle joins the engine, the hull the pool (when there is one).
    void AddToPhysicsEngine() override;
    void RemoveFromPhysicsEngine() override;

    virtual void SetWidth(il::Fixed width);
    virtual void SetHeight(il::Fixed height);
    virtual il::Fixed GetWidth() const;
    virtual il::Fixed GetHeight() const;
    // Every contact reported on the hull.
    virtual void OnCollision(const il::CollisionInfo&) {}
    // Only with a physics engine and a pool key.
    virtual void AddToPhysicsEngineManually();
    virtual void RemoveFromPhysicsEngineManually();

    bool IsAdded() const { return m_bAdded; }
    il::u32 GetPoolKey() const { return m_uPoolKey; }
    const il::RectangleHull& GetHull() const { return m_hull; }
    const il::Particle& GetParticle() const { return m_particle; }

private:
    il::PhysicsEngine* Engine() const;
    il::CollisionPool* Pool() const;

    il::Particle m_particle;
    il::RectangleHull m_hull;
    il::CollisionNotifier m_notifier;
    il::u32 m_uPoolKey;
    il::Vector3 m_position;
    bool m_bAdded;
};
} // namespace ilfw
