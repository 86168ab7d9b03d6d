#pragma once
#include "engine/physics/CollisionPool.h"

#include <map>
#include <string>

namespace il
{
class PhysicsEngine;

// A scene's registry of collision pools, keyed by the hash of the pool's name.
// Scenes define their pools by name with a debug colour, declare which pool tests
// against which, and their agents look the pools up by hash to enlist hulls. The
// map owns its pools and must be destroyed before the engine they belong to.
class CollisionPoolMap
{
public:
    explicit CollisionPoolMap(PhysicsEngine& engine);
    virtual ~CollisionPoolMap();
    CollisionPoolMap(const CollisionPoolMap&) = delete;
    CollisionPoolMap& operator=(const CollisionPoolMap&) = delete;

    // Creates the pool and adds it to the engine; a name already defined returns
    // its pool unchanged, whatever colour and stack flag this call gives.
    CollisionPool* AddDefinition(const std::string& name, u32 colour, bool bStack);
    // Null when no pool has that key.
    CollisionPool* GetPool(u32 key) const;
    // Pool A tests its hulls against pool B's; equal keys declare a self
    // interaction. Keys that name no pool change nothing.
    void SetInteraction(u32 keyA, u32 keyB, InteractionType::eInteractionType type);
    // Takes every pool out of the engine and deletes it. Not during a step.
    void Destroy();

private:
    std::map<u32, CollisionPool*> m_pools;
    PhysicsEngine* m_pEngine;
};
} // namespace il
