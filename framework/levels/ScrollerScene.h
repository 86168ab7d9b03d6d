#pragma once
// The framework's side-scrolling level scene: one full-screen view whose camera can
// follow a character over a tiled background, and its own agent, animation (world and
// overlay layers) and physics engines. Its level file is read into a global arena, an
// automatic arena, numbered arenas, paths, a string table and three sets of static
// geometry (walls, ladders, pass-through platforms). It is abstract: a concrete scene
// names its level and background, defines its collision pools and registers its agent
// factories. The scene manager creates and deletes it; nothing in the game derives
// from it.
#include "engine/core/AgentEngine.h"
#include "engine/core/AgentFactoryManager.h"
#include "engine/core/ContextPool.h"
#include "engine/core/Event.h"
#include "engine/core/LevelLoader.h"
#include "engine/core/Path.h"
#include "engine/core/Scene.h"
#include "engine/core/StopWatch.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/Rectangle.h"
#include "engine/graphics/ScrollableQuad.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/physics/PhysicsEngine.h"
#include "framework/levels/Geometry.h"
#include "framework/levels/NumberedArenas.h"
#include "framework/levels/ScrollerView.h"
#include "framework/levels/StringTable.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace ilfw
{
class Arena;
class AutomaticArena;

// The sizes and tuning a concrete scroller scene hands its base.
struct ScrollerSceneInitData
{
    explicit ScrollerSceneInitData(il::u32 wallCapacity = 100)
        : m_uWallCapacity(wallCapacity), m_uLadderCapacity(100), m_uPassThroughCapacity(400), m_uPhysicsSteps(1),
          m_uIterations(1), m_iInitValue(5), m_uCellWidth(0), m_uCellHeight(0)
    {
    }

    // Hulls and particles reserved per geometry kind.
    il::u32 m_uWallCapacity;
    il::u32 m_uLadderCapacity;
    il::u32 m_uPassThroughCapacity;
    il::u8 m_uPhysicsSteps;
    il::u8 m_uIterations;
    // A whole number, kept as 16.16 for derived scenes.
    il::s32 m_iInitValue;
    // Automatic-arena cell size in pixels; 0 lets the arena choose.
    il::u32 m_uCellWidth;
    il::u32 m_uCellHeight;
};

class ScrollerScene : public il::Scene, public il::EventSource<ScrollerScene>
{
    IL_DECLARE_RTTI
public:
    static const il::u32 GLOBAL_ELEMENT = il::HashLiteral("Global");
    static const il::u32 ARENA_ELEMENT = il::HashLiteral("Arena");
    static const il::u32 PATH_ELEMENT = il::HashLiteral("Path");
    static const il::u32 WALL_ELEMENT = il::HashLiteral("Wall");
    static const il::u32 LADDER_ELEMENT = il::HashLiteral("Ladder");
    static const il::u32 PASS_THROUGH_ELEMENT = il::HashLiteral("PassThrough");
    static const il::u32 AUTOMATIC_ARENA_ELEMENT = il::HashLiteral("AutomaticArena");
    static const il::u32 STRING_TABLE_ELEMENT = il::HashLiteral("StringTable");
    // Time step and hull nodes of the scene's physics engine.
    static const il::u32 PHYSICS_HULL_NODES = 825;

    explicit ScrollerScene(unsigned int levelStringId);
    ScrollerScene(unsigned int levelStringId, ScrollerSceneInitData data);
    // Unloads the level first.
    ~ScrollerScene() override;

    void Update(il::u32 ms) override;
    // Sets up physics and factories, loads the level and bounds the camera by the
    // global arena; without a level file or a "Global" element the camera stays
    // unbounded (logged).
    void Enter() override;
    void Leave() override {}
    il::AgentContext* GetAgentContext() override { return &m_agentContext; }
    il::AnimationContext* GetAnimationContext() override { return &m_worldContext; }
    il::PhysicsContext* GetPhysicsContext() override { return &m_physicsContext; }
    il::ContextPool* GetContextPool() override { return &m_contextPool; }
    il::AgentFactoryManager* GetAgentFactoryManagerPtr() override { return &m_factories; }
    il::Window* GetView(il::u32) override { return &m_view; }

    virtual void Draw(ScrollerView& view);
    virtual void UpdatePhysics();
    virtual void PrePhysics();
    virtual void PostPhysics();
    // The developer chord: left shoulder held, d-pad right pressed, developer mode on.
    virtual bool HandleInput(ScrollerView& view);
    virtual std::string GetLevelName(unsigned long levelStringId) = 0;
    virtual std::string GetBackgroundName(unsigned long levelStringId) = 0;
    // Reads the level file once until it is unloaded.
    virtual void LoadLevel(const std::string& path);
    virtual void UnloadLevel();
    virtual void RegisterFactories() = 0;
    // Defines the collision pools ("Wall", "Ladder", "PassThrough" for the geometry
    // the level carries).
    virtual void SetupPhysics() = 0;
    virtual void LoadBackgrounds(const std::string& name);
    virtual void UpdateBackgrounds(ScrollerView& view);
    virtual void DrawBackgrounds();
    virtual void DrawForegrounds() {}
    // True for the element ids the scene knows; any other costs one token.
    virtual bool FunFileLoaderCallback(il::LevelLoader* loader, il::u32 elementId, std::istringstream& stream);

    Arena* GetGlobalArena() const { return m_pGlobalArena; }
    AutomaticArena* GetAutomaticArena() const { return m_pAutomaticArena; }
    // Null for a key that names no arena.
    Arena* GetArena(int key) const { return m_arenas.Get(key); }
    int GetArenaCount() const { return m_arenas.Count(); }
    // Null past the last path.
    il::Path* GetPath(il::u32 index) const;
    il::u32 GetPathCount() const { return static_cast<il::u32>(m_paths.size()); }
    const StringTable& GetStringTable() const { return m_stringTable; }
    Geometry& GetWallGeometry() { return m_walls; }
    Geometry& GetLadderGeometry() { return m_ladders; }
    Geometry& GetPassThroughGeometry() { return m_passThroughs; }
    const il::Rectangle& GetWorldBounds() const { return m_worldBounds; }
    bool IsLevelLoaded() const { return m_bLevelLoaded; }
    il::Fixed GetInitValue() const { return m_initValue; }
    unsigned int GetLevelStringId() const { return m_uLevelStringId; }
    const il::StopWatch& GetStageWatch() const { return m_stageWatch; }
    ScrollerView& GetScrollerView() { return m_view; }
    il::AgentEngine& GetAgentEngine() { return m_agents; }
    il::AnimationEngine& GetWorldLayer() { return m_worldLayer; }
    il::AnimationEngine& GetOverlayLayer() { return m_overlayLayer; }
    il::PhysicsEngine& GetPhysicsEngine() { return m_physics; }
    il::CollisionPoolMap& GetPoolMap() { return m_pools; }

protected:
    // The developer mode of the device.
    static bool AreCheatsEnabled();

private:
    template <typename T>
    bool AdoptArena(T*& into, T* made);
    bool ReadPaths(std::istringstream& stream);
    bool ReadGeometry(Geometry& geometry, il::u32 elementId, il::RTTIBase* owner, std::istringstream& stream);
    void LoadArena(Arena* arena);
    void ReleaseArena(Arena* arena);
    template <typename Hook>
    void ForEachArena(Hook hook);

    il::ContextPool m_contextPool;
    il::AgentContext m_agentContext;
    il::AnimationContext m_worldContext;
    il::AnimationContext m_overlayContext;
    il::PhysicsContext m_physicsContext;
    il::AnimationEngine m_worldLayer;
    il::AnimationEngine m_overlayLayer;
    il::AgentEngine m_agents;
    il::PhysicsEngine m_physics;
    il::CollisionPoolMap m_pools;
    il::AnimDataMap m_animData;
    il::AgentFactoryManager m_factories;
    ScrollerView m_view;
    il::u8 m_uPhysicsSteps;
    il::u8 m_uIterations;
    il::u32 m_uCellHeight;
    il::u32 m_uCellWidth;
    unsigned int m_uLevelStringId;
    il::StopWatch m_stageWatch;
    il::ScrollableQuad m_background;
    il::Fixed m_scrollFactor;
    StringTable m_stringTable;
    std::vector<std::unique_ptr<il::Path>> m_paths;
    Geometry m_walls;
    Geometry m_ladders;
    Geometry m_passThroughs;
    Arena* m_pGlobalArena;
    AutomaticArena* m_pAutomaticArena;
    NumberedArenas m_arenas;
    il::Rectangle m_worldBounds;
    bool m_bLevelLoaded;
    il::Fixed m_initValue;
};
} // namespace ilfw
