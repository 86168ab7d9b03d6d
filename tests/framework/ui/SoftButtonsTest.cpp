/*
 * Tests game::TabrixSoftButtons, a window with a home and a hint button. Touches on it set a
 * pressed flag, and the Trigger and Highlight calls change button states. SaveSoftButtonArt writes
 * three art resources, each with one-frame "Active", "Trigger" and "Highlight" sequences carrying
 * the same hotspot, bounds and "Origin" point. The fixture saves that art when constructed. Make
 * builds the buttons over "Home" and a chosen hint art, and Touch feeds one touch state to the
 * screen before calling HandleInput.
 */
#include "framework/ui/TabrixSoftButtons.h"

#include "engine/core/Hash.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/Screen.h"
#include "framework/ui/Button.h"
#include "tests/support/AnimFixture.h"
#include "tests/support/InputScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// Button art with the states "Active", "Trigger" and "Highlight", a 40x30 hotspot in
// animation space and an "Origin" point where the art meets its corner:
//   "Home": origin at the hotspot's top-left, so on screen it covers (0, 0)-(40, 30);
//   "Hint": origin at the hotspot's top-right, so it covers (280, 0)-(320, 30);
//   "WideHint": a 320-wide hotspot from the right edge: it covers the home button too.
void SaveSoftButtonArt(const testsupport::AnimFolder& folder)
{
    const struct
    {
        const char* name;
        formats::AnimRect hotspot;
        formats::AnimPoint origin;
    } arts[] = {
        {"Home", {0, 0, 40, 30}, {0, 0}}, {"Hint", {0, 0, 40, 30}, {40, 0}}, {"WideHint", {0, 0, 320, 30}, {320, 0}}};
    for (const auto& art : arts)
    {
        std::vector<formats::AnimSequence> states;
        for (const char* state : {"Active", "Trigger", "Highlight"})
        {
            formats::AnimSequence sequence = testsupport::TileSequence(il::HashString(state), 1);
            // The hotspot rect also serves as the bounds rect.
            sequence.rects = {{il::HashLiteral("Hotspot0"), {art.hotspot}}, {il::AnimFile::BOUNDS_RECT, {art.hotspot}}};
            sequence.points = {{il::HashLiteral("Origin"), {art.origin}}};
            states.push_back(sequence);
        }
        folder.Save(art.name, testsupport::TileResource(states));
    }
}

class SoftButtonsTest : public ::testing::Test
{
protected:
    SoftButtonsTest() { SaveSoftButtonArt(m_folder); }

    // The home art is always "Home"; only the hint art can be swapped, so overlap can be tested.
    std::unique_ptr<game::TabrixSoftButtons> Make(const char* hint = "Hint")
    {
        std::unique_ptr<game::TabrixSoftButtons> buttons(new game::TabrixSoftButtons("Home", hint));
        buttons->SetScreen(&m_screen);
        return buttons;
    }
    bool Touch(game::TabrixSoftButtons& buttons, int x, int y, bool pressed)
    {
        m_screen.UpdateTouchState(testsupport::TouchAt(x, y, pressed));
        return buttons.HandleInput();
    }

    testsupport::AnimFolder m_folder;
    il::Screen m_screen{0, 320, 240, 320, 240};
};

TEST_F(SoftButtonsTest, ATouchDownSetsTheFlagOfTheButtonItHits)
{
    enum Setup
    {
        PLAIN,
        HOME_HIDDEN,
        HOME_LOCKED,
        WINDOW_LOCKED,
        WIDE_HINT
    };
    // Each case gives a setup, a touch-down point, whether HandleInput takes the touch, and which
    // pressed flags it sets.
    const struct
    {
        const char* name;
        Setup setup;
        int x, y;
        bool taken, home, hint;
    } cases[] = {
        {"home", PLAIN, 10, 10, true, true, false},
        {"home, far corner", PLAIN, 40, 30, true, true, false},
        {"hint", PLAIN, 300, 20, true, false, true},
        {"between them", PLAIN, 160, 10, false, false, false},
        {"hidden home passes the touch on", HOME_HIDDEN, 10, 10, false, false, false},
        {"locked home passes it on", HOME_LOCKED, 10, 10, false, false, false},
        {"locked window swallows it", WINDOW_LOCKED, 10, 10, true, false, false},
        {"home wins where the hint overlaps it", WIDE_HINT, 10, 10, true, true, false},
        {"the wide hint elsewhere", WIDE_HINT, 160, 10, true, false, true},
    };
    // (40, 30) is the home hotspot's far corner and still hits it. A hidden or locked home lets
    // the touch through untaken, while a locked window takes it but sets no flag. Where the wide
    // hint overlaps home, home wins.
    for (const auto& c : cases)
    {
        std::unique_ptr<game::TabrixSoftButtons> buttons = Make(c.setup == WIDE_HINT ? "WideHint" : "Hint");
        if (c.setup == HOME_HIDDEN)
            buttons->SetHomeButtonVisible(false);
        if (c.setup == HOME_LOCKED)
            buttons->GetHomeButton()->SetLocked(true);
        buttons->SetLocked(c.setup == WINDOW_LOCKED);
        // Each case starts from no touch, since a held touch is not taken as a new press.
        m_screen.ResetTouchState();
        EXPECT_EQ(Touch(*buttons, c.x, c.y, true), c.taken) << c.name;
        EXPECT_EQ(buttons->IsHomePressed(), c.home) << c.name;
        EXPECT_EQ(buttons->IsHintPressed(), c.hint) << c.name;
    }
}

TEST_F(SoftButtonsTest, TriggerAcknowledgesAPressAndTheReleaseUntriggers)
{
    std::unique_ptr<game::TabrixSoftButtons> buttons = Make();
    EXPECT_STREQ(buttons->GetHomeButton()->GetState(), "Active");
    EXPECT_TRUE(Touch(*buttons, 10, 10, true));
    // TriggerHomeButton clears the pressed flag and puts home in "Trigger".
    buttons->TriggerHomeButton();
    EXPECT_FALSE(buttons->IsHomePressed());
    EXPECT_STREQ(buttons->GetHomeButton()->GetState(), "Trigger");
    buttons->HighlightHintButton();
    EXPECT_STREQ(buttons->GetHintButton()->GetState(), "Highlight");

    EXPECT_FALSE(Touch(*buttons, 12, 10, true)) << "held, not just pressed";
    EXPECT_STREQ(buttons->GetHomeButton()->GetState(), "Trigger");

    // Locked, even the release changes nothing.
    buttons->SetLocked(true);
    // While locked, the release is taken (true) but changes no state.
    EXPECT_TRUE(Touch(*buttons, 12, 10, false));
    EXPECT_STREQ(buttons->GetHomeButton()->GetState(), "Trigger");
    buttons->SetLocked(false);

    EXPECT_TRUE(Touch(*buttons, 300, 10, true));
    EXPECT_TRUE(buttons->IsHintPressed());
    // The hint release is not taken; it clears both flags and returns both buttons to "Active".
    EXPECT_FALSE(Touch(*buttons, 300, 10, false));
    EXPECT_FALSE(buttons->IsHintPressed()) << "the release clears the flags";
    EXPECT_STREQ(buttons->GetHomeButton()->GetState(), "Active");
    EXPECT_STREQ(buttons->GetHintButton()->GetState(), "Active");
    buttons->TriggerHintButton();
    buttons->UnHighlightHintButton();
    EXPECT_STREQ(buttons->GetHintButton()->GetState(), "Active");
}
} // namespace
