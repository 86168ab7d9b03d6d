/*
 * Sends the "run" action to the entity's run value and hit-tests an entity through its animation.
 */
#include "engine/world/Entity.h"

#include "engine/graphics/Animation.h"

namespace il
{
IL_DEFINE_RTTI(Entity, "Entity", Agent)

namespace
{
const u32 KEY_RUN = HashLiteral("run");
} // namespace

HitTestable* Entity::GetHitTestable() { return GetAnimation(); }

bool Entity::HandleAction(u32 key, u32 value)
{
    if (key != KEY_RUN)
        return Agent::HandleAction(key, value);
    // The unsigned action value is read back as signed.
    m_iRunValue = static_cast<s32>(value);
    return true;
}
} // namespace il
