#include "framework/levels/AutomaticArena.h"
#include "engine/graphics/Camera.h"
#include "framework/levels/SpawnPoint.h"
#include "framework/scenes/StyleManager.h"
#include "tests/framework/levels/LevelScene.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/LevelWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
using il::Fixed;
using il::Vector3;
using leveltest::SPAWN_POINT;
using leveltest::WIDGET;

formats::LevelArena Region(int left, int right, int top, int bottom)
{
    formats::LevelArena arena;
    arena.left = left;
    arena.right = right;
    arena.top = top;
    arena.bottom = bottom;
    return arena;
}

// The scene has no view and no screen manager runs: the grid is sized for the
// device's 320 x 240 screen.
class AutomaticArenaTest : public ::testing::Test
{
protected:
    AutomaticArenaTest() { ilfw::StyleManager::Create(); }
    ~AutomaticArenaTest() override { ilfw::StyleManager::Destroy(); }

    std::unique_ptr<ilfw::AutomaticArena> Read(const formats::LevelArena& arena, il::u32 cellWidth = 0,
                                               il::u32 cellHeight = 0)
    {
        formats::LevelWriter writer;
        writer.Arena("AutomaticArena", arena);
        std::istringstream stream = leveltest::Payload(writer.Text());
        std::unique_ptr<ilfw::AutomaticArena> read(new ilfw::AutomaticArena(scene, stream, cellWidth, cellHeight));
        read->Init();
        return read;
    }

    // The camera's view is one point here (no screen): its visible rectangle is x, y.
    void Look(int x, int y)
    {
        camera.SnapToPosition(Vector3(Fixed(x), Fixed(y), Fixed()));
        camera.Update(0);
    }

    leveltest::LevelScene scene;
    il::Camera camera;
};

TEST_F(AutomaticArenaTest, SizesTheGridFromTheArenaAndScreen)
{
    const struct
    {
        int left, right, top, bottom;
        il::u32 givenWidth, givenHeight;
        il::u32 cellWidth, cellHeight, columns, rows;
    } cases[] = {
        // 1001 halves to 500, then 250, below 480; 240 is below 360 already.
        {0, 1000, 0, 239, 0, 0, 250, 240, 4, 1},
        // 1000 pixels tall halve to 250, below 360.
        {0, 319, 0, 999, 0, 0, 320, 250, 1, 4},
        {0, 1000, 0, 239, 100, 60, 100, 60, 10, 4},
        // Cells larger than the arena still make one column and one row.
        {0, 99, 0, 99, 500, 500, 500, 500, 1, 1},
        // The grid starts at the origin: only the extent counts.
        {-500, 500, 100, 339, 250, 0, 250, 240, 4, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.right) + " x " + std::to_string(c.bottom));
        std::unique_ptr<ilfw::AutomaticArena> arena =
            Read(Region(c.left, c.right, c.top, c.bottom), c.givenWidth, c.givenHeight);
        ASSERT_TRUE(arena->IsRead());
        EXPECT_EQ(arena->GetCellWidth(), c.cellWidth);
        EXPECT_EQ(arena->GetCellHeight(), c.cellHeight);
        EXPECT_EQ(arena->GetColumns(), c.columns);
        EXPECT_EQ(arena->GetRows(), c.rows);
        ASSERT_EQ(arena->GetCellCount(), c.columns * c.rows);
        // Row-major cells from the origin.
        const ilfw::Arena* last = arena->GetCell(arena->GetCellCount() - 1);
        EXPECT_EQ(last->GetLeft(), static_cast<int>(c.cellWidth * (c.columns - 1)));
        EXPECT_EQ(last->GetTop(), static_cast<int>(c.cellHeight * (c.rows - 1)));
        EXPECT_EQ(last->GetBottom(), static_cast<int>(c.cellHeight * c.rows));
    }
}

TEST_F(AutomaticArenaTest, RefusesGridsItCannotBuild)
{
    const struct
    {
        formats::LevelArena arena;
        il::u32 cellWidth, cellHeight;
        const char* line;
    } cases[] = {
        // 65,536 x 2 cells do not fit the 16-bit cell counter.
        {Region(0, 65535, 0, 1), 1, 1, "too large"},
        {Region(10, 9, 0, 239), 0, 0, "enclose no cell"},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<ilfw::AutomaticArena> arena = Read(c.arena, c.cellWidth, c.cellHeight);
        EXPECT_FALSE(arena->IsRead());
        EXPECT_EQ(arena->GetCellCount(), 0u);
        EXPECT_TRUE(testsupport::LogContains(c.line)) << c.line;
        arena->Load();
        EXPECT_TRUE(arena->GetAgents().empty());
        // With no cell to file it in, an added agent is refused, not kept.
        ilfw::SpawnPoint stray(scene.pool);
        arena->AddExternalAgent(&stray);
        EXPECT_TRUE(testsupport::LogContains("no cell for an added agent"));
        EXPECT_FALSE(arena->ContainsAgent(&stray));
        arena->Update(16);
        arena->Unload();
    }
}

TEST_F(AutomaticArenaTest, FilesAgentsByTheTruncatedCellRule)
{
    formats::LevelArena level = Region(0, 1000, 0, 239);
    // Inverse of 250 is raw 262: 250 and 500 stay in the column below.
    const struct
    {
        int x, y;
        il::u32 cell;
    } spots[] = {{250, 10, 0}, {251, 10, 1}, {500, 10, 1}, {-10, 10, 3}, {5000, 10, 3}, {10, -1, 0}, {10, 5000, 0}};
    for (const auto& s : spots)
        level.agents.push_back({SPAWN_POINT, "Spot", 0, s.x, s.y, {}});
    // The widget's factory makes no agent: skipped, never asked for a position.
    level.agents.insert(level.agents.begin() + 2, {WIDGET, "Lamp", 0, 1, 1, {}});

    std::unique_ptr<ilfw::AutomaticArena> arena = Read(level);
    ASSERT_EQ(arena->GetCellCount(), 4u);
    EXPECT_EQ(arena->GetInverseCellWidth().GetRaw(), 262);
    arena->Load();
    EXPECT_TRUE(testsupport::LogContains("no agent made for a record of type " + std::to_string(WIDGET)));
    std::vector<const il::Agent*> filed;
    for (const auto& s : spots)
    {
        const auto& agents = arena->GetCell(s.cell)->GetAgents();
        const auto found = std::find_if(agents.begin(), agents.end(),
                                        [&](const il::Agent* a)
                                        {
                                            const Vector3 at = static_cast<const il::Entity*>(a)->GetPosition();
                                            return at.x == Fixed(s.x) && at.y == Fixed(s.y);
                                        });
        EXPECT_NE(found, agents.end()) << s.x << "," << s.y;
    }
    // The own list fills at the next update.
    EXPECT_TRUE(arena->GetAgents().empty());
    Look(100, 100);
    arena->Update(16);
    EXPECT_EQ(arena->GetAgents().size(), std::size(spots));
    EXPECT_TRUE(arena->IsDone());

    // Taken back after moving to another cell: no cell keeps (and later deletes) it.
    il::Agent* moved = arena->GetCell(0)->GetAgents()[0];
    static_cast<il::Entity*>(moved)->SetPosition(Vector3(Fixed(900), Fixed(10), Fixed()));
    arena->RemoveExternalAgent(moved);
    for (il::u32 i = 0; i < arena->GetCellCount(); ++i)
        EXPECT_FALSE(arena->GetCell(i)->ContainsAgent(moved));
    EXPECT_FALSE(arena->ContainsAgent(moved));
    delete moved;
    arena->Unload();
    EXPECT_EQ(arena->GetCellCount(), 0u);
    EXPECT_TRUE(arena->GetAgents().empty());
}

TEST_F(AutomaticArenaTest, RunsOnlyCellsWithinTheMarginOfTheView)
{
    std::unique_ptr<ilfw::AutomaticArena> arena = Read(Region(0, 1000, 0, 239));
    arena->Load();
    // Cell 0 ends at 250: with the 25-pixel margin it reaches 275.
    const struct
    {
        int x;
        bool cells[4];
    } looks[] = {
        {275, {true, true, false, false}},  {276, {false, true, false, false}}, {225, {true, true, false, false}},
        {224, {true, false, false, false}}, {-25, {true, false, false, false}}, {-26, {false, false, false, false}},
        {775, {false, false, true, true}},  {776, {false, false, false, true}},
    };
    for (const auto& look : looks)
    {
        Look(look.x, 100);
        arena->Update(16);
        for (il::u32 i = 0; i < 4; ++i)
            EXPECT_EQ(arena->GetCell(i)->IsEnabled(), look.cells[i]) << look.x << " cell " << i;
    }
    // Below the rows (240 + 25) nothing runs.
    Look(100, 266);
    arena->Update(16);
    EXPECT_FALSE(arena->GetCell(0)->IsEnabled());
}
} // namespace
