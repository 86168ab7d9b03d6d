#pragma once
// The per-scene records through which agents reach the scene's services. A scene that
// holds agents owns one ContextPool, fills it before any agent is created, and hands it
// by reference to every agent it makes; agents keep the reference.
#include "engine/core/Scene.h"
#include "engine/core/Types.h"

namespace il
{
class AgentEngine;
class AnimDataMap;
class AnimationEngine;
class CollisionPoolMap;
class PhysicsEngine;

// The scene's animation services: the engine that draws its animations and the
// cache of their data.
struct AnimationContext
{
    AnimationEngine* m_pAnimationEngine = nullptr;
    AnimDataMap* m_pAnimDataMap = nullptr;
};

// The scene's physics services: the engine and its collision pools by name.
struct PhysicsContext
{
    PhysicsEngine* m_pPhysicsEngine = nullptr;
    CollisionPoolMap* m_pCollisionPoolMap = nullptr;
};

// The scene's agent services: the root container of its agents.
struct AgentContext
{
    AgentEngine* m_pAgentEngine = nullptr;
};

struct ContextPool
{
    // The scene when it is of class T (its type chain reaches T's record), else null.
    // Scene classes register no records of their own, so in practice this only checks
    // that there is a scene.
    template <typename T>
    T* GetScene() const
    {
        if (m_pScene == nullptr || !IsKindOf<T>(m_pScene))
            return nullptr;
        return static_cast<T*>(m_pScene);
    }

    // 1 once the scene has filled the pool.
    u8 m_bFilled = 0;
    Scene* m_pScene = nullptr;
    AnimationContext* m_pAnimationContext = nullptr;
    AnimationContext* m_pSecondAnimationContext = nullptr;
    // Null in a scene without physics; characters must not be enabled there.
    PhysicsContext* m_pPhysicsContext = nullptr;
    // Null in a scene without agents; a parentless agent's Destroy then deletes nothing.
    AgentContext* m_pAgentContext = nullptr;
};
} // namespace il
