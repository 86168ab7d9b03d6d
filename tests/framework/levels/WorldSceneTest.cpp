/*
 * Tests WorldScene loading, arena progression, the game lock, developer chords and layered drawing
 * through TestWorld. TestWorld is a subclass that owns its engines, publishes them in the context
 * pool, registers a SpawnPoint factory and reads Wall elements into its own Geometry. WorldLevel
 * composes a level text, WriteLevel stores it at one asset path, and LoadLevel reads it back.
 * SetUp creates Input, then the StyleManager with one sofa style, then the world, and enters it.
 * TearDown unloads the level before destroying the world, then deletes the wall agent singleton
 * and the managers in reverse order.
 */
#include "framework/levels/WorldScene.h"
#include "engine/core/AgentEngine.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/physics/PhysicsEngine.h"
#include "framework/levels/Arena.h"
#include "framework/levels/Geometry.h"
#include "framework/levels/GeometryOwners.h"
#include "framework/levels/SpawnPoint.h"
#include "framework/levels/WorldSceneView.h"
#include "framework/scenes/StyleManager.h"
#include "tests/engine/graphics/AssetFolders.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/framework/levels/LevelScene.h"
#include "tests/support/AnimFixture.h"
#include "tests/support/DrawingSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/LevelWriter.h"
#include "tools/formats/TileWriter.h"

#include "StandInFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using il::Fixed;
using il::Vector3;
using leveltest::NAME_KEY;
using leveltest::SPAWN_ID;
using leveltest::SPAWN_POINT;

// This is the style id the Sofa spawn record names. The fixture's style with this id carries spawn
// id 9 and name 77.
const il::u32 SOFA_STYLE_ID = 4;

class TestWorld;

// Draw hands the view back to the scene, so the scene draws its layers through this view's camera.
class TestView : public ilfw::WorldSceneView
{
public:
    explicit TestView(ilfw::WorldScene& scene) : ilfw::WorldSceneView(scene) {}
    void Draw() override { m_scene.Draw(*this); }
};

// A world scene as a subclass makes one: its own engines published through the
// context pool, spawn points as its level's agents, "Wall" elements read into its
// wall geometry, which it unloads first when the level goes.
class TestWorld : public ilfw::WorldScene
{
public:
    // pools is constructed from physics, which works because physics is declared before it. The
    // Wall pool is defined here so that Wall elements loaded later find it, and view is declared
    // last so it is built after everything the scene owns.
    TestWorld() : ilfw::WorldScene(1), physics(Fixed(1), 256), pools(physics), walls(100, 100), view(*this)
    {
        wallPool = pools.AddDefinition("Wall", 0, false);
        view.SetScreen(il::ScreenManager::Get());
    }

    // There is a single view, and GetView returns it for any index.
    il::u32 GetNumViews() override { return 1; }
    il::Window* GetView(il::u32) override { return &view; }
    // Counts stage completions so tests can check when GotoNextArena or a chord ends the stage.
    void StageComplete() override { ++stagesCompleted; }
    // Points every context at this object's own engines and marks the pool filled with m_bFilled
    // set to 1.
    void InitializeContextPool() override
    {
        animationContext.m_pAnimationEngine = &animations;
        animationContext.m_pAnimDataMap = &animData;
        physicsContext.m_pPhysicsEngine = &physics;
        physicsContext.m_pCollisionPoolMap = &pools;
        agentContext.m_pAgentEngine = &agents;
        m_contextPool.m_bFilled = 1;
        m_contextPool.m_pScene = this;
        m_contextPool.m_pAnimationContext = &animationContext;
        m_contextPool.m_pPhysicsContext = &physicsContext;
        m_contextPool.m_pAgentContext = &agentContext;
    }
    void RegisterFactories() override
    {
        // The manager keeps the first factory; a replaced one would be nobody's.
        if (!registered)
            GetAgentFactoryManagerPtr()->Register(new ilfw::SpawnPointFactory());
        registered = true;
    }
    // Only Wall elements are read here, into walls, with the wall agent singleton as the hull
    // owner; every other id goes to the base reader.
    bool FunFileLoaderCallback(il::LevelLoader* loader, il::u32 id, std::istringstream& stream) override
    {
        if (id != WALL_ELEMENT)
            return ilfw::WorldScene::FunFileLoaderCallback(loader, id, stream);
        walls.Init(physics, *wallPool, stream, ilfw::WallAgent::GetInstance());
        return true;
    }
    // Emptying the geometry takes its hulls out of the Wall pool, which the load test checks after
    // UnloadLevel.
    void UnloadGeometry() override { walls.Unload(); }

    // Owner of the global arena: it goes with the agent engine, before the rest.
    il::AgentEngine agents;
    il::AnimationEngine animations;
    il::AnimDataMap animData;
    il::PhysicsEngine physics;
    il::CollisionPoolMap pools;
    // Set in the constructor; Wall elements add their hulls to it and the tests count them.
    il::CollisionPool* wallPool = nullptr;
    ilfw::Geometry walls;
    il::AnimationContext animationContext;
    il::PhysicsContext physicsContext;
    il::AgentContext agentContext;
    TestView view;
    // Set after the first registration, so later calls to RegisterFactories add nothing.
    bool registered = false;
    int stagesCompleted = 0;
};

// Only left, right and bottom are set; the bottom is 240 for every arena.
formats::LevelArena WorldStretch(int left, int right)
{
    formats::LevelArena arena;
    arena.left = left;
    arena.right = right;
    arena.bottom = 240;
    return arena;
}

// Three arenas in file order with the other elements between them, one element the
// scene does not know (one token dropped), a global arena of spawn points (one
// styled), a path, strings and walls of a box and a triangle.
std::string WorldLevel(bool crlf)
{
    // crlf picks the line ending, so the same level can be checked with both kinds of line break.
    formats::LevelWriter writer(crlf);
    writer.Arena("Arena", WorldStretch(-20, 300));
    // The global arena spans 0 to 640 and holds Door with spawn id 2 at (10, 20) and Sofa with
    // spawn id 7 at (30, 40), styled with SOFA_STYLE_ID.
    formats::LevelArena global = WorldStretch(0, 640);
    global.agents = {{SPAWN_POINT, "Door", 0, 10, 20, {{SPAWN_ID, 2}}},
                     {SPAWN_POINT, "Sofa", SOFA_STYLE_ID, 30, 40, {{SPAWN_ID, 7}}}};
    writer.Arena("Global", global);
    writer.Raw("12345 junk\n");
    formats::LevelPaths paths;
    // One path runs from x 0 to x 30, which the test expects to have an arc length of 30.
    paths.paths = {{{{0, 0, 1, 0, 0, 0}, {30, 0, 1, 0, 0, 30}}, {}}};
    writer.Paths(paths);
    writer.Arena("Arena", WorldStretch(300, 700));
    // The strings get ids 0 and 1 in the order listed.
    writer.Strings({"Strings", 0, {"Hello there", "Bye"}});
    formats::LevelGeometry walls;
    // A four-corner box and a triangle, giving two wall hulls.
    walls.shapes = {{{0, 200}, {320, 200}, {320, 240}, {0, 240}}, {{0, 0}, {9, 0}, {0, 3}}};
    writer.Geometry("Wall", walls);
    writer.Arena("Arena", WorldStretch(700, 900));
    return writer.Text();
}

class WorldSceneTest : public graphicstest::GraphicsTest
{
protected:
    // The style is loaded before the world is built and entered, so spawn points read later can
    // find SOFA_STYLE_ID.
    void SetUp() override
    {
        graphicstest::GraphicsTest::SetUp();
        il::Input::Create(1);
        ilfw::StyleManager::Create();
        ilfw::StyleManager::sm_pInstance->Load(&style, 1);
        world.reset(new TestWorld());
        world->Enter();
    }
    void TearDown() override
    {
        world->UnloadLevel();
        world.reset();
        ilfw::WallAgent::DeleteInstance();
        ilfw::StyleManager::Destroy();
        il::Input::Destroy();
        graphicstest::GraphicsTest::TearDown();
    }

    std::string WriteLevel(const std::string& text)
    {
        // Always writes to Levels/Room.fun, so each call replaces the level file the previous one
        // wrote.
        return assets.Write("Levels/Room.fun", std::vector<uint8_t>(text.begin(), text.end()));
    }

    // The style gives spawn id 9 and name 77; the record's own id 7 wins, so looking up 9 finds
    // nothing.
    const il::KeyValuePair stylePairs[2] = {{SPAWN_ID, 9}, {NAME_KEY, 77}};
    const il::AgentStyle style{stylePairs, 2, SOFA_STYLE_ID};
    graphicstest::AssetFolders assets;
    std::unique_ptr<TestWorld> world;
};

TEST_F(WorldSceneTest, LoadsTheLevelsElementsAndRebuildsThemAfterUnloading)
{
    for (const bool crlf : {false, true})
    {
        world->LoadLevel(WriteLevel(WorldLevel(crlf)));
        // Each pass checks the level, unloads it and loads it again, so the second pass checks a
        // level rebuilt after unloading; the last reload is unloaded after this loop.
        for (int pass = 0; pass < 2; ++pass)
        {
            // Keys follow the file order of the "Arena" elements.
            ASSERT_EQ(world->GetArenaCount(), 3) << crlf;
            // Rights of 300, 700 and 900 show the arenas kept in file order even with the global
            // arena, path, strings and walls written between them.
            const int rights[] = {300, 700, 900};
            for (int key = 0; key < 3; ++key)
            {
                EXPECT_EQ(world->GetArena(key)->GetRight(), rights[key]) << crlf << key;
                EXPECT_EQ(world->GetArena(key)->GetArenaNumber(), key) << crlf << key;
                EXPECT_EQ(world->FindArenaIndex(world->GetArena(key)), key) << crlf << key;
            }
            // The global arena is loaded and in the agent engine, once.
            ilfw::Arena* global = world->GetGlobalArena();
            ASSERT_NE(global, nullptr);
            // Right after loading, the global arena is the only agent in the agent engine.
            EXPECT_EQ(world->agents.GetAgents(), std::vector<il::Agent*>{global}) << crlf;
            EXPECT_EQ(global->GetSpawnPos(2), Vector3(Fixed(10), Fixed(20), Fixed())) << crlf;
            // The sofa's own spawn id wins over its style's; the style names it.
            EXPECT_EQ(global->GetSpawnPos(7), Vector3(Fixed(30), Fixed(40), Fixed())) << crlf;
            EXPECT_EQ(global->GetSpawnPos(9), Vector3()) << crlf;
            // Agent 1 is the Sofa, whose name 77 comes only from its style.
            EXPECT_EQ(global->GetAgents()[1]->GetName(), 77u) << crlf;

            EXPECT_EQ(world->GetStringById(0), "Hello there") << crlf;
            EXPECT_EQ(world->GetStringById(1), "Bye") << crlf;
            ASSERT_EQ(world->GetPathCount(), 1u) << crlf;
            EXPECT_EQ(world->GetPath(0)->GetArcLength(), Fixed(30)) << crlf;
            // Id 1 is past the only path, so the lookup returns null.
            EXPECT_EQ(world->GetPath(1), nullptr) << crlf;
            ASSERT_EQ(world->walls.GetHulls().size(), 2u) << crlf;
            EXPECT_EQ(world->wallPool->GetHullCount(), 2u) << crlf;
            // Wall hulls are owned by the wall agent singleton, which is what the owner check
            // relies on.
            EXPECT_EQ(world->walls.GetHulls()[0]->GetOwner(), ilfw::WallAgent::s_wallInstance) << crlf;

            // Unloading takes the walls out before their owner goes.
            world->UnloadLevel();
            EXPECT_FALSE(world->IsLevelLoaded());
            EXPECT_EQ(world->GetArenaCount(), 0);
            EXPECT_EQ(world->wallPool->GetHullCount(), 0u);
            // Unloading deletes the wall agent singleton, but the same global arena object is
            // still returned after the level goes.
            EXPECT_EQ(ilfw::WallAgent::s_wallInstance, nullptr);
            EXPECT_EQ(world->GetGlobalArena(), global);
            world->LoadLevel(WriteLevel(WorldLevel(crlf)));
        }
        world->UnloadLevel();
    }
}

// Two damaged records stop the level: the arenas before them are kept, nothing after them is read,
// and the reason is logged.
TEST_F(WorldSceneTest, DamagedElementsStopTheLevelWithALine)
{
    const std::string arena = std::to_string(il::HashLiteral("Arena"));
    formats::LevelWriter writer;
    writer.Arena("Arena", WorldStretch(0, 100));
    // These raw records are refused, so the second well-formed arena after them is never read and
    // only one arena counts.
    writer.Raw(arena + " Bad 0 0 10 0 10 1 5 0 0\n3477998904 A 0 1 1 1 5 5\n");
    writer.Arena("Arena", WorldStretch(100, 200));
    world->LoadLevel(WriteLevel(writer.Text()));
    EXPECT_TRUE(world->IsLevelLoaded());
    EXPECT_EQ(world->GetArenaCount(), 1);
    EXPECT_TRUE(testsupport::LogContains("element Arena refused"));

    // A path record with a negative count.
    world->UnloadLevel();
    const std::string path = std::to_string(il::HashLiteral("Path"));
    // A path record with a count of -3 stops the load, so neither the path nor the arena after it
    // is added.
    world->LoadLevel(WriteLevel(path + " P 0 1 -3 0\n" + arena + " A 0 0 1 0 1 0 0 0 0\n"));
    EXPECT_EQ(world->GetPathCount(), 0u);
    EXPECT_EQ(world->GetArenaCount(), 0);
    EXPECT_TRUE(testsupport::LogContains("negative point count"));
}

TEST_F(WorldSceneTest, TheGameLockGatesTheStageStopwatch)
{
    // With no lock held, a single update counts one frame.
    world->Update(10);
    EXPECT_EQ(world->GetStageWatch().m_uFrames, 1u);
    // Holders are raw numbers here. After acquiring 5 then 3 and releasing 3, holder 5 remains and
    // only 5 may update.
    world->AcquireGameLock(static_cast<ilfw::LockHolder::eLockHolder>(5));
    world->AcquireGameLock(static_cast<ilfw::LockHolder::eLockHolder>(3));
    world->ReleaseGameLock(static_cast<ilfw::LockHolder::eLockHolder>(3));
    EXPECT_EQ(world->GetLockHolder(), 5);
    EXPECT_FALSE(world->HasPermissionToUpdate(static_cast<ilfw::LockHolder::eLockHolder>(3)));
    EXPECT_TRUE(world->HasPermissionToUpdate(static_cast<ilfw::LockHolder::eLockHolder>(5)));
    // The update made while holder 5 holds brings the elapsed time to 10 ms. Once the stage timer
    // holds, one more update gives 2 frames and 20 ms.
    world->Update(10);
    EXPECT_EQ(world->GetStageWatch().m_uElapsedMs, 10u);
    world->ReleaseGameLock(static_cast<ilfw::LockHolder::eLockHolder>(5));
    world->AcquireGameLock(ilfw::LockHolder::eStageTimer);
    world->Update(10);
    EXPECT_EQ(world->GetStageWatch().m_uFrames, 2u);
    EXPECT_EQ(world->GetStageWatch().m_uElapsedMs, 20u);
}

TEST_F(WorldSceneTest, DeveloperChordsActOnlyInDeveloperMode)
{
    formats::LevelWriter writer;
    writer.Arena("Arena", WorldStretch(0, 100));
    writer.Arena("Arena", WorldStretch(100, 200));
    world->LoadLevel(WriteLevel(writer.Text()));
    world->InitCurrentArenas();
    // held and triggered are controller bit masks. All rows run on one world, so completed stages
    // and the next-arena request carry over: the shoulder-alone row still sees the request made by
    // the row before it.
    const struct
    {
        const char* name;
        bool cheats;
        il::u32 held, triggered;
        bool acted;
        int stages;
        bool nextRequested;
    } cases[] = {
        {"developer mode off", false, 0x40, 0x04, false, 0, false},
        {"no shoulder", true, 0, 0x04, false, 0, false},
        {"right and left: only the stage ends", true, 0x40, 0x0C, true, 1, false},
        {"left: next arena", true, 0x40, 0x08, true, 1, true},
        {"shoulder alone", true, 0x40, 0, false, 1, true},
    };
    il::Controller* controller = il::Input::s_pInput->GetController(0);
    for (const auto& c : cases)
    {
        // SetCheatsEnabled switches developer mode on or off for the row.
        standin::SetCheatsEnabled(c.cheats);
        controller->m_uHeld = c.held;
        controller->m_uTriggered = c.triggered;
        EXPECT_EQ(world->HandleInput(world->view), c.acted) << c.name;
        EXPECT_EQ(world->stagesCompleted, c.stages) << c.name;
        EXPECT_EQ(world->IsNextArenaRequested(), c.nextRequested) << c.name;
    }
    // Developer mode is turned off again so later tests run without it.
    standin::SetCheatsEnabled(false);
}

TEST_F(WorldSceneTest, ArenasFollowTheCameraToTheRight)
{
    formats::LevelWriter writer;
    writer.Arena("Arena", WorldStretch(-20, 300));
    writer.Arena("Arena", WorldStretch(300, 700));
    writer.Arena("Arena", WorldStretch(700, 900));
    world->LoadLevel(WriteLevel(writer.Text()));
    world->SetCurrentArenaIndex(5);
    world->InitCurrentArenas();
    // Index beyond the last: back to 0; a negative left bound becomes 0 here.
    EXPECT_EQ(world->GetCurrentArenaIndex(), 0);
    // A left of 0 and a right of 700 span arenas 0 and 1, which are loaded together while arena 2
    // is not.
    EXPECT_EQ(world->GetArenaLeft(), Fixed());
    EXPECT_EQ(world->GetArenaRight(), Fixed(700));
    EXPECT_TRUE(world->GetArena(0)->IsLoaded());
    EXPECT_TRUE(world->GetArena(1)->IsLoaded());
    EXPECT_FALSE(world->GetArena(2)->IsLoaded());

    il::Camera& camera = world->view.GetCamera();
    // The camera's left edge (x - 160) still short of the first arena's right: no move.
    camera.SnapToPosition(Vector3(Fixed(459), Fixed(120), Fixed()));
    camera.Update(0);
    world->TransitionArenas(world->view);
    EXPECT_EQ(world->GetCurrentArena(), world->GetArena(0));
    EXPECT_EQ(world->GetArenaLeft(), Fixed(-20));
    camera.SnapToPosition(Vector3(Fixed(460), Fixed(120), Fixed()));
    camera.Update(0);
    world->TransitionArenas(world->view);
    EXPECT_EQ(world->GetCurrentArena(), world->GetArena(1));
    EXPECT_EQ(world->GetActiveArena(), world->GetArena(1));
    // After the move, arena 0 unloads, arena 2 loads, and the agent engine holds exactly arenas 1
    // and 2.
    EXPECT_FALSE(world->GetArena(0)->IsLoaded());
    EXPECT_TRUE(world->GetArena(2)->IsLoaded());
    EXPECT_EQ(world->agents.GetAgents(), (std::vector<il::Agent*>{world->GetArena(1), world->GetArena(2)}));

    // A requested move goes at once; on the last arena the stage completes instead.
    world->GotoNextArena();
    world->TransitionArenas(world->view);
    EXPECT_EQ(world->GetCurrentArena(), world->GetArena(2));
    EXPECT_EQ(world->GetNextArena(), nullptr);
    EXPECT_FALSE(world->IsNextArenaRequested());
    // On the last arena a request completes the stage instead of moving, and the right bound stays
    // at 900.
    world->GotoNextArena();
    EXPECT_EQ(world->stagesCompleted, 1);
    world->TransitionArenas(world->view);
    EXPECT_EQ(world->GetArenaRight(), Fixed(900));
}

// With an empty level the current arena is null, a request still completes the stage, and an
// unknown string id gives an empty string.
TEST_F(WorldSceneTest, WithoutArenasTheProgressionDoesNothing)
{
    world->LoadLevel(WriteLevel(""));
    world->InitCurrentArenas();
    world->TransitionArenas(world->view);
    EXPECT_EQ(world->GetCurrentArena(), nullptr);
    world->GotoNextArena();
    EXPECT_EQ(world->stagesCompleted, 1);
    EXPECT_EQ(world->GetStringById(0), "");
}

// The background behind the world layer, the foreground in front of it where it is
// opaque, as the view's camera shows them.
TEST_F(WorldSceneTest, DrawsBackgroundWorldLayerAndForeground)
{
    // Builds a 10x8 grid of 32-pixel tiles, with picture 0 in the five left columns and picture 1
    // in the five right ones.
    auto tiles = [](uint16_t left, uint16_t right)
    {
        formats::TileSource source;
        source.columns = 10;
        source.rows = 8;
        source.pictures = {formats::SolidTile(32, left), formats::SolidTile(32, right)};
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 10; ++c)
                source.cells.push_back(c < 5 ? 0 : 1);
        return formats::WriteTiles(source);
    };
    const std::string levels = assets.Folder("Levels");
    // Opaque red behind; in front, opaque blue on the left half, clear on the right.
    ASSERT_TRUE(formats::WriteTileFiles(levels, "Yard", tiles(0xF801, 0xF801)));
    ASSERT_TRUE(formats::WriteTileFiles(levels, "Yard_FG", tiles(0x003F, 0x0000)));
    world->LoadBackgrounds("Yard");
    // Loading Yard also picks up Yard_FG as its foreground.
    EXPECT_TRUE(world->HasForeground());

    const std::string animData = assets.Folder("AnimData");
    // A one-frame Idle sprite placed at (200, 100) in the world animation engine.
    formats::SaveTileAnim(animData + "/Sprite", formats::WriteTileAnim(testsupport::TileResource(
                                                    {testsupport::TileSequence(il::HashLiteral("Idle"), 1)})));
    il::TileAnimation sprite(world->animData.GetAnimData("Sprite"));
    sprite.SetPosition(Vector3(Fixed(200), Fixed(100), Fixed()));
    world->animations.AddAnimation(&sprite);

    // With the camera centred on (160, 120), the sprite at (200, 100) covers screen pixel (208,
    // 108).
    world->view.GetCamera().SnapToPosition(Vector3(Fixed(160), Fixed(120), Fixed()));
    world->view.Update(0);
    world->UpdateBackgrounds(world->view);
    testsupport::BeginPixelDrawing();
    world->view.Draw();
    EXPECT_EQ(standin::ScreenPixel(40, 40), 0x0000FFFFu);   // foreground
    EXPECT_EQ(standin::ScreenPixel(260, 40), 0xFF0000FFu);  // background through the clear half
    EXPECT_EQ(standin::ScreenPixel(208, 108), 0xFFFFFFFFu); // the sprite between them
    world->animations.RemoveAnimation(&sprite);

    // Without foreground files there is none.
    ASSERT_TRUE(formats::WriteTileFiles(levels, "Plain", tiles(0xF801, 0xF801)));
    world->LoadBackgrounds("Plain");
    EXPECT_FALSE(world->HasForeground());
}
} // namespace
