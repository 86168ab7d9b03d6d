/*
 * Runs the scroller scene's frame loop, loads and unloads its level, and scrolls its background.
 * The constructor points the agent, world, overlay and physics contexts at the scene's own engines
 * and gathers them in one context pool. Enter calls the concrete scene's SetupPhysics and
 * RegisterFactories before reading the level, so the collision pools and factories exist when the
 * loader's callback sends each element, by its hashed id, to an arena, the paths, a geometry set
 * or the string table. Each frame updates the stage watch, agents and both layers, then steps
 * physics with every arena's pre- and post-physics hooks around the steps. UnloadLevel releases
 * what loading built and clears the loaded flag, so LoadLevel can read a level again.
 */
#include "framework/levels/ScrollerScene.h"

#include "engine/core/Debug.h"
#include "engine/core/PathRegistry.h"
#include "engine/graphics/Input.h"
#include "framework/levels/Arena.h"
#include "framework/levels/AutomaticArena.h"
#include "framework/levels/GeometryOwners.h"
#include "framework/levels/LevelReader.h"
#include "framework/levels/LevelSceneConstants.h"
#include "framework/levels/PathElement.h"
#include "framework/scenes/SceneManager.h"

namespace ilfw
{
// Gives the scene a runtime type with il::Scene as its base; this is the type
// il::IsKindOf<ScrollerScene> tests for.
IL_DEFINE_RTTI(ScrollerScene, "ScrollerScene", il::Scene)

namespace
{
using levels::DPAD_RIGHT;
using levels::LEFT_SHOULDER;
using levels::TILE_SIZE;
} // namespace

ScrollerScene::ScrollerScene(unsigned int levelStringId) : ScrollerScene(levelStringId, ScrollerSceneInitData()) {}

// Members are built in declaration order, not in the order of this list. m_pools takes m_physics,
// which is declared before it, and m_view only keeps a reference to the scene while it is still
// being built.
ScrollerScene::ScrollerScene(unsigned int levelStringId, ScrollerSceneInitData data)
    : m_physics(il::Fixed(1), PHYSICS_HULL_NODES), m_pools(m_physics), m_view(*this),
      m_uPhysicsSteps(data.m_uPhysicsSteps), m_uIterations(data.m_uIterations), m_uCellHeight(data.m_uCellHeight),
      m_uCellWidth(data.m_uCellWidth), m_uLevelStringId(levelStringId), m_background(TILE_SIZE, 0), m_scrollFactor(1),
      m_walls(data.m_uWallCapacity, data.m_uWallCapacity), m_ladders(data.m_uLadderCapacity, data.m_uLadderCapacity),
      m_passThroughs(data.m_uPassThroughCapacity, data.m_uPassThroughCapacity), m_pGlobalArena(nullptr),
      m_pAutomaticArena(nullptr), m_bLevelLoaded(false), m_initValue(il::Fixed(data.m_iInitValue))
{
    // Every context points at this scene's own members, so the contexts stay valid exactly as long
    // as the scene does.
    m_agentContext.m_pAgentEngine = &m_agents;
    m_worldContext.m_pAnimationEngine = &m_worldLayer;
    m_worldContext.m_pAnimDataMap = &m_animData;
    m_overlayContext.m_pAnimationEngine = &m_overlayLayer;
    m_overlayContext.m_pAnimDataMap = &m_animData;
    m_physicsContext.m_pPhysicsEngine = &m_physics;
    m_physicsContext.m_pCollisionPoolMap = &m_pools;
    // The pool marks itself filled and bundles the contexts: the world layer is the first
    // animation context and the overlay layer the second.
    m_contextPool.m_bFilled = 1;
    m_contextPool.m_pScene = this;
    m_contextPool.m_pAgentContext = &m_agentContext;
    m_contextPool.m_pAnimationContext = &m_worldContext;
    m_contextPool.m_pSecondAnimationContext = &m_overlayContext;
    m_contextPool.m_pPhysicsContext = &m_physicsContext;
    // The watch starts at construction, not at Enter, and Update advances it by the frame's ms.
    m_stageWatch.Start();
}

ScrollerScene::~ScrollerScene()
{
    // UnloadLevel does nothing when no level was loaded.
    UnloadLevel();
    // The agents go while the physics engine and pools they may stand in still exist.
    m_agents.DestroyAllAgents();
}

// --- Frame ---------------------------------------------------------------------------

void ScrollerScene::Update(il::u32 ms)
{
    m_stageWatch.Update(ms);
    m_agents.Update(ms);
    m_worldLayer.Update(ms);
    m_overlayLayer.Update(ms);
    // Physics runs last, so it steps the positions the agents set this frame.
    UpdatePhysics();
}

void ScrollerScene::UpdatePhysics()
{
    PrePhysics();
    // Each frame runs m_uPhysicsSteps steps of m_uIterations iterations; both default to 1. With 0
    // steps the pre- and post-physics hooks still run.
    for (il::u8 i = 0; i < m_uPhysicsSteps; ++i)
        m_physics.step(m_uIterations);
    PostPhysics();
}

template <typename Hook>
void ScrollerScene::ForEachArena(Hook hook)
{
    // The order is the global arena, then the automatic arena, then the numbered arenas; an arena
    // that was never read is skipped.
    if (m_pGlobalArena != nullptr)
        hook(*m_pGlobalArena);
    if (m_pAutomaticArena != nullptr)
        hook(*m_pAutomaticArena);
    for (auto& entry : m_arenas)
        hook(*entry.second);
}

void ScrollerScene::PrePhysics()
{
    ForEachArena([](Arena& arena) { arena.PrePhysics(); });
}

void ScrollerScene::PostPhysics()
{
    ForEachArena([](Arena& arena) { arena.PostPhysics(); });
}

bool ScrollerScene::HandleInput(ScrollerView&)
{
    // Returns false, so the input is not consumed, unless developer mode is on and the chord is
    // pressed on controller 0.
    if (!AreCheatsEnabled() || il::Input::s_pInput == nullptr)
        return false;
    il::Controller* controller = il::Input::s_pInput->GetController(0);
    if (controller->GetHeldButtons(LEFT_SHOULDER) == 0 || controller->GetTriggeredButtons(DPAD_RIGHT) == 0)
        return false;
    // The chord ends the scene with eDone, and the input counts as consumed even without a scene
    // manager.
    if (SceneManager::sm_pInstance != nullptr)
        SceneManager::sm_pInstance->DoneScene(ExitReason::eDone);
    return true;
}

// --- Level ---------------------------------------------------------------------------

void ScrollerScene::Enter()
{
    SetupPhysics();
    RegisterFactories();
    // A level name of "forest" gives "forest.fun", which is searched for in the registry's level
    // paths.
    const std::string name = GetLevelName(m_uLevelStringId) + ".fun";
    il::PathRegistry* registry = il::PathRegistry::sm_pInstance;
    std::string path;
    // Without a registry or the file, Enter returns before LoadLevel. The level stays unloaded and
    // the world bounds keep their default.
    if (registry == nullptr || !registry->FindFile(registry->m_vLevelsPaths, name, path))
    {
        il::AutomationPrintf("ScrollerScene: level %s not found; the camera stays unbounded\n", name.c_str());
        return;
    }
    LoadLevel(path);
    il::AutomationPrintf("Setting world boundaries\n");
    if (m_pGlobalArena == nullptr)
    {
        il::AutomationPrintf("ScrollerScene: level %s has no Global element; the camera stays unbounded\n",
                             name.c_str());
        return;
    }
    // The arena's left, top, right and bottom edges become the camera's clamping rectangle.
    m_worldBounds = il::Rectangle(il::Fixed(m_pGlobalArena->GetLeft()), il::Fixed(m_pGlobalArena->GetTop()),
                                  il::Fixed(m_pGlobalArena->GetRight()), il::Fixed(m_pGlobalArena->GetBottom()));
    il::Camera& camera = m_view.GetCamera();
    camera.m_bounds = m_worldBounds;
    camera.m_bClamping = 1;
}

void ScrollerScene::LoadArena(Arena* arena)
{
    if (arena == nullptr)
        return;
    // Once loaded, the arena is added to the agent engine so it updates with the other agents;
    // ReleaseArena takes it out again.
    arena->Load();
    m_agents.AddAgent(arena);
}

void ScrollerScene::LoadLevel(const std::string& path)
{
    if (m_bLevelLoaded)
        return;
    // The loader calls FunFileLoaderCallback once per element, with that element's stream.
    il::LevelLoader loader(this, il::LevelLoaderCallback<ScrollerScene, &ScrollerScene::FunFileLoaderCallback>);
    loader.Load(path);
    // The global and automatic arenas load only after the loader has read every element.
    LoadArena(m_pGlobalArena);
    LoadArena(m_pAutomaticArena);
    // One update with no time elapsed reaches every agent, including the two arenas, before the
    // first frame.
    m_agents.Update(0);
    LoadBackgrounds(GetBackgroundName(m_uLevelStringId));
    m_bLevelLoaded = true;
}

// A known id returns true whether or not its payload was read; AdoptArena's and ReadGeometry's
// results are not passed on.
bool ScrollerScene::FunFileLoaderCallback(il::LevelLoader*, il::u32 elementId, std::istringstream& stream)
{
    switch (elementId)
    {
    case GLOBAL_ELEMENT:
        AdoptArena(m_pGlobalArena, new Arena(*this, stream));
        return true;
    case AUTOMATIC_ARENA_ELEMENT:
        AdoptArena(m_pAutomaticArena, new AutomaticArena(*this, stream, m_uCellWidth, m_uCellHeight));
        return true;
    case ARENA_ELEMENT:
        m_arenas.Read(*this, stream);
        return true;
    case PATH_ELEMENT:
        // A later "Path" element replaces the paths.
        ReadPathElement(stream, m_paths);
        return true;
    case WALL_ELEMENT:
        // The element id is also the pool key, so SetupPhysics must define a pool under it. The
        // kind's agent singleton is passed as the owner of the shapes.
        ReadGeometry(m_walls, elementId, WallAgent::GetInstance(), stream);
        return true;
    case LADDER_ELEMENT:
        ReadGeometry(m_ladders, elementId, LadderAgent::GetInstance(), stream);
        return true;
    case PASS_THROUGH_ELEMENT:
        ReadGeometry(m_passThroughs, elementId, PassThroughAgent::GetInstance(), stream);
        return true;
    case STRING_TABLE_ELEMENT:
        m_stringTable.Initialize(stream);
        return true;
    default:
        return LevelReader::SkipUnknownElement(stream);
    }
}

// A refused payload is dropped; a second element of the kind releases the first.
template <typename T>
bool ScrollerScene::AdoptArena(T*& into, T* made)
{
    // The caller allocated made, and ownership passes here: it is deleted, or it replaces into.
    if (!made->IsRead())
    {
        delete made;
        return false;
    }
    // On the first element of a kind, into is null and nothing is released. Init runs only on an
    // arena that was kept.
    ReleaseArena(into);
    into = made;
    made->Init();
    return true;
}

bool ScrollerScene::ReadGeometry(Geometry& geometry, il::u32 elementId, il::RTTIBase* owner, std::istringstream& stream)
{
    il::CollisionPool* pool = m_pools.GetPool(elementId);
    if (pool == nullptr)
    {
        // Without the pool the shapes have nowhere to go: read past them.
        il::AutomationPrintf("ScrollerScene: no collision pool for geometry element %u; skipped\n", elementId);
        return geometry.ClearStreamEntry(stream);
    }
    return geometry.Init(m_physics, *pool, stream, owner);
}

void ScrollerScene::ReleaseArena(Arena* arena)
{
    if (arena == nullptr)
        return;
    // Unload runs while the arena is still registered with the agent engine.
    arena->Unload();
    // Only the global and automatic arenas pass through LoadArena, so another arena may never have
    // been added.
    if (m_agents.ContainsAgent(arena))
        m_agents.RemoveAgent(arena);
    delete arena;
}

void ScrollerScene::UnloadLevel()
{
    if (!m_bLevelLoaded)
        return;
    m_paths.clear();
    // The geometry unloads before the three owner singletons it was read with are deleted.
    m_walls.Unload();
    m_ladders.Unload();
    m_passThroughs.Unload();
    WallAgent::DeleteInstance();
    LadderAgent::DeleteInstance();
    PassThroughAgent::DeleteInstance();
    ReleaseArena(m_pGlobalArena);
    // The pointers are nulled so that ForEachArena and later releases skip the freed arenas.
    m_pGlobalArena = nullptr;
    ReleaseArena(m_pAutomaticArena);
    m_pAutomaticArena = nullptr;
    for (auto& entry : m_arenas)
        ReleaseArena(entry.second);
    // Clearing after the loop leaves the numbered set holding no freed pointers.
    m_arenas.Clear();
    m_bLevelLoaded = false;
}

il::Path* ScrollerScene::GetPath(il::u32 index) const
{
    // An index equal to or past the count gives null.
    return index < m_paths.size() ? m_paths[index].get() : nullptr;
}

// --- Background ----------------------------------------------------------------------

void ScrollerScene::LoadBackgrounds(const std::string& name)
{
    m_background.Initialize(name);
    // Every background load resets the scroll factor to 1.
    m_scrollFactor = il::Fixed(1);
}

void ScrollerScene::UpdateBackgrounds(ScrollerView& view)
{
    const il::Camera& camera = view.GetCamera();
    const il::Vector3 position = camera.GetAbsolutePosition();
    // The origin is the camera's top-left corner scaled by the factor. A camera at (400, 300) with
    // a 320x240 view gives (240, 180) at factor 1, and (120, 90) at 1/2, so the background then
    // moves half as fast.
    const il::Vector2 origin((position.x - camera.GetViewWidth() / 2) * m_scrollFactor,
                             (position.y - camera.GetViewHeight() / 2) * m_scrollFactor);
    m_background.SetPosition(origin);
    m_background.Update();
}
} // namespace ilfw
