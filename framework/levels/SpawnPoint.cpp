/*
 * A positioned entity that records the spawn id given by its spawn-id key, and the factory that
 * builds one from a level record.
 */
#include "framework/levels/SpawnPoint.h"

#include "engine/core/AgentContainer.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"

namespace ilfw
{
IL_DEFINE_RTTI(SpawnPoint, "SpawnPoint", il::Entity)

bool SpawnPoint::HandleAction(il::u32 key, il::u32 value)
{
    // Every other key goes to Entity.
    if (key != SPAWN_ID_KEY)
        return il::Entity::HandleAction(key, value);
    // A later spawn-id value replaces an earlier one.
    m_uSpawnId = value;
    return true;
}

il::Agent* SpawnPointFactory::CreateAgent(il::AgentEntry* entry, const il::AgentStyle* style,
                                          const il::AttributeList& attributes)
{
    // Without a scene or a context pool, nothing is allocated and null is returned.
    il::ContextPool* pool = entry->m_pScene != nullptr ? entry->m_pScene->GetContextPool() : nullptr;
    if (pool == nullptr)
    {
        il::AutomationPrintf("SpawnPointFactory: the record's scene has no context pool\n");
        return nullptr;
    }
    SpawnPoint* point = new SpawnPoint(*pool);
    // The record's position is set first, then the parent, style and attributes, and Init runs
    // last.
    point->SetPosition(entry->m_position);
    point->SetParent(entry->m_pContainer != nullptr ? entry->m_pContainer->GetOwner() : nullptr);
    if (style != nullptr)
        style->Apply(point);
    attributes.Apply(point);
    point->Init();
    return point;
}
} // namespace ilfw
