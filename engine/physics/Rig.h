#pragma once
#include "engine/core/Vector3.h"

#include <utility>
#include <vector>

namespace il
{
class AbstractConstraint;
class AbstractHull;
class CollisionPool;
class Particle;
class PhysicsEngine;

// A group of particles, constraints and hulls (each hull with its pool) that is
// enlisted into a physics engine and its pools in one call and delisted again, with
// setters for the whole group. The class that uses a rig fills it; the rig owns
// everything put into it and deletes it in deleteTracked. Enlisting, delisting and
// deleting are for use outside the engine's step.
class Rig
{
public:
    explicit Rig(PhysicsEngine& engine);
    virtual ~Rig();
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    // Hand a particle or constraint to the rig; it joins the engine with the next
    // enlist (or at once when the rig is enlisted).
    void AddParticle(Particle* pParticle);
    void AddConstraint(AbstractConstraint* pConstraint);

    // Previous positions := positions - v: the next step moves every particle by v.
    virtual void setVelocity(const Vector3& velocity);
    // Added to every particle's acceleration, not scaled by its mass.
    virtual void addForce(const Vector3& force);
    virtual void setFixed(bool bFixed);
    virtual void setFriction(Fixed friction);
    virtual void setElasticity(Fixed elasticity);

    // Adds every particle and constraint to the engine and every hull to its pool;
    // nothing when already enlisted.
    void enlist();
    // The reverse; nothing when not enlisted.
    void delist();
    // Gives a hull its pool (the hull joins the rig when it has none yet). While the
    // rig is enlisted the hull moves from its old pool to the new one at once;
    // otherwise it joins the pool at the next enlist.
    void setPool(AbstractHull* pHull, CollisionPool* pPool);
    // Delists, then deletes every constraint, hull and particle of the rig.
    void deleteTracked();

    bool IsEnlisted() const { return m_bEnlisted; }
    const std::vector<Particle*>& GetParticles() const { return m_apParticles; }
    const std::vector<AbstractConstraint*>& GetConstraints() const { return m_apConstraints; }
    // The pool of a hull of the rig; null for a hull the rig does not hold.
    CollisionPool* GetPool(const AbstractHull* pHull) const;

private:
    typedef std::pair<AbstractHull*, CollisionPool*> HullEntry;

    PhysicsEngine* m_pEngine;
    std::vector<Particle*> m_apParticles;
    std::vector<AbstractConstraint*> m_apConstraints;
    // Kept in the order the hulls joined, so that they reach their pools in the same
    // order on every build (an order by address would differ between builds).
    std::vector<HullEntry> m_hulls;
    bool m_bEnlisted;
};
} // namespace il
