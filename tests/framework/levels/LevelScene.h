#pragma once
// A bare scene for the level objects' tests: animation and agent engines, a physics engine with
// a "Wall" pool, a filled context pool and agent factories for spawn points and for
// "Widget" records (a factory that makes nothing), plus level texts read as the
// level loader hands them over.
#include "engine/core/AgentEngine.h"
#include "engine/core/AgentFactoryManager.h"
#include "engine/core/ContextPool.h"
#include "engine/core/Scene.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/physics/PhysicsEngine.h"
#include "framework/levels/SpawnPoint.h"

#include <sstream>
#include <string>

namespace leveltest
{
const il::u32 SPAWN_POINT = il::HashLiteral("SpawnPoint");
const il::u32 WIDGET = il::HashLiteral("Widget");
const il::u32 NAME_KEY = 5863474u;
const il::u32 SPAWN_ID = ilfw::SpawnPoint::SPAWN_ID_KEY;

class WidgetFactory : public il::AgentFactory
{
public:
    il::Agent* CreateAgent(il::AgentEntry*, const il::AgentStyle*, const il::AttributeList&) override
    {
        return nullptr;
    }
    il::u32 GetElementTypeId() const override { return WIDGET; }
};

class LevelScene : public il::Scene
{
public:
    LevelScene() : physics(il::Fixed(1), 256), pools(physics)
    {
        pools.AddDefinition("Wall", 0, false);
        animationContext.m_pAnimationEngine = &animations;
        animationContext.m_pAnimDataMap = &animData;
        agentContext.m_pAgentEngine = &agents;
        physicsContext.m_pPhysicsEngine = &physics;
        physicsContext.m_pCollisionPoolMap = &pools;
        pool.m_bFilled = 1;
        pool.m_pScene = this;
        pool.m_pAnimationContext = &animationContext;
        pool.m_pPhysicsContext = &physicsContext;
        pool.m_pAgentContext = &agentContext;
        factories.Register(new ilfw::SpawnPointFactory());
        factories.Register(new WidgetFactory());
    }
    ~LevelScene() override { agents.DestroyAllAgents(); }

    il::u32 GetNumViews() override { return 0; }
    il::Window* GetView(il::u32) override { return nullptr; }
    il::ContextPool* GetContextPool() override { return &pool; }
    il::AgentFactoryManager* GetAgentFactoryManagerPtr() override { return &factories; }

    il::AnimationEngine animations;
    il::AnimDataMap animData;
    il::AnimationContext animationContext;
    il::PhysicsEngine physics;
    il::CollisionPoolMap pools;
    il::AgentEngine agents;
    il::AgentContext agentContext;
    il::PhysicsContext physicsContext;
    il::ContextPool pool;
    il::AgentFactoryManager factories;
};

// A position in whole units on the ground plane.
inline il::Vector3 At(int x, int y) { return il::Vector3(il::Fixed(x), il::Fixed(y), il::Fixed()); }

// The payload of a level text as a scene's callback sees it: the text after the
// element id.
inline std::istringstream Payload(const std::string& text)
{
    std::istringstream stream(text);
    il::u32 id = 0;
    stream >> id;
    return stream;
}
} // namespace leveltest
