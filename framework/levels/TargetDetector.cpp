/*
 * Finds the nearest qualifying character for a level character. Candidates gathers the enabled
 * platformer characters of the listed types from the owner's arena. GetClosestTarget skips the
 * owner, the dead and, optionally, those above, and keeps the nearest one that Qualifies accepts.
 * A candidate qualifies by distance alone, or by distance plus a ray cast through the sight
 * helper, whose own target is restored afterwards. GetTarget returns the fixed target instead
 * while that mode is on.
 */
#include "framework/levels/TargetDetector.h"

#include "framework/levels/Arena.h"
#include "framework/levels/AutomaticArena.h"
#include "framework/levels/PlatformerCharacter.h"
#include "framework/levels/SightHelper.h"

#include <algorithm>

namespace ilfw
{
namespace
{
// Marks a detector built on a sight helper, which has no distance of its own.
const il::Fixed NO_DISTANCE = il::Fixed(-1);
} // namespace

TargetDetector::TargetDetector(PlatformerCharacter& owner, il::Fixed distance, bool ignoreAbove)
    : m_pOwner(&owner), m_pFixedTarget(nullptr), m_bTargetFixed(false), m_pSight(nullptr),
      m_detectionDistance(distance), m_bIgnoreAbove(ignoreAbove)
{
}

TargetDetector::TargetDetector(PlatformerCharacter& owner, SightHelper* sight, bool ignoreAbove)
    : m_pOwner(&owner), m_pFixedTarget(nullptr), m_bTargetFixed(false), m_pSight(sight),
      m_detectionDistance(NO_DISTANCE), m_bIgnoreAbove(ignoreAbove)
{
}

PlatformerCharacter* TargetDetector::GetTarget() { return m_bTargetFixed ? m_pFixedTarget : GetClosestTarget(); }

bool TargetDetector::IsTargetType(const il::RTTIBase& agent) const
{
    // Walks the agent's type up through its parents, so an agent of a subclass of a listed type
    // matches; an empty list matches nothing.
    for (const il::TypeInfo* type = agent.GetTypeInfo(); type != nullptr; type = type->parent)
        for (const il::TypeInfo* wanted : m_targetTypes)
            if (wanted != nullptr && wanted->id == type->id)
                return true;
    return false;
}

// The enabled agents of the owner's arena of a target type, once each. Only
// platformer characters have the health the search asks for.
std::vector<PlatformerCharacter*> TargetDetector::Candidates() const
{
    std::vector<PlatformerCharacter*> found;
    il::Agent* parent = m_pOwner->GetParent();
    if (parent == nullptr || !(il::IsKindOf<Arena>(parent) || il::IsKindOf<AutomaticArena>(parent)))
        return found;
    for (il::Agent* agent : static_cast<Arena*>(parent)->GetAgents())
    {
        if (!agent->IsEnabled() || !IsTargetType(*agent) || !il::IsKindOf<PlatformerCharacter>(agent))
            continue;
        PlatformerCharacter* character = static_cast<PlatformerCharacter*>(agent);
        // Keeps only the first occurrence of an agent that the arena lists twice.
        if (std::find(found.begin(), found.end(), character) == found.end())
            found.push_back(character);
    }
    return found;
}

bool TargetDetector::Qualifies(PlatformerCharacter& candidate, il::Fixed distance, il::Fixed best)
{
    // Without a helper, a detector built for sight holds NO_DISTANCE and so accepts nobody.
    if (m_pSight == nullptr)
        return m_detectionDistance != NO_DISTANCE && distance <= m_detectionDistance && distance < best;
    // A distance equal to the sight distance still passes; a ray is cast only for a candidate that
    // beats the best so far.
    if (distance > m_pSight->GetSightDistance() || distance >= best)
        return false;
    m_pSight->SetTarget(&candidate);
    m_pSight->DeInitRay();
    m_pSight->InitRay();
    return m_pSight->CanSee();
}

PlatformerCharacter* TargetDetector::GetClosestTarget()
{
    il::Character* remembered = m_pSight != nullptr ? m_pSight->GetTarget() : nullptr;
    // The largest raw fixed value, so the first candidate at any smaller distance wins.
    il::Fixed best = il::Fixed::FromRaw(0x7FFFFFFF);
    PlatformerCharacter* result = nullptr;
    const il::Vector3 own = m_pOwner->GetPosition();
    for (PlatformerCharacter* candidate : Candidates())
    {
        if (candidate == m_pOwner || candidate->GetHealth() < 1)
            continue;
        const il::Vector3 at = candidate->GetPosition();
        // A smaller y lies above the owner, so such candidates are skipped when ignoring above.
        if (m_bIgnoreAbove && at.y < own.y)
            continue;
        const il::Fixed distance = own.separation(at);
        if (!Qualifies(*candidate, distance, best))
            continue;
        result = candidate;
        best = distance;
    }
    if (m_pSight != nullptr)
    {
        // The helper's next cast aims at its own target again.
        m_pSight->SetTarget(remembered);
        m_pSight->DeInitRay();
    }
    return result;
}
} // namespace ilfw
