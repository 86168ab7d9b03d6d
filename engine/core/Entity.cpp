#include "engine/core/Entity.h"

namespace il
{
IL_DEFINE_RTTI(Entity, "Entity", Agent)

namespace
{
const u32 KEY_RUN = HashLiteral("run");
} // namespace

bool Entity::HandleAction(u32 key, u32 value)
{
    if (key != KEY_RUN)
        return Agent::HandleAction(key, value);
    m_iRunValue = static_cast<s32>(value);
    return true;
}
} // namespace il
