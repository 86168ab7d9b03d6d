/*
 * Groups particles, constraints and hulls, and enlists and delists them together in one engine.
 * Each hull is paired with the pool it joins. Each add or setPool call stores the item and also
 * registers it at once when the rig is enlisted. The group setters write straight into every
 * particle or hull. deleteTracked delists and then deletes everything, and the destructor runs it
 * too, so the engine must outlive an enlisted rig.
 */
#include "engine/physics/Rig.h"

#include "engine/physics/AbstractConstraint.h"
#include "engine/physics/AbstractHull.h"
#include "engine/physics/CollisionPool.h"
#include "engine/physics/Particle.h"
#include "engine/physics/PhysicsEngine.h"

#include <cassert>

namespace il
{
// A new rig starts delisted, so items added now reach the engine only with enlist.
Rig::Rig(PhysicsEngine& engine) : m_pEngine(&engine), m_bEnlisted(false) {}

// This runs deleteTracked, so its assert also holds while the rig is being destroyed.
Rig::~Rig() { deleteTracked(); }

void Rig::AddParticle(Particle* pParticle)
{
    // There is no duplicate check: each call stores and registers the pointer once more.
    assert(pParticle != nullptr);
    m_apParticles.push_back(pParticle);
    if (m_bEnlisted)
        m_pEngine->addParticle(pParticle);
}

void Rig::AddConstraint(AbstractConstraint* pConstraint)
{
    assert(pConstraint != nullptr);
    m_apConstraints.push_back(pConstraint);
    if (m_bEnlisted)
        m_pEngine->addConstraint(pConstraint);
}

void Rig::setVelocity(const Vector3& velocity)
{
    // Example: position (10, 0, 0) and v (2, 0, 0) set the previous position to (8, 0, 0). Fixed
    // particles are written too.
    for (Particle* pParticle : m_apParticles)
        pParticle->m_vPreviousPosition = pParticle->m_vPosition - velocity;
}

void Rig::addForce(const Vector3& force)
{
    // Repeated calls add up until something clears the acceleration.
    for (Particle* pParticle : m_apParticles)
        pParticle->m_vAcceleration += force;
}

void Rig::setFixed(bool bFixed)
{
    for (Particle* pParticle : m_apParticles)
        pParticle->m_bFixed = bFixed;
}

void Rig::setFriction(Fixed friction)
{
    // Only hulls given a pool through setPool are reached, since that is the only way a hull
    // enters m_hulls.
    for (const HullEntry& entry : m_hulls)
        entry.first->SetFriction(friction);
}

void Rig::setElasticity(Fixed elasticity)
{
    for (const HullEntry& entry : m_hulls)
        entry.first->SetElasticity(elasticity);
}

void Rig::enlist()
{
    // The early return makes a second enlist harmless; without it every item would be registered
    // twice.
    if (m_bEnlisted)
        return;
    for (Particle* pParticle : m_apParticles)
        m_pEngine->addParticle(pParticle);
    for (AbstractConstraint* pConstraint : m_apConstraints)
        m_pEngine->addConstraint(pConstraint);
    for (const HullEntry& entry : m_hulls)
        entry.second->addHull(entry.first);
    m_bEnlisted = true;
}

void Rig::delist()
{
    if (!m_bEnlisted)
        return;
    for (Particle* pParticle : m_apParticles)
        m_pEngine->removeParticle(pParticle);
    for (AbstractConstraint* pConstraint : m_apConstraints)
        m_pEngine->removeConstraint(pConstraint);
    for (const HullEntry& entry : m_hulls)
        entry.second->removeHull(entry.first);
    m_bEnlisted = false;
}

void Rig::setPool(AbstractHull* pHull, CollisionPool* pPool)
{
    assert(pHull != nullptr && pPool != nullptr);
    HullEntry* pEntry = nullptr;
    // setPool is the only place that adds entries and it adds one per hull, so at most one entry
    // matches.
    for (HullEntry& entry : m_hulls)
        if (entry.first == pHull)
            pEntry = &entry;
    if (pEntry == nullptr)
    {
        // The new entry starts with a null pool, so the removal below is skipped for it.
        m_hulls.push_back(HullEntry(pHull, nullptr));
        // The pointer is taken after push_back, so the growth of the vector cannot invalidate it.
        pEntry = &m_hulls.back();
    }
    // Pool membership follows the enlisted state: a hull added to its pool here and
    // again by enlist would hold two nodes there, one of which delist leaves behind.
    if (m_bEnlisted && pEntry->second != nullptr)
        pEntry->second->removeHull(pHull);
    pEntry->second = pPool;
    if (m_bEnlisted)
        pPool->addHull(pHull);
}

CollisionPool* Rig::GetPool(const AbstractHull* pHull) const
{
    // A linear search in join order; an unknown hull gives null.
    for (const HullEntry& entry : m_hulls)
        if (entry.first == pHull)
            return entry.second;
    return nullptr;
}

void Rig::deleteTracked()
{
    // The pools keep testing removed hulls until the step ends: not from inside one.
    assert(!m_bEnlisted || !m_pEngine->IsStepping());
    delist();
    // Constraints go before the particles they point at, so no live constraint ever refers to a
    // deleted particle.
    for (AbstractConstraint* pConstraint : m_apConstraints)
        delete pConstraint;
    m_apConstraints.clear();
    for (const HullEntry& entry : m_hulls)
        delete entry.first;
    m_hulls.clear();
    for (Particle* pParticle : m_apParticles)
        delete pParticle;
    // Every list is cleared, so a later call, such as the destructor's after an explicit one,
    // deletes nothing twice.
    m_apParticles.clear();
}
} // namespace il
