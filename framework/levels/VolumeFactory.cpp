/*
 * Builds volumes and volume triggers from level records. Each one needs the context pool of the
 * record's scene, takes its parent from the owner of the record's container, and is completed by
 * the shared Finish steps. A trigger also keeps the scene when it is a world scene and the parent
 * when it is an arena; otherwise each of these is null.
 */
#include "framework/levels/VolumeFactory.h"

#include "engine/core/AgentContainer.h"
#include "engine/core/AttributeList.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "framework/levels/Arena.h"
#include "framework/levels/VolumeTrigger.h"
#include "framework/levels/WorldScene.h"

namespace ilfw
{
namespace
{
il::ContextPool* EntryPool(const il::AgentEntry& entry)
{
    il::ContextPool* pool = entry.m_pScene != nullptr ? entry.m_pScene->GetContextPool() : nullptr;
    if (pool == nullptr)
        il::AutomationPrintf("VolumeFactory: the record's scene has no context pool\n");
    return pool;
}

il::Agent* ArenaOf(const il::AgentEntry& entry)
{
    // A record outside any container gets no parent.
    return entry.m_pContainer != nullptr ? entry.m_pContainer->GetOwner() : nullptr;
}

// Placed, parented, styled, given its attributes, then initialised (which puts it in
// the physics engine).
il::Agent* Finish(Volume* volume, const il::AgentEntry& entry, const il::AgentStyle* style,
                  const il::AttributeList& attributes)
{
    volume->SetPosition(entry.m_position);
    volume->SetParent(ArenaOf(entry));
    if (style != nullptr)
        style->Apply(volume);
    attributes.Apply(volume);
    // Init runs last, so the size and pool key set above are in place when the volume joins the
    // engine.
    volume->Init();
    return volume;
}
} // namespace

il::Agent* VolumeFactory::CreateAgent(il::AgentEntry* entry, const il::AgentStyle* style,
                                      const il::AttributeList& attributes)
{
    il::ContextPool* pool = EntryPool(*entry);
    // With pool key 0, a plain volume joins a pool only if its attributes set one.
    return pool != nullptr ? Finish(new Volume(*pool, 0), *entry, style, attributes) : nullptr;
}

il::Agent* VolumeTriggerFactory::CreateAgent(il::AgentEntry* entry, const il::AgentStyle* style,
                                             const il::AttributeList& attributes)
{
    il::ContextPool* pool = EntryPool(*entry);
    if (pool == nullptr)
        return nullptr;
    WorldScene* scene = entry->m_pScene != nullptr && il::IsKindOf<WorldScene>(entry->m_pScene)
                            ? static_cast<WorldScene*>(entry->m_pScene)
                            : nullptr;
    il::Agent* arena = ArenaOf(*entry);
    // A parent of another type still gets a trigger, but one with no arena.
    Arena* owner = arena != nullptr && il::IsKindOf<Arena>(arena) ? static_cast<Arena*>(arena) : nullptr;
    return Finish(new VolumeTrigger(*pool, scene, owner), *entry, style, attributes);
}
} // namespace ilfw
