#include "game/shell/GameSceneData.h"
#include "framework/scenes/SceneManager.h"
#include "game/module/GameScenes.h"
#include "game/shell/GameSceneManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace
{
using game::GameSceneData;
using il::u32;
using ilfw::ExitReason;
using ilfw::SceneData;

// The framework manager over the game's tables, the activity mode laid over the
// story mode's activity records on demand.
class TableManager : public ilfw::SceneManager
{
public:
    TableManager()
    {
        for (const SceneData& record : GameSceneData::StoryMode)
            SetTableEntry(&record);
    }
    void UseActivityMode()
    {
        for (const SceneData& record : GameSceneData::ActivityMode)
            SetTableEntry(&record);
    }
    // The scene reached from id, entered from previous, by the reason.
    u32 Route(u32 id, u32 previous, u32 reason)
    {
        SceneData current = GetSceneDataFromTable(id);
        current.previous = previous;
        SetSceneData(current);
        return GetNextScene(static_cast<ExitReason::eExitReason>(reason)).id;
    }
};

struct Row
{
    u32 id;
    const char* name;
    u32 next[SceneData::NEXT_COUNT];
};

// Every record in table order.
const Row STORY_MODE[] = {
    {12, "Activity1", {31, 31, 0, 0, 0, 31, 0}},
    {13, "Activity2", {31, 31, 0, 0, 0, 31, 0}},
    {14, "Activity3", {31, 31, 0, 0, 0, 31, 0}},
    {15, "Activity4", {31, 31, 0, 0, 0, 31, 0}},
    {16, "Activity5", {31, 31, 0, 0, 0, 31, 0}},
    {9, "Fernhollow", {0, 31, 10, 0, 0, 31, 0}},
    {10, "Title", {0, 31, 31, 0, 0, 31, 0}},
    {31, "MainMenu", {1, 31, 31, 0, 0, 0, 0}},
    {32, "ActivityPicker", {31, 31, 31, 0, 0, 31, 0}},
    {33, "BadgeMenu", {31, 31, 31, 0, 0, 31, 0}},
    {34, "MicromodMenu", {31, 31, 31, 0, 0, 31, 0}},
    {20, "Story_Mode", {31, 31, 20, 0, 0, 31, 0}},
    {21, "A1Intro", {12, 12, 12, 0, 0, 31, 0}},
    {22, "A1Outro", {23, 23, 23, 0, 0, 31, 0}},
    {23, "A2Intro", {13, 13, 13, 0, 0, 31, 0}},
    {24, "A2Outro", {25, 25, 25, 0, 0, 31, 0}},
    {25, "A3Intro", {14, 14, 14, 0, 0, 31, 0}},
    {26, "A3Outro", {31, 31, 31, 0, 0, 31, 0}},
    {27, "A4Intro", {15, 15, 15, 0, 0, 31, 0}},
    {28, "A4Outro", {31, 31, 31, 0, 0, 31, 0}},
    {29, "A5Intro", {16, 16, 16, 0, 0, 31, 0}},
    {30, "A5Outro", {31, 31, 31, 0, 0, 31, 0}},
    {36, "PlayAgain - A1", {32, 32, 32, 0, 0, 32, 21}},
    {37, "PlayAgain - A2", {32, 32, 32, 0, 0, 32, 23}},
    {38, "PlayAgain - A3", {32, 32, 32, 0, 0, 32, 25}},
    {39, "PlayAgain - A4", {32, 32, 32, 0, 0, 32, 15}},
    {40, "PlayAgain - A5", {32, 32, 32, 0, 0, 32, 16}},
};
const Row ACTIVITY_MODE[] = {
    {12, "Activity1", {32, 32, 32, 0, 0, 32, 0}}, {13, "Activity2", {32, 32, 32, 0, 0, 32, 0}},
    {14, "Activity3", {32, 32, 32, 0, 0, 32, 0}}, {15, "Activity4", {32, 32, 32, 0, 0, 32, 0}},
    {16, "Activity5", {32, 32, 32, 0, 0, 32, 0}},
};

// A scene that no table names as a target: it shows where an unset entry leads.
const u32 OPENER = 33;

// Each record as stored, then each reason 0 to 6 routed from it: a set entry is
// followed; an unset one goes back to the opener, or re-creates the scene when it was
// the first of the run; 7 always leads to scene 1.
void ExpectRoutes(TableManager& manager, const SceneData* records, const Row* rows, u32 count, const char* table)
{
    for (u32 i = 0; i < count; ++i)
    {
        const Row& row = rows[i];
        SCOPED_TRACE(std::string(table) + " " + row.name);
        EXPECT_EQ(records[i].id, row.id);
        EXPECT_STREQ(records[i].name, row.name);
        EXPECT_EQ(records[i].previous, 0u);
        for (u32 r = 0; r < SceneData::NEXT_COUNT; ++r)
        {
            EXPECT_EQ(records[i].next[r], row.next[r]) << "reason " << r;
            const u32 unset = row.next[r] == 0;
            EXPECT_EQ(manager.Route(row.id, OPENER, r), unset ? OPENER : row.next[r]) << "reason " << r;
            EXPECT_EQ(manager.Route(row.id, 0, r), unset ? row.id : row.next[r]) << "reason " << r;
        }
        EXPECT_EQ(manager.Route(row.id, OPENER, ExitReason::eShutdown), 1u);
    }
}

TEST(GameSceneTables, EveryRowRoutesByExitReason)
{
    TableManager manager;
    ASSERT_EQ(GameSceneData::STORY_MODE_COUNT, sizeof(STORY_MODE) / sizeof(STORY_MODE[0]));
    ExpectRoutes(manager, GameSceneData::StoryMode, STORY_MODE, GameSceneData::STORY_MODE_COUNT, "story");
    manager.UseActivityMode();
    ASSERT_EQ(GameSceneData::ACTIVITY_MODE_COUNT, sizeof(ACTIVITY_MODE) / sizeof(ACTIVITY_MODE[0]));
    ExpectRoutes(manager, GameSceneData::ActivityMode, ACTIVITY_MODE, GameSceneData::ACTIVITY_MODE_COUNT, "activity");
}

TEST(GameSceneTables, TheGameModeChangesOnlyTheActivityRecords)
{
    TableManager manager;
    // A3 left done goes back to where it was started (the story) in the story mode...
    EXPECT_EQ(manager.Route(14, 20, ExitReason::eDone), 20u);
    manager.UseActivityMode();
    // ...and to the activity picker in the activity mode; the rest is unchanged.
    EXPECT_EQ(manager.Route(14, 20, ExitReason::eDone), 32u);
    EXPECT_EQ(manager.Route(14, 20, ExitReason::eDoneWrong), 20u);
    EXPECT_EQ(manager.Route(20, 31, ExitReason::eDone), 20u);
    EXPECT_EQ(manager.Route(9, 0, ExitReason::eDone), 10u);
    // The play-again records stand; the prompt's own id 35 has none.
    const SceneData again = manager.GetSceneDataFromTable(36);
    EXPECT_STREQ(again.name, "PlayAgain - A1");
    EXPECT_EQ(again.next[ExitReason::eForwardContent], 21u);
    EXPECT_EQ(manager.GetSceneDataFromTable(35).id, 0u);
}

TEST(GameSceneTables, SceneMusicAndLogIds)
{
    const struct
    {
        u32 scene;
        const char* music;
        const char* logId;
    } rows[] = {
        {12, "NONE", "1"},
        {13, "NONE", ""},
        {14, "NONE", "2"},
        {15, "NONE", "3"},
        {16, "NONE", "4"},
        {20, "MUS_Quilla_StoryMode", "4"},
        {31, "MUS_Quilla_Menu", ""},
        {32, "MUS_Quilla_Menu", ""},
        {33, "MUS_Quilla_Menu", ""},
        {34, "MUS_Quilla_Menu", ""},
        {21, "NONE", ""},
        {22, "NONE", ""},
        {23, "NONE", ""},
        {24, "NONE", ""},
        {25, "NONE", ""},
        {26, "NONE", ""},
        {27, "NONE", ""},
        {28, "NONE", ""},
        {29, "NONE", ""},
        {30, "NONE", ""},
    };
    ASSERT_EQ(GameSceneData::GAME_DATA_COUNT, sizeof(rows) / sizeof(rows[0]));
    for (u32 i = 0; i < GameSceneData::GAME_DATA_COUNT; ++i)
    {
        const game::SceneData& record = GameSceneData::GameData[i];
        EXPECT_EQ(record.sceneId, rows[i].scene) << i;
        EXPECT_STREQ(record.music, rows[i].music) << i;
        EXPECT_STREQ(record.logId, rows[i].logId) << i;
        // No scene restarts the music it finds: "NONE" here leaves it playing.
        EXPECT_FALSE(record.restart) << i;
        EXPECT_EQ(record.reserved, 0u) << i;
    }
    // The title card, the logo, the settings and the play-again prompts have no record:
    // they stop the music.
    for (u32 scene : {3u, 9u, 10u, 36u, 40u})
    {
        for (const game::SceneData& record : GameSceneData::GameData)
            EXPECT_NE(record.sceneId, scene);
    }
}
} // namespace

// The module's scene table builds each scene with one factory: no id (with, for scene
// 20, its kind of story scene) twice, story kinds only on scene 20, and every story
// kind there.
TEST(GameSceneFactories, OneFactoryPerSceneAndStoryKind)
{
    std::set<std::pair<u32, u32>> keys;
    std::set<u32> storyKinds;
    for (size_t i = 0; i < game::GAME_SCENES.count; ++i)
    {
        const game::SceneFactory& factory = game::GAME_SCENES.rows[i];
        EXPECT_TRUE(keys.insert({factory.id, factory.story}).second) << factory.id << " " << factory.story;
        EXPECT_NE(factory.build, nullptr) << factory.id;
        if (factory.id == game::GameSceneManager::STORY)
            storyKinds.insert(factory.story);
        else
            EXPECT_EQ(factory.story, game::StoryScene::eNone) << factory.id;
    }
    EXPECT_EQ(storyKinds.size(), static_cast<size_t>(game::StoryScene::eNone));
    EXPECT_EQ(storyKinds.count(game::StoryScene::eNone), 0u);
}
