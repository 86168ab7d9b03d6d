/*
 * Checks the game's sequencer items against one shared tile-animation resource: timed moves with
 * easing and start delays, layer fade-outs, an act followed by an idle loop, several sequences
 * played together, and an instant placement. The fixture builds the resource once per test, hands
 * out tile animations it owns, and steps time with `Frame`, which updates every tile and then the
 * sequencer. Each test appends an item, advances a known number of milliseconds, and reads back
 * positions, layer alpha, sequence hashes or the frame on which the sequencer empties.
 */
#include "game/shell/GameSeqItems.h"
#include "engine/core/Hash.h"
#include "engine/graphics/RectAnimation.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/Sequencer.h"
#include "game/shell/MoveAnimsSeqItem.h"
#include "tests/support/AnimFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace game;
using il::Fixed;
using il::u32;

// The same hashes name the resource's layer and sequences and are used to read them back, so
// building and checking always agree.
const u32 BODY = il::HashLiteral("Body");
const u32 IDLE = il::HashLiteral("Idle");
const u32 TRICK = il::HashLiteral("Trick");
const u32 SPLASH = il::HashLiteral("Splash");

// Animations over one resource: "Idle" (1 frame), "Trick" (3), "Splash" (5) on the
// layer "Body", at the default 12 frames a second.
class GameItems : public ::testing::Test
{
protected:
    void SetUp() override
    {
        formats::AnimResource resource =
            testsupport::TileResource({testsupport::TileSequence(IDLE, 1), testsupport::TileSequence(TRICK, 3),
                                       testsupport::TileSequence(SPLASH, 5)});
        // The layer is named both on the resource and on every frame's layer so that
        // `GetLayerAlpha(BODY)` finds it during the fade-out test.
        resource.layers[0].name = BODY;
        for (auto& sequence : resource.sequences)
            for (auto& frame : sequence.frames)
                frame.layers[0].name = BODY;
        const std::string name = m_folder.Save("Animal", resource);
        m_data.reset(new il::TileAnimData(name.c_str(), false, false));
    }

    // Drops any item a test left in the sequencer, such as a move that is still running.
    void TearDown() override { m_sequencer.Empty(); }

    // The tile stays owned by `m_tiles` until the test ends. The default depth of 5 lets the move
    // tests check that a move never changes z.
    il::TileAnimation* Tile(Fixed x = 0, Fixed y = 0, Fixed depth = 5)
    {
        m_tiles.emplace_back(new il::TileAnimation(m_data.get()));
        m_tiles.back()->SetPosition(x, y, depth);
        return m_tiles.back().get();
    }

    // One frame as a scene runs it: the animations, then the sequencer. Returns
    // whether the sequencer still holds an item.
    bool Frame(u32 ms)
    {
        // Tiles advance before the sequencer, so an item that waits for a sequence to end sees
        // that frame's step already taken.
        for (auto& tile : m_tiles)
            tile->Update(ms);
        m_sequencer.Update(ms);
        return !m_sequencer.IsEmpty();
    }

    // Returns the 1-based frame on which the sequencer became empty, or -1 if it is still busy
    // after 100 frames.
    int FramesToEmpty(u32 ms)
    {
        for (int frame = 1; frame <= 100; ++frame)
            if (!Frame(ms))
                return frame;
        return -1;
    }

    testsupport::AnimFolder m_folder;
    std::unique_ptr<il::TileAnimData> m_data;
    std::vector<std::unique_ptr<il::TileAnimation>> m_tiles;
    ilfw::Sequencer m_sequencer;
};

// --- Moves --------------------------------------------------------------------------

// A 1000 ms move from x 0 to x 100 under each easing, read after the given time.
TEST_F(GameItems, MovesFollowTheirEasing)
{
    // The expected x values fit quadratic curves at t = ms / 1000. In gives 0.5² → 25. Out gives 1
    // − 0.5² → 75. InOut gives 2·0.25² → 12.5 at 250 ms and 87.5 at 750 ms. At 1200 ms the move is
    // past its end and clamps to 100.
    const struct
    {
        MoveAnimsSeqItem::eEasing easing;
        u32 ms;
        double x;
    } rows[] = {
        {MoveAnimsSeqItem::eEasingLinear, 500, 50},  {MoveAnimsSeqItem::eEasingIn, 500, 25},
        {MoveAnimsSeqItem::eEasingOut, 500, 75},     {MoveAnimsSeqItem::eEasingInOut, 500, 50},
        {MoveAnimsSeqItem::eEasingInOut, 250, 12.5}, {MoveAnimsSeqItem::eEasingInOut, 750, 87.5},
        {MoveAnimsSeqItem::eEasingOut, 1000, 100},   {MoveAnimsSeqItem::eEasingIn, 1200, 100},
    };
    for (const auto& row : rows)
    {
        il::TileAnimation* tile = Tile(0, 40);
        m_sequencer.AppendItem(new MoveAnimsSeqItem(
            std::map<il::TileAnimation*, MoveAnimsSeqItem::DestinationData>{
                {tile, {il::Vector2(Fixed(100), Fixed(40)), Fixed()}}},
            1000, row.easing, 0));
        const bool running = Frame(row.ms);
        EXPECT_EQ(tile->GetPosition().x, Fixed(row.x)) << row.easing << " at " << row.ms;
        EXPECT_EQ(tile->GetPosition().y, Fixed(40));
        EXPECT_EQ(tile->GetPosition().z, Fixed(5)) << "depth kept";
        // The item reports done once elapsed time reaches the duration, so it has ended both at
        // exactly 1000 ms and after overshooting.
        EXPECT_EQ(running, row.ms < 1000) << row.easing << " at " << row.ms;
        // Emptying between rows starts each row with a fresh move on a fresh tile.
        m_sequencer.Empty();
    }
}

// Delays are 0, 400 and 1500 within a 1500 ms move, so each tile moves over the time that remains
// after its delay. For "late" that is 1100 ms.
TEST_F(GameItems, StartDelaysHoldAnimationsBackUntilTheyRunOut)
{
    il::TileAnimation* early = Tile(0, 0);
    il::TileAnimation* late = Tile(0, 0);
    il::TileAnimation* whole = Tile(0, 0);
    const il::Vector2 to(Fixed(110), Fixed(-22));
    m_sequencer.AppendItem(new MoveAnimsSeqItem(
        std::map<il::TileAnimation*, MoveAnimsSeqItem::DestinationData>{
            {early, {to, Fixed()}}, {late, {to, Fixed(400)}}, {whole, {to, Fixed(1500)}}},
        1500, MoveAnimsSeqItem::eEasingLinear, 3));
    Frame(400);
    EXPECT_EQ(late->GetPosition().x, Fixed(0));
    EXPECT_EQ(whole->GetPosition().x, Fixed(110)) << "a delay as long as the move arrives at once";
    // The total is now 950 ms. "late" is 550 of its 1100 ms in, so it is halfway: x 0→110 gives 55
    // and y 0→−22 gives −11.
    Frame(550); // halfway through the late one's 1100 ms
    EXPECT_EQ(late->GetPosition().x, Fixed(55));
    EXPECT_EQ(late->GetPosition().y, Fixed(-11));
    // At 1499 ms the item is still running, and the final 1 ms reaches 1500 and ends it.
    EXPECT_TRUE(Frame(549));
    EXPECT_FALSE(Frame(1));
    for (il::TileAnimation* tile : {early, late, whole})
        EXPECT_EQ(tile->GetPosition(), il::Vector3(to, Fixed(5)));
}

TEST_F(GameItems, AnyAnimationMovesAndAZeroMoveIsDoneAtOnce)
{
    // A non-tile animation takes the overload keyed by `il::Animation*`. It also keeps its own
    // depth (3), while the tile keeps 5.
    il::RectAnimation rect(Fixed(10), Fixed(10));
    rect.SetPosition(il::Vector3(Fixed(10), Fixed(20), Fixed(3)));
    il::TileAnimation* tile = Tile(10, 20);
    m_sequencer.AppendItem(
        new MoveAnimsSeqItem(std::map<il::Animation*, il::Vector2>{{&rect, il::Vector2(Fixed(30), Fixed(60))},
                                                                   {tile, il::Vector2(Fixed(30), Fixed(60))}},
                             1000, MoveAnimsSeqItem::eEasingIn, 0));
    // With Easing In at half time the factor is 0.25, so x 10→30 gives 15 and y 20→60 gives 30.
    Frame(500);
    EXPECT_EQ(rect.GetPosition(), il::Vector3(Fixed(15), Fixed(30), Fixed(3)));
    EXPECT_EQ(tile->GetPosition(), il::Vector3(Fixed(15), Fixed(30), Fixed(5)));
    // The activities' 0 ms move: every animation at its destination in the first update.
    m_sequencer.Empty();
    // With a 0 ms duration, the target of (0,0) is applied and the item finishes on the first
    // update.
    m_sequencer.AppendItem(new MoveAnimsSeqItem(std::map<il::Animation*, il::Vector2>{{&rect, il::Vector2()}}, 0,
                                                MoveAnimsSeqItem::eEasingLinear, 0));
    EXPECT_EQ(FramesToEmpty(30), 1);
    EXPECT_EQ(rect.GetPosition(), il::Vector3(Fixed(0), Fixed(0), Fixed(3)));
}

// --- Fades, plays, placing ----------------------------------------------------------

TEST_F(GameItems, FadeOutTakesTheBodyLayerToInvisible)
{
    il::TileAnimation* a = Tile();
    il::TileAnimation* b = Tile();
    m_sequencer.AppendItem(new FadeOutAnimSeqItem({a, b}, 250, 0));
    Frame(100);
    // 100 of 250 ms gone gives alpha 1 − 0.4 = 0.6, and both tiles fade in step.
    EXPECT_EQ(a->GetLayerAlpha(BODY), Fixed(1) - Fixed(100) / Fixed(250));
    EXPECT_EQ(b->GetLayerAlpha(BODY), a->GetLayerAlpha(BODY));
    // At 200 ms the fade is still running. At 300 ms it has passed 250 and ends at alpha 0.
    EXPECT_TRUE(Frame(100));
    EXPECT_FALSE(Frame(100));
    EXPECT_EQ(a->GetLayerAlpha(BODY), Fixed(0));
    EXPECT_EQ(b->GetLayerAlpha(BODY), Fixed(0));

    il::TileAnimation* c = Tile();
    // A 0 ms fade ends within an update of 0 ms and leaves the layer fully transparent.
    m_sequencer.AppendItem(new FadeOutAnimSeqItem({c}, 0, 0));
    EXPECT_FALSE(Frame(0));
    EXPECT_EQ(c->GetLayerAlpha(BODY), Fixed(0));
}

TEST_F(GameItems, ActThenIdleWhenTheActEndsOrIsCancelled)
{
    // Ending the act naturally and terminating item 537 must both leave the tile idling.
    for (bool cancel : {false, true})
    {
        il::TileAnimation* tile = Tile();
        // The tile starts looping so the test can show that the item turns looping off for the act
        // and back on for the idle.
        tile->SetLoop(true);
        m_sequencer.AppendItem(new ActAndIdleSeqItem(tile, TRICK, IDLE, true, 537));
        Frame(100);
        EXPECT_EQ(tile->GetLastSequenceHash(), TRICK);
        EXPECT_FALSE(tile->IsLooping()) << "the act must end";
        if (cancel)
            EXPECT_TRUE(m_sequencer.TerminateItemID(537, false));
        else
            EXPECT_EQ(FramesToEmpty(100), 3); // frames 1 and 2 shown, then the step past the end
        EXPECT_EQ(tile->GetLastSequenceHash(), IDLE) << cancel;
        EXPECT_EQ(tile->GetCurrentFrame(), 0u);
        EXPECT_TRUE(tile->IsLooping()) << cancel;
    }
}

// "Trick" has 3 frames and "Splash" has 5, so waiting follows "Splash". Without waiting, the item
// ends on its first update while "Splash" is still playing.
TEST_F(GameItems, MultiplePlaysWaitForTheLongestUnlessToldNot)
{
    for (bool noWait : {false, true})
    {
        il::TileAnimation* shortOne = Tile();
        il::TileAnimation* longOne = Tile();
        m_sequencer.AppendItem(new PlayMultipleAnimSequencesSeqItem({{shortOne, TRICK}, {longOne, SPLASH}}, 1, noWait));
        const int frames = FramesToEmpty(100);
        EXPECT_EQ(frames, noWait ? 1 : 5) << noWait; // "Splash" ends stepping past frame 4
        EXPECT_EQ(shortOne->GetLastSequenceHash(), TRICK);
        EXPECT_EQ(longOne->GetLastSequenceHash(), SPLASH);
        EXPECT_EQ(longOne->IsAnimEnded(), !noWait);
    }
}

TEST_F(GameItems, SetPositionPlacesInItsFirstUpdateKeepingTheDepth)
{
    // A depth of 7 differs from the default, which shows that the item sets only x and y.
    il::TileAnimation* tile = Tile(1, 2, 7);
    m_sequencer.AppendItem(new SetTileAnimPosition(tile, il::Vector2(Fixed(160), Fixed(-8))));
    EXPECT_EQ(FramesToEmpty(30), 1);
    EXPECT_EQ(tile->GetPosition(), il::Vector3(Fixed(160), Fixed(-8), Fixed(7)));
}
} // namespace
