// Story mode end to end in-process on the placeholder title: from the main menu's
// story button into the bathroom (by day and for the first morning) and the backyard,
// out by the arrow to a room not built yet, which returns to the main menu.
#include "StandInAudio.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "game/explore/Backyard.h"
#include "game/explore/Bathroom.h"
#include "game/explore/Clickable.h"
#include "game/explore/ExplorationQuilla.h"
#include "tests/game/shell/WholeGameFixture.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <fstream>

namespace
{
using gametest::STORY;

class RoomStory : public gametest::WholeGame
{
protected:
    bool Draws() const override { return false; }

    // The story's state, then the story button.
    template <typename Room>
    Room* EnterStory(il::u32 location, il::u8 timeOfDay)
    {
        Save().SetData_CurrentRoom(location);
        Save().SetData_TimeOfDay(timeOfDay);
        Save().SetData_FirstMorningDone(timeOfDay != 1);
        Save().SetData_PendingWalkIn(0);
        if (!ChooseInMainMenu(game::MainMenu::eStoryButton))
            return nullptr;
        if (!RunToScene(STORY))
            return nullptr;
        return dynamic_cast<Room*>(Scenes().GetScene());
    }

    // A tap as the room takes it; its animations are drawn first (tile hit tests read
    // the drawn frame).
    static bool Tap(game::GameSimpleNavScene* room, int x, int y)
    {
        room->GetWorldEngine().Draw();
        return room->StylusDownR(il::Vector2(il::Fixed(x), il::Fixed(y)));
    }

    template <typename Predicate>
    bool FramesUntil(Predicate done, int limit = 300)
    {
        for (int i = 0; i < limit && !done(); ++i)
            Frame();
        return done();
    }

    static bool Started(const std::string& clip)
    {
        for (const standin::AudioStart& start : standin::AudioStarts())
            if (start.path.find("/" + clip + ".") != std::string::npos)
                return true;
        return false;
    }

    // The u32 at offset in the save file of the player.
    il::u32 SavedU32(il::u32 offset)
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.Path()))
            if (entry.path().filename() == "SaveGame.bin")
            {
                std::ifstream file(entry.path(), std::ios::binary);
                unsigned char bytes[4] = {};
                file.seekg(offset);
                file.read(reinterpret_cast<char*>(bytes), 4);
                return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<il::u32>(bytes[3]) << 24);
            }
        return 0xFFFFFFFFu;
    }

    // Out by the right (or left) arrow into the next room, which shows its background.
    void LeaveByArrow(game::GameSimpleNavScene* room, bool right, il::u32 nextLocation, const char* nextBackground)
    {
        standin::ClearDebugLines();
        ASSERT_TRUE(Tap(room, right ? placeholder::ROOM_RIGHT_ARROW.x : placeholder::ROOM_LEFT_ARROW.x,
                        placeholder::ROOM_RIGHT_ARROW.y));
        const std::string load = std::string("Load animation: ") + nextBackground;
        for (int frame = 0; frame < MaxFrames() && !testsupport::LogContains(load); ++frame)
            Frame();
        EXPECT_TRUE(testsupport::LogContains(load));
        EXPECT_EQ(SavedU32(316), nextLocation);
        EXPECT_EQ(SavedU32(320), right ? 1u : 0xFFFFFFFFu);
    }
};

// By day: she stands at her rest place, the narrator tells the time of day, a tap on
// the mirror and one on the sink are recorded, then the arrow leads to the bedroom.
TEST_F(RoomStory, BathroomByDay)
{
    game::Bathroom* room = EnterStory<game::Bathroom>(0, 3);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->quilla->GetIdleAnim()->GetPosition().x, il::Fixed(225));
    EXPECT_TRUE(FramesUntil([] { return Started("QUNA0097b"); }));
    FramesUntil([room] { return room->sequencer.IsEmpty(); });
    EXPECT_TRUE(Tap(room, 64, 36));
    FramesUntil([room] { return room->sequencer.IsEmpty() && !game::bRunning; });
    EXPECT_TRUE(Tap(room, placeholder::ROOM_SINK.x, placeholder::ROOM_SINK.y));
    FramesUntil([room] { return room->sequencer.IsEmpty() && !room->busy; });
    EXPECT_EQ(Save().GetData_ClickablesClicked(0) & ((1u << 13) | (1u << 21)), (1u << 13) | (1u << 21));
    LeaveByArrow(room, true, 1, "BG_Bedroom");
    EXPECT_EQ(SavedU32(620) & (1u << 21), 1u << 21);
}

// The first morning: sink taps drive brushing and combing; the end moves the story to
// time of day 3 with the first morning done and badge 1.
TEST_F(RoomStory, MorningRoutine)
{
    game::Bathroom* room = EnterStory<game::Bathroom>(1, 1);
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(FramesUntil([room] { return room->IsSinkClickedOnce() || Started("QUNA0102"); }));
    FramesUntil([room] { return !room->busy && !il::SoundManager::sm_pInstance->IsPlaying(1); });
    EXPECT_TRUE(Tap(room, placeholder::ROOM_SINK.x, placeholder::ROOM_SINK.y));
    EXPECT_TRUE(FramesUntil([] { return Started("QUNA0102b"); }));
    FramesUntil([room] { return !room->busy; });
    EXPECT_TRUE(Tap(room, placeholder::ROOM_SINK.x, placeholder::ROOM_SINK.y));
    EXPECT_TRUE(FramesUntil([] { return Save().GetData_TimeOfDay() == 3; }));
    EXPECT_TRUE(Save().GetData_FirstMorningDone());
    EXPECT_TRUE(Save().GetData_Badge(1));
}

// The backyard: winter clothes, snow, and out to the kitchen by the left arrow.
TEST_F(RoomStory, Backyard)
{
    game::Backyard* room = EnterStory<game::Backyard>(5, 3);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->frontHold, il::HashLiteral("Front_Winter_Clothes"));
    Frame();
    EXPECT_GT(room->GetSnow().GetLiveCount(), 0u);
    EXPECT_LE(room->GetSnow().GetLiveCount(), game::Backyard::SNOW_FLAKES);
    FramesUntil([room] { return room->sequencer.IsEmpty(); });
    LeaveByArrow(room, false, 4, "BG_Kitchen");
}
} // namespace
