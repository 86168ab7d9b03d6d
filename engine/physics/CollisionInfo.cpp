/*
 * Builds contact records: a bare record whose self and other both point at the given hull, and a
 * role-swapped copy of a contact.
 */
#include "engine/physics/CollisionInfo.h"

namespace il
{
CollisionInfo::CollisionInfo(const AbstractHull& hull, bool hit, InteractionType::eInteractionType type)
    : m_pOther(const_cast<AbstractHull*>(&hull)), m_pSelf(const_cast<AbstractHull*>(&hull)), m_bHit(hit), m_eType(type)
{
}

CollisionInfo CollisionInfo::Swapped() const
{
    // The hull links, depth and hit flag are copied unchanged.
    CollisionInfo swapped = *this;
    swapped.m_vNormal = -m_vNormal;
    swapped.m_pOtherPool = nullptr;
    swapped.m_pSelfPool = nullptr;
    swapped.m_vAxis = Vector2();
    swapped.m_vVelocity = Vector3();
    swapped.m_eType = InteractionType::eShapeTest;
    return swapped;
}
} // namespace il
