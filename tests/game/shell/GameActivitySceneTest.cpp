// The game's activity base on a test activity under a scene manager: the back button,
// the idle timer, the clicks and what leaving stops.
#include "ActivityFixture.h"

#include "framework/ui/Button.h"

#include <Kesto/ButtonMPI.h>

#include <functional>
#include <utility>

namespace
{
using namespace activitytest;
using namespace Vantrel::Kesto;

class GameActivitySceneTest : public ActivityFixture
{
protected:
    // A fresh activity, played, at frame 0 with an empty journal.
    void Restart()
    {
        m_manager->DestroyScene();
        m_manager->Start();
        Frame();
        m_frame = 0;
        m_journal.clear();
    }
};

// Taps on and just past the back button's edges; only a hit leaves, with exit reason 0
// and the menu-select click, and the scene manager then leaves and deletes the activity.
TEST_F(GameActivitySceneTest, BackButtonLeavesWithExitReasonZeroAndItsClick)
{
    const struct
    {
        int x, y;
        bool hit;
    } taps[] = {{64, 10, false}, {10, 32, false}, {150, 100, false}, {63, 31, true}};
    for (const auto& tap : taps)
    {
        const size_t mark = standin::AudioStarts().size();
        m_journal.clear();
        const int frame = m_frame + 1;
        Tap(tap.x, tap.y);
        const Journal expected = tap.hit ? Journal{"done 0@" + std::to_string(frame)} : Journal{};
        EXPECT_EQ(m_journal, expected) << tap.x << "," << tap.y;
        EXPECT_EQ(ClipsSince(mark),
                  tap.hit ? std::vector<std::string>{"h_KROM_MenuSelectSfx_6"} : std::vector<std::string>{})
            << tap.x << "," << tap.y;
    }
    ASSERT_NE(Activity(), nullptr);
    EXPECT_STREQ(Activity()->GetBackButton()->GetState(), "Trigger");
    // Input is locked at once: the activity hears nothing more.
    const size_t mark = standin::AudioStarts().size();
    Press(kButtonA);
    EXPECT_TRUE(ClipsSince(mark).empty());
    for (int i = 0; i < 40 && m_manager->GetSceneId() != AFTER; ++i)
        Frame();
    ASSERT_EQ(m_manager->GetSceneId(), AFTER);
    ASSERT_EQ(m_journal.size(), 3u);
    EXPECT_EQ(m_journal[1].substr(0, 6), "leave@");
    EXPECT_EQ(m_journal[2].substr(0, 7), "delete@");
}

// The buttons an activity leaves alone click in the activity-click category; the
// pause and home buttons do not.
TEST_F(GameActivitySceneTest, UnusedButtonsClick)
{
    const struct
    {
        il::u32 button;
        size_t clicks;
    } rows[] = {{kButtonA, 1},    {kButtonB, 1},     {kButtonLeftShoulder, 1}, {kButtonRightShoulder, 1},
                {kButtonHint, 1}, {kButtonPause, 0}, {kButtonMenu, 0}};
    for (const auto& row : rows)
    {
        const size_t mark = standin::AudioStarts().size();
        Press(row.button);
        EXPECT_EQ(ClipsSince(mark), std::vector<std::string>(row.clicks, "h_KROM_DefaultClickSfx_6")) << row.button;
    }
}

// PlayIdle comes 10 s after the last input or after the activity became idle-active,
// then every 10 s; only the inputs the timer counts restart it, and a pause or an
// input lock holds it off.
TEST_F(GameActivitySceneTest, PlayIdleAfterTenQuietSecondsRestartedOnlyByInput)
{
    typedef std::function<void(TestActivity&)> Action;
    auto press = [](il::u32 buttons) { return Action([buttons](TestActivity&) { standin::PressButtons(buttons); }); };
    auto release = [](il::u32 buttons)
    { return Action([buttons](TestActivity&) { standin::ReleaseButtons(buttons); }); };
    auto touch = [](bool down)
    {
        return Action(
            [down](TestActivity&)
            {
                standin::SendTouch(down ? 100 : 0, 200, 150);
                standin::FlushEvents();
            });
    };
    const struct
    {
        const char* what;
        std::vector<std::pair<int, Action>> script; // before the frame of that number
        Journal idles;
    } rows[] = {
        {"nothing", {}, {"idle@99", "idle@199"}},
        {"A pressed at 20", {{20, press(kButtonA)}, {21, release(kButtonA)}}, {"idle@119", "idle@219"}},
        {"A held from 20 to 60", {{20, press(kButtonA)}, {61, release(kButtonA)}}, {"idle@119", "idle@219"}},
        {"d-pad held from 20 to 60 where it is used",
         {{0, [](TestActivity& a) { a.m_bUsesDpad = true; }}, {20, press(kButtonRight)}, {61, release(kButtonRight)}},
         {"idle@159"}},
        {"touch held from 20, released at 61", {{20, touch(true)}, {61, touch(false)}}, {"idle@160"}},
        {"paused from 20 to 60",
         {{20, [](TestActivity& a) { a.Pause(); }}, {61, [](TestActivity& a) { a.Resume(); }}},
         {"idle@160"}},
        // The d-pad press reaches nothing: no prompt pauses the scene afterwards.
        {"input locked from 20 to 60, d-pad pressed meanwhile",
         {{20, [](TestActivity& a) { a.LockInput(); }},
          {30, press(kButtonRight)},
          {31, release(kButtonRight)},
          {61, [](TestActivity& a) { a.UnlockInput(); }}},
         {"idle@160"}},
    };
    for (const auto& row : rows)
    {
        Restart();
        for (int frame = 1; frame <= 250; ++frame)
        {
            for (const auto& step : row.script)
                if (step.first == frame || (step.first == 0 && frame == 1))
                    step.second(*Activity());
            Frame();
        }
        EXPECT_EQ(m_journal, row.idles) << row.what;
        EXPECT_FALSE(Activity()->IsPaused()) << row.what;
    }
}

// Leaving stops the voice, cut-scene click and effect categories and nothing else.
TEST_F(GameActivitySceneTest, LeaveStopsExactlyVoiceCutSceneClickAndEffects)
{
    Sounds().PlayBackgroundMusic("MUS_Quilla_Menu", false);
    // At most three at once besides the music: the game plays four streams at a time.
    const std::vector<std::vector<il::u32>> batches = {{0, 1, 10}, {2, 4, 5}, {6, 7, 8}, {9, 11, 12}};
    for (const std::vector<il::u32>& batch : batches)
    {
        // The last batch's streams are counted off in the frame after they stopped.
        Frame();
        std::vector<std::unique_ptr<il::StreamingSound>> sounds;
        for (il::u32 category : batch)
        {
            sounds.emplace_back(new il::StreamingSound("QUNA0096", true));
            ASSERT_TRUE(Sounds().Play(sounds.back().get(), category, false)) << category;
        }
        Frame();
        Activity()->Leave();
        for (size_t i = 0; i < batch.size(); ++i)
        {
            const bool stopped = batch[i] == 0 || batch[i] == 1 || batch[i] == 10;
            EXPECT_EQ(sounds[i]->IsPlaying(), !stopped) << "category " << batch[i];
        }
        EXPECT_TRUE(Sounds().GetBackgroundMusic()->IsPlaying());
    }
}
} // namespace
