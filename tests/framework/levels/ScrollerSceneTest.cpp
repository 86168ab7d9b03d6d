/*
 * Tests for ScrollerScene, run through TestScroller. TestScroller names its level and its "Yard"
 * background, adds the Wall, Ladder and PassThrough pools and the factories only once, and counts
 * the PrePhysics and PostPhysics hooks. Before each test the fixture creates Input and
 * StyleManager and writes the "Room" level text, built by LevelWriter, into the asset folder.
 * TearDown destroys the scene before those services. The tests cover loading and unloading every
 * element kind, levels that are missing or lack a Global element, the physics hooks, the developer
 * chord reported through a RecordingManager, and a background drawn through the camera and read
 * back pixel by pixel.
 */
#include "framework/levels/ScrollerScene.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/Input.h"
#include "engine/physics/AbstractHull.h"
#include "engine/physics/CollisionPool.h"
#include "framework/levels/Arena.h"
#include "framework/levels/AutomaticArena.h"
#include "framework/levels/GeometryOwners.h"
#include "framework/levels/SpawnPoint.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/StyleManager.h"
#include "tests/engine/graphics/AssetFolders.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/framework/levels/LevelScene.h"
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
using leveltest::SPAWN_POINT;
using leveltest::WIDGET;

// A concrete scroller as a game would write one: level "Room" over background
// "Yard", the three geometry pools, spawn-point and widget factories; it counts the
// physics hooks.
class TestScroller : public ilfw::ScrollerScene
{
public:
    explicit TestScroller(ilfw::ScrollerSceneInitData data) : ilfw::ScrollerScene(1, data) {}

    il::u32 GetNumViews() override { return 1; }
    std::string GetLevelName(unsigned long) override { return level; }
    std::string GetBackgroundName(unsigned long) override { return "Yard"; }
    void SetupPhysics() override
    {
        // Returning once Wall exists means repeated calls, such as the two passes of the load
        // test, do not define the pools again.
        if (GetPoolMap().GetPool(il::HashLiteral("Wall")) != nullptr)
            return;
        for (const char* pool : {"Wall", "Ladder", "PassThrough"})
            GetPoolMap().AddDefinition(pool, 0, false);
    }
    void RegisterFactories() override
    {
        // The flag keeps each factory from being registered a second time on a later call.
        if (registered)
            return;
        registered = true;
        GetAgentFactoryManagerPtr()->Register(new ilfw::SpawnPointFactory());
        GetAgentFactoryManagerPtr()->Register(new leveltest::WidgetFactory());
    }
    void PrePhysics() override
    {
        // Counts the call, then forwards so the base behaviour still runs.
        ++prePhysics;
        ilfw::ScrollerScene::PrePhysics();
    }
    void PostPhysics() override
    {
        ++postPhysics;
        ilfw::ScrollerScene::PostPhysics();
    }
    // Looks pools up by hashed name; the tests rely on this matching the HashLiteral keys used in
    // SetupPhysics.
    il::CollisionPool* Pool(const char* name) { return GetPoolMap().GetPool(il::HashString(name)); }

    std::string level = "Room";
    bool registered = false;
    int prePhysics = 0, postPhysics = 0;
};

// Records the exit reason a scene ends with.
class RecordingManager : public ilfw::SceneManager
{
public:
    // Installs itself as the singleton while alive, so the scene's DoneScene calls reach it; the
    // destructor clears the pointer again.
    RecordingManager() { sm_pInstance = this; }
    ~RecordingManager() override { sm_pInstance = nullptr; }
    void DoneScene(ilfw::ExitReason::eExitReason reason) override { reasons.push_back(reason); }
    std::vector<int> reasons;
};

// The arena spans left to right and has its bottom at 239; top keeps its default unless a caller
// sets it.
formats::LevelArena ScrollerStretch(int left, int right)
{
    formats::LevelArena arena;
    arena.left = left;
    arena.right = right;
    arena.bottom = 239;
    return arena;
}

// Builds count squares, 30 by 30, spaced 40 apart along x with y from 200 to 230; for example, i =
// 1 spans x from 40 to 70.
formats::LevelGeometry Boxes(int count)
{
    formats::LevelGeometry geometry;
    for (int i = 0; i < count; ++i)
        geometry.shapes.push_back({{i * 40, 200}, {i * 40 + 30, 200}, {i * 40 + 30, 230}, {i * 40, 230}});
    return geometry;
}

// Every element the scene knows, arenas between the others, and one it does not
// (one token dropped, the element after it still read).
std::string ScrollerLevel()
{
    formats::LevelWriter writer;
    writer.Arena("Arena", ScrollerStretch(0, 100));
    formats::LevelArena global = ScrollerStretch(-10, 2000);
    global.top = -20;
    // This spawn point at (10, 20) is what GetSpawnPos(0) returns later.
    global.agents = {{SPAWN_POINT, "Door", 0, 10, 20, {}}};
    writer.Arena("Global", global);
    writer.Raw("12345 junk\n");
    formats::LevelArena automatic = ScrollerStretch(0, 999);
    automatic.agents = {
        {SPAWN_POINT, "Near", 0, 10, 10, {}}, {WIDGET, "Lamp", 0, 1, 1, {}}, {SPAWN_POINT, "Far", 0, 900, 10, {}}};
    writer.Arena("AutomaticArena", automatic);
    formats::LevelPaths paths;
    paths.paths = {{{{0, 0, 1, 0, 0, 0}, {30, 0, 1, 0, 0, 30}}, {}}};
    writer.Paths(paths);
    // Numbered arenas are keyed 0, 1 and 2 in file order (rights 100, 200 and 300), even with
    // other elements between them.
    writer.Arena("Arena", ScrollerStretch(100, 200));
    writer.Strings({"Strings", 0, {"Hello"}});
    writer.Geometry("Wall", Boxes(1));
    writer.Geometry("Ladder", Boxes(2));
    writer.Geometry("PassThrough", Boxes(3));
    writer.Arena("Arena", ScrollerStretch(200, 300));
    return writer.Text();
}

class ScrollerSceneTest : public graphicstest::GraphicsTest
{
protected:
    void SetUp() override
    {
        // Setup order matters: the base fixture first, then Input and StyleManager, then the level
        // file. TearDown reverses it and destroys the scene first.
        graphicstest::GraphicsTest::SetUp();
        il::Input::Create(1);
        ilfw::StyleManager::Create();
        WriteLevel("Room", ScrollerLevel());
    }
    void TearDown() override
    {
        scroller.reset();
        ilfw::StyleManager::Destroy();
        il::Input::Destroy();
        graphicstest::GraphicsTest::TearDown();
    }

    void WriteLevel(const std::string& name, const std::string& text)
    {
        // Levels are read as Levels/<name>.fun, and the text is stored as raw bytes.
        assets.Write("Levels/" + name + ".fun", std::vector<uint8_t>(text.begin(), text.end()));
    }

    TestScroller& Make(ilfw::ScrollerSceneInitData data = ilfw::ScrollerSceneInitData())
    {
        // Replacing the pointer destroys any earlier scene before the new one is used.
        scroller.reset(new TestScroller(data));
        return *scroller;
    }

    graphicstest::AssetFolders assets;
    std::unique_ptr<TestScroller> scroller;
};

TEST_F(ScrollerSceneTest, LoadsEveryElementAndLeavesNothingAfterUnloading)
{
    TestScroller& scene = Make();
    // The second pass shows that after UnloadLevel, Enter loads the same level again in full.
    for (int pass = 0; pass < 2; ++pass)
    {
        scene.Enter();
        ASSERT_TRUE(scene.IsLevelLoaded());
        ASSERT_EQ(scene.GetArenaCount(), 3);
        const int rights[] = {100, 200, 300};
        for (int key = 0; key < 3; ++key)
        {
            EXPECT_EQ(scene.GetArena(key)->GetRight(), rights[key]);
            EXPECT_EQ(scene.GetArena(key)->GetArenaNumber(), key);
            // Numbered arenas wait for their scene.
            EXPECT_FALSE(scene.GetArena(key)->IsLoaded());
        }
        ilfw::Arena* global = scene.GetGlobalArena();
        ilfw::AutomaticArena* automatic = scene.GetAutomaticArena();
        ASSERT_NE(global, nullptr);
        ASSERT_NE(automatic, nullptr);
        // Only the global and automatic arenas are registered as agents; numbered arenas are not.
        EXPECT_EQ(scene.GetAgentEngine().GetAgents(), (std::vector<il::Agent*>{global, automatic}));
        EXPECT_EQ(global->GetSpawnPos(0), Vector3(Fixed(10), Fixed(20), Fixed()));
        // The first update has filed the automatic arena's agents (the widget made none).
        EXPECT_EQ(automatic->GetAgents().size(), 2u);
        EXPECT_EQ(scene.GetPathCount(), 1u);
        EXPECT_EQ(scene.GetStringTable().GetString(0), "Hello");

        const struct
        {
            const char* pool;
            ilfw::Geometry& geometry;
            const il::RTTIBase* owner;
            size_t hulls;
        } kinds[] = {
            {"Wall", scene.GetWallGeometry(), ilfw::WallAgent::s_wallInstance, 1},
            {"Ladder", scene.GetLadderGeometry(), ilfw::LadderAgent::s_ladderInstance, 2},
            {"PassThrough", scene.GetPassThroughGeometry(), ilfw::PassThroughAgent::s_Instance, 3},
        };
        for (const auto& k : kinds)
        {
            ASSERT_NE(k.owner, nullptr) << k.pool;
            EXPECT_EQ(scene.Pool(k.pool)->GetHullCount(), k.hulls) << k.pool;
            EXPECT_EQ(k.geometry.GetHulls().front()->GetOwner(), k.owner) << k.pool;
        }

        // The camera is bounded by the global arena.
        const il::Rectangle bounds(Fixed(-10), Fixed(-20), Fixed(2000), Fixed(239));
        EXPECT_EQ(scene.GetWorldBounds(), bounds);
        EXPECT_EQ(scene.GetScrollerView().GetCamera().m_bounds, bounds);
        EXPECT_EQ(scene.GetScrollerView().GetCamera().m_bClamping, 1);

        // A second load of a loaded level does nothing.
        scene.LoadLevel(assets.Folder("Levels") + "/Room.fun");
        EXPECT_EQ(scene.GetArenaCount(), 3);

        scene.UnloadLevel();
        EXPECT_FALSE(scene.IsLevelLoaded());
        for (const auto& k : kinds)
            EXPECT_EQ(scene.Pool(k.pool)->GetHullCount(), 0u) << k.pool;
        // Unloading also clears each agent class's static instance.
        EXPECT_EQ(ilfw::WallAgent::s_wallInstance, nullptr);
        EXPECT_EQ(ilfw::LadderAgent::s_ladderInstance, nullptr);
        EXPECT_EQ(ilfw::PassThroughAgent::s_Instance, nullptr);
        EXPECT_EQ(scene.GetArenaCount(), 0);
        EXPECT_EQ(scene.GetGlobalArena(), nullptr);
        EXPECT_EQ(scene.GetAutomaticArena(), nullptr);
        EXPECT_TRUE(scene.GetAgentEngine().GetAgents().empty());
        EXPECT_EQ(scene.GetPathCount(), 0u);
        // A second unload on an already unloaded scene is expected to go through without failing.
        scene.UnloadLevel();
    }
}

TEST_F(ScrollerSceneTest, LevelsWithoutAFileOrAGlobalLeaveTheCameraUnbounded)
{
    // "Twice" holds two Global elements and an empty paths element; "Bare" holds only a numbered
    // arena.
    formats::LevelWriter second;
    second.Arena("Global", ScrollerStretch(0, 100));
    second.Arena("Global", ScrollerStretch(0, 500));
    formats::LevelPaths none;
    second.Paths(none);
    WriteLevel("Twice", second.Text());
    formats::LevelWriter bare;
    bare.Arena("Arena", ScrollerStretch(0, 100));
    WriteLevel("Bare", bare.Text());
    const struct
    {
        const char* level;
        bool loaded;
        const char* line;
        int right;
    } cases[] = {
        {"Missing", false, "level Missing.fun not found", 0},
        {"Bare", true, "level Bare.fun has no Global element", 0},
        // The second "Global" replaces (and releases) the first; no paths are made.
        {"Twice", true, "Setting world boundaries", 500},
    };
    for (const auto& c : cases)
    {
        TestScroller& scene = Make();
        scene.level = c.level;
        scene.Enter();
        EXPECT_EQ(scene.IsLevelLoaded(), c.loaded) << c.level;
        EXPECT_TRUE(testsupport::LogContains(c.line)) << c.level;
        // Clamping is on exactly when a Global element set the bounds, which here means a nonzero
        // right edge.
        EXPECT_EQ(scene.GetScrollerView().GetCamera().m_bClamping, c.right != 0) << c.level;
        EXPECT_EQ(scene.GetWorldBounds().right, Fixed(c.right)) << c.level;
        EXPECT_EQ(scene.GetPathCount(), 0u) << c.level;
    }
}

TEST_F(ScrollerSceneTest, PhysicsHooksRunEvenWithoutSteps)
{
    // Zero and three steps both call each hook once per Update, so two updates give two calls
    // each.
    for (il::u8 steps : {0, 3})
    {
        ilfw::ScrollerSceneInitData data;
        data.m_uPhysicsSteps = steps;
        TestScroller& scene = Make(data);
        scene.Update(16);
        scene.Update(16);
        EXPECT_EQ(scene.prePhysics, 2) << int(steps);
        EXPECT_EQ(scene.postPhysics, 2) << int(steps);
        // The stage watch adds up both 16 ms updates: 32 ms.
        EXPECT_EQ(scene.GetStageWatch().m_uElapsedMs, 32u);
        EXPECT_EQ(scene.GetInitValue(), Fixed(5));
    }
}

TEST_F(ScrollerSceneTest, TheDeveloperChordEndsTheSceneOnlyInDeveloperMode)
{
    TestScroller& scene = Make();
    // Built after the scene; while it lives it receives the scene's DoneScene reason.
    RecordingManager manager;
    const struct
    {
        const char* name;
        bool cheats;
        il::u32 held, triggered;
        bool acted;
    } cases[] = {
        {"developer mode off", false, 0x40, 0x04, false},
        {"right without the shoulder", true, 0, 0x04, false},
        {"shoulder alone", true, 0x40, 0, false},
        {"the chord", true, 0x40, 0x04, true},
    };
    il::Controller* controller = il::Input::s_pInput->GetController(0);
    for (const auto& c : cases)
    {
        standin::SetCheatsEnabled(c.cheats);
        controller->m_uHeld = c.held;
        controller->m_uTriggered = c.triggered;
        manager.reasons.clear();
        EXPECT_EQ(scene.GetScrollerView().HandleInput(), c.acted) << c.name;
        // A chord that acts reports exactly one reason, 2; any other row reports none.
        EXPECT_EQ(manager.reasons, c.acted ? std::vector<int>{2} : std::vector<int>{}) << c.name;
    }
    // Resets the cheat setting so later tests start with developer mode off.
    standin::SetCheatsEnabled(false);
}

TEST_F(ScrollerSceneTest, DrawsTheBackgroundThroughTheCamera)
{
    formats::TileSource source;
    source.columns = 20;
    source.rows = 8;
    source.pictures = {formats::SolidTile(32, 0xF801), formats::SolidTile(32, 0x003F)};
    // 20 by 8 tiles of 32 pixels each: columns 0 to 9 use the first picture and columns 10 to 19
    // the second, so the change falls at x = 10 * 32 = 320.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 20; ++c)
            source.cells.push_back(c < 10 ? 0 : 1);
    ASSERT_TRUE(formats::WriteTileFiles(assets.Folder("Levels"), "Yard", formats::WriteTiles(source)));
    TestScroller& scene = Make();
    scene.Enter();
    // Red up to x = 320, blue after: the camera centred on 320 shows both halves.
    ilfw::ScrollerView& view = scene.GetScrollerView();
    view.GetCamera().SnapToPosition(Vector3(Fixed(320), Fixed(120), Fixed()));
    // Update(0) runs the view once with no time passing before it draws.
    view.Update(0);
    testsupport::BeginPixelDrawing();
    view.Draw();
    // Screen x 40 lands left of the change at 320 and screen x 280 lands right of it.
    EXPECT_EQ(standin::ScreenPixel(40, 40), 0xFF0000FFu);
    EXPECT_EQ(standin::ScreenPixel(280, 40), 0x0000FFFFu);
}
} // namespace
