#pragma once
#include "engine/core/Vector3.h"

#include <vector>

namespace il
{
class AbstractHull;
class CollisionPool;
class Particle;

// A line-of-sight query: the segment between two particles (so it follows moving
// bodies) tested against a list of collision pools. The first hull crossed, in pool
// order and within a pool in the pool's hull order, decides; that is not
// necessarily the crossing nearest the origin. The ray owns its pool list, not the
// pools or the particles; the framework's line-of-sight objects build on it.
class Ray
{
public:
    Ray();
    Ray(const Particle* pOrigin, const Particle* pDestination, CollisionPool* pPool);
    Ray(const Particle* pOrigin, const Particle* pDestination, std::vector<CollisionPool*> pools);
    virtual ~Ray();

    // Each sets both particles and marks the ray initialised; the first keeps the
    // pool list, the second appends to it, the third replaces it.
    void Init(const Particle* pOrigin, const Particle* pDestination);
    void Init(const Particle* pOrigin, const Particle* pDestination, CollisionPool* pPool);
    void Init(const Particle* pOrigin, const Particle* pDestination, std::vector<CollisionPool*>& pools);

    // A pool added twice is tested twice; removing it removes every entry.
    void addToIntersectableVector(CollisionPool* pPool);
    void removeFromIntersectableVector(CollisionPool* pPool);
    void clearIntersectableVector();

    // The particles' positions at the time of the call.
    virtual Vector3 getOriginPosition() const;
    virtual Vector3 getDestinationPosition() const;
    virtual void Draw(const Vector2& offset, u32 colour);

    // Casts the ray from the origin's position to the destination's through its own
    // pools. hull and flag are for overriding classes; the walk itself ignores them.
    virtual bool resolveIntersection(AbstractHull* pHull, Vector3& hit, bool bFlag);
    // The first pool in order that reports a crossed hull ends the walk, with hit at
    // its crossing. When none does, hit is the destination of the last pool's trace
    // (left as it was with no pools at all).
    virtual bool resolveIntersection(const Vector3& from, const Vector3& to, std::vector<CollisionPool*>& pools,
                                     AbstractHull* pHull, Vector3& hit, bool bFlag);

    bool IsInitialised() const { return m_bInitialised; }
    const std::vector<CollisionPool*>& GetPools() const { return m_apPools; }

private:
    const Particle* m_pOrigin;
    const Particle* m_pDestination;
    bool m_bInitialised;
    std::vector<CollisionPool*> m_apPools;
};
} // namespace il
