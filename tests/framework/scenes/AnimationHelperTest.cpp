#include "framework/scenes/AnimationHelper.h"
#include "framework/scenes/AnimationListener.h"

#include "engine/core/ContextPool.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/world/Character.h"
#include "tests/support/AnimFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using il::Fixed;
using il::u32;

const u32 WALK = il::HashLiteral("Walk");
const u32 STEP = il::HashLiteral("Step");
const u32 OTHER = il::HashLiteral("Other");

// "Walker": three frames; the callback "Step" is 5 on frame 1, "Other" 7 on every
// frame. Frame-by-frame storage: no display needed.
class AnimationKitTest : public ::testing::Test
{
protected:
    AnimationKitTest()
    {
        formats::AnimSequence walk = testsupport::TileSequence(WALK, 3);
        walk.callbacks = {{STEP, {0, 5, 0}}, {OTHER, {7, 7, 7}}};
        folder.Save("Walker", testsupport::TileResource({walk}));
        data.reset(new il::TileAnimData("Walker", false, false));
        character.reset(new il::Character(pool, data.get()));
    }

    il::TileAnimation* Animation() { return character->GetTileAnimation(); }

    testsupport::AnimFolder folder;
    il::ContextPool pool;
    std::unique_ptr<il::TileAnimData> data;
    std::unique_ptr<il::Character> character;
};

TEST_F(AnimationKitTest, FrameSpeedTableDefaultsToOneAndKeepsTheLastSpeed)
{
    ilfw::AnimationHelper helper(character.get());
    EXPECT_EQ(helper.GetAnimationFrameSpeed(WALK), Fixed(1));
    helper.AddAnimationFrameSpeed(WALK, Fixed(2));
    helper.AddAnimationFrameSpeed(WALK, Fixed(0.5));
    EXPECT_EQ(helper.GetAnimationFrameSpeed(WALK), Fixed(0.5));
    EXPECT_EQ(helper.GetAnimationFrameSpeed(STEP), Fixed(1));

    Animation()->SetPlaybackSpeed(Fixed(3));
    helper.RestoreDefaultAnimSpeed();
    EXPECT_EQ(Animation()->GetPlaybackSpeed(), Fixed(1));
}

// Each step rounds on its own. The default speed divides in and multiplies out again,
// so away from rest the result is vx / reference whatever the default, a raw unit or
// two short where 1 / default does not divide evenly (1 / 1.5 is raw 43690).
TEST_F(AnimationKitTest, AnimSpeedFollowsTheHorizontalVelocity)
{
    const struct
    {
        double vx, vy, reference, defaultSpeed;
        Fixed::Raw expected;
    } cases[] = {
        {0, 3, 2, 1.5, Fixed(1.5).GetRaw()}, // at rest horizontally: the default speed
        {2, 0, 2, 1, Fixed(1).GetRaw()},     // vx equals the reference
        {4, 0, 2, 1, Fixed(2).GetRaw()},     // twice the reference: twice the default
        {-4, 0, 2, 1, Fixed(2).GetRaw()},    // walking left counts the same
        {1, 0, 3, 1, 21845},                 // a third, truncated
        {2, 0, 2, 1.5, 65535},               // about 1.0, not 1.5
        {4, 0, 2, 1.5, 131070},              // about 2.0
    };
    ilfw::AnimationHelper helper(character.get());
    for (const auto& c : cases)
    {
        character->SetVelocity(il::Vector2(Fixed(c.vx), Fixed(c.vy)));
        EXPECT_EQ(helper.CalculateAnimSpeed(Fixed(c.reference), Fixed(c.defaultSpeed), Fixed(9)).GetRaw(), c.expected)
            << c.vx << " " << c.reference << " " << c.defaultSpeed;
    }
}

struct Heard
{
    std::string who;
    il::TileAnimation* animation;
    u32 key, value;
    bool operator==(const Heard& o) const
    {
        return who == o.who && animation == o.animation && key == o.key && value == o.value;
    }
};

TEST_F(AnimationKitTest, ListenersHearAWatchedMarkerInOrderAfterItWasCleared)
{
    ilfw::AnimationListener listener(Animation());
    std::vector<Heard> heard;
    std::vector<u32> pendingDuringCall;
    for (const char* who : {"first", "second"})
        listener.AddListener(
            [&, who](il::TileAnimation* a, u32 key, u32 value)
            {
                heard.push_back({who, a, key, value});
                pendingDuringCall.push_back(a->GetCallback(key));
            });
    listener.AddCallbackType(STEP);
    listener.AddCallbackType(STEP); // the second check finds it consumed

    Animation()->SetCurrentFrame(1);
    listener.Update();
    const std::vector<Heard> expected = {{"first", Animation(), STEP, 5}, {"second", Animation(), STEP, 5}};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(pendingDuringCall, (std::vector<u32>{0, 0})) << "cleared before any listener ran";
    // "Other" is pending but not watched: neither reported nor cleared.
    EXPECT_EQ(Animation()->GetCallback(OTHER), 7u);

    // Nothing pending on frame 2; removing an absent type changes nothing.
    heard.clear();
    listener.RemoveCallbackType(OTHER);
    Animation()->SetCurrentFrame(2);
    listener.Update();
    EXPECT_TRUE(heard.empty());

    // Both copies of STEP removed, OTHER watched: only OTHER fires.
    listener.RemoveCallbackType(STEP);
    listener.RemoveCallbackType(STEP);
    listener.AddCallbackType(OTHER);
    Animation()->SetCurrentFrame(1);
    listener.Update();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard.front().key, OTHER);
    EXPECT_EQ(Animation()->GetCallback(STEP), 5u);
}

TEST_F(AnimationKitTest, WatchedMarkerWithoutListenersIsConsumed)
{
    ilfw::AnimationListener listener(Animation());
    int calls = 0;
    listener.AddListener([&calls](il::TileAnimation*, u32, u32) { ++calls; });
    listener.RemoveAllListeners();
    listener.AddCallbackType(STEP);
    Animation()->SetCurrentFrame(1);
    listener.Update();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Animation()->GetCallback(STEP), 0u) << "the marker is lost";
}
} // namespace
