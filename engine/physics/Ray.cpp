/*
 * Traces the segment between two particles against a list of collision pools. Both end points are
 * read from the particles at each query, so the ray follows them as they move. Init must set the
 * particles before any query: the default constructor leaves them null and the position getters
 * assert.
 */
#include "engine/physics/Ray.h"

#include "engine/physics/CollisionPool.h"
#include "engine/physics/Particle.h"

#include <algorithm>
#include <cassert>

namespace il
{
Ray::Ray() : m_pOrigin(nullptr), m_pDestination(nullptr), m_bInitialised(false) {}

Ray::Ray(const Particle* pOrigin, const Particle* pDestination, CollisionPool* pPool) : Ray()
{
    Init(pOrigin, pDestination, pPool);
}

Ray::Ray(const Particle* pOrigin, const Particle* pDestination, std::vector<CollisionPool*> pools) : Ray()
{
    Init(pOrigin, pDestination, pools);
}

Ray::~Ray() = default;

void Ray::Init(const Particle* pOrigin, const Particle* pDestination)
{
    m_pOrigin = pOrigin;
    m_pDestination = pDestination;
    m_bInitialised = true;
}

// Appends to the pools already listed rather than replacing them; the list-taking Init replaces
// the list.
void Ray::Init(const Particle* pOrigin, const Particle* pDestination, CollisionPool* pPool)
{
    Init(pOrigin, pDestination);
    addToIntersectableVector(pPool);
}

void Ray::Init(const Particle* pOrigin, const Particle* pDestination, std::vector<CollisionPool*>& pools)
{
    Init(pOrigin, pDestination);
    m_apPools = pools;
}

// Duplicates are kept; the removal below erases every copy.
void Ray::addToIntersectableVector(CollisionPool* pPool) { m_apPools.push_back(pPool); }

void Ray::removeFromIntersectableVector(CollisionPool* pPool)
{
    m_apPools.erase(std::remove(m_apPools.begin(), m_apPools.end(), pPool), m_apPools.end());
}

void Ray::clearIntersectableVector() { m_apPools.clear(); }

Vector3 Ray::getOriginPosition() const
{
    assert(m_pOrigin != nullptr);
    return m_pOrigin->m_vPosition;
}

Vector3 Ray::getDestinationPosition() const
{
    assert(m_pDestination != nullptr);
    return m_pDestination->m_vPosition;
}

void Ray::Draw(const Vector2& /*offset*/, u32 /*colour*/) {}

bool Ray::resolveIntersection(AbstractHull* pHull, Vector3& hit, bool bFlag)
{
    const Vector3 from = getOriginPosition();
    const Vector3 to = getDestinationPosition();
    return resolveIntersection(from, to, m_apPools, pHull, hit, bFlag);
}

// Pools are tried in list order, and the first whose Trace returns non-null ends the search. The
// hit therefore comes from that pool, even when a later pool lies nearer along the ray.
bool Ray::resolveIntersection(const Vector3& from, const Vector3& to, std::vector<CollisionPool*>& pools,
                              AbstractHull* /*pHull*/, Vector3& hit, bool /*bFlag*/)
{
    for (CollisionPool* pPool : pools)
        if (pPool->Trace(from, to, hit) != nullptr)
            return true;
    return false;
}
} // namespace il
