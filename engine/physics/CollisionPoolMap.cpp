/*
 * Keeps a scene's pools in a map keyed by the hash of their names. Each new pool is registered
 * with the engine so its step includes it, while the map keeps ownership. Destroy, which the
 * destructor also calls, takes every pool back out of the engine and deletes it.
 */
#include "engine/physics/CollisionPoolMap.h"

#include "engine/core/Debug.h"
#include "engine/core/Hash.h"
#include "engine/physics/PhysicsEngine.h"

#include <cassert>

namespace il
{
CollisionPoolMap::CollisionPoolMap(PhysicsEngine& engine) : m_pEngine(&engine) {}

CollisionPoolMap::~CollisionPoolMap() { Destroy(); }

CollisionPool* CollisionPoolMap::AddDefinition(const std::string& name, u32 colour, bool bStack)
{
    // Only the hash is compared, so two names with the same hash share the first name's pool.
    const u32 key = HashString(name);
    CollisionPool* pExisting = GetPool(key);
    if (pExisting != nullptr)
        return pExisting;
    CollisionPool* pPool = new CollisionPool(*m_pEngine, colour, bStack);
    m_pools[key] = pPool;
    m_pEngine->addPool(pPool);
    return pPool;
}

CollisionPool* CollisionPoolMap::GetPool(u32 key) const
{
    const auto found = m_pools.find(key);
    return found == m_pools.end() ? nullptr : found->second;
}

void CollisionPoolMap::SetInteraction(u32 keyA, u32 keyB, InteractionType::eInteractionType type)
{
    CollisionPool* pA = GetPool(keyA);
    CollisionPool* pB = GetPool(keyB);
    if (pA != nullptr && pB != nullptr)
        pA->interactsWith(*pB, type);
}

void CollisionPoolMap::Destroy()
{
    // A step still walks the pools; deleting them now would leave it with freed
    // memory, so the pools stay (and leak) rather than crash.
    assert(!m_pEngine->IsStepping());
    if (m_pEngine->IsStepping())
    {
        AutomationPrintf("CollisionPoolMap: Destroy during a physics step ignored");
        return;
    }
    // Each pool leaves the engine before it is deleted. Clearing the map afterwards means a second
    // Destroy, such as the destructor's after an explicit call, finds nothing to delete.
    for (auto& entry : m_pools)
    {
        m_pEngine->removePool(entry.second);
        delete entry.second;
    }
    m_pools.clear();
}
} // namespace il
