/*
 * Runs the living-room exploration scene, from loading its level to handing control back to the
 * scene manager. Enter fills the context pool, finds and loads the level, and checks its spawn
 * points. Only then does it create the heroine, choose the pan, maybe draw a family member, and
 * start her walk-in or her greeting. Each Update drives the world scene, room arena, both
 * animation engines, physics and both sequencers, then moves the heroine, steps her idle chain and
 * times the ambience and the inactivity highlight. m_bBuilt, set only after the level checks pass,
 * decides what Update, Draw and the destructor do.
 */
#include "game/explore/GameScrollerNavScene.h"

#include "engine/core/Debug.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/core/PathRegistry.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "framework/levels/Arena.h"
#include "framework/levels/GeometryOwners.h"
#include "framework/levels/SpawnPoint.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/WaitSeqItem.h"
#include "game/explore/Clickable.h"
#include "game/explore/ExploreShared.h"
#include "game/explore/FamilyMember.h"
#include "game/explore/StoryWalker.h"
#include "game/explore/WalkingSet.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"

namespace game
{
// Its parent is the scene's record, not the world scene's: characters test for the
// concrete class.
IL_DEFINE_RTTI(GameScrollerNavScene, "GameScrollerNavScene", il::Scene)

bool GameScrollerNavScene::s_FirstEntryThisPowerOn = false;

namespace
{
const char* const LEVEL_FILE = "BG_LivingRoom.fun";
const char* const BACKGROUND = "BG_LivingRoom";
const char* const AMBIENCE = "BG_Livingroom_Ambient";
// Width of one pan: ChoosePan gives pan 0 the span 0 to 320 and pan 1 the span 320 to 640.
const il::Fixed PAN_WIDTH(320);
const il::Fixed HEROINE_Y(120);
const il::Fixed HEROINE_DEPTH(20);
const il::Fixed HEROINE_FPS(16);
// She starts a walk-in this far outside the pan, and has left the level beyond these.
const il::Fixed WALK_IN_MARGIN(60);
// The exits sit exactly on the walk-in starts. Heading right from pan 0 she starts at 0 - 60 =
// -60, the left exit. Heading left from pan 1 she starts at 640 + 60 = 700, the right exit.
const il::Fixed LEFT_EXIT(-60);
const il::Fixed RIGHT_EXIT(700);
// Both periods are in milliseconds and are passed only when the accumulated time is strictly
// greater.
const il::u32 AMBIENCE1_PERIOD = 30000;
const il::u32 AMBIENCE2_PERIOD = 4000;
const il::u32 BLINK_DUE_MS = 4000;
const il::u32 OTHER_IDLE_DUE_MS = 30499;
const il::u32 GREETING_DELAY_MS = 750;
// CountRoomsVisited stops touching the visited mask once it equals this value, and awards
// ALL_ROOMS_BADGE on the call that makes it equal.
const il::u32 ALL_ROOMS = 63;
const il::u32 ALL_ROOMS_BADGE = 0;
const il::u32 FAMILY_REACTION_ID = 441;

// The collision pools, in definition order, with their debug outline colours.
struct PoolDefinition
{
    const char* name;
    il::u32 colour;
};
const il::u32 WHITE = 0xFFFFFFFFu, GREEN = 0x00FF00FFu, BLUE = 0x0000FFFFu, RED = 0xFF0000FFu, YELLOW = 0xFFFF00FFu;
// SetupPhysics adds these to the pool map in this order, each with its outline colour.
const PoolDefinition POOLS[] = {
    {"PlayerCollision", WHITE}, {"Wall", GREEN},
    {"Ladder", BLUE},           {"Trigger", RED},
    {"Obstacle", GREEN},        {"PuzzlePiece", GREEN},
    {"Collectible", GREEN},     {"Button", YELLOW},
    {"Gate", YELLOW},           {"Key", YELLOW},
    {"Door", YELLOW},           {"FactZone", YELLOW},
    {"PlayerBody", BLUE},       {"PlayerInteraction", RED},
};

// The family member of a draw: name and first idle sequence.
struct MemberChoice
{
    const char* name;
    const char* idle;
};
// DrawFamilyMember draws an index into this table, passes the name and idle to the FamilyMember
// constructor, and saves the index as the last member.
const MemberChoice LIVING_ROOM_MEMBERS[] = {
    {"Mogga", "Mogga_Sleeping_Idle"}, {"Dobbo", "Dobbo_Idle_Wag"}, {"Mum", "Phone_Nod"},
    {"Dad", "Explorer_Idle_1"},       {"Bram", "Explorer_Idle_1"}, {"Baby_Rudwick", "Explorer_Idle"},
};
// Six entries, used as the bound of the random draw.
const il::u32 MEMBER_COUNT = sizeof(LIVING_ROOM_MEMBERS) / sizeof(LIVING_ROOM_MEMBERS[0]);

// The greeting of a time of day: a clip, then her line, once-flag index.
struct LivingRoomGreeting
{
    il::u8 timeOfDay;
    const char* clip;
    const char* line;
    int flag;
};
// Only these three times of day have a greeting. The flag, 0 to 2, picks the save's first-arrival
// flag for each.
const LivingRoomGreeting LIVING_ROOM_GREETINGS[] = {
    {5, "QUMO0001", "QUQU0022", 0},
    {9, "QUMO0004", "QUQU0027", 1},
    {13, "QUDA0014", "QUQU0052", 2},
};

// GetHUDAnimName returns an empty string for any index from 3 up.
const char* const HUD_ANIM_NAMES[3] = {"HUD_LivingRoom_Pan0", "HUD_LivingRoom_Pan1", "HUD_LivingRoom"};

il::Fixed Abs(il::Fixed value) { return value < il::Fixed() ? -value : value; }
} // namespace

GameScrollerNavScene::GameScrollerNavScene(bool visit, unsigned int startPan, bool leftArrow, bool rightArrow)
    : ilfw::WorldScene(startPan), firstVisit(visit), hasLeftArrow(leftArrow), hasRightArrow(rightArrow),
      physics(il::Fixed(1), 825), collisionPools(physics), walls(WALL_CAPACITY, WALL_CAPACITY), view(*this),
      panRight(PAN_WIDTH)
{
    // The view is sized from the screen only if it is still zero-sized; see SetUpView.
    SetUpView();
}

// Delegates with no first visit and neither arrow.
GameScrollerNavScene::GameScrollerNavScene(unsigned int startPan) : GameScrollerNavScene(false, startPan, false, false)
{
}

void GameScrollerNavScene::SetUpView()
{
    il::Screen* screen = il::ScreenManager::Get();
    view.SetScreen(screen);
    // Without a screen, or with a view that already has a size, nothing changes. Otherwise the
    // size is taken from the absolute width and height of the virtual pixel mapping, truncated to
    // whole pixels.
    if (screen == nullptr || view.GetSize().x != il::Fixed() || view.GetSize().y != il::Fixed())
        return;
    il::Rectangle mapping;
    screen->GetVirtualPixelMapping(mapping);
    view.SetSize(il::Vector2(il::Fixed(Abs(mapping.right - mapping.left).ToInt()),
                             il::Fixed(Abs(mapping.bottom - mapping.top).ToInt())));
}

GameScrollerNavScene::~GameScrollerNavScene()
{
    // Queued steps point at the heroine, the family member and the objects: both
    // sequencers go first, whatever else follows.
    sequencer.Empty();
    highlightSequencer.Empty();
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Stop(explore::VOICE_CATEGORY);
    // What Enter built; a room never entered (or left for a missing level) holds only
    // what others lent it.
    if (m_bBuilt)
    {
        // The pools must not keep her hulls once the arena deletes her.
        quilla->RemoveFromPhysicsEngine();
        UnloadLevel();
        agents.DestroyAllAgents();
        // Nulled right after the agents are destroyed, so no later code reaches a deleted heroine.
        quilla = nullptr;
        DeleteObjects();
        delete familyMember;
        familyMember = nullptr;
    }
    else
    {
        UnloadLevel();
        agents.DestroyAllAgents();
    }
    // Both agent singletons are deleted on either path, after the level and agents are gone.
    ilfw::WallAgent::DeleteInstance();
    ilfw::LadderAgent::DeleteInstance();
}

// --- Contexts, physics and the level ------------------------------------------------

void GameScrollerNavScene::InitializeContextPool()
{
    // Points each context at this scene's own engines and maps. Enter calls this before the level
    // loads, and CreateQuilla and DrawFamilyMember hand m_contextPool to the characters they
    // build.
    m_agentContext.m_pAgentEngine = &agents;
    m_worldContext.m_pAnimationEngine = &worldEngine;
    m_worldContext.m_pAnimDataMap = &animDataMap;
    m_screenContext.m_pAnimationEngine = &screenEngine;
    m_screenContext.m_pAnimDataMap = &animDataMap;
    m_physicsContext.m_pPhysicsEngine = &physics;
    m_physicsContext.m_pCollisionPoolMap = &collisionPools;
    m_contextPool.m_bFilled = 1;
    m_contextPool.m_pScene = this;
    m_contextPool.m_pAgentContext = &m_agentContext;
    m_contextPool.m_pAnimationContext = &m_worldContext;
    m_contextPool.m_pSecondAnimationContext = &m_screenContext;
    m_contextPool.m_pPhysicsContext = &m_physicsContext;
}

void GameScrollerNavScene::SetupPhysics()
{
    for (const PoolDefinition& pool : POOLS)
        collisionPools.AddDefinition(pool.name, pool.colour, false);
}

void GameScrollerNavScene::RegisterFactories() { GetAgentFactoryManagerPtr()->Register(new ilfw::SpawnPointFactory()); }

void GameScrollerNavScene::LoadBackgrounds(const std::string& name) { m_background.Initialize(name); }

void GameScrollerNavScene::LoadLevel(const std::string& path, unsigned long)
{
    // The early return keeps SetupPhysics from adding the pool definitions a second time.
    if (IsLevelLoaded())
        return;
    SetupPhysics();
    // The world scene registers the factories, reads the file and adds a "Global"
    // arena to the agent engine; the room stands in the first "Arena", made current,
    // loaded and added here.
    ilfw::WorldScene::LoadLevel(path);
    InitCurrentArenas();
    agents.Update(0);
    LoadBackgrounds(BACKGROUND);
    // The background is put at the heroine's depth.
    m_background.SetDepth(HEROINE_DEPTH);
    m_background.SetVisible(true);
}

bool GameScrollerNavScene::FunFileLoaderCallback(il::LevelLoader* loader, il::u32 elementId, std::istringstream& stream)
{
    // Only the wall element is handled here; every other element goes to the world scene's reader.
    if (elementId != WALL_ELEMENT)
        return ilfw::WorldScene::FunFileLoaderCallback(loader, elementId, stream);
    return ReadWalls(stream);
}

bool GameScrollerNavScene::ReadWalls(std::istringstream& stream)
{
    il::CollisionPool* pool = collisionPools.GetPool(WALL_ELEMENT);
    if (pool == nullptr)
        return walls.ClearStreamEntry(stream);
    // Counted on a probe first: the geometry holds WALL_CAPACITY hulls, and an element
    // that would take it past them is refused whole.
    const std::streampos start = stream.tellg();
    il::u32 shapes = 0;
    {
        // The probe's hulls go away at the end of the block, and only its count is kept. Reading
        // it leaves the stream after the element, so the refusal below returns true having
        // consumed the element, and loading goes on.
        ilfw::Geometry probe(0, 0);
        if (!probe.Init(physics, *pool, stream, ilfw::WallAgent::GetInstance()))
            return false;
        shapes = static_cast<il::u32>(probe.GetHulls().size());
    }
    // For example, with 3 hulls already held and 5 read by the probe, the check compares 8 with
    // WALL_CAPACITY, and any excess is logged.
    if (walls.GetHulls().size() + shapes > WALL_CAPACITY)
    {
        il::AutomationPrintf("GameScrollerNavScene: %u more walls than the room holds (%u); the element is skipped\n",
                             static_cast<unsigned>(walls.GetHulls().size() + shapes - WALL_CAPACITY),
                             static_cast<unsigned>(WALL_CAPACITY));
        return true;
    }
    // After the probe, the stream is rewound to read the same element into walls, then set to
    // where the probe ended so the next element starts in the right place.
    const std::streampos end = stream.tellg();
    stream.seekg(start);
    const bool read = walls.Init(physics, *pool, stream, ilfw::WallAgent::GetInstance());
    stream.seekg(end);
    return read;
}

ilfw::Arena* GameScrollerNavScene::RoomArena() const
{
    // Every later use of an arena goes through here: the current arena if there is one, else the
    // global arena.
    return GetCurrentArena() != nullptr ? GetCurrentArena() : GetGlobalArena();
}

bool GameScrollerNavScene::FindSpawnPoint(const char* name, il::Vector3& position) const
{
    ilfw::Arena* arena = RoomArena();
    if (arena == nullptr)
        return false;
    // The first SpawnPoint whose agent name equals the hashed name wins; null agents and other
    // agent kinds are skipped.
    const il::u32 hash = il::HashString(name);
    for (il::Agent* agent : arena->GetAgents())
    {
        if (agent == nullptr || !il::IsKindOf<ilfw::SpawnPoint>(agent) || agent->GetName() != hash)
            continue;
        position = static_cast<ilfw::SpawnPoint*>(agent)->GetPosition();
        return true;
    }
    return false;
}

bool GameScrollerNavScene::FindLevelPath(std::string& path) const
{
    // Only the title's level folders: a file of that name in the working folder is
    // not the room's level.
    il::PathRegistry* registry = il::PathRegistry::sm_pInstance;
    // False when there is no path registry or no level folder holds the file.
    return registry != nullptr && registry->FindDataFile(registry->m_vLevelsPaths, LEVEL_FILE, path);
}

// --- Entering ---------------------------------------------------------------------------

bool GameScrollerNavScene::CheckLevel()
{
    if (RoomArena() == nullptr)
    {
        il::AutomationPrintf("GameScrollerNavScene: %s has no arena; leaving the room\n", LEVEL_FILE);
        return false;
    }
    bool whole = true;
    // Both pans are checked even after one fails, so each missing point is logged. pan[3] is '0'
    // only for "Pan0", which stores into pan0Point.
    for (const char* pan : {"Pan0", "Pan1"})
    {
        if (FindSpawnPoint(pan, pan[3] == '0' ? pan0Point : pan1Point))
            continue;
        il::AutomationPrintf("GameScrollerNavScene: %s has no spawn point %s; leaving the room\n", LEVEL_FILE, pan);
        whole = false;
    }
    // A missing family member point does not fail the level; DrawFamilyMember checks the flag
    // before drawing.
    hasFamilyMemberPoint = FindSpawnPoint("FamilyMember", familyMemberPoint);
    if (!hasFamilyMemberPoint)
        il::AutomationPrintf("GameScrollerNavScene: %s has no spawn point FamilyMember; no family member, no cat mat\n",
                             LEVEL_FILE);
    return whole;
}

void GameScrollerNavScene::Enter()
{
    InitializeContextPool();
    std::string path;
    if (!FindLevelPath(path))
        il::AutomationPrintf("GameScrollerNavScene: level %s not found; leaving the room\n", LEVEL_FILE);
    else
        LoadLevel(path, 0);
    // Held input is cleared whether or not the level loaded.
    if (il::Input::s_pInput != nullptr)
        il::Input::s_pInput->GetController(0)->Clear();
    if (!IsLevelLoaded() || !CheckLevel())
        return; // Update ends the room with exit reason 0, as the home button does.
    m_bBuilt = true;
    ilfw::Arena* arena = RoomArena();
    il::Camera& camera = view.GetCamera();
    // The camera is clamped to the room arena's bounds.
    camera.m_bounds = il::Rectangle(il::Fixed(arena->GetLeft()), il::Fixed(arena->GetTop()),
                                    il::Fixed(arena->GetRight()), il::Fixed(arena->GetBottom()));
    camera.m_bClamping = 1;
    GameSceneManager* scenes = GameSceneManager::Get();
    if (scenes != nullptr && scenes->IsEnteredStoryFromMenu())
        AnnounceTimeOfDay();
    // The order matters. The heroine must exist before DrawFamilyMember, which may change her
    // walking set. ChoosePan sets panLeft, panRight and targetX, which StartWalkOrStand reads. The
    // first PlaceQuilla puts her on the pan's spawn point for the camera snap, and the second
    // moves her to wherever StartWalkOrStand chose, such as off-screen for a walk-in.
    CreateQuilla();
    ChoosePan();
    DrawFamilyMember();
    quilla->GetTileAnimation()->SetFramesPerSecond(HEROINE_FPS);
    const il::Vector3 start = GetStartPan() == 0 ? pan0Point : pan1Point;
    PlaceQuilla(start.x);
    quilla->SetDepth(HEROINE_DEPTH);
    camera.SnapToPosition(start);
    TrackCharacter(&camera, quilla);
    StartWalkOrStand();
    PlaceQuilla(quillaX);
    if (familyMember != nullptr)
        familyMember->Init();
    CreateObjects();
    CountRoomsVisited();
}

void GameScrollerNavScene::AnnounceTimeOfDay()
{
    // With no save the time is 0. The first announcement whose lastTimeOfDay is at least the time
    // is queued, and none is queued if every bound is lower.
    const il::u8 time = explore::SaveOrNull() != nullptr ? explore::SaveOrNull()->GetData_TimeOfDay() : 0;
    for (const explore::Announcement& announcement : explore::ANNOUNCEMENTS)
    {
        if (time > announcement.lastTimeOfDay)
            continue;
        sequencer.AppendItem(new ilfw::PlayStreamingSoundSeqItem(announcement.clip, explore::VOICE_CATEGORY, 0, false,
                                                                 explore::SOUND_PRIORITY));
        return;
    }
}

void GameScrollerNavScene::CreateQuilla()
{
    quilla = new StoryWalker(m_contextPool, sequencer, animDataMap.GetAnimData("Quilla_Movement_Dress"));
    quilla->Init();
    quilla->Enable(true);
    quilla->GetTileAnimation()->SetAnchor(explore::ORIGIN);
    // She is added to the room arena as an external agent, so the arena updates her and runs her
    // physics hooks.
    RoomArena()->AddExternalAgent(quilla);
}

void GameScrollerNavScene::ChoosePan()
{
    panLeft = il::Fixed();
    panRight = PAN_WIDTH;
    // For example, start pan 1 gives panLeft 320, panRight 640 and a target at pan1Point.x.
    targetX = GetStartPan() == 0 ? pan0Point.x : pan1Point.x;
    if (GetStartPan() != 0)
    {
        panLeft += PAN_WIDTH;
        panRight += PAN_WIDTH;
    }
}

void GameScrollerNavScene::DrawFamilyMember()
{
    GameSaveGame* save = explore::SaveOrNull();
    if (save == nullptr)
        return;
    // While Mogga is carried, the heroine gets Mogga's walking set and no member is drawn.
    if (save->GetData_MoggaCarried())
    {
        quilla->SetMovementHashes(WalkingSet::MOGGA);
        return;
    }
    const il::u8 time = save->GetData_TimeOfDay();
    // Times 5 and 9 have no member, nor does a level without the spawn point or a game without a
    // host.
    if (time == 5 || time == 9 || !hasFamilyMemberPoint || il::GameHost::s_pGameHost == nullptr)
        return;
    il::u32 draw = il::GameHost::s_pGameHost->GetRandomU32(MEMBER_COUNT);
    // Redraws until the index differs from the one saved last time. For example, with 2 saved,
    // every draw of 2 is rejected, so with six entries the same member never appears twice in a
    // row.
    while (draw == save->GetData_LastFamilyMember())
        draw = il::GameHost::s_pGameHost->GetRandomU32(MEMBER_COUNT);
    familyMember =
        new FamilyMember(LIVING_ROOM_MEMBERS[draw].name, LIVING_ROOM_MEMBERS[draw].idle, m_contextPool, sequencer,
                         static_cast<unsigned long>(static_cast<il::s16>(familyMemberPoint.x.ToInt())));
    save->SetData_LastFamilyMember(static_cast<il::u8>(draw));
}

void GameScrollerNavScene::StartWalkOrStand()
{
    // The pending walk-in is read and then cleared, so it applies to this entry only.
    il::s32 direction = explore::SaveOrNull() != nullptr ? explore::SaveOrNull()->GetData_PendingWalkIn() : 0;
    if (explore::SaveOrNull() != nullptr)
        explore::SaveOrNull()->SetData_PendingWalkIn(0);
    // Any saved value other than 1, -1 or 0 is treated as standing.
    if (direction != 0 && direction != 1 && direction != -1)
    {
        il::AutomationPrintf("GameScrollerNavScene: saved walk-in direction %d is none of 1, -1, 0; she stands\n",
                             static_cast<int>(direction));
        direction = 0;
    }
    walkDirection = direction;
    il::TileAnimation* animation = quilla->GetTileAnimation();
    if (direction != 0)
    {
        // Busy until MoveQuilla sees her arrive, which clears both flags.
        enableOnArrival = true;
        busy = true;
        quillaX = direction == 1 ? panLeft - WALK_IN_MARGIN : panRight + WALK_IN_MARGIN;
        animation->Play(direction == 1 ? quilla->rightWalk : quilla->leftWalk, 0);
        return;
    }
    // Standing in place: she starts on the target, holds her front pose, and only this path plays
    // the greeting.
    quillaX = targetX;
    animation->Play(quilla->frontHold, 0);
    walking = false;
    PlayGreeting();
}

void GameScrollerNavScene::PlayGreeting()
{
    GameSaveGame* save = explore::SaveOrNull();
    if (save == nullptr)
        return;
    for (const LivingRoomGreeting& greeting : LIVING_ROOM_GREETINGS)
    {
        if (greeting.timeOfDay != save->GetData_TimeOfDay())
            continue;
        // First arrival at this time of day keeps the room busy until the queued EnableInput item
        // runs, after the member's clip.
        const bool first = !save->GetData_FirstArrival(greeting.flag);
        if (first)
            busy = true;
        // Queued in order: a 750 ms wait, then the member's clip. The heroine's reply goes through
        // PlayVo.
        sequencer.AppendItem(new ilfw::WaitSeqItem(GREETING_DELAY_MS));
        sequencer.AppendItem(new ilfw::PlayStreamingSoundSeqItem(greeting.clip, explore::VOICE_CATEGORY, 0, false,
                                                                 explore::SOUND_PRIORITY));
        quilla->PlayVo(greeting.line, true);
        if (first)
        {
            save->SetData_FirstArrival(greeting.flag, true);
            sequencer.AppendItem(new ilfw::ClassFuncSeqItem(
                &ilfw::ClassFunc<GameScrollerNavScene, &GameScrollerNavScene::EnableInput>, this));
        }
        // Only the first greeting that matches the time is used.
        return;
    }
}

void GameScrollerNavScene::CountRoomsVisited()
{
    GameSaveGame* save = explore::SaveOrNull();
    // Skipped with no save, a current room index above 5, or a mask already full.
    if (save == nullptr || save->GetData_CurrentRoom() > 5 || save->GetData_RoomsVisited() == ALL_ROOMS)
        return;
    // ORs in two bits; for example, 51 | 4 | 8 = 63, which fills the mask and awards the badge.
    save->SetData_RoomsVisited(static_cast<il::u8>(save->GetData_RoomsVisited() | 4 | 8));
    if (save->GetData_RoomsVisited() == ALL_ROOMS && GameSceneManager::Get() != nullptr)
        GameSceneManager::Get()->AwardBadge(ALL_ROOMS_BADGE);
}

void GameScrollerNavScene::CreateAmbience()
{
    // Both ambience animations sit at x 160 on the heroine's line, at depths 26 and 24.
    const il::Vector2 centre(il::Fixed(160), HEROINE_Y);
    ambience1 = NewAnim(AMBIENCE, worldEngine, il::Fixed(26), centre);
    ambience1->Play(il::HashLiteral("Idle"), 0);
    ambience2 = NewAnim(AMBIENCE, worldEngine, il::Fixed(24), centre);
    ambience2->Play(il::HashLiteral("Idle2"), 0);
}

il::TileAnimation* GameScrollerNavScene::NewAnim(const char* library, il::AnimationEngine& engine, il::Fixed depth,
                                                 const il::Vector2& position)
{
    // The caller owns the returned animation, which is also registered with the engine. DeleteAnim
    // undoes both steps, nulls the pointer, and accepts a null pointer.
    il::TileAnimation* animation = new il::TileAnimation(animDataMap.GetAnimData(library));
    animation->SetAnchor(explore::ORIGIN);
    animation->SetPosition(il::Vector3(position, depth));
    engine.AddAnimation(animation);
    return animation;
}

void GameScrollerNavScene::DeleteAnim(il::TileAnimation*& animation, il::AnimationEngine& engine)
{
    if (animation == nullptr)
        return;
    engine.RemoveAnimation(animation);
    delete animation;
    animation = nullptr;
}

std::string GameScrollerNavScene::GetHUDAnimName(unsigned long index) const
{
    return index < 3 ? HUD_ANIM_NAMES[index] : "";
}

// --- The frame ----------------------------------------------------------------------------

void GameScrollerNavScene::Pause()
{
    // Pausing restarts the inactivity count.
    ResetInactiveTimer();
    il::Scene::Pause();
}

void GameScrollerNavScene::Resume() { il::Scene::Resume(); }

void GameScrollerNavScene::Update(il::u32 ms)
{
    if (IsPaused())
        return;
    if (!m_bBuilt)
    {
        // A room without its level ends as the home button ends it.
        if (!m_bEnded && ilfw::SceneManager::sm_pInstance != nullptr)
            ilfw::SceneManager::sm_pInstance->DoneScene(ilfw::ExitReason::eBack);
        m_bEnded = true;
        return;
    }
    ilfw::WorldScene::Update(ms);
    RoomArena()->Update(ms);
    worldEngine.Update(ms);
    screenEngine.Update(ms);
    UpdatePhysics(ms);
    sequencer.Update(ms);
    highlightSequencer.Update(ms);
    GameSaveGame* save = explore::SaveOrNull();
    // The first-entry sequence and the Mogga query run only while she is not walking.
    if (!walking)
    {
        FirstEntrySequence();
        if (save != nullptr && save->GetData_MoggaCarried() && !moggaQueried)
            QueryMogga();
    }
    for (Clickable* object : {pictureFrame, book, blocks, sofa, lamp, piano})
        if (object != nullptr)
            object->CheckAnim();
    // Time accumulates per frame. At 16 ms frames, Idle2 replays on the first frame that takes the
    // total past 4000, and the count then restarts from 0.
    if ((ambienceTime1 += ms) > AMBIENCE1_PERIOD)
    {
        ambienceTime1 = 0;
        ambience1->Play(il::HashLiteral("Idle"), 0);
    }
    if ((ambienceTime2 += ms) > AMBIENCE2_PERIOD)
    {
        ambienceTime2 = 0;
        ambience2->Play(il::HashLiteral("Idle2"), 0);
    }
    MoveQuilla(ms);
    UpdateQuilla(ms);
    if (familyMember != nullptr)
        familyMember->Update(ms);
    if (leftArrow != nullptr && flashLeft)
        DoFlashLeftArrow(ms);
    if (rightArrow != nullptr && flashRight)
        DoFlashRightArrow(ms);
    // The idle highlight runs only from time of day 2 on.
    const bool idleClock = save != nullptr && save->GetData_TimeOfDay() >= 2;
    // Short-circuiting means inactiveTime grows only on frames where input is free, the clock
    // applies and neither arrow flashes.
    if (!IsInputLocked() && idleClock && !flashLeft && !flashRight && (inactiveTime += ms) > inactiveLimit)
    {
        inactiveTime = 0;
        HighlightRandomClickable();
    }
}

void GameScrollerNavScene::UpdatePhysics(il::u32)
{
    ilfw::Arena* arena = RoomArena();
    arena->PrePhysics();
    // The physics steps by 1 whatever the frame's length.
    physics.step(1);
    arena->PostPhysics();
}

void GameScrollerNavScene::Draw(GameScrollerNavSceneView& sceneView)
{
    // A room left for a missing level shows nothing until it ends.
    if (m_bBuilt)
        ilfw::WorldScene::Draw(sceneView);
}

// --- The heroine's walk and idles ----------------------------------------------------

void GameScrollerNavScene::MoveQuillaTo(il::Fixed x)
{
    // A repeated target is ignored. The turn clip's side is judged against the old target, and
    // UpdateQuilla turns the end of that clip into a walk.
    if (x == targetX)
        return;
    if (quilla != nullptr)
        quilla->GetTileAnimation()->Play(x < targetX ? quilla->frontToLeft : quilla->frontToRight, 0);
    walking = true;
    targetX = x;
}

void GameScrollerNavScene::PlaceQuilla(il::Fixed x)
{
    quillaX = x;
    // Both the exploration and the character positions are set, and the character's depth is kept.
    quilla->ExplorationCharacter::SetPosition(il::Vector2(x, HEROINE_Y));
    const il::Fixed depth = static_cast<il::Character*>(quilla)->GetPosition().z;
    static_cast<il::Character*>(quilla)->SetPosition(il::Vector3(x, HEROINE_Y, depth));
}

void GameScrollerNavScene::MoveQuilla(il::u32 ms)
{
    if (walkDirection == 0)
        return;
    // The step grows with ms and takes its sign from walkDirection; a 0 ms frame gives a zero
    // step.
    const il::Fixed step =
        il::Fixed(static_cast<il::s32>(ms)) * il::Fixed::FromRaw(0x29000) / il::Fixed(33) * il::Fixed(walkDirection);
    quillaX += step;
    // A walk-in starts on an exit bound: a frame of 0 ms must not end the room there.
    if (step != il::Fixed() && (quillaX <= LEFT_EXIT || quillaX >= RIGHT_EXIT))
    {
        if (explore::SaveOrNull() != nullptr)
            explore::SaveOrNull()->SetData_PendingWalkIn(walkDirection);
        walkDirection = 0;
        il::AutomationPrintf("Exiting because of Quilla is offscreen\n");
        if (ilfw::SceneManager::sm_pInstance != nullptr)
            ilfw::SceneManager::sm_pInstance->DoneScene(ilfw::ExitReason::eDone);
    }
    else if (Abs(targetX - quillaX) < Abs(step))
    {
        quillaX = targetX;
        quilla->GetTileAnimation()->Play(walkDirection == 1 ? quilla->rightToFront : quilla->leftToFront, 0);
        walkDirection = 0;
        walking = false;
        if (enableOnArrival)
        {
            enableOnArrival = false;
            busy = false;
        }
        for (Clickable* arrow : {leftArrow, rightArrow})
            if (arrow != nullptr)
                arrow->anim->Hold(il::HashLiteral("Active"), 0, arrow->anim->GetHFlip(), arrow->anim->GetVFlip());
    }
    PlaceQuilla(quillaX);
}

void GameScrollerNavScene::UpdateQuilla(il::u32 ms)
{
    // Kept across calls, so blink and idle timing carry from frame to frame.
    static il::u32 blinkTime = 0;
    static il::u32 otherIdleTime = 0;
    static bool oneOf2Idles = false;
    static const il::u32 nh_Front_Dress_Zero_to_Pose = il::HashLiteral("Front_Zero_to_Pose");
    static const il::u32 nh_Front_Dress_Pose_Hold = il::HashLiteral("Front_Pose_Hold");
    static const il::u32 nh_Front_Dress_Pose_Hold_Blink = il::HashLiteral("Front_Pose_Hold_Blink");
    static const il::u32 nh_Front_Dress_Pose_to_Zero = il::HashLiteral("Front_Pose_to_Zero");
    static const il::u32 nh_Swings_Arms_Idle_Dress = il::HashLiteral("Swings_Arms_Idle");
    static const il::u32 nh_Stretches_Idle_Dress = il::HashLiteral("Stretches_Idle");

    StoryWalker& q = *quilla;
    // The timers advance only while the front hold is the plain pose.
    if (q.frontHold == nh_Front_Dress_Pose_Hold)
    {
        blinkTime += ms;
        otherIdleTime += ms;
    }
    il::TileAnimation* animation = q.GetTileAnimation();
    // Nothing changes until the current clip ends.
    if (!animation->IsAnimEnded())
        return;
    const il::u32 cur = animation->GetLastSequenceHash();
    il::u32 next = 0;
    if (walkDirection != 0 && (cur == q.leftWalk || cur == q.rightWalk))
        next = cur;
    else if (cur == q.rightWalk)
        next = q.rightToFront;
    else if (cur == q.leftWalk)
        next = q.leftToFront;
    else if (cur == q.rightToFront || cur == q.leftToFront)
        next = q.frontHold;
    else if (cur == q.frontToRight || cur == q.frontToLeft)
    {
        // The end of a turn clip sets the direction, so MoveQuilla starts moving her from the next
        // frame.
        walkDirection = cur == q.frontToRight ? 1 : -1;
        next = walkDirection == 1 ? q.rightWalk : q.leftWalk;
    }
    else if (cur == q.frontHold)
    {
        // The idle step: a blink after 4 s of posing, else after 30.5 s a lowered
        // pose with one of two idles (alternating), then the pose again.
        if (explore::SaveOrNull() != nullptr && explore::SaveOrNull()->GetData_MoggaCarried())
            next = q.frontHold;
        else if (cur == nh_Front_Dress_Pose_Hold && blinkTime >= BLINK_DUE_MS)
        {
            blinkTime = 0;
            next = q.frontHold = nh_Front_Dress_Pose_Hold_Blink;
        }
        else if (cur == nh_Front_Dress_Pose_Hold && otherIdleTime > OTHER_IDLE_DUE_MS)
        {
            otherIdleTime = 0;
            next = q.frontHold = nh_Front_Dress_Pose_to_Zero;
        }
        else if (cur == nh_Front_Dress_Pose_to_Zero)
        {
            // The choice alternates between calls, starting with Stretches_Idle because the flag
            // starts false.
            next = q.frontHold = oneOf2Idles ? nh_Swings_Arms_Idle_Dress : nh_Stretches_Idle_Dress;
            oneOf2Idles = !oneOf2Idles;
        }
        else if (cur == nh_Swings_Arms_Idle_Dress || cur == nh_Stretches_Idle_Dress)
            next = q.frontHold = nh_Front_Dress_Zero_to_Pose;
        else if (cur == nh_Front_Dress_Pose_Hold_Blink || cur == nh_Front_Dress_Zero_to_Pose)
            next = q.frontHold = nh_Front_Dress_Pose_Hold;
        else
            next = cur;
    }
    // With no matching state, next stays 0 and the ended clip is left as it is.
    if (next != 0)
        animation->Play(next, 0);
}

// --- Exits --------------------------------------------------------------------------------

void GameScrollerNavScene::LaunchActivity()
{
    if (explore::SaveOrNull() != nullptr && explore::SaveOrNull()->GetData_MoggaCarried())
        PlaceMogga(true);
    // The item with FAMILY_REACTION_ID is ended first.
    sequencer.TerminateItemID(FAMILY_REACTION_ID, true);
    // The exit is queued, so it happens only after the items still ahead of it in the sequencer.
    sequencer.AppendItem(
        new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<GameScrollerNavScene, &GameScrollerNavScene::ExitForward>, this));
}

void GameScrollerNavScene::ExitForward()
{
    il::AutomationPrintf("Exiting because of ExitForward() [LaunchActivity()]\n");
    if (ilfw::SceneManager::sm_pInstance != nullptr)
        ilfw::SceneManager::sm_pInstance->DoneScene(ilfw::ExitReason::eForwardContent);
}
} // namespace game
