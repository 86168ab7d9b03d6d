// The input-help pop-up of the game's activity base: the prompt a d-pad press gives in
// an activity played with the stylus, seen on the screen and heard through the audio
// stand-in, and the ways it ends.
#include "ActivityFixture.h"

#include "engine/graphics/TileAnimation.h"
#include "engine/graphics/WindowManager.h"
#include "framework/ui/Button.h"

#include <Kesto/ButtonMPI.h>

namespace
{
using namespace activitytest;
using namespace Vantrel::Kesto;

class ActivityInvalidInputWindowTest : public ActivityFixture
{
protected:
    void SetUp() override
    {
        standin::KeepSwappedScreen(true);
        ActivityFixture::SetUp();
        Sounds().PlayBackgroundMusic("MUS_Quilla_Menu", false);
        m_voice.reset(new il::StreamingSound("QUNA0096", true));
        m_voice->SetLoop(true);
        ASSERT_TRUE(Sounds().Play(m_voice.get(), 1, false));
        Frame();
    }
    void TearDown() override
    {
        m_voice.reset();
        ActivityFixture::TearDown();
        standin::KeepSwappedScreen(false);
    }

    game::ActivityInvalidInputWindow& Window() { return Activity()->GetInvalidInputWindow(); }
    bool WindowOpen() { return Window().GetWindowState() != il::Window::STATE_CLOSED; }
    il::StreamingSound* Music() { return Sounds().GetBackgroundMusic(); }

    // The picture as the player sees it in the screen's centre after a drawn frame:
    // "show", "blank" (the picture is up but on its blank frame) or "-"; then whether
    // the window is open and the scene, the music and the voice are paused.
    std::string Seen(il::TileAnimation* picture, il::u32 rgba, const char* shownSequence)
    {
        Frame(true);
        const std::vector<uint32_t> screen = standin::SwappedScreen();
        const bool lit = !screen.empty() && Near(screen[120 * 320 + 160], rgba);
        std::string seen = "-";
        if (picture->IsVisible())
            seen = picture->GetLastSequenceHash() == il::HashString(shownSequence) ? "show" : "blank";
        EXPECT_EQ(lit, seen == "show") << "frame " << m_frame << ": " << seen;
        const bool paused = Activity()->IsPaused();
        EXPECT_EQ(Music()->IsPaused(), paused) << "frame " << m_frame;
        EXPECT_EQ(m_voice->IsPaused(), paused) << "frame " << m_frame;
        return seen + (WindowOpen() ? " open" : "") + (paused ? " paused" : "");
    }

    // Frames until the pop-up has closed (at most 60): what they showed, one entry a
    // run of equal frames ("show open paused x4").
    std::vector<std::string> Trace(il::TileAnimation* picture, il::u32 rgba, const char* shownSequence)
    {
        std::vector<std::pair<std::string, int>> runs;
        for (int i = 0; i < 60 && (i == 0 || WindowOpen()); ++i)
        {
            const std::string seen = Seen(picture, rgba, shownSequence);
            if (!runs.empty() && runs.back().first == seen)
                ++runs.back().second;
            else
                runs.push_back({seen, 1});
        }
        std::vector<std::string> trace;
        for (const auto& run : runs)
            trace.push_back(run.first + " x" + std::to_string(run.second));
        return trace;
    }

    static bool Near(uint32_t a, uint32_t b)
    {
        for (int shift = 8; shift < 32; shift += 8)
        {
            const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
            if (d < -12 || d > 12)
                return false;
        }
        return true;
    }

    std::unique_ptr<il::StreamingSound> m_voice;
};

// One item a frame: the narration, the picture shown (still on the look it was held
// on), then four blinks of 250 ms (at 100 ms a frame: a hold and three frames of
// waiting for each look), the picture hidden; the pop-up, silent only once the title's
// 5 s narration has ended, closes on the next frame.
const std::vector<std::string> PROMPT = {
    "- open paused x1",
    "show open paused x5",
    "blank open paused x4",
    "show open paused x4",
    "blank open paused x4",
    "show open paused x4",
    "blank open paused x4",
    "show open paused x4",
    "blank open paused x4",
    "- open paused x17",
    "- x1",
};

// A later prompt shows the picture on the blank look the last one held it on.
std::vector<std::string> PromptAgain()
{
    std::vector<std::string> trace = PROMPT;
    trace[1] = "show open paused x4";
    trace.insert(trace.begin() + 1, "blank open paused x1");
    return trace;
}

// First press: the prompt; second: only the click, the pop-up closing again on the
// next frame; third: the prompt again. Presses during a prompt do nothing.
TEST_F(ActivityInvalidInputWindowTest, DpadPressPromptsThenOnlyClicksThenPromptsAgain)
{
    il::TileAnimation* stylus = Activity()->GetStylusPrompt();
    const il::u32 colour = placeholder::STYLUS_PROMPT_COLOUR.rgba;
    const uint32_t channels = standin::AudioChannelCount();
    for (int round = 0; round < 3; ++round)
    {
        const size_t mark = standin::AudioStarts().size();
        standin::PressButtons(kButtonRight);
        if (round == 1)
        {
            EXPECT_EQ(Trace(stylus, colour, "Show"), (std::vector<std::string>{"- open paused x1", "- x1"}));
            EXPECT_EQ(ClipsSince(mark), std::vector<std::string>{"h_KROM_DefaultClickSfx_6"});
        }
        else
        {
            EXPECT_EQ(Trace(stylus, colour, "Show"), round == 0 ? PROMPT : PromptAgain()) << "round " << round;
            EXPECT_EQ(ClipsSince(mark), std::vector<std::string>{"QUNA0096"}) << "round " << round;
        }
        standin::ReleaseButtons(kButtonRight);
        Frame();
        EXPECT_EQ(standin::AudioChannelCount(), channels) << "round " << round;
        EXPECT_STREQ(Activity()->GetBackButton()->GetState(), "Active");
    }
}

// A pause from outside ends a running prompt at once: the picture goes, the narration
// stops, the window's own pauses are undone, and the scene stays paused until resumed.
TEST_F(ActivityInvalidInputWindowTest, OutsidePauseEndsThePromptAtOnce)
{
    il::TileAnimation* stylus = Activity()->GetStylusPrompt();
    const il::u32 colour = placeholder::STYLUS_PROMPT_COLOUR.rgba;
    const uint32_t channels = standin::AudioChannelCount();
    Press(kButtonDown);
    for (int i = 0; i < 3; ++i)
        Seen(stylus, colour, "Show");
    ASSERT_EQ(stylus->IsVisible(), true);
    EXPECT_EQ(standin::AudioChannelCount(), channels + 1);
    // Mid-prompt, A and the d-pad reach nothing: no click, no second prompt.
    const size_t mark = standin::AudioStarts().size();
    Press(kButtonA);
    Press(kButtonLeft);
    EXPECT_TRUE(ClipsSince(mark).empty());
    ASSERT_TRUE(WindowOpen());

    m_manager->PauseScene();
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(stylus->IsVisible());
    EXPECT_TRUE(Activity()->IsPaused());
    EXPECT_TRUE(Window().GetSequencer().IsEmpty());
    Frame(true);
    EXPECT_FALSE(Near(standin::SwappedScreen()[120 * 320 + 160], colour));
    EXPECT_EQ(standin::AudioChannelCount(), channels);
    EXPECT_FALSE(Music()->IsPaused());
    EXPECT_FALSE(m_voice->IsPaused());

    m_manager->ResumeScene();
    EXPECT_FALSE(Activity()->IsPaused());
    EXPECT_STREQ(Activity()->GetBackButton()->GetState(), "Active");
}

// The mirror prompt blinks the d-pad picture with its own narration, and its toggle is
// its own: a stylus prompt after a d-pad prompt still prompts, the next one is the
// dead click.
TEST_F(ActivityInvalidInputWindowTest, StylusPromptMirrorsWithItsOwnToggle)
{
    Press(kButtonUp);
    Frames(60);
    ASSERT_FALSE(WindowOpen());
    il::TileAnimation* dpad = Activity()->GetDPadPrompt();
    const il::u32 colour = placeholder::DPAD_PROMPT_COLOUR.rgba;
    size_t mark = standin::AudioStarts().size();
    Activity()->StylusIsInvalid();
    // The d-pad picture, shown on its idle look, alternates with its highlight and
    // ends the blinks on the idle look.
    const std::vector<std::string> expected = {
        "- open paused x1",     "show open paused x1", "blank open paused x4", "show open paused x4",
        "blank open paused x4", "show open paused x4", "blank open paused x4", "show open paused x4",
        "blank open paused x4", "show open paused x4", "- open paused x1",     "- x1",
    };
    EXPECT_EQ(Trace(dpad, colour, "Idle"), expected);
    EXPECT_EQ(ClipsSince(mark), std::vector<std::string>{"SLNA0003"});

    mark = standin::AudioStarts().size();
    Activity()->StylusIsInvalid();
    Frames(2);
    EXPECT_EQ(ClipsSince(mark), std::vector<std::string>{"h_KROM_DeadClickSfx_6"});
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(Activity()->IsPaused());
}

// An activity deleted in the middle of a prompt leaves no window behind in the window
// manager and no queued item pointing at its pictures.
TEST_F(ActivityInvalidInputWindowTest, ActivityDeletedMidPromptLeavesNothingBehind)
{
    const size_t windows = il::WindowManager::sm_pInstance->GetNormalWindows().size();
    Press(kButtonRight);
    Frames(4);
    ASSERT_TRUE(WindowOpen());
    EXPECT_EQ(il::WindowManager::sm_pInstance->GetNormalWindows().size(), windows + 1);
    m_manager->DestroyScene();
    EXPECT_EQ(il::WindowManager::sm_pInstance->GetNormalWindows().size(), windows - 1);
    Frames(3);
    EXPECT_FALSE(Music()->IsPaused());
}
} // namespace
