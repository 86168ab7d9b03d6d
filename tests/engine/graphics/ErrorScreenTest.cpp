#include "engine/graphics/ErrorScreen.h"
#include "engine/graphics/DebugOverlay.h"
#include "engine/graphics/FontManager.h"
#include "engine/graphics/GLTexture.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/WindowManager.h"

#include "tests/engine/graphics/AssetFolders.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/FontWriter.h"

#include "Kesto/ButtonMPI.h"
#include "StandInDisplay.h"
#include "StandInHooks.h"
#include "StandInInput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>

namespace
{
using gfxtest::BLACK;
using gfxtest::GREEN;
using gfxtest::RED;

// Clock step per pass in the wrap test: at 16 ms, pass 300 falls at 4800 ms, still inside the
// five-second wait, and pass 340 falls at 5440 ms, after it.
const uint32_t FRAME_MS = 16;
const uint32_t GIVE_UP = 3000; // iterations: a screen that never returns fails the test

// Runs a script between the iterations of a screen's own loop: at each swap (or sleep)
// the clock moves on by step and the action for that iteration, if any, runs.
class LoopScript
{
public:
    LoopScript(uint32_t step, std::map<uint32_t, std::function<void()>> actions)
        : m_uStep(step), m_actions(std::move(actions))
    {
    }

    // Hook callback: the context is the LoopScript that was registered with the hook. The count
    // starts at 1, so action keys are 1-based pass numbers. The clock moves before the action
    // runs, so the action sees the new time.
    static void Run(void* context)
    {
        LoopScript& script = *static_cast<LoopScript*>(context);
        ++script.m_uCount;
        // A step of 0 leaves the clock alone, as the sleep-hook scripts need.
        if (script.m_uStep != 0)
            standin::AdvanceClock(script.m_uStep);
        // Looked up by exact count, so each action runs at most once.
        const auto action = script.m_actions.find(script.m_uCount);
        if (action != script.m_actions.end())
            action->second();
        if (script.m_uCount > GIVE_UP)
        {
            ADD_FAILURE() << "the screen did not return";
            // Only a hard stop ends a screen that keeps looping, because returning from the hook
            // would let it go on.
            std::abort();
        }
    }

    uint32_t Count() const { return m_uCount; }

private:
    uint32_t m_uStep;
    std::map<uint32_t, std::function<void()>> m_actions;
    // Number of hook calls so far; read back through Count() to check how many passes the screen
    // made.
    uint32_t m_uCount = 0;
};

// Solid glyphs 4 pixels wide advancing 5, one line height high, for every printable
// character.
formats::FontSource PrintableFont(unsigned height)
{
    std::string codes;
    // Covers ' ' through '~', so every printable ASCII character gets a glyph and any message text
    // can be drawn.
    for (char c = ' '; c <= '~'; ++c)
        codes += c;
    return formats::MakeBlockFont(codes, 4, static_cast<uint16_t>(height));
}

class ErrorScreenTest : public graphicstest::GraphicsTest
{
protected:
    // The font files are written before any manager exists, so they are on disk by the time a font
    // is requested.
    void SetUp() override
    {
        graphicstest::GraphicsTest::SetUp();
        WriteFont("VTCurry", 12);
        WriteFont("Debug", 7);
        il::Input::Create(1);
        il::WindowManager::Create();
        il::FontManager::Create();
        il::DebugOverlay::Create();
    }
    void TearDown() override
    {
        // Both hooks are cleared first, because the LoopScripts they point at were locals of the
        // finished test body.
        standin::SetSwapHook(nullptr, nullptr);
        standin::SetSleepHook(nullptr, nullptr);
        il::DebugOverlay::Destroy();
        il::FontManager::Destroy();
        il::WindowManager::Destroy();
        il::Input::Destroy();
        il::GLTexture::UnBind();
        graphicstest::GraphicsTest::TearDown();
    }

    // Writes the glyph table (.fdata) and the texture (.ftex) under Fonts/, named by the same stem
    // that FontManager looks up.
    void WriteFont(const std::string& name, unsigned size)
    {
        const formats::FontSource font = PrintableFont(size);
        m_assets.Write("Fonts/" + formats::FontStem(name, size) + ".fdata", formats::WriteFontData(font));
        m_assets.Write("Fonts/" + formats::FontStem(name, size) + ".ftex", formats::WriteFontTexture(font));
    }

    graphicstest::AssetFolders m_assets;
};

TEST_F(ErrorScreenTest, ErrorScreenWrapsItsMessageAndWaitsFiveSecondsAndA)
{
    // 100 characters: 64 fit in 318 pixels (the 64th crosses it), 36 go to the next
    // line, one font height (12) lower.
    std::vector<uint32_t> screen;
    // Pass 5 captures the frame after the message is drawn. The presses at passes 10 and 11 come
    // only 160 ms in, so they must be ignored.
    LoopScript script(FRAME_MS,
                      {
                          {5, [&] { screen = standin::ReadScreen(); }},
                          {10, [] { standin::PressButtons(Vantrel::Kesto::kButtonA); }},
                          {11, [] { standin::ReleaseButtons(Vantrel::Kesto::kButtonA); }},
                          // Held from before the five seconds: not newly pressed.
                          {300, [] { standin::PressButtons(Vantrel::Kesto::kButtonA); }},
                          {330, [] { standin::ReleaseButtons(Vantrel::Kesto::kButtonA); }},
                          {340, [] { standin::PressButtons(Vantrel::Kesto::kButtonA); }},
                      });
    standin::SetSwapHook(LoopScript::Run, &script);
    il::HangWithMessage("%s", std::string(100, 'a').c_str());
    // The press made in call 340 lets the screen return after one more call, giving 341 calls in
    // all.
    EXPECT_EQ(script.Count(), 341u);

    ASSERT_EQ(screen.size(), 320u * 240u);
    auto at = [&](int x, int y) { return screen[y * 320 + x]; };
    EXPECT_EQ(at(1, 1), GREEN);
    EXPECT_EQ(at(316, 1), GREEN); // character 63 at x 315
    EXPECT_EQ(at(319, 1), BLACK);
    EXPECT_EQ(at(1, 13), GREEN);
    EXPECT_EQ(at(176, 13), GREEN); // character 35 of the second line
    EXPECT_EQ(at(181, 13), BLACK);
    // A third line would start at y 24. It stays black because 100 characters fill only two lines.
    EXPECT_EQ(at(1, 25), BLACK);
    EXPECT_EQ(il::FontManager::sm_pInstance->FindRecord(il::FontManager::sm_pInstance->GetFont("VTCurry", 12))
                  ->referenceCount,
              1u); // the screen released its reference
}

TEST_F(ErrorScreenTest, ErrorScreenCutsItsMessageAt254Characters)
{
    // a, 252 spaces and b fill the 254 characters; the c after them is cut. The fourth
    // line holds characters 192 to 253: b lands at x 305.
    std::vector<uint32_t> screen;
    // Steps of one second pass the five-second wait quickly, so the press at call 6 ends the
    // screen at call 7.
    LoopScript script(1000,
                      {
                          {1, [&] { screen = standin::ReadScreen(); }},
                          {6, [] { standin::PressButtons(Vantrel::Kesto::kButtonA); }},
                      });
    standin::SetSwapHook(LoopScript::Run, &script);
    il::HangWithMessage("a%sbc", std::string(252, ' ').c_str());
    EXPECT_EQ(script.Count(), 7u);
    ASSERT_EQ(screen.size(), 320u * 240u);
    EXPECT_EQ(screen[1 * 320 + 1], GREEN);
    // y 37 lies in the fourth line, which starts at 36 (3 × 12). The c would have been drawn at x
    // 310, so a black pixel at 311 shows that it was cut.
    EXPECT_EQ(screen[37 * 320 + 306], GREEN);
    EXPECT_EQ(screen[37 * 320 + 311], BLACK);
}

TEST_F(ErrorScreenTest, AssertionScreenLogsShowsAndReturnsOnPause)
{
    std::vector<uint32_t> screen;
    LoopScript swaps(0, {{1, [&] { screen = standin::ReadScreen(); }}});
    // The assertion screen draws once on a swap and then polls in sleeps. The two hooks therefore
    // need separate scripts.
    standin::SetSwapHook(LoopScript::Run, &swaps);
    LoopScript sleeps(0, {{3, [] { standin::PressButtons(Vantrel::Kesto::kButtonPause); }}});
    standin::SetSleepHook(LoopScript::Run, &sleeps);

    // Called directly with an expression, function, file and line, as a failed BOOST_ASSERT would
    // call it.
    boost::assertion_failed("count > 0", "Fill", "Bowl.cpp", 42);
    EXPECT_EQ(swaps.Count(), 1u); // drawn once
    EXPECT_EQ(sleeps.Count(), 3u);

    const std::vector<std::string> expected = {
        "ERROR: Assertion failed. Please report this message to a programmer.",
        "Expression: count > 0",
        "Function: Fill",
        "File: Bowl.cpp",
        "Line: 42",
        "Press pause button or hold screen for 2 seconds to continue...",
    };
    const std::vector<std::string> lines = testsupport::LogLines();
    ASSERT_EQ(lines.size(), expected.size());
    // Only the prefix of each log line is compared, so anything the logger appends after the text
    // is ignored.
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].substr(0, expected[i].size()), expected[i]);
    ASSERT_EQ(screen.size(), 320u * 240u);
    // The six lines are 7 pixels apart, which is the Debug font's height. Each one is sampled one
    // pixel in from its top-left corner.
    for (int line = 0; line < 6; ++line)
        EXPECT_EQ(screen[(7 * line + 1) * 320 + 1], RED) << line;
    EXPECT_TRUE(il::DebugOverlay::sm_pInstance->GetScreenStrings().empty());
}

TEST_F(ErrorScreenTest, AssertionScreenReturnsAfterAScreenHeldForTwoSeconds)
{
    const struct
    {
        const char* name;
        std::map<uint32_t, std::function<void()>> script;
        uint32_t sleeps;
    } cases[] = {
        // 118 polls of 17 ms exceed 2000 ms; no sleep after the last.
        {"held", {}, 117},
        // Released after poll 50 and pressed again after poll 55: the count starts over
        // at poll 56.
        {"released and held again",
         {{50, [] { standin::TouchUp(100, 100); }}, {55, [] { standin::TouchDown(100, 100); }}},
         55 + 117},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The touch is down before the screen starts, so the hold is counted from the first poll.
        standin::TouchDown(100, 100);
        LoopScript sleeps(0, c.script);
        standin::SetSleepHook(LoopScript::Run, &sleeps);
        boost::assertion_failed("x", "f", "g.cpp", 1);
        EXPECT_EQ(sleeps.Count(), c.sleeps);
        // Unhooked before the local script goes out of scope.
        standin::SetSleepHook(nullptr, nullptr);
        standin::TouchUp(100, 100);
        // Input is updated twice after the release, so the next case starts with no touch held.
        il::Input::s_pInput->Update(0);
        il::Input::s_pInput->Update(0);
    }
}
} // namespace
