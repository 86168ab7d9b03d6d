/*
 * Tests the ready-made sequencer items: timed waits, member-function calls with and without a
 * parameter, calls repeated until they give a wanted bool, and items that play, hold or wait on a
 * tile animation. FramesToEmpty drives a Sequencer with fixed frame times and reports the frame in
 * which it emptied, which is how most rows say when an item ends. Counter logs each call in order
 * so that the member-call tests can compare call sequences. The AnimItems fixture builds a small
 * two-sequence animation and steps it before the sequencer each frame.
 */
#include "engine/core/FixedPoint.h"
#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/Sequencer.h"
#include "framework/scenes/WaitSeqItem.h"
#include "tests/support/AnimFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace ilfw;
using il::u32;

// Frames of ms until the sequencer is empty; the count of the frame it emptied in.
int FramesToEmpty(Sequencer& sequencer, u32 ms, int limit = 1000)
{
    // Counts from 1, so an item that ends in its first update gives 1; -1 means the sequencer was
    // still busy after limit frames.
    for (int frame = 1; frame <= limit; ++frame)
    {
        sequencer.Update(ms);
        if (sequencer.IsEmpty())
            return frame;
    }
    return -1;
}

TEST(WaitSeqItem, EndsInTheFrameTheSummedTimesReachTheDuration)
{
    const struct
    {
        u32 duration;
        u32 frameMs;
        int frames;
    } rows[] = {{1000, 30, 34}, {990, 30, 33}, {991, 30, 34}, {0, 30, 1}, {0, 0, 1}, {30, 30, 1}, {31, 30, 2}};
    for (const auto& row : rows)
    {
        Sequencer sequencer;
        sequencer.AppendItem(new WaitSeqItem(row.duration, 0));
        EXPECT_EQ(FramesToEmpty(sequencer, row.frameMs), row.frames) << row.duration << " / " << row.frameMs;
    }
}

TEST(WaitSeqItem, RestartsItsCountWhenStartedAgain)
{
    WaitSeqItem wait(100);
    wait.Initialize();
    // Update answers false once the item is done, here because 100 ms reach the 100 ms duration;
    // after a second Initialize the count starts over, so 60 ms leave it running and Update
    // answers true.
    EXPECT_FALSE(wait.Update(100));
    wait.Initialize();
    EXPECT_TRUE(wait.Update(60));
}

// --- Member calls -------------------------------------------------------------------

class Counter
{
public:
    virtual ~Counter() = default;
    virtual void Bump() { m_calls.push_back("base"); }
    void Add(u32 value) { m_calls.push_back("add " + std::to_string(value)); }
    void Say(std::string text)
    {
        m_calls.push_back(text);
        text += "!";
    }
    void Sum(const std::vector<u32>& values)
    {
        u32 sum = 0;
        for (u32 v : values)
            sum += v;
        m_calls.push_back("sum " + std::to_string(sum));
    }
    // Logs the raw fixed-point value, so the 3/2 passed below appears as 98304, that is 1.5 ×
    // 65536.
    void Scale(il::Fixed factor) { m_calls.push_back("scale " + std::to_string(factor.GetRaw())); }
    // True from the m_iUntilReady-th call on; Busy the opposite.
    bool Ready()
    {
        m_calls.push_back("ready?");
        // Pre-decrement: with m_iUntilReady at 3 the calls answer false, false, true; at 1 or less
        // the first call is already true.
        return --m_iUntilReady <= 0;
    }
    // Goes through Ready, so it also logs "ready?" and counts down.
    bool Busy() { return !Ready(); }

    std::vector<std::string> m_calls;
    int m_iUntilReady = 0;
};

class Derived : public Counter
{
public:
    void Bump() override { m_calls.push_back("derived"); }
};

TEST(ClassFuncSeqItems, CallOnceInTheFrameTheyStartWithVirtualDispatch)
{
    Derived derived;
    Counter* object = &derived;
    Sequencer sequencer;
    // ClassFunc<Counter, &Counter::Bump> calls through the Counter pointer, so the override in
    // Derived runs.
    sequencer.AppendItem(new ClassFuncSeqItem(&ClassFunc<Counter, &Counter::Bump>, object, 0));
    sequencer.AppendItem(
        new ClassFuncSeqItemWithParam<u32>(&ClassFuncWithParam<Counter, u32, &Counter::Add>, object, 42u, 0));
    // One item per Update: the first frame runs only Bump and the second only Add.
    sequencer.Update(30);
    EXPECT_EQ(derived.m_calls, (std::vector<std::string>{"derived"}));
    sequencer.Update(30);
    EXPECT_EQ(derived.m_calls, (std::vector<std::string>{"derived", "add 42"}));
    EXPECT_TRUE(sequencer.IsEmpty());
}

TEST(ClassFuncSeqItems, ValuesAreCopiedAndReferencesKept)
{
    Counter counter;
    std::string text = "hello";
    std::vector<u32> values = {1, 2};
    Sequencer sequencer;
    sequencer.AppendItem(new ClassFuncSeqItemWithParam<std::string>(
        &ClassFuncWithParam<Counter, std::string, &Counter::Say>, &counter, text, 0));
    sequencer.AppendItem(new ClassFuncSeqItemWithParam<const std::vector<u32>&>(
        &ClassFuncWithParam<Counter, const std::vector<u32>&, &Counter::Sum>, &counter, values, 0));
    sequencer.AppendItem(new ClassFuncSeqItemWithParam<il::Fixed>(
        &ClassFuncWithParam<Counter, il::Fixed, &Counter::Scale>, &counter, il::Fixed(3) / il::Fixed(2), 0));
    text = "changed";
    values.push_back(10); // the item refers to the caller's vector
    for (int i = 0; i < 3; ++i)
        sequencer.Update(30);
    EXPECT_EQ(counter.m_calls, (std::vector<std::string>{"hello", "sum 13", "scale 98304"}));
}

TEST(ClassFuncSeqItems, CheckBoolCallsEveryFrameUntilTheWantedResult)
{
    const struct
    {
        int untilReady; // calls until the function answers the wanted result
        bool wanted;
        int frames;
    } rows[] = {{1, true, 1}, {3, true, 3}, {1, false, 1}, {2, false, 2}};
    for (const auto& row : rows)
    {
        Counter counter;
        counter.m_iUntilReady = row.untilReady;
        Sequencer sequencer;
        const ClassCheckBoolFuncSeqItem::Function check =
            row.wanted ? &ClassReturnFunc<Counter, &Counter::Ready> : &ClassReturnFunc<Counter, &Counter::Busy>;
        sequencer.AppendItem(new ClassCheckBoolFuncSeqItem(check, &counter, row.wanted, 0));
        EXPECT_EQ(FramesToEmpty(sequencer, 30), row.frames) << row.untilReady << " " << row.wanted;
        // One logged call per frame shows that the check runs exactly once in each Update.
        EXPECT_EQ(counter.m_calls.size(), static_cast<size_t>(row.frames));
    }
}

// --- Animations ---------------------------------------------------------------------

const u32 IDLE = il::HashLiteral("Idle");
const u32 THREE = il::HashLiteral("Three");

// "Idle" (1 frame) and "Three" (3 frames), at the default 12 frames a second.
class AnimItems : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string name = m_folder.Save(
            "Items",
            testsupport::TileResource({testsupport::TileSequence(IDLE, 1), testsupport::TileSequence(THREE, 3)}));
        m_data.reset(new il::TileAnimData(name.c_str(), false, false));
        m_animation.reset(new il::TileAnimation(m_data.get()));
    }

    // One frame as a scene runs it: the animation, then the sequencer.
    void Frame(u32 ms = 100)
    {
        // Animation first, then sequencer: an item that checks IsAnimEnded sees this frame's step.
        m_animation->Update(ms);
        m_sequencer.Update(ms);
    }

    testsupport::AnimFolder m_folder;
    // Declared before m_animation, so it is destroyed after the animation that uses it.
    std::unique_ptr<il::TileAnimData> m_data;
    std::unique_ptr<il::TileAnimation> m_animation;
    // Emptied before the animation goes.
    Sequencer m_sequencer;
};

TEST_F(AnimItems, PlayAndWaitEndsInTheFrameTheSequenceEnds)
{
    // With false in the fourth argument the item waits for the sequence to end; the next test
    // passes true and does not wait.
    m_sequencer.AppendItem(new PlayAnimSequenceSeqItem(m_animation.get(), THREE, 1, false, 0));
    Frame();
    EXPECT_EQ(m_animation->GetLastSequenceHash(), THREE);
    EXPECT_EQ(m_animation->GetCurrentFrame(), 1u);
    int frames = 1;
    // frames < 10 caps the loop, so an item that never ends fails the count instead of hanging.
    while (!m_sequencer.IsEmpty() && frames < 10)
    {
        EXPECT_FALSE(m_animation->IsAnimEnded());
        Frame();
        ++frames;
    }
    EXPECT_TRUE(m_animation->IsAnimEnded());
    // Frame 1 shows frame 1 and frame 2 the last; the step past it in frame 3 ends it.
    EXPECT_EQ(frames, 3);
}

TEST_F(AnimItems, NoWaitLetsTheNextItemStartInTheNextFrame)
{
    Counter counter;
    // With true in the fourth argument the item is done once it starts, so Bump runs in frame 2
    // while THREE is still playing.
    m_sequencer.AppendItem(new PlayAnimSequenceSeqItem(m_animation.get(), THREE, 0, true, 0));
    m_sequencer.AppendItem(new ClassFuncSeqItem(&ClassFunc<Counter, &Counter::Bump>, &counter, 0));
    Frame();
    Frame();
    EXPECT_EQ(counter.m_calls.size(), 1u);
    EXPECT_EQ(m_animation->GetLastSequenceHash(), THREE);
    EXPECT_FALSE(m_animation->IsAnimEnded());
}

TEST_F(AnimItems, HoldShowsTheFrameUnflippedAndIsDoneAtOnce)
{
    m_animation->SetHFlip(true);
    m_animation->SetVFlip(true);
    // Holding shows frame 2 of THREE, clears both flips set above and ends in the frame it starts;
    // three more 100 ms frames leave frame 2 in place.
    m_sequencer.AppendItem(new HoldAnimSequenceSeqItem(m_animation.get(), THREE, 2, 0));
    Frame();
    EXPECT_TRUE(m_sequencer.IsEmpty());
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(m_animation->GetLastSequenceHash(), THREE);
    EXPECT_EQ(m_animation->GetCurrentFrame(), 2u);
    EXPECT_FALSE(m_animation->GetHFlip());
    EXPECT_FALSE(m_animation->GetVFlip());
}

TEST_F(AnimItems, WaitOnAnimStartsNothingAndWaitsForTheEnd)
{
    // Started outside the sequencer; the wait item must not restart it.
    m_animation->Play(THREE, 0);
    m_sequencer.AppendItem(new WaitOnAnimSeqItem(m_animation.get(), 440));
    Frame();
    EXPECT_EQ(m_animation->GetCurrentFrame(), 1u); // not restarted
    // Still queued after its first frame, and found by its id 440.
    EXPECT_EQ(m_sequencer.HasSeqID(440), 1u);
    Frame();
    EXPECT_FALSE(m_animation->IsAnimEnded());
    EXPECT_FALSE(m_sequencer.IsEmpty());
    // Three frames at 12 a second last 250 ms; this third 100 ms frame passes that, and the item
    // ends in the same frame as the animation.
    Frame();
    EXPECT_TRUE(m_animation->IsAnimEnded());
    EXPECT_TRUE(m_sequencer.IsEmpty());
    // On an animation that has ended already it ends in its first frame.
    m_sequencer.AppendItem(new WaitOnAnimSeqItem(m_animation.get(), 0));
    Frame();
    EXPECT_TRUE(m_sequencer.IsEmpty());
}
} // namespace
