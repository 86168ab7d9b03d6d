// The day cycle's cut-scenes: the night-to-day transition, the morning with its rules
// of life and the bedtime dialogue with its nights and badges. Each ends by itself or
// on a tap, once, with the same save record either way.
#include "DayCycleFixture.h"
#include "engine/graphics/TileAnimData.h"
#include "game/explore/BedtimeNISScene.h"
#include "game/explore/MorningNISScene.h"
#include "game/explore/NightToDay.h"
#include "tools/title/SpokenClips.h"

#include <set>

namespace
{
using daycycletest::DayCycleFixture;
using exploretest::H;
using roomtest::Story;
using roomtest::u32;

class DayCycleNis : public DayCycleFixture
{
protected:
    static Story At(u32 location, u32 timeOfDay)
    {
        Story story;
        story.location = location;
        story.timeOfDay = timeOfDay;
        story.walkIn = 1;
        return story;
    }

    game::NightToDay* NightToDay() { return Build<game::NightToDay>(At(7, 15), true, "NIS_NightToDay", false, false); }
    game::MorningNISScene* Morning()
    {
        return Build<game::MorningNISScene>(At(8, 0), true, "BG_MorningNIS", false, false);
    }
    game::BedtimeNISScene* Bedtime()
    {
        return Build<game::BedtimeNISScene>(At(6, 14), true, "BG_BedroomNIS", false, false);
    }

    // Frames until the scene ends; a tap goes down in frame tapFrame (never when -1).
    // A morning's lines take some twenty seconds.
    int RunToEnd(int tapFrame, int limit = 700)
    {
        int frame = 0;
        for (; !Ended() && frame < limit; ++frame)
        {
            if (frame == tapFrame)
                TouchDown();
            Frame(33);
            if (frame == tapFrame)
                TouchUp();
        }
        return frame;
    }
};

// The transition moves the day to the morning on entry, plays its sound, and ends
// forward by itself once "Idle" has played, or at once on a tap, also when the tap
// comes in the frame of the end.
TEST_F(DayCycleNis, NightToDayEndsByItselfOrOnATap)
{
    const int endFrame = static_cast<int>(placeholder::NIGHT_TO_DAY_FRAMES * 1000 / 12 / 33);
    const struct
    {
        int tapFrame;
        int maxFrames;
    } rows[] = {{-1, endFrame + 3}, {0, 1}, {endFrame, endFrame + 3}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.tapFrame);
        MarkAudio();
        game::NightToDay* scene = NightToDay();
        EXPECT_EQ(Save().GetData_TimeOfDay(), 0);
        EXPECT_EQ(Save().GetData_PendingWalkIn(), 0);
        EXPECT_TRUE(Heard("SFX_Transition"));
        EXPECT_EQ(scene->quilla, nullptr);
        const int frames = RunToEnd(row.tapFrame);
        EXPECT_TRUE(Ended());
        EXPECT_LE(frames, row.maxFrames);
        EXPECT_EQ(PendingScene(), roomtest::STORY);
        Frames(3);
        EXPECT_EQ(Save().GetData_TimeOfDay(), 0);
    }
}

// Seven mornings from a new save say seven different rules; the eighth starts over.
// A mask with bits above the seven rules counts only the rules' bits, with a log line.
TEST_F(DayCycleNis, RulesOfLifeAreEachHeardOnceBeforeAnyRepeats)
{
    std::set<u32> said;
    for (int morning = 0; morning < 7; ++morning)
        said.insert(game::MorningNISScene::DrawRuleOfLife());
    EXPECT_EQ(said.size(), 7u);
    EXPECT_EQ(Save().GetData_MorningLinesPlayed(), 127u);
    game::MorningNISScene::DrawRuleOfLife();
    EXPECT_EQ(RulesSaid(), 1);

    const struct
    {
        u32 stored;
        int saidAfter;
    } damaged[] = {{0xFFFFFF80u, 1}, {0x80000000u | 0x3Fu, 7}, {0xFFFFFFFFu, 1}};
    for (const auto& row : damaged)
    {
        SCOPED_TRACE(row.stored);
        standin::ClearDebugLines();
        Save().SetData_MorningLinesPlayed(row.stored);
        const u32 rule = game::MorningNISScene::DrawRuleOfLife();
        EXPECT_LT(rule, 7u);
        EXPECT_EQ(Save().GetData_MorningLinesPlayed() & ~127u, 0u);
        EXPECT_EQ(RulesSaid(), row.saidAfter);
        EXPECT_TRUE(testsupport::LogContains("stray bits"));
    }
}

// The morning: the waking clip with the body's "Idle", the switch to the talking
// heroine, the fixed line and the drawn rule with their gestures, then the bedroom
// step. A tap ends it at once with the same record: the rule is used up all the same.
TEST_F(DayCycleNis, MorningPlaysThroughOrEndsOnATap)
{
    for (int tapFrame : {-1, 0})
    {
        SCOPED_TRACE(tapFrame);
        MarkAudio();
        Save().SetData_MorningLinesPlayed(0);
        game::MorningNISScene* scene = Morning();
        EXPECT_EQ(RulesSaid(), 1);
        u32 rule = 0;
        while ((Save().GetData_MorningLinesPlayed() & (1u << rule)) == 0)
            ++rule;
        EXPECT_TRUE(scene->GetBody()->IsVisible());
        EXPECT_FALSE(scene->GetLipFlap()->IsVisible());
        EXPECT_EQ(scene->GetSequenceList("QUQU0014"),
                  std::vector<u32>({H("Idle16Talk"), H("Idle1"), H("Stretch"), H("Idle1"), H("Idle1")}));
        EXPECT_EQ(scene->GetSequenceList("QUQU0018").size(), 30u);
        EXPECT_TRUE(scene->GetSequenceList("QUQU0013").empty());
        scene->PressedHint();
        RunToEnd(tapFrame);
        EXPECT_TRUE(Ended());
        EXPECT_EQ(Save().GetData_TimeOfDay(), 2);
        EXPECT_EQ(Save().GetData_PendingWalkIn(), 0);
        EXPECT_EQ(RulesSaid(), 1);
        EXPECT_FALSE(Heard("h_KROM_HintButtonSfx_6"));
        if (tapFrame < 0)
        {
            EXPECT_EQ(HeardOf({"QUQU0013", "QUQU0014", game::csRulesOfLife[rule]}),
                      std::vector<std::string>({"QUQU0013", "QUQU0014", game::csRulesOfLife[rule]}));
            EXPECT_FALSE(scene->GetBody()->IsVisible());
            EXPECT_TRUE(scene->GetLipFlap()->IsVisible());
        }
        else
        {
            EXPECT_TRUE(Heard().empty());
        }
    }
}

// The cut-scenes start each line when the one before has been gestured, not said: on
// the title every line is said within its speaker's gestures, and the waking line
// while her body wakes.
TEST_F(DayCycleNis, EveryLineIsSaidWithinWhatThePictureDoesMeanwhile)
{
    const auto seconds = [](il::TileAnimation* animation, const std::vector<u32>& sequences)
    {
        const il::TileAnimData* data = animation->GetTileAnimData();
        double total = 0;
        for (u32 sequence : sequences)
            total += data->GetSequenceFrameCount(data->GetSequenceIndexByName(sequence)) / 12.0;
        return total;
    };
    game::MorningNISScene* morning = Morning();
    EXPECT_GT(placeholder::SaidSeconds("QUQU0013"), 0);
    EXPECT_GE(seconds(morning->GetBody(), {H("Idle")}), placeholder::SaidSeconds("QUQU0013"));
    std::vector<std::string> lines(std::begin(game::csRulesOfLife), std::end(game::csRulesOfLife));
    lines.push_back("QUQU0014");
    for (const std::string& line : lines)
    {
        EXPECT_GT(placeholder::SaidSeconds(line), 0) << line;
        EXPECT_GE(seconds(morning->GetLipFlap(), morning->GetSequenceList(line)), placeholder::SaidSeconds(line))
            << line;
    }
    Close();
    game::BedtimeNISScene* bedtime = Bedtime();
    for (const auto& dialogue : game::BedtimeNISScenees::CLIPS)
        for (const char* line : dialogue)
        {
            const bool hers = std::string(line).compare(0, 4, "QUQU") == 0;
            il::TileAnimation* speaker = hers ? bedtime->GetQuilla() : bedtime->GetDad();
            EXPECT_GT(placeholder::SaidSeconds(line), 0) << line;
            EXPECT_GE(seconds(speaker, bedtime->GetSequenceList(line)), placeholder::SaidSeconds(line)) << line;
        }
}

// Leaving mid-line (the home button destroys the scene) touches nothing freed.
TEST_F(DayCycleNis, LeavingMidLineIsSafe)
{
    Morning();
    RunUntil([this] { return Heard("QUQU0014"); });
    ASSERT_TRUE(Heard("QUQU0014"));
    Frame();
    Close();
    Bedtime();
    RunUntil([] { return Playing(1) != ""; });
    Frame();
    Close();
    SUCCEED();
}

// Bedtime counts the night (badge 6 on the first, badge 7 on the seventh) and clears
// a carried bone, whether it plays through or is skipped; then the night-to-day step.
TEST_F(DayCycleNis, BedtimeCountsTheNightEitherWay)
{
    const struct
    {
        u32 nightsBefore;
        int tapFrame;
        bool badge6;
        bool badge7;
    } rows[] = {{0, -1, true, false}, {0, 0, true, false},  {1, 0, false, false},
                {5, 0, false, false}, {6, -1, false, true}, {7, 0, false, false}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.nightsBefore);
        for (auto& badge : m_badges)
            badge.awarded = 0;
        Save().SetData_StoryCounters(6, row.nightsBefore);
        Story story = At(6, 14);
        story.boneCarried = true;
        Build<game::BedtimeNISScene>(story, true, "BG_BedroomNIS", false, false);
        EXPECT_EQ(Save().GetData_StoryCounters(6), row.nightsBefore + 1);
        EXPECT_FALSE(Save().GetData_BoneCarried());
        EXPECT_EQ(Badge(6), row.badge6);
        EXPECT_EQ(Badge(7), row.badge7);
        RunToEnd(row.tapFrame);
        EXPECT_TRUE(Ended());
        EXPECT_EQ(Save().GetData_TimeOfDay(), 15);
        EXPECT_EQ(Save().GetData_PendingWalkIn(), 0);
        EXPECT_EQ(Save().GetData_StoryCounters(6), row.nightsBefore + 1);
    }
}

// Each dialogue's first speaker talks while the other listens, looping: Dad on
// "Bed_Listen", the heroine on "Idle24". The hint button does nothing.
TEST_F(DayCycleNis, BedtimeDialoguesHaveTheirSpeakers)
{
    std::set<u32> seen;
    for (u32 seed = 1; seen.size() < 3 && seed < 60; ++seed)
    {
        il::GameHost::s_pGameHost->SetRandomSeed(seed);
        MarkAudio();
        game::BedtimeNISScene* scene = Bedtime();
        scene->PressedHint();
        RunUntil([this] { return !Heard().empty(); });
        Frame();
        const std::string first = Heard().front();
        u32 dialogue = 0;
        while (first != game::BedtimeNISScenees::CLIPS[dialogue][0])
            ++dialogue;
        SCOPED_TRACE(first);
        seen.insert(dialogue);
        const bool dadListens = first.compare(0, 4, "QUQU") == 0;
        il::TileAnimation* listener = dadListens ? scene->GetDad() : scene->GetQuilla();
        il::TileAnimation* speaker = dadListens ? scene->GetQuilla() : scene->GetDad();
        EXPECT_TRUE(listener->IsLooping());
        EXPECT_FALSE(speaker->IsLooping());
        EXPECT_EQ(listener->GetLastSequenceHash(), H(dadListens ? "Bed_Listen" : "Idle24"));
        EXPECT_EQ(speaker->GetLastSequenceHash(), scene->GetSequenceList(first).front());
        RunToEnd(-1);
        EXPECT_EQ(HeardOf({game::BedtimeNISScenees::CLIPS[dialogue][0], game::BedtimeNISScenees::CLIPS[dialogue][1]}),
                  std::vector<std::string>(
                      {game::BedtimeNISScenees::CLIPS[dialogue][0], game::BedtimeNISScenees::CLIPS[dialogue][1]}));
        EXPECT_FALSE(Heard("h_KROM_HintButtonSfx_6"));
    }
    EXPECT_EQ(seen.size(), 3u);
}
} // namespace
