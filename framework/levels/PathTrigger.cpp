#include "framework/levels/PathTrigger.h"

#include "engine/physics/AbstractHull.h"
#include "engine/world/Character.h"

namespace ilfw
{
IL_DEFINE_RTTI(PathTrigger, "PathTrigger", Volume)

PathTrigger::PathTrigger(il::ContextPool& pool)
    : Volume(pool, 0), m_pPath(nullptr), m_uPathId(0xFFFFFFFFu), m_uPathType(0)
{
}

bool PathTrigger::HandleAction(il::u32 key, il::u32 value)
{
    if (key != PATH_ID_KEY)
        return Volume::HandleAction(key, value);
    m_uPathId = value;
    return true;
}

// Only the test is made: a derived trigger acts on a character's contact.
void PathTrigger::OnCollision(const il::CollisionInfo& info)
{
    const il::RTTIBase* owner = info.m_pOther != nullptr ? info.m_pOther->GetOwner() : nullptr;
    if (owner != nullptr)
        (void)il::IsKindOf<il::Character>(owner);
}
} // namespace ilfw
