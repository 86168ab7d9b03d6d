// The story day's turn in the whole game, headless: from the bedtime step the story
// button gives the bedtime talk, then night-to-day, the morning and the bedroom, each
// leaving the save record as it should; a tap skips a cut-scene with the same record.
#include "WholeGameFixture.h"
#include "game/explore/Bedroom.h"
#include "game/explore/BedtimeNISScene.h"
#include "game/explore/MorningNISScene.h"
#include "game/explore/NightToDay.h"
#include "tests/support/TestSupport.h"

#include "StandInInput.h"

namespace
{
const il::u32 STORY = 20;

class DayCycleGame : public gametest::WholeGame
{
protected:
    bool Draws() const override { return false; }

    void StartStory(il::s32 skipTo)
    {
        Settings().SetS32Value("Skip To Time Of Day", skipTo);
        ASSERT_TRUE(ChooseInMainMenu(game::MainMenu::eStoryButton));
    }

    // Frames until a story scene of the kind is current with its change done.
    template <typename Scene>
    Scene* RunToStory()
    {
        for (int i = 0; i < MaxFrames(); ++i)
        {
            Scene* scene = dynamic_cast<Scene*>(Scenes().GetScene());
            if (scene != nullptr && Scenes().GetSceneId() == STORY && Scenes().GetSequencer().IsEmpty())
                return scene;
            Frame();
        }
        ADD_FAILURE() << "story scene not reached; at " << Scenes().GetSceneId();
        return nullptr;
    }

    static void Tap()
    {
        standin::TouchDown(160, 120);
        standin::FlushEvents();
    }
    static void Lift()
    {
        standin::TouchUp(160, 120);
        standin::FlushEvents();
    }

    static il::u32 Bedtimes() { return Save().GetData_StoryCounters(6); }
};

// Played through: the night counted with its first badge and a carried bone gone, the
// morning taken to the bedroom step, then the day start applied once in the bedroom
// (a damaged morning mask still starts the day, with a log line).
TEST_F(DayCycleGame, BedtimeToTheNextMorningPlaysThrough)
{
    Save().SetData_FirstMorningDone(true);
    Save().SetData_BoneCarried(true);
    Save().SetData_MorningLinesPlayed(0xFFFFFF80u);
    StartStory(14);
    ASSERT_NE(RunToStory<game::BedtimeNISScene>(), nullptr);
    EXPECT_EQ(Bedtimes(), 1u);
    EXPECT_TRUE(Save().GetData_Badge(6));
    EXPECT_FALSE(Save().GetData_BoneCarried());
    ASSERT_NE(RunToStory<game::NightToDay>(), nullptr);
    EXPECT_EQ(Save().GetData_TimeOfDay(), 0);
    ASSERT_NE(RunToStory<game::MorningNISScene>(), nullptr);
    EXPECT_EQ(Save().GetData_CurrentRoom(), 8u);
    EXPECT_TRUE(testsupport::LogContains("stray bits"));
    const il::u32 mask = Save().GetData_MorningLinesPlayed();
    EXPECT_TRUE(mask != 0 && (mask & (mask - 1)) == 0 && mask < 128) << mask;
    game::Bedroom* bedroom = RunToStory<game::Bedroom>();
    ASSERT_NE(bedroom, nullptr);
    EXPECT_EQ(Save().GetData_TimeOfDay(), 3);
    EXPECT_EQ(Save().GetData_Days(), 1u);
    EXPECT_EQ(Save().GetData_CurrentRoom(), 1u);
    EXPECT_NE(bedroom->mirror, nullptr);
    EXPECT_EQ(Bedtimes(), 1u);
}

// Skipped by taps: the same records, each scene ended once.
TEST_F(DayCycleGame, TapsSkipTheCutScenesWithTheSameRecord)
{
    StartStory(14);
    for (int scene = 0; scene < 3; ++scene)
    {
        SCOPED_TRACE(scene);
        if (scene == 0)
            ASSERT_NE(RunToStory<game::BedtimeNISScene>(), nullptr);
        else if (scene == 1)
            ASSERT_NE(RunToStory<game::NightToDay>(), nullptr);
        else
            ASSERT_NE(RunToStory<game::MorningNISScene>(), nullptr);
        Tap();
        Frame();
        Lift();
        Frame();
        EXPECT_FALSE(Scenes().GetSequencer().IsEmpty());
    }
    game::Bedroom* bedroom = RunToStory<game::Bedroom>();
    ASSERT_NE(bedroom, nullptr);
    EXPECT_EQ(Bedtimes(), 1u);
    EXPECT_EQ(Save().GetData_Days(), 1u);
    // A new save's first morning: only the left arrow, and step 1.
    EXPECT_EQ(Save().GetData_TimeOfDay(), 1);
    EXPECT_EQ(bedroom->mirror, nullptr);
    EXPECT_TRUE(bedroom->flashLeft);
}
} // namespace
