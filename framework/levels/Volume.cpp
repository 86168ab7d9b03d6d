/*
 * Places a 1 x 1 hull on a unit-mass particle and tracks whether both are in the physics engine.
 * Engine and Pool look these up through the context pool on each call, so adding and removing use
 * whatever engine and pool are current. The pool key picks the collision pool. Changing it through
 * HandleAction takes the hull out and puts it back, so that it lands in the new pool.
 */
#include "framework/levels/Volume.h"

#include "engine/core/ContextPool.h"
#include "engine/physics/CollisionPool.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/physics/PhysicsEngine.h"

namespace ilfw
{
IL_DEFINE_RTTI(Volume, "Volume", il::Entity)

namespace
{
const il::Fixed HULL_DEPTH = il::Fixed(1000);
} // namespace

Volume::Volume(il::ContextPool& pool, unsigned long poolKey) : Volume(pool, poolKey, nullptr) {}

Volume::Volume(il::ContextPool& pool, unsigned long poolKey, il::RTTIBase* owner)
    : il::Entity(pool), m_notifier{this, il::HullCallback<Volume, &Volume::OnCollision>, nullptr},
      m_uPoolKey(static_cast<il::u32>(poolKey)), m_bAdded(false)
{
    m_particle.m_fMass = il::Fixed(1);
    m_particle.m_fInverseMass = il::Fixed(1);
    m_hull.Initialize(&m_particle, il::Fixed(1), il::Fixed(1), il::Fixed(1), il::Fixed(), &m_notifier,
                      owner != nullptr ? owner : this, HULL_DEPTH);
}

il::PhysicsEngine* Volume::Engine() const
{
    const il::PhysicsContext* context = m_contextPool.m_pPhysicsContext;
    return context != nullptr ? context->m_pPhysicsEngine : nullptr;
}

il::CollisionPool* Volume::Pool() const
{
    const il::PhysicsContext* context = m_contextPool.m_pPhysicsContext;
    if (context == nullptr || context->m_pCollisionPoolMap == nullptr || m_uPoolKey == 0)
        return nullptr;
    return context->m_pCollisionPoolMap->GetPool(m_uPoolKey);
}

void Volume::SetWidth(il::Fixed width)
{
    m_hull.SetWidth(width);
    m_hull.SetDirty(true);
}

void Volume::SetHeight(il::Fixed height)
{
    m_hull.SetHeight(height);
    m_hull.SetDirty(true);
}

// The hull keeps half sizes, so a half width of 3 reads as a width of 6.
il::Fixed Volume::GetWidth() const { return m_hull.GetHalfWidth() + m_hull.GetHalfWidth(); }
il::Fixed Volume::GetHeight() const { return m_hull.GetHalfHeight() + m_hull.GetHalfHeight(); }

void Volume::SetPosition(const il::Vector3& position)
{
    m_position = position;
    if (!(position == m_particle.m_vPosition))
        m_particle.m_bMoved = true;
    // The reference position moves by the same step and keeps its offset: a move from x 10 to 12
    // takes a reference at 9 to 11.
    m_particle.m_vReferencePosition += position - m_particle.m_vPosition;
    m_particle.m_vPosition = position;
}

void Volume::AddToPhysicsEngine()
{
    il::PhysicsEngine* engine = Engine();
    // The flag is set only once an engine exists, so a call made without one can be repeated
    // later.
    if (m_bAdded || engine == nullptr)
        return;
    m_bAdded = true;
    engine->addParticle(&m_particle);
    if (il::CollisionPool* pool = Pool())
        pool->addHull(&m_hull);
}

void Volume::RemoveFromPhysicsEngine()
{
    if (!m_bAdded)
        return;
    m_bAdded = false;
    // Removal undoes adding in reverse order, and the flag stays cleared even when no engine is
    // found by then.
    if (il::CollisionPool* pool = Pool())
        pool->removeHull(&m_hull);
    if (il::PhysicsEngine* engine = Engine())
        engine->removeParticle(&m_particle);
}

void Volume::AddToPhysicsEngineManually()
{
    // Unlike AddToPhysicsEngine, this also requires a pool key, so it never adds a particle whose
    // hull has no pool.
    if (Engine() != nullptr && m_uPoolKey != 0)
        AddToPhysicsEngine();
}

void Volume::RemoveFromPhysicsEngineManually() { RemoveFromPhysicsEngine(); }

bool Volume::HandleAction(il::u32 key, il::u32 value)
{
    switch (key)
    {
    case WIDTH_KEY:
        // Whole units go into the raw bits: a value of 4 becomes raw 4 << 16.
        SetWidth(il::Fixed::FromRaw(static_cast<il::s32>(value << 16)));
        return true;
    case HEIGHT_KEY:
        SetHeight(il::Fixed::FromRaw(static_cast<il::s32>(value << 16)));
        return true;
    case POOL_KEY:
    {
        // In the engine, the hull moves to the new pool.
        const bool added = m_bAdded;
        // Removal looks the pool up by the old key, so it must run before the key changes.
        RemoveFromPhysicsEngine();
        m_uPoolKey = value;
        if (added)
            AddToPhysicsEngine();
        return true;
    }
    case FIXED_KEY:
        // The particle is fixed or freed, and the entity still sees the key.
        m_particle.m_bFixed = value != 0;
        return il::Entity::HandleAction(key, value);
    default:
        return il::Entity::HandleAction(key, value);
    }
}
} // namespace ilfw
