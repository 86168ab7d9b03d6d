/*
 * Decides whether a platformer character sees its target. CanSee picks the test by mode. In region
 * mode, whole-pixel distances are compared with the front or back reach that the seer's facing
 * selects. In ray mode, a target beyond the sight distance is rejected, and otherwise a ray aimed
 * once between the two particles is cast. The static checks cast a throwaway ray between two
 * points through the given pools.
 */
#include "framework/levels/SightHelper.h"

#include "engine/physics/CollisionPool.h"
#include "framework/levels/PlatformerCharacter.h"

namespace ilfw
{
namespace
{
// The whole pixels of |a - b|.
il::u32 WholeDistance(il::Fixed a, il::Fixed b)
{
    // The raw 16.16 values are widened to 64 bits so the difference cannot overflow, and the shift
    // drops the fraction: 10.75 and 3.5 give 7.
    const il::s64 difference = static_cast<il::s64>(a.GetRaw()) - b.GetRaw();
    return static_cast<il::u32>((difference < 0 ? -difference : difference) >> 16);
}
} // namespace

SightHelper::SightHelper(PlatformerCharacter& character, il::Fixed distance)
    : m_bRayAimed(false), m_pSeer(&character), m_pTarget(nullptr), m_iMode(eRay), m_uFrontReach(0), m_uBackReach(0),
      m_sightDistance(distance)
{
}

SightHelper::SightHelper(PlatformerCharacter& character)
    : m_bRayAimed(false), m_pSeer(&character), m_pTarget(nullptr), m_iMode(eNone), m_uFrontReach(0), m_uBackReach(0)
{
}

bool SightHelper::CanSee()
{
    if (m_iMode == eRegion)
        return RegionDetect();
    if (m_iMode == eRay)
        return RayCast();
    return false;
}

void SightHelper::InitRay()
{
    // The ray keeps its first aim until DeInitRay; later calls do nothing.
    if (m_bRayAimed)
        return;
    m_ray.Init(&m_pSeer->GetParticle(), &m_pTarget->GetParticle());
    m_bRayAimed = true;
}

bool SightHelper::RayCast()
{
    // The cheap distance test runs before the ray is touched.
    if (m_pSeer->GetPosition().separation(m_pTarget->GetPosition()) > m_sightDistance)
        return false;
    InitRay();
    il::Vector3 hit;
    // The target is seen when the ray reports no intersection on its way.
    return !m_ray.resolveIntersection(nullptr, hit, true);
}

bool SightHelper::RegionDetect()
{
    const il::Vector3 seer = m_pSeer->GetPosition();
    const il::Vector3 target = m_pTarget->GetPosition();
    const Facing::eFacing facing = m_pSeer->GetFacing();
    // Straight above or below counts as behind.
    const bool inFront =
        (target.x > seer.x && facing == Facing::eRight) || (target.x < seer.x && facing == Facing::eLeft);
    const il::u32 reach = inFront ? m_uFrontReach : m_uBackReach;
    // A reach of zero on the chosen side sees nothing.
    if (reach == 0)
        return false;
    const il::u32 halfWidth = static_cast<il::u32>((m_pSeer->GetCollisionHull().GetWidth() / il::Fixed(2)).ToInt());
    // Half the seer's hull width is added to the reach: a hull 24 wide with a reach of 40 sees up
    // to 52 pixels away horizontally.
    if (halfWidth + reach < WholeDistance(seer.x, target.x))
        return false;
    return WholeDistance(seer.y, target.y) <= m_uFrontReach;
}

bool SightHelper::InstantRayCheck(il::Vector3& from, il::Vector3& to, std::vector<il::CollisionPool*>& pools,
                                  il::Vector3* hitOut, il::AbstractHull* hull)
{
    il::Vector3 scratch;
    il::Ray ray;
    // The hit goes to hitOut, or to scratch when the caller gave none.
    return !ray.resolveIntersection(from, to, pools, hull, hitOut != nullptr ? *hitOut : scratch, false);
}

bool SightHelper::InstantRayCheck(il::Vector3& from, il::Vector3& to, il::CollisionPool* pool, il::Vector3* hitOut,
                                  il::AbstractHull* hull)
{
    // A pool the scene never defined holds nothing to hit.
    if (pool == nullptr)
        return true;
    // The single pool is wrapped in a one-element list for the list overload.
    std::vector<il::CollisionPool*> pools(1, pool);
    return InstantRayCheck(from, to, pools, hitOut, hull);
}
} // namespace ilfw
