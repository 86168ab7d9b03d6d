// Level files read by a world scene: arenas and the global arena with their agent
// records, attributes and actions, paths, strings and wall geometry, as a damaged
// downloaded package could hold them; then the arena progression over what was read,
// and the unload.
#include "engine/core/AgentEngine.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/physics/PhysicsEngine.h"
#include "framework/levels/Geometry.h"
#include "framework/levels/GeometryOwners.h"
#include "framework/levels/SpawnPoint.h"
#include "framework/levels/WorldScene.h"
#include "framework/levels/WorldSceneView.h"
#include "tests/fuzz/FuzzTitle.h"

#include <string>

namespace
{
// A view whose Draw does nothing, so that the scene has a window to return from GetView and to
// pass to TransitionArenas.
class FuzzView : public ilfw::WorldSceneView
{
public:
    explicit FuzzView(ilfw::WorldScene& scene) : ilfw::WorldSceneView(scene) {}
    void Draw() override {}
};

// A world scene that owns its physics engine, collision pools, agent engine and wall geometry and
// points its context pool at them, so a level can load without the rest of a title; wall elements
// go to its own geometry, and every other element goes to the base scene.
class FuzzWorld : public ilfw::WorldScene
{
public:
    // m_pools is built from m_physics and m_view from the scene, which works only because
    // m_physics is declared before m_pools; the member order must keep that.
    FuzzWorld()
        : ilfw::WorldScene(0), m_physics(il::Fixed(1), 256), m_pools(m_physics), m_walls(100, 100), m_view(*this)
    {
        // The "Wall" pool must exist before any level is read, because the loader callback puts
        // walls into it.
        m_pWallPool = m_pools.AddDefinition("Wall", 0, false);
        GetAgentFactoryManagerPtr()->Register(new ilfw::SpawnPointFactory());
    }
    il::u32 GetNumViews() override { return 1; }
    il::Window* GetView(il::u32) override { return &m_view; }
    void StageComplete() override {}
    // Fills the pool with pointers to this scene's own members; they live as long as the scene
    // does.
    void InitializeContextPool() override
    {
        m_physicsContext.m_pPhysicsEngine = &m_physics;
        m_physicsContext.m_pCollisionPoolMap = &m_pools;
        m_agentContext.m_pAgentEngine = &m_agents;
        m_contextPool.m_bFilled = 1;
        m_contextPool.m_pScene = this;
        m_contextPool.m_pPhysicsContext = &m_physicsContext;
        m_contextPool.m_pAgentContext = &m_agentContext;
    }
    // Wall elements are read from the stream into the wall pool; every other id goes to the base
    // scene's loader.
    bool FunFileLoaderCallback(il::LevelLoader* loader, il::u32 id, std::istringstream& stream) override
    {
        if (id != WALL_ELEMENT)
            return ilfw::WorldScene::FunFileLoaderCallback(loader, id, stream);
        m_walls.Init(m_physics, *m_pWallPool, stream, ilfw::WallAgent::GetInstance());
        return true;
    }
    void UnloadGeometry() override { m_walls.Unload(); }
    FuzzView& View() { return m_view; }

private:
    il::AgentEngine m_agents;
    il::PhysicsEngine m_physics;
    il::CollisionPoolMap m_pools;
    il::CollisionPool* m_pWallPool;
    ilfw::Geometry m_walls;
    il::PhysicsContext m_physicsContext;
    il::AgentContext m_agentContext;
    FuzzView m_view;
};
} // namespace

// The calls follow a scene's life: enter, load, set up and step the arenas, read a string, then
// unload.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const fuzz::FuzzTitle& title = fuzz::FuzzTitle::Get(true);
    const std::string path = title.Write("Levels/Fuzz.fun", fuzz::Bytes(bytes, bytes + size));
    FuzzWorld world;
    world.Enter();
    world.LoadLevel(path);
    world.InitCurrentArenas();
    world.GotoNextArena();
    world.TransitionArenas(world.View());
    world.GetStringById(1);
    world.UnloadLevel();
    // The wall agent is dropped only after UnloadLevel, which unloads the walls that were
    // initialised with it.
    ilfw::WallAgent::DeleteInstance();
    return 0;
}
