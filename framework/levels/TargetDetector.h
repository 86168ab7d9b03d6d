#pragma once
// Picks the closest living character of chosen types among the agents of its owner's
// arena: within a fixed distance, or (with a sight helper) within the helper's sight
// distance and in its sight. A fixed target can stand in for the search. The owner
// (a level character) fills the type list and owns the detector.
#include "engine/core/FixedPoint.h"
#include "engine/core/RTTI.h"

#include <vector>

namespace ilfw
{
class PlatformerCharacter;
class SightHelper;

class TargetDetector
{
public:
    TargetDetector(PlatformerCharacter& owner, il::Fixed distance, bool ignoreAbove);
    TargetDetector(PlatformerCharacter& owner, SightHelper* sight, bool ignoreAbove);
    TargetDetector(const TargetDetector&) = delete;
    TargetDetector& operator=(const TargetDetector&) = delete;

    void EnableTargetFixed(bool fixed) { m_bTargetFixed = fixed; }
    PlatformerCharacter* GetTarget();
    // Null when nobody qualifies; ties go to the one first in the arena's list.
    PlatformerCharacter* GetClosestTarget();

    void AddTargetType(const il::TypeInfo* type) { m_targetTypes.push_back(type); }
    void SetFixedTarget(PlatformerCharacter* target) { m_pFixedTarget = target; }

private:
    bool IsTargetType(const il::RTTIBase& agent) const;
    std::vector<PlatformerCharacter*> Candidates() const;
    bool Qualifies(PlatformerCharacter& candidate, il::Fixed distance, il::Fixed best);

    std::vector<const il::TypeInfo*> m_targetTypes;
    PlatformerCharacter* m_pOwner;
    PlatformerCharacter* m_pFixedTarget;
    bool m_bTargetFixed;
    SightHelper* m_pSight;
    il::Fixed m_detectionDistance;
    bool m_bIgnoreAbove;
};
} // namespace ilfw
