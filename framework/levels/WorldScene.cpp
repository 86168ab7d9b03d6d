/*
 * Runs the world scene's level life cycle. LoadLevel registers factories and passes each element
 * of the level file to FunFileLoaderCallback, which reads the numbered arenas, the global arena,
 * the paths and the string table. The global arena then loads, joins the agent engine, and the
 * engine is stepped once with zero time. InitCurrentArenas loads the current arena and the next
 * one. TransitionArenas shifts that pair one step right once the camera's left edge passes the
 * current arena's right side, or when a move was requested or forced. The game lock is a single
 * holder value that gates the stage stopwatch and whatever subclasses check.
 */
#include "framework/levels/WorldScene.h"

#include "engine/core/AgentEngine.h"
#include "engine/core/Debug.h"
#include "engine/core/PathRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/Rectangle.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/world/Character.h"
#include "framework/levels/Arena.h"
#include "framework/levels/GeometryOwners.h"
#include "framework/levels/LevelReader.h"
#include "framework/levels/PathElement.h"
#include "framework/levels/WorldSceneView.h"

#include "framework/levels/LevelSceneConstants.h"
#include <sstream>

namespace ilfw
{
IL_DEFINE_RTTI(WorldScene, "WorldScene", il::Scene)

const il::Fixed WorldScene::s_tFixedDamping = il::Fixed(1);
const il::Fixed WorldScene::s_tFixedCameraEpsilon = il::Fixed::FromRaw(6553);
const il::Fixed WorldScene::s_tFixedZingSpeed = il::Fixed(8);
const il::Fixed WorldScene::s_PreArenaChangeDistance = il::Fixed(128);

namespace
{
using levels::DPAD_RIGHT;
using levels::LEFT_SHOULDER;
using levels::TILE_SIZE;
const il::u32 DPAD_LEFT = 0x08;
} // namespace

// m_hull takes the address of m_particle, which is declared before it and so is built first; the
// mass values are set after both exist.
WorldScene::ArenaBarrier::ArenaBarrier()
    : m_iFirst(6), m_iSecond(6), m_particle(), m_hull(&m_particle, il::Fixed(6), il::Fixed(6), il::Fixed(),
                                                      il::Fixed(1), nullptr, WallAgent::GetInstance(), il::Fixed(256))
{
    m_particle.m_fMass = il::Fixed(1);
    m_particle.m_fInverseMass = il::Fixed(1);
}

// The arena pointers start null and the index starts at 0, so InitCurrentArenas begins at arena
// key 0 unless SetCurrentArenaIndex is called first.
WorldScene::WorldScene(unsigned int levelStringId)
    : m_background(TILE_SIZE, 0), m_foreground(TILE_SIZE, 0), m_bForegroundPresent(false), m_pGlobalArena(nullptr),
      m_pCurrentArena(nullptr), m_pNextArena(nullptr), m_pActiveArena(nullptr), m_iCurrentArenaIndex(0),
      m_bLevelLoaded(false), m_eLockHolder(LockHolder::eNone), m_uLevelStringId(levelStringId),
      m_bSceneLockedDown(false), m_bNextArenaRequested(false), m_bForcedTransition(false), m_pTrackedCharacter(nullptr)
{
    // The stage runs from construction.
    m_stageWatch.Start();
}

WorldScene::~WorldScene() = default;

void WorldScene::Update(il::u32 ms)
{
    // The stopwatch advances only while nobody or the stage timer holds the game lock, so a lock
    // taken by any other holder pauses the stage time.
    if (HasPermissionToUpdate(LockHolder::eStageTimer))
        m_stageWatch.Update(ms);
}

void WorldScene::Enter()
{
    InitializeContextPool();
    if (il::Input::s_pInput != nullptr)
        il::Input::s_pInput->GetController(0)->Clear();
}

// --- Game lock ---------------------------------------------------------------------

void WorldScene::AcquireGameLock(LockHolder::eLockHolder holder)
{
    // First come wins: a holder cannot take the lock from another holder, and acquiring it again
    // while already holding it changes nothing.
    if (m_eLockHolder == LockHolder::eNone)
        m_eLockHolder = holder;
}

void WorldScene::ReleaseGameLock(LockHolder::eLockHolder holder)
{
    // Only the current holder can release the lock; a release by anyone else is ignored.
    if (m_eLockHolder == holder)
        m_eLockHolder = LockHolder::eNone;
}

bool WorldScene::HasPermissionToUpdate(LockHolder::eLockHolder holder) const
{
    return m_eLockHolder == LockHolder::eNone || m_eLockHolder == holder;
}

// --- Level -------------------------------------------------------------------------

il::AgentEngine* WorldScene::GetAgentEngine() const
{
    // The agent context or its engine may be missing; callers treat null as having no engine and
    // skip the step.
    return m_contextPool.m_pAgentContext != nullptr ? m_contextPool.m_pAgentContext->m_pAgentEngine : nullptr;
}

void WorldScene::JoinAgentEngine(Arena* arena)
{
    if (il::AgentEngine* engine = GetAgentEngine())
        engine->AddAgent(arena);
}

void WorldScene::LeaveAgentEngine(Arena* arena)
{
    il::AgentEngine* engine = GetAgentEngine();
    // Removes only arenas the engine contains, so a null arena or a second call does nothing.
    if (engine != nullptr && arena != nullptr && engine->ContainsAgent(arena))
        engine->RemoveAgent(arena);
}

void WorldScene::LoadLevel(const std::string& path)
{
    // A second load before UnloadLevel is ignored, so the file is not read twice.
    if (m_bLevelLoaded)
        return;
    RegisterFactories();
    il::LevelLoader loader(this, il::LevelLoaderCallback<WorldScene, &WorldScene::FunFileLoaderCallback>);
    loader.Load(path);
    if (m_pGlobalArena != nullptr)
    {
        m_pGlobalArena->Load();
        JoinAgentEngine(m_pGlobalArena);
    }
    if (il::AgentEngine* engine = GetAgentEngine())
        engine->Update(0);
    PreLoadAssets();
    m_bLevelLoaded = true;
}

bool WorldScene::FunFileLoaderCallback(il::LevelLoader*, il::u32 elementId, std::istringstream& stream)
{
    // Each element id is the hash of its type name. An Arena element adds a numbered arena, Global
    // replaces the global arena, Path replaces the paths, and StringTable fills the string table.
    switch (elementId)
    {
    case ARENA_ELEMENT:
        m_arenas.Read(*this, stream);
        return true;
    case GLOBAL_ELEMENT:
        ReadGlobal(stream);
        return true;
    case PATH_ELEMENT:
        ReadPaths(stream);
        return true;
    case STRING_TABLE_ELEMENT:
        m_stringTable.Initialize(stream);
        return true;
    default:
        return LevelReader::SkipUnknownElement(stream);
    }
}

void WorldScene::ReleaseGlobalArena()
{
    if (m_pGlobalArena == nullptr)
        return;
    // The arena leaves the agent engine before it is deleted, so the engine keeps no pointer to
    // freed memory.
    LeaveAgentEngine(m_pGlobalArena);
    delete m_pGlobalArena;
    m_pGlobalArena = nullptr;
}

bool WorldScene::ReadGlobal(std::istringstream& stream)
{
    Arena* arena = new Arena(*this, stream);
    // An arena that failed to read is deleted here, and the existing global arena is kept.
    if (!arena->IsRead())
    {
        delete arena;
        return false;
    }
    // A level holds one global arena: a later one (or the next load's) replaces it.
    ReleaseGlobalArena();
    m_pGlobalArena = arena;
    // Init runs at read time; loading and joining the engine wait until LoadLevel has read the
    // whole file.
    arena->Init();
    return true;
}

bool WorldScene::ReadPaths(std::istringstream& stream)
{
    // A level holds one "Path" element: a later one replaces the paths.
    return ReadPathElement(stream, m_paths);
}

void WorldScene::UnloadLevel()
{
    if (!m_bLevelLoaded)
        return;
    UnloadGeometry();
    m_paths.clear();
    WallAgent::DeleteInstance();
    LadderAgent::DeleteInstance();
    PassThroughAgent::DeleteInstance();
    // Only the current and next arenas can still be in the engine, because each older arena left
    // it when TransitionArenas moved past it.
    LeaveAgentEngine(m_pCurrentArena);
    LeaveAgentEngine(m_pNextArena);
    // The scene owns the numbered arenas and deletes each one; the pointers into them are reset
    // right after the map is cleared.
    for (auto& entry : m_arenas)
        delete entry.second;
    m_arenas.Clear();
    m_pCurrentArena = nullptr;
    m_pNextArena = nullptr;
    m_pActiveArena = nullptr;
    m_bLevelLoaded = false;
}

std::string WorldScene::GetStringById(unsigned long index) const { return m_stringTable.GetString(index); }

// An out-of-range index gives null; the scene keeps ownership of the path it returns.
il::Path* WorldScene::GetPath(il::u32 index) const { return index < m_paths.size() ? m_paths[index].get() : nullptr; }

int WorldScene::FindArenaIndex(Arena* arena) const
{
    // Counts places in key order rather than returning the key. For example, with keys 0, 2 and 5,
    // the arena with key 5 gets index 2.
    int index = 0;
    for (const auto& entry : m_arenas)
    {
        if (entry.second == arena)
            return index;
        ++index;
    }
    return -1;
}

// --- Arena progression -------------------------------------------------------------

void WorldScene::SetArenaBounds(const Arena& arena)
{
    m_arenaLeft = il::Fixed(arena.GetLeft());
    m_arenaTop = il::Fixed(arena.GetTop());
    m_arenaRight = il::Fixed(arena.GetRight());
    m_arenaBottom = il::Fixed(arena.GetBottom());
}

void WorldScene::InitCurrentArenas()
{
    // With no arenas the pointers stay null, and TransitionArenas then does nothing.
    if (m_arenas.IsEmpty())
        return;
    // An index outside 0 to count-1 resets to 0; the index is then used as the arena key.
    if (m_iCurrentArenaIndex < 0 || m_iCurrentArenaIndex >= GetArenaCount())
        m_iCurrentArenaIndex = 0;
    m_pCurrentArena = GetArena(m_iCurrentArenaIndex);
    // This is null when no arena has the next key, that is, when the current arena is the last.
    m_pNextArena = GetArena(m_iCurrentArenaIndex + 1);
    m_pCurrentArena->Load();
    JoinAgentEngine(m_pCurrentArena);
    SetArenaBounds(*m_pCurrentArena);
    // The left bound is clamped to 0, so the stretch never starts left of the world origin.
    if (m_arenaLeft < il::Fixed())
        m_arenaLeft = il::Fixed();
    if (m_pNextArena != nullptr)
    {
        m_pNextArena->Load();
        JoinAgentEngine(m_pNextArena);
        // The right bound then covers both arenas. For example, a current right of 480 and a next
        // right of 960 give a stretch from the current left to 960.
        m_arenaRight = il::Fixed(m_pNextArena->GetRight());
    }
    m_pActiveArena = m_pCurrentArena;
}

void WorldScene::TransitionArenas(WorldSceneView& view)
{
    if (m_pCurrentArena == nullptr)
        return;
    const il::Vector3 position = view.GetCamera().GetAbsolutePosition();
    // Each frame the bounds are reset to the current arena alone. The right edge widens to the
    // next arena only once the current arena is done or a transition is forced.
    SetArenaBounds(*m_pCurrentArena);
    if (m_pNextArena == nullptr)
    {
        // On the last arena there is nothing to move to, so a forced transition is simply dropped.
        m_pActiveArena = m_pCurrentArena;
        m_bForcedTransition = false;
        return;
    }
    if (m_pCurrentArena->IsDone() || m_bForcedTransition)
        m_arenaRight = il::Fixed(m_pNextArena->GetRight());
    il::Rectangle screen;
    il::ScreenManager::Get()->GetVirtualPixelMapping(screen);
    // This is the screen's left edge in world terms: the camera x minus half the virtual width.
    // For example, camera x 600 with width 480 gives 360, so a current right side of 400 keeps the
    // pair unless a move was requested.
    const il::Fixed cameraLeft = position.x - il::Fixed(screen.WholeWidth().ToInt() / 2);
    if (cameraLeft < il::Fixed(m_pCurrentArena->GetRight()) && !m_bNextArenaRequested && !m_bForcedTransition)
        return;
    // The old arena is kept so it can leave the engine and unload after the new next arena has
    // loaded and joined.
    Arena* old = m_pCurrentArena;
    ++m_iCurrentArenaIndex;
    m_pCurrentArena = m_pNextArena;
    m_pActiveArena = m_pNextArena;
    SetArenaBounds(*m_pCurrentArena);
    m_pNextArena = GetArena(m_iCurrentArenaIndex + 1);
    if (m_pNextArena != nullptr)
    {
        m_pNextArena->Load();
        JoinAgentEngine(m_pNextArena);
    }
    LeaveAgentEngine(old);
    old->Unload();
    m_bNextArenaRequested = false;
    ArenaTransitionOccurred();
    m_bForcedTransition = false;
}

void WorldScene::GotoNextArena()
{
    // With a next arena, the move waits for TransitionArenas to act on the request; on the last
    // arena the stage ends instead.
    if (m_pNextArena != nullptr)
        m_bNextArenaRequested = true;
    else
        StageComplete();
}

// --- Input and camera --------------------------------------------------------------

bool WorldScene::HandleInput(WorldSceneView&)
{
    // Chords work only in developer mode with input present. The left shoulder must be held while
    // right or left is newly pressed.
    if (!AreCheatsEnabled() || il::Input::s_pInput == nullptr)
        return false;
    il::Controller* controller = il::Input::s_pInput->GetController(0);
    if (controller->GetHeldButtons(LEFT_SHOULDER) == 0)
        return false;
    if (controller->GetTriggeredButtons(DPAD_RIGHT) != 0)
    {
        StageComplete();
        return true;
    }
    if (controller->GetTriggeredButtons(DPAD_LEFT) != 0)
    {
        GotoNextArena();
        return true;
    }
    return false;
}

void WorldScene::TrackCharacter(il::Camera* camera, il::Character* character)
{
    m_pTrackedCharacter = character;
    // The camera follows the character's position by reference, so it tracks later moves. The
    // character is recorded even when no camera is given.
    if (character != nullptr && camera != nullptr)
        camera->TrackToPosition(&character->GetPositionReference());
}

// --- Backgrounds -------------------------------------------------------------------

void WorldScene::LoadBackgrounds(const std::string& name)
{
    m_background.Initialize(name);
    const std::string foreground = name + "_FG";
    il::PathRegistry* registry = il::PathRegistry::sm_pInstance;
    std::string found;
    // The foreground is used only when both files are found in the level paths. For example, the
    // name "Cave" needs "Cave_FG.til" and "Cave_FG-tiled.tex".
    m_bForegroundPresent = registry != nullptr &&
                           registry->FindFile(registry->m_vLevelsPaths, foreground + ".til", found) &&
                           registry->FindFile(registry->m_vLevelsPaths, foreground + "-tiled.tex", found);
    if (m_bForegroundPresent)
        m_foreground.Initialize(foreground);
}

void WorldScene::UpdateBackgrounds(WorldSceneView& view)
{
    const il::Camera& camera = view.GetCamera();
    const il::Vector3 position = camera.GetAbsolutePosition();
    // Both layers are placed at the top-left corner of the camera view: the camera centre minus
    // half the view size on each axis.
    const il::Vector2 origin(position.x - camera.GetViewWidth() / 2, position.y - camera.GetViewHeight() / 2);
    m_background.SetPosition(origin);
    m_background.Update();
    if (!m_bForegroundPresent)
        return;
    m_foreground.SetPosition(origin);
    m_foreground.Update();
}
} // namespace ilfw
