#include "framework/levels/Arena.h"
#include "StandIn.h"
#include "framework/levels/PlatformerCharacter.h"
#include "framework/scenes/StyleManager.h"
#include "tests/framework/levels/LevelScene.h"
#include "tests/support/AnimFixture.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/LevelWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using il::Fixed;
using il::Vector3;
using leveltest::At;
using leveltest::NAME_KEY;
using leveltest::SPAWN_ID;
using leveltest::SPAWN_POINT;
using leveltest::WIDGET;

const il::u32 BED_STYLE_ID = 9;

// An entity that counts its physics hooks.
class Probe : public il::Entity
{
public:
    explicit Probe(il::ContextPool& pool) : il::Entity(pool) {}
    void Update(il::u32) override { ++updates; }
    void SetPosition(const Vector3&) override {}
    Vector3 GetPosition() const override { return Vector3(); }
    void PrePhysics() override { ++prePhysics; }
    void PostPhysics() override { ++postPhysics; }
    int updates = 0, prePhysics = 0, postPhysics = 0;
};

// "Room": spawn points with spawn ids 3, 5 (whose style also sets the id, and its
// name) and none; a "Widget" record and one of a type without a factory between
// them; two action lists.
formats::LevelArena Room()
{
    formats::LevelArena arena;
    arena.left = -5;
    arena.right = 600;
    arena.top = 0;
    arena.bottom = 240;
    arena.agents = {
        {SPAWN_POINT, "Door", 0, 10, 20, {{SPAWN_ID, 3}}},
        {WIDGET, "Lamp", 0, 1, 1, {}},
        {SPAWN_POINT, "Bed", BED_STYLE_ID, 30, 40, {{SPAWN_ID, 5}}},
        {il::HashLiteral("Unknown"), "Rug", 0, 1, 1, {{NAME_KEY, 1}}},
        {SPAWN_POINT, "Chair", 0, 50, 60, {}},
    };
    arena.actionLists = {{{2, SPAWN_ID, 4}, {0, NAME_KEY, 12}}, {{4, SPAWN_ID, 6}}};
    return arena;
}

class ArenaTest : public ::testing::Test
{
protected:
    ArenaTest()
    {
        ilfw::StyleManager::Create();
        ilfw::StyleManager::sm_pInstance->Load(&style, 1);
    }
    ~ArenaTest() override { ilfw::StyleManager::Destroy(); }

    std::unique_ptr<ilfw::Arena> Read(const formats::LevelArena& arena)
    {
        formats::LevelWriter writer;
        writer.Arena("Arena", arena);
        std::istringstream stream = leveltest::Payload(writer.Text());
        std::unique_ptr<ilfw::Arena> read(new ilfw::Arena(scene, stream));
        read->Init();
        return read;
    }

    const il::KeyValuePair stylePairs[2] = {{SPAWN_ID, 8}, {NAME_KEY, 11}};
    const il::AgentStyle style{stylePairs, 2, BED_STYLE_ID};
    leveltest::LevelScene scene;
};

TEST_F(ArenaTest, LoadMakesTheRecordsAgentsAndSkipsRecordsWithoutOne)
{
    std::unique_ptr<ilfw::Arena> arena = Read(Room());
    ASSERT_TRUE(arena->IsRead());
    EXPECT_EQ(arena->GetLeft(), -5);
    EXPECT_EQ(arena->GetRight(), 600);
    EXPECT_EQ(arena->GetAgentRecordCount(), 5u);
    EXPECT_TRUE(arena->GetAgents().empty());

    arena->Load();
    // The widget's factory makes nothing and the unknown type has no factory: both
    // are skipped with a line, and no place in the list is empty.
    EXPECT_TRUE(testsupport::LogContains("no agent made for a record of type " + std::to_string(WIDGET)));
    ASSERT_EQ(arena->GetAgents().size(), 3u);
    for (il::Agent* agent : arena->GetAgents())
    {
        ASSERT_NE(agent, nullptr);
        EXPECT_EQ(agent->GetParent(), arena.get());
        EXPECT_TRUE(agent->IsInitialised());
    }
    // The bed's own spawn id wins over its style's; the style's name stays.
    const auto* bed = static_cast<ilfw::SpawnPoint*>(arena->GetAgents()[1]);
    EXPECT_EQ(bed->GetSpawnId(), 5u);
    EXPECT_EQ(bed->GetName(), 11u);

    const struct
    {
        il::u32 id;
        Vector3 position;
    } spawns[] = {{0, At(10, 20)}, {3, At(10, 20)}, {5, At(30, 40)}, {4, Vector3()}};
    for (const auto& s : spawns)
        EXPECT_EQ(arena->GetSpawnPos(s.id), s.position) << s.id;

    // The records stay: unloading and loading again builds the same agents.
    arena->Unload();
    EXPECT_TRUE(arena->GetAgents().empty());
    EXPECT_EQ(arena->GetSpawnPos(0), Vector3());
    arena->Load();
    ASSERT_EQ(arena->GetAgents().size(), 3u);
    EXPECT_EQ(arena->GetSpawnPos(5), At(30, 40));
}

TEST_F(ArenaTest, ActionsReachTheAgentsAtTheirPlaces)
{
    std::unique_ptr<ilfw::Arena> arena = Read(Room());
    arena->Load();
    ASSERT_EQ(arena->GetActionListCount(), 2u);
    EXPECT_EQ(arena->GetActionList(2), nullptr);
    arena->Execute(*arena->GetActionList(0));
    EXPECT_EQ(static_cast<ilfw::SpawnPoint*>(arena->GetAgents()[2])->GetSpawnId(), 4u);
    EXPECT_EQ(arena->GetAgents()[0]->GetName(), 12u);
    // Two records made no agent, so the list is shorter than the records: an action
    // for place 4 is skipped.
    arena->Execute(*arena->GetActionList(1));
    EXPECT_TRUE(testsupport::LogContains("action for agent 4 of 3 skipped"));
}

TEST_F(ArenaTest, DoneOnceNoPlatformerCharacterGuards)
{
    testsupport::AnimFolder folder;
    folder.Save("Guard", testsupport::TileResource({testsupport::TileSequence(il::HashLiteral("Idle"), 1)}));
    std::unique_ptr<ilfw::Arena> arena = Read(Room());
    arena->Load();
    ilfw::PlatformerCharacter* guard = new ilfw::PlatformerCharacter(scene.pool, scene.animData.GetAnimData("Guard"));
    guard->SetArenaGuard(true);
    arena->AddExternalAgent(guard);
    arena->Update(16);
    EXPECT_FALSE(arena->IsDone());
    guard->SetArenaGuard(false);
    arena->Update(16);
    EXPECT_TRUE(arena->IsDone());
    // Done is kept.
    guard->SetArenaGuard(true);
    arena->Update(16);
    EXPECT_TRUE(arena->IsDone());

    // Nothing runs in an arena that is not loaded.
    std::unique_ptr<ilfw::Arena> idle = Read(Room());
    idle->Update(16);
    EXPECT_FALSE(idle->IsDone());
}

TEST_F(ArenaTest, EnablingReachesEveryAgentAndPhysicsSkipsDisabledEntities)
{
    std::unique_ptr<ilfw::Arena> arena = Read(Room());
    arena->Load();
    Probe* shown = new Probe(scene.pool);
    Probe* hidden = new Probe(scene.pool);
    Probe* nested = new Probe(scene.pool);
    ilfw::Arena* inner = new ilfw::Arena(scene);
    inner->Init();
    inner->Load();
    inner->AddExternalAgent(nested);
    arena->AddExternalAgent(shown);
    arena->AddExternalAgent(hidden);
    arena->AddExternalAgent(inner);
    hidden->Enable(false);
    // A disabled inner arena is still visited: it checks its own state.
    inner->Enable(false);
    arena->PrePhysics();
    arena->PostPhysics();
    EXPECT_EQ(shown->prePhysics, 1);
    EXPECT_EQ(shown->postPhysics, 1);
    EXPECT_EQ(hidden->prePhysics, 0);
    EXPECT_EQ(nested->prePhysics, 0);
    inner->Enable(true);
    arena->PrePhysics();
    EXPECT_EQ(nested->prePhysics, 1);

    arena->Enable(false);
    arena->Update(16);
    EXPECT_EQ(shown->updates, 0);
    // Enabling the arena enables every agent, also the one disabled on its own.
    arena->Enable(true);
    for (il::Agent* agent : arena->GetAgents())
        EXPECT_TRUE(agent->IsEnabled());
    arena->Update(16);
    EXPECT_EQ(hidden->updates, 1);
}

// Damaged payloads are refused whole: a line, no records, and the stream failed so
// that the level stops there.
TEST_F(ArenaTest, DamagedPayloadsAreRefusedWithALine)
{
    formats::LevelWriter good;
    good.Arena("Arena", Room());
    const std::string header = std::to_string(il::HashLiteral("Arena")) + " Room 0 0 10 0 10 ";
    const struct
    {
        const char* name;
        std::string text;
        const char* line;
    } cases[] = {
        {"negative agent count", header + "-1 0 0 0\n", "not an unsigned 32-bit number"},
        {"counts beyond the file", header + "4000000000 0 0 0\n", "larger than the rest of the file"},
        {"attribute total too small", header + "1 0 0 0\n3477998904 A 0 1 1 1 5 5\n 1 1 1\n",
         "more attributes than the header counts"},
        {"attribute total too large", header + "1 2 0 0\n3477998904 A 0 1 1 1 5 5\n 1 1 1 1 1 1\n",
         "fewer attributes than the header counts"},
        {"list sizes beyond the actions", header + "1 0 1 1\n3477998904 A 0 0 1 1\n 2\n 0 1 1\n 0 1 1\n",
         "more actions than the header counts"},
        {"list sizes short of the actions", header + "1 0 1 2\n3477998904 A 0 0 1 1\n 1\n 0 1 1\n 0 1 1\n",
         "fewer actions than the header counts"},
        {"action for a missing agent", header + "1 0 1 1\n3477998904 A 0 0 1 1\n 1\n 1 5 5\n",
         "names an agent the arena does not have"},
        {"word for a number", header + "1 0 0 0\n3477998904 A 0 0 x 1\n", "not a signed 32-bit number"},
        {"truncated", good.Text().substr(0, good.Text().size() - 8), "the text ends inside it"},
    };
    for (const auto& c : cases)
    {
        standin::ClearDebugLines();
        std::istringstream stream = leveltest::Payload(c.text);
        ilfw::Arena arena(scene, stream);
        EXPECT_FALSE(arena.IsRead()) << c.name;
        EXPECT_TRUE(stream.fail()) << c.name;
        EXPECT_EQ(arena.GetAgentRecordCount(), 0u) << c.name;
        EXPECT_TRUE(testsupport::LogContains(c.line)) << c.name;
        arena.Load();
        EXPECT_TRUE(arena.GetAgents().empty()) << c.name;
    }
}
} // namespace
