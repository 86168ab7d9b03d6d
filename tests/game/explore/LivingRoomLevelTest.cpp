// The living room on damaged levels: each gives its log line and the stated outcome.
// Without the level, its arena or a pan's spawn point the room ends at once with exit
// reason 0 (back to the main menu); without the family member's spawn point it has no
// member and no cat mat, without a box's point no box; walls beyond the room's
// capacity are refused; a level in the working folder is not the room's.
#include "LivingRoomFixture.h"

#include "tools/formats/LevelWriter.h"
#include "tools/title/PlaceholderTitle.h"

#include <filesystem>
#include <set>

namespace
{
namespace fs = std::filesystem;
using game::GameScrollerNavScene;
using livingtest::Visit;

// What the level holds.
struct LevelSpec
{
    bool file = true;
    bool arena = true;
    std::set<std::string> missing;
    int walls = 1;
    // The arena's header counts, when they should not match its records.
    std::vector<int64_t> counts;
};

std::string LevelText(const LevelSpec& spec)
{
    struct Spawn
    {
        const char* name;
        placeholder::ScreenPoint at;
    };
    const Spawn spawns[] = {{"Pan0", placeholder::LIVING_ROOM_PAN0},
                            {"Pan1", placeholder::LIVING_ROOM_PAN1},
                            {"FamilyMember", placeholder::LIVING_ROOM_FAMILY_MEMBER},
                            {"CollectibleBoxL", placeholder::LIVING_ROOM_BOX_L},
                            {"CollectibleBoxR", placeholder::LIVING_ROOM_BOX_R}};
    formats::LevelWriter writer;
    if (spec.arena)
    {
        formats::LevelArena arena;
        arena.right = placeholder::LIVING_ROOM_WIDTH - 1;
        arena.bottom = 239;
        arena.countOverride = spec.counts;
        for (const Spawn& spawn : spawns)
            if (spec.missing.count(spawn.name) == 0)
                arena.agents.push_back({il::HashLiteral("SpawnPoint"),
                                        spawn.name,
                                        0,
                                        spawn.at.x,
                                        spawn.at.y,
                                        {{il::HashLiteral("id"), static_cast<int32_t>(il::HashString(spawn.name))}}});
        writer.Arena("Arena", arena);
    }
    formats::LevelGeometry walls;
    for (int i = 0; i < spec.walls; ++i)
        walls.shapes.push_back({{i, 232}, {i + 1, 232}, {i + 1, 239}, {i, 239}});
    writer.Geometry("Wall", walls);
    return writer.Text();
}

class LivingRoomLevel : public livingtest::LivingRoom
{
protected:
    // The title's folders are links of the test's own, so its level folder can be
    // replaced: links to the shared title's files but the level.
    bool OwnAnimData() const override { return true; }

    void SetUp() override
    {
        m_cwd = fs::current_path();
        LivingRoom::SetUp();
        const fs::path shared = fs::path(gametest::SharedTitle().Path()) / "Title/Levels";
        fs::remove(m_levels);
        fs::create_directories(m_levels);
        for (const fs::directory_entry& entry : fs::directory_iterator(shared))
            if (entry.path().filename() != "BG_LivingRoom.fun")
                fs::create_symlink(entry.path(), m_levels / entry.path().filename());
    }

    void TearDown() override
    {
        fs::current_path(m_cwd);
        LivingRoom::TearDown();
    }

    void WriteLevel(const std::string& folder, const LevelSpec& spec)
    {
        const std::string text = LevelText(spec);
        ASSERT_TRUE(
            testsupport::WriteFileBytes(folder + "/BG_LivingRoom.fun", std::vector<uint8_t>(text.begin(), text.end())));
    }

    // Through the story button until the room exists (it may end itself at once).
    GameScrollerNavScene* Open()
    {
        Prepare(Visit());
        if (!ChooseInMainMenu(game::MainMenu::eStoryButton))
            return nullptr;
        RunUntil([] { return Room() != nullptr; });
        return Room();
    }

    const fs::path m_levels = fs::path(m_folder.Path()) / "Title/Levels";
    fs::path m_cwd;
};

TEST_F(LivingRoomLevel, DamagedLevelsAreLoggedAndEndOrThinTheRoom)
{
    const struct
    {
        const char* what;
        LevelSpec spec;
        bool inWorkingFolder;
        bool built;
        const char* log;
    } cases[] = {
        {"missing file", {false, true, {}, 1, {}}, false, false, "level BG_LivingRoom.fun not found"},
        {"no arena", {true, false, {}, 1, {}}, false, false, "BG_LivingRoom.fun has no arena"},
        {"no Pan0", {true, true, {"Pan0"}, 1, {}}, false, false, "has no spawn point Pan0"},
        {"no Pan1", {true, true, {"Pan1"}, 1, {}}, false, false, "has no spawn point Pan1"},
        {"malformed arena", {true, true, {}, 1, {9, 5, 0, 0}}, false, false, "BG_LivingRoom.fun has no arena"},
        {"level in the working folder", {true, true, {}, 1, {}}, true, false, "level BG_LivingRoom.fun not found"},
        {"too many walls", {true, true, {}, 101, {}}, false, true, "more walls than the room holds"},
        {"no family member point", {true, true, {"FamilyMember"}, 1, {}}, false, true, "no spawn point FamilyMember"},
        {"no box point", {true, true, {"CollectibleBoxL"}, 1, {}}, false, true, nullptr},
    };
    for (const auto& c : cases)
    {
        fs::remove(m_levels / "BG_LivingRoom.fun");
        if (c.inWorkingFolder)
        {
            fs::current_path(m_folder.Path());
            WriteLevel(m_folder.Path(), c.spec);
        }
        else if (c.spec.file)
            WriteLevel(m_levels.string(), c.spec);
        // The cat carried, and a gift box saved in the left pan.
        Save().SetData_MoggaCarried(true);
        Save().SetData_GiftBoxRoom(0, 2);
        Save().SetData_GiftBoxItem(0, 15);
        GameScrollerNavScene* room = Open();
        ASSERT_NE(room, nullptr) << c.what;
        EXPECT_EQ(room->IsBuilt(), c.built) << c.what;
        if (c.log != nullptr)
        {
            EXPECT_TRUE(testsupport::LogContains(c.log)) << c.what;
        }
        if (c.built)
        {
            const bool familyPoint = c.spec.missing.count("FamilyMember") == 0;
            EXPECT_EQ(room->catMat != nullptr, familyPoint) << c.what;
            EXPECT_EQ(room->giftBoxL != nullptr, c.spec.missing.count("CollectibleBoxL") == 0) << c.what;
            EXPECT_EQ(room->walls.GetHulls().size(), c.spec.walls > 100 ? 0u : 1u) << c.what;
            Scenes().DoneScene(ilfw::ExitReason::eBack);
        }
        // Either way back in the main menu: a room without its level ends itself.
        ASSERT_TRUE(RunToScene(gametest::MAIN_MENU)) << c.what;
        fs::remove(fs::path(m_folder.Path()) / "BG_LivingRoom.fun");
        fs::current_path(m_cwd);
        Save().SetData_MoggaCarried(false);
    }
}
} // namespace
