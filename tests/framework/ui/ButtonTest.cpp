/*
 * Tests ilfw::Button on the "Button" tile art that ButtonFixture writes. State names select
 * sequences in the button's animation, which is registered with an AnimationEngine. HitTest checks
 * the 40x20 Hotspot0 rectangle offset by the button's position. Prompt flips between the Prompt
 * sequence and the current state's sequence. The fixture saves the art before loading the
 * animation data and destroys the button before that data.
 */
#include "framework/ui/Button.h"

#include "engine/core/Hash.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"

#include "ButtonFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using il::Fixed;
using il::Vector2;

class ButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The art must be on disk before TileAnimData loads "Button" on the next line.
        uitest::SaveButtonArt(m_folder);
        m_data.reset(new il::TileAnimData("Button", false, false));
        // Placed at (100, 50) with depth 3, so the hotspot spans (100, 50) to (140, 70).
        m_button.reset(new ilfw::Button(m_data.get(), m_engine, il::Vector3(Fixed(100), Fixed(50), Fixed(3))));
    }
    void TearDown() override
    {
        // The button goes before the data its animation was built from.
        m_button.reset();
        m_data.reset();
    }

    il::TileAnimation& Anim() { return *m_button->GetAnimation(); }

    // Declared first so the art folder outlives the data and button destroyed after it.
    testsupport::AnimFolder m_folder;
    il::AnimationEngine m_engine;
    std::unique_ptr<il::TileAnimData> m_data;
    std::unique_ptr<ilfw::Button> m_button;
};

TEST_F(ButtonTest, StartsBlankAndAnswersByStateName)
{
    EXPECT_TRUE(m_engine.HasAnimation(&Anim()));
    EXPECT_EQ(m_button->GetPosition(), il::Vector3(Fixed(100), Fixed(50), Fixed(3)));
    EXPECT_FALSE(m_button->IsEnabled());
    EXPECT_FALSE(m_button->IsLocked());
    EXPECT_TRUE(m_button->IsVisible());
    EXPECT_EQ(m_button->m_uId, 0u);
    // No state is set until Enable or SetState, so the name is empty and no state test holds.
    EXPECT_STREQ(m_button->GetState(), "");
    EXPECT_FALSE(m_button->IsActive());
    EXPECT_FALSE(m_button->IsTriggered());

    m_button->Enable();
    // Enable switches to "Active", which is what IsActive tests.
    EXPECT_TRUE(m_button->IsActive());
    EXPECT_EQ(Anim().GetLastSequenceHash(), il::HashLiteral("Active"));
    m_button->SetState("Select");
    EXPECT_TRUE(m_button->IsEnabled());
    // "Select" keeps the button enabled but is no longer the active state.
    EXPECT_FALSE(m_button->IsActive());
    m_button->SetState("Trigger");
    EXPECT_TRUE(m_button->IsTriggered());
    m_button->Disable();
    EXPECT_FALSE(m_button->IsEnabled());
    // Disable sets the "Inactive" state.
    EXPECT_STREQ(m_button->GetState(), "Inactive");

    // A name without a sequence is stored all the same.
    m_button->SetState("Nowhere");
    // The state is stored whether or not the art has a matching sequence.
    EXPECT_STREQ(m_button->GetState(), "Nowhere");
}

TEST_F(ButtonTest, SettingTheCurrentStateRestartsItsSequence)
{
    m_button->Enable();
    m_engine.Update(100);
    // Each sequence has two frames, so one update of 100 moves it to frame 1.
    ASSERT_EQ(Anim().GetCurrentFrame(), 1);
    m_button->SetState("Active");
    // Setting the same state again restarts from frame 0 rather than being ignored.
    EXPECT_EQ(Anim().GetCurrentFrame(), 0);
}

TEST_F(ButtonTest, HitTestTakesAllFourEdgesAndHonoursTheChecks)
{
    // The hotspot covers (100, 50) to (140, 70) in screen coordinates.
    const struct
    {
        float x, y;
        bool hit;
    } rows[] = {{100, 50, true},      {140, 70, true},     {120, 60, true},     {140.01f, 60, false},
                {120, 70.01f, false}, {99.99f, 60, false}, {120, 49.99f, false}};
    m_button->Enable();
    for (const auto& row : rows)
        EXPECT_EQ(m_button->HitTest(Vector2(Fixed(row.x), Fixed(row.y)), true, true), row.hit) << row.x << "," << row.y;

    const Vector2 inside(Fixed(120), Fixed(60));
    m_button->SetLocked(true);
    // Locked only refuses when the third argument asks for the lock check.
    EXPECT_TRUE(m_button->HitTest(inside, true, false));
    EXPECT_FALSE(m_button->HitTest(inside, true, true));
    m_button->SetLocked(false);
    m_button->SetVisible(false);
    EXPECT_FALSE(m_button->IsVisible());
    EXPECT_FALSE(m_button->HitTest(inside, true, false));
    // Invisible only refuses when the second argument asks for the visibility check.
    EXPECT_TRUE(m_button->HitTest(inside, false, false));

    // Moving the button moves its hotspot.
    m_button->SetVisible(true);
    m_button->SetPosition(Fixed(0), Fixed(0));
    // SetPosition changes x and y only; the depth stays 3.
    EXPECT_EQ(m_button->GetPosition().z, Fixed(3));
    EXPECT_FALSE(m_button->HitTest(inside, true, true));
    // At (0, 0) the hotspot's far corner is (40, 20), still inside because edges are inclusive.
    EXPECT_TRUE(m_button->HitTest(Vector2(Fixed(40), Fixed(20)), true, true));
}

TEST_F(ButtonTest, PromptAlternatesWithTheStateSequence)
{
    m_button->Enable();
    m_engine.Update(100);
    m_button->Prompt();
    // The first Prompt plays the Prompt sequence while the stored state and IsActive stay
    // unchanged.
    EXPECT_EQ(Anim().GetLastSequenceHash(), il::HashLiteral("Prompt"));
    EXPECT_STREQ(m_button->GetState(), "Active");
    EXPECT_TRUE(m_button->IsActive());
    m_engine.Update(100);
    m_button->Prompt();
    // A second Prompt returns to the state's sequence from frame 0, and a third Prompt goes back
    // to Prompt.
    EXPECT_EQ(Anim().GetLastSequenceHash(), il::HashLiteral("Active"));
    EXPECT_EQ(Anim().GetCurrentFrame(), 0);
    EXPECT_STREQ(m_button->GetState(), "Active");
    m_button->Prompt();
    EXPECT_EQ(Anim().GetLastSequenceHash(), il::HashLiteral("Prompt"));
}

TEST_F(ButtonTest, DestructionTakesTheAnimationOutOfTheEngine)
{
    m_button.reset();
    // The button's destructor removes its animation, leaving the engine with none.
    EXPECT_TRUE(m_engine.GetAnimations().empty());
}
} // namespace
