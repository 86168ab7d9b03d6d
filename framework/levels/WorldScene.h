#pragma once
// The framework's abstract scene for a level built from a level file (".fun"): it
// reads the file's elements into numbered arenas, one global arena, paths and a
// string table, draws a tiled background with an optional tiled foreground behind
// and in front of the world layer, keeps a stage stopwatch and a game lock, offers
// developer chords, lets the camera follow a character, and can walk the play from
// one numbered arena to the next as the camera moves right. It owns no agent,
// animation or physics engine: its subclass owns them, publishes them through the
// context pool (InitializeContextPool) and runs them each frame; the world scene
// reaches them only there and skips any that is absent. WorldSceneView is its window.
#include "engine/core/AgentFactoryManager.h"
#include "engine/core/ContextPool.h"
#include "engine/core/Event.h"
#include "engine/core/LevelLoader.h"
#include "engine/core/Path.h"
#include "engine/core/Scene.h"
#include "engine/core/StopWatch.h"
#include "engine/graphics/ScrollableQuad.h"
#include "engine/physics/Particle.h"
#include "engine/physics/RectangleHull.h"
#include "framework/levels/NumberedArenas.h"
#include "framework/levels/StringTable.h"

#include <memory>
#include <string>
#include <vector>

namespace il
{
class AgentEngine;
class Camera;
class Character;
} // namespace il

namespace ilfw
{
class Arena;
class WorldSceneView;

// Holders of the game lock; 0 is nobody. Subclasses define further holders, so the
// enumeration has a fixed type that holds any of their values.
struct LockHolder
{
    enum eLockHolder : int
    {
        eNone = 0,
        eStageTimer = 2,
    };
};

class WorldScene : public il::Scene, public il::EventSource<WorldScene>
{
    IL_DECLARE_RTTI
public:
    // Element ids: the hashes of the element type names.
    static const il::u32 ARENA_ELEMENT = il::HashLiteral("Arena");
    static const il::u32 GLOBAL_ELEMENT = il::HashLiteral("Global");
    static const il::u32 PATH_ELEMENT = il::HashLiteral("Path");
    static const il::u32 STRING_TABLE_ELEMENT = il::HashLiteral("StringTable");
    static const il::u32 WALL_ELEMENT = il::HashLiteral("Wall");

    // Tuning constants kept for subclasses; the framework reads none of them.
    static const il::Fixed s_tFixedDamping;
    static const il::Fixed s_tFixedCameraEpsilon;
    static const il::Fixed s_tFixedZingSpeed;
    static const il::Fixed s_PreArenaChangeDistance;

    // The level string id is kept for the subclass.
    explicit WorldScene(unsigned int levelStringId);
    // Frees what the scene holds, not the level: whoever loaded it unloads it first.
    ~WorldScene() override;

    void Update(il::u32 ms) override;
    // Fills the context pool, then clears player 0's controller.
    void Enter() override;
    void Leave() override {}
    il::ContextPool* GetContextPool() override { return &m_contextPool; }
    il::AgentFactoryManager* GetAgentFactoryManagerPtr() override { return &m_factories; }

    virtual void Draw(WorldSceneView& view);
    virtual void FinishLoad() {}
    virtual void Unload() {}
    virtual void PreLoadAssets() {}
    virtual void SetSceneLockDown(bool locked) { m_bSceneLockedDown = locked; }
    virtual bool IsSceneLockedDown() { return m_bSceneLockedDown; }
    virtual void StageComplete() = 0;
    // The level's string at index; "" (logged) past the end.
    virtual std::string GetStringById(unsigned long index) const;
    virtual void InitializeContextPool() = 0;
    // Reads the level file (path with ".fun"), once until unloaded.
    virtual void LoadLevel(const std::string& path);
    // Unloads the subclass's geometry, then the level's paths, marker owners and
    // numbered arenas. The global arena stays in the agent engine.
    virtual void UnloadLevel();
    // Developer chords (left shoulder with right or left); true when one acted.
    virtual bool HandleInput(WorldSceneView& view);
    virtual void GotoNextArena();
    virtual void UpdateBackgrounds(WorldSceneView& view);
    virtual void AcquireGameLock(LockHolder::eLockHolder holder);
    virtual void ReleaseGameLock(LockHolder::eLockHolder holder);
    virtual bool HasPermissionToUpdate(LockHolder::eLockHolder holder) const;
    // Every element of the level file; subclasses handle their own ids and pass the
    // rest here. False for an id the world scene does not know (one token dropped).
    virtual bool FunFileLoaderCallback(il::LevelLoader* loader, il::u32 elementId, std::istringstream& stream);
    virtual void SetupArenaBarrier() {}
    virtual void RemoveArenaBarrier() {}
    virtual void MoveArenaBarrier() {}
    virtual void UpdateViewLogic(il::u32) {}
    virtual void RegisterFactories() {}
    virtual void LoadBackgrounds(const std::string& name);
    virtual void InitCurrentArenas();
    virtual void TransitionArenas(WorldSceneView& view);
    virtual void ArenaTransitionOccurred() {}
    virtual void DrawBackgrounds(WorldSceneView& view);
    // Called first by UnloadLevel: a subclass unloads the geometry it read here, so
    // no hull names a marker owner when the owners are deleted.
    virtual void UnloadGeometry() {}

    // 0-based place of the arena in key order; -1 when it is not a numbered arena.
    int FindArenaIndex(Arena* arena) const;
    void TrackCharacter(il::Camera* camera, il::Character* character);

    Arena* GetGlobalArena() const { return m_pGlobalArena; }
    Arena* GetCurrentArena() const { return m_pCurrentArena; }
    Arena* GetNextArena() const { return m_pNextArena; }
    Arena* GetActiveArena() const { return m_pActiveArena; }
    // Null for a key that names no arena.
    Arena* GetArena(int key) const { return m_arenas.Get(key); }
    int GetArenaCount() const { return m_arenas.Count(); }
    int GetCurrentArenaIndex() const { return m_iCurrentArenaIndex; }
    void SetCurrentArenaIndex(int index) { m_iCurrentArenaIndex = index; }
    // Left, top, right, bottom of the current stretch of arenas.
    il::Fixed GetArenaLeft() const { return m_arenaLeft; }
    il::Fixed GetArenaTop() const { return m_arenaTop; }
    il::Fixed GetArenaRight() const { return m_arenaRight; }
    il::Fixed GetArenaBottom() const { return m_arenaBottom; }
    // Null past the last path.
    il::Path* GetPath(il::u32 index) const;
    il::u32 GetPathCount() const { return static_cast<il::u32>(m_paths.size()); }
    const il::StopWatch& GetStageWatch() const { return m_stageWatch; }
    il::StopWatch& GetStageWatch() { return m_stageWatch; }
    LockHolder::eLockHolder GetLockHolder() const { return m_eLockHolder; }
    bool IsLevelLoaded() const { return m_bLevelLoaded; }
    bool HasForeground() const { return m_bForegroundPresent; }
    unsigned int GetLevelStringId() const { return m_uLevelStringId; }
    il::Character* GetTrackedCharacter() const { return m_pTrackedCharacter; }
    bool IsNextArenaRequested() const { return m_bNextArenaRequested; }
    void SetForcedTransition(bool forced) { m_bForcedTransition = forced; }

protected:
    // The body of an arena-edge barrier; the world scene never puts it in a pool.
    struct ArenaBarrier
    {
        ArenaBarrier();
        int m_iFirst;
        int m_iSecond;
        il::Particle m_particle;
        il::RectangleHull m_hull;
    };

    // The agent engine of the context pool, or null.
    il::AgentEngine* GetAgentEngine() const;
    // The developer mode of the device.
    static bool AreCheatsEnabled();

    il::ContextPool m_contextPool;
    il::ScrollableQuad m_background;
    il::ScrollableQuad m_foreground;
    StringTable m_stringTable;

private:
    bool ReadGlobal(std::istringstream& stream);
    bool ReadPaths(std::istringstream& stream);
    void ReleaseGlobalArena();
    void JoinAgentEngine(Arena* arena);
    void LeaveAgentEngine(Arena* arena);
    void SetArenaBounds(const Arena& arena);

    ArenaBarrier m_barriers[3];
    il::StopWatch m_stageWatch;
    bool m_bForegroundPresent;
    std::vector<std::unique_ptr<il::Path>> m_paths;
    NumberedArenas m_arenas;
    Arena* m_pGlobalArena;
    Arena* m_pCurrentArena;
    Arena* m_pNextArena;
    Arena* m_pActiveArena;
    int m_iCurrentArenaIndex;
    il::Fixed m_arenaLeft;
    il::Fixed m_arenaTop;
    il::Fixed m_arenaRight;
    il::Fixed m_arenaBottom;
    il::AgentFactoryManager m_factories;
    bool m_bLevelLoaded;
    LockHolder::eLockHolder m_eLockHolder;
    unsigned int m_uLevelStringId;
    bool m_bSceneLockedDown;
    bool m_bNextArenaRequested;
    bool m_bForcedTransition;
    il::Character* m_pTrackedCharacter;
};
} // namespace ilfw
