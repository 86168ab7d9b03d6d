// The input-help pop-up in the whole game, over an activity's lines: d-pad presses at
// moments where the activity has a line queued or about to start (its introduction,
// the painting's first-visit demonstration, an idle prompt). While the pop-up speaks no
// other voice starts and the stand-in hears no voice over another; afterwards the
// activity goes on and says the lines it held, none lost and none twice.
#include "StandIn.h"
#include "StandInAudio.h"
#include "StandInInput.h"
#include "engine/graphics/Window.h"
#include "game/activities/a1/A1Scene.h"
#include "game/activities/a3/A3Scene.h"
#include "game/shell/GameActivityScene.h"
#include "tests/game/shell/WholeGameFixture.h"

#include <Kesto/ButtonMPI.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace input_help_over_lines
{
using namespace Vantrel::Kesto;

// Frames an activity gets to reach its first question with the presses in between.
const int MOST_FRAMES = 1500;
// The most frames between prompts, so that a wait before a line is met too.
const int PRESS_EVERY = 10;

struct ActivityRow
{
    const char* name;
    int pickerButton;
    il::u32 scene;
    // The first lines the activity says once entered, in this order.
    std::vector<std::string> firstLines;
};

void PrintTo(const ActivityRow& row, std::ostream* out) { *out << row.name; }

const ActivityRow ACTIVITIES[] = {
    // The first visit's introduction, demonstration and question.
    {"Painting", 3, game::A3Scene::SCENE_ID, {"QUQU0154", "QUNA0151", "QUNA0152", "QUNA0153", "QUQU0155", "QUNA0154"}},
    {"Surfing", 1, game::A1Scene::SCENE_ID, {"QUQU0120A", "QUQU0121"}},
};

class InputHelpOverActivityLines : public gametest::WholeGame
{
protected:
    bool Draws() const override { return false; }
    int MaxFrames() const override { return MOST_FRAMES; }

    static game::GameActivityScene* Activity() { return dynamic_cast<game::GameActivityScene*>(Scenes().GetScene()); }
    static bool WindowOpen()
    {
        game::GameActivityScene* activity = Activity();
        return activity != nullptr && activity->GetInvalidInputWindow().GetWindowState() != il::Window::STATE_CLOSED;
    }
    // Open with its prompt queued: the narration and the blinks, not every second
    // press's lone click.
    static bool Prompting() { return WindowOpen() && !Activity()->GetInvalidInputWindow().GetSequencer().IsEmpty(); }
    // The activity waits for the child with nothing queued (its idle timer may run).
    static bool Waiting() { return Activity() != nullptr && !WindowOpen() && Activity()->IdleTimerIsActive(); }

    // One frame, with the d-pad down in it when pressed (up again in the next). The
    // voices it started, but the pop-up's own narration, are the activity's lines; one
    // started in a frame that leaves the pop-up open started while it spoke.
    void Step(bool press = false)
    {
        const size_t mark = standin::AudioStarts().size();
        if (press)
            standin::PressButtons(kButtonRight);
        Frame();
        if (press)
            standin::ReleaseButtons(kButtonRight);
        const std::vector<standin::AudioStart> starts = standin::AudioStarts();
        for (size_t i = mark; i < starts.size(); ++i)
        {
            const std::string clip = std::filesystem::path(starts[i].path).stem().string();
            if (clip.compare(0, 2, "QU") != 0 || clip == game::ActivityInvalidInputWindow::STYLUS_NARRATION)
                continue;
            m_lines.push_back(clip);
            if (WindowOpen())
                m_overPrompt.push_back(clip + " at frame " + std::to_string(m_frame));
        }
        ++m_frame;
    }

    // A press that gives the prompt (a second one when the first only clicked), then
    // frames until the pop-up has closed. False when the press reached no pop-up (the
    // activity's input was locked).
    bool Prompt()
    {
        Step(true);
        if (WindowOpen() && !Prompting())
        {
            Step();
            Step(true);
        }
        if (!Prompting())
            return false;
        ++m_prompts;
        for (int i = 0; i < 100 && WindowOpen(); ++i)
            Step();
        EXPECT_FALSE(WindowOpen());
        return true;
    }

    // The stand-in's lines for a voice started over another.
    static std::vector<std::string> VoicesOverVoices()
    {
        std::vector<std::string> lines;
        for (const standin::DebugLine& line : standin::DebugLines())
            if (line.text.find("audio: voice ") == 0)
                lines.push_back(line.text);
        return lines;
    }

    std::vector<std::string> m_lines;
    std::vector<std::string> m_overPrompt;
    int m_frame = 0;
    int m_prompts = 0;
};

class InputHelpOverIntroductions : public InputHelpOverActivityLines, public ::testing::WithParamInterface<ActivityRow>
{
};

// From the activity's entry to its first question: a prompt in the frame after each
// line starts (the next is queued), and a prompt after every few frames without one
// (a wait before a line runs).
TEST_P(InputHelpOverIntroductions, HoldsEveryQueuedLineUntilThePromptEnds)
{
    const ActivityRow& row = GetParam();
    ASSERT_TRUE(EnterActivity(row.pickerButton, row.scene));
    int sincePrompt = 0;
    while (!Waiting() && m_frame < MOST_FRAMES)
    {
        const size_t lines = m_lines.size();
        Step();
        if (m_lines.size() > lines || ++sincePrompt >= PRESS_EVERY)
        {
            Prompt();
            sincePrompt = 0;
        }
    }
    ASSERT_TRUE(Waiting()) << "no first question by frame " << m_frame << ", after " << m_prompts << " prompts";
    EXPECT_GE(m_prompts, 3);
    EXPECT_EQ(m_overPrompt, std::vector<std::string>());
    EXPECT_EQ(VoicesOverVoices(), std::vector<std::string>());
    ASSERT_GE(m_lines.size(), row.firstLines.size());
    EXPECT_EQ(std::vector<std::string>(m_lines.begin(), m_lines.begin() + row.firstLines.size()), row.firstLines);
}

INSTANTIATE_TEST_SUITE_P(Activities, InputHelpOverIntroductions, ::testing::ValuesIn(ACTIVITIES),
                         [](const ::testing::TestParamInfo<ActivityRow>& info) { return info.param.name; });

// The painting's idle prompt, pressed for a frame after its first line started: its
// second line waits for the pop-up and is said once it has closed.
TEST_F(InputHelpOverActivityLines, PaintingIdlePromptFinishesAfterThePopUp)
{
    Save().SetData_A3FirstInstruction(false);
    ASSERT_TRUE(EnterActivity(3, game::A3Scene::SCENE_ID));
    while (!Waiting() && m_frame < MOST_FRAMES)
        Step();
    ASSERT_TRUE(Waiting());
    m_lines.clear();
    while (m_lines.empty() && m_frame < MOST_FRAMES)
        Step();
    ASSERT_EQ(m_lines, std::vector<std::string>{"QUQU0168"});
    ASSERT_TRUE(Prompt());
    while (!Waiting() && m_frame < MOST_FRAMES)
        Step();
    EXPECT_EQ(m_lines, (std::vector<std::string>{"QUQU0168", "QUNA0169"}));
    EXPECT_EQ(m_overPrompt, std::vector<std::string>());
    EXPECT_EQ(VoicesOverVoices(), std::vector<std::string>());
}
} // namespace input_help_over_lines
