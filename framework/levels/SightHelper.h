#pragma once
// Whether a level character can see another: by a ray cast from particle to particle
// through chosen collision pools (mode 1), or by a box ahead of and behind the seer
// (mode 0); mode -1 sees nothing. Also one-shot ray checks between two points. Its
// owner sets the target, the mode, the reaches and the ray's pools, and owns it.
#include "engine/core/Vector3.h"
#include "engine/physics/Ray.h"

#include <vector>

namespace il
{
class AbstractHull;
class Character;
class CollisionPool;
} // namespace il

namespace ilfw
{
class PlatformerCharacter;

class SightHelper
{
public:
    enum eMode
    {
        eNone = -1,
        eRegion = 0,
        eRay = 1,
    };

    // Ray mode, seeing up to distance.
    SightHelper(PlatformerCharacter& character, il::Fixed distance);
    // Mode none, no reach.
    explicit SightHelper(PlatformerCharacter& character);
    ~SightHelper() { m_ray.clearIntersectableVector(); }
    SightHelper(const SightHelper&) = delete;
    SightHelper& operator=(const SightHelper&) = delete;

    bool CanSee();
    bool RayCast();
    bool RegionDetect();
    // Aims the ray from the seer's particle to the target's, once until DeInitRay.
    void InitRay();
    void DeInitRay() { m_bRayAimed = false; }
    // True when nothing in the pools lies across from -> to.
    static bool InstantRayCheck(il::Vector3& from, il::Vector3& to, std::vector<il::CollisionPool*>& pools,
                                il::Vector3* hitOut, il::AbstractHull* hull);
    static bool InstantRayCheck(il::Vector3& from, il::Vector3& to, il::CollisionPool* pool, il::Vector3* hitOut,
                                il::AbstractHull* hull);

    il::Ray& GetRay() { return m_ray; }
    il::Character* GetTarget() const { return m_pTarget; }
    void SetTarget(il::Character* target) { m_pTarget = target; }
    int GetMode() const { return m_iMode; }
    void SetMode(int mode) { m_iMode = mode; }
    void SetReaches(il::u32 front, il::u32 back)
    {
        m_uFrontReach = front;
        m_uBackReach = back;
    }
    il::Fixed GetSightDistance() const { return m_sightDistance; }

private:
    il::Ray m_ray;
    // The engine's ray keeps its aim for good; this says whether it is still wanted.
    bool m_bRayAimed;
    PlatformerCharacter* m_pSeer;
    il::Character* m_pTarget;
    int m_iMode;
    il::u32 m_uFrontReach;
    il::u32 m_uBackReach;
    il::Fixed m_sightDistance;
};
} // namespace ilfw
