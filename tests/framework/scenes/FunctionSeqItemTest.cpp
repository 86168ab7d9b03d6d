#include "framework/scenes/FunctionSeqItem.h"

#include "ProbeItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using il::u32;
using ilfw::Sequencer;
using ilfw::SequencerItem;
using scenetest::Log;
using scenetest::Probe;

// What each Update of the sequencer logs, frame by frame, until it is empty (at most
// ten frames).
std::vector<Log> RunFrames(Sequencer& sequencer, Log& log)
{
    std::vector<Log> frames;
    for (int i = 0; i < 10 && !sequencer.IsEmpty(); ++i)
    {
        log.clear();
        sequencer.Update(30);
        frames.push_back(log);
    }
    return frames;
}

TEST(FunctionSeqItemTest, FunctionRunsInItsFirstFrameAndTheNextItemStartsAFrameLater)
{
    Sequencer sequencer;
    Log log;
    sequencer.AppendItem(new ilfw::FunctionSeqItem([&log] { log.push_back("f"); }));
    sequencer.AppendItem(new Probe(log, "n", 0));
    const std::vector<Log> expected = {{"f"}, {"nI", "nU30", "nT", "nD"}};
    EXPECT_EQ(RunFrames(sequencer, log), expected);
}

TEST(FunctionSeqItemTest, ConditionalFunctionCallsOnlyTheMatchingFunction)
{
    for (bool condition : {true, false})
    {
        Sequencer sequencer;
        Log log;
        int asked = 0;
        // The branch not taken is empty: calling it would throw.
        boost::function<void()> ifTrue, ifFalse;
        (condition ? ifTrue : ifFalse) = [&log] { log.push_back("taken"); };
        sequencer.AppendItem(new ilfw::ConditionalFunctionSeqItem(
            [&]
            {
                ++asked;
                return condition;
            },
            ifTrue, ifFalse));
        EXPECT_EQ(RunFrames(sequencer, log), std::vector<Log>{{"taken"}}) << condition;
        EXPECT_EQ(asked, 1);
    }
}

TEST(FunctionSeqItemTest, CheckBoolRunsUntilTheCheckHoldsFirstFrameIncluded)
{
    for (int falses : {0, 1, 4})
    {
        Sequencer sequencer;
        Log log;
        int calls = 0;
        sequencer.AppendItem(new ilfw::CheckBoolFunctionSeqItem([&] { return calls++ >= falses; }));
        EXPECT_EQ(RunFrames(sequencer, log).size(), static_cast<size_t>(falses + 1)) << falses;
        EXPECT_EQ(calls, falses + 1);
    }
}

// Each row: the condition, which sub-items exist (and how long the chosen one runs),
// and the log of every frame until the sequencer is empty. Every sub-item must be
// deleted exactly once.
struct ChoiceCase
{
    const char* name;
    bool condition;
    bool withTrue, withFalse;
    int trueFrames;
    std::vector<Log> frames;
};

TEST(FunctionSeqItemTest, ConditionallySequenceRunsTheChosenSubItemAndDeletesTheOther)
{
    const ChoiceCase cases[] = {
        {"true chosen, runs two more frames",
         true,
         true,
         true,
         2,
         {{"fD", "tI", "tU30"}, {"tU30"}, {"tU30", "tT", "tD"}}},
        {"false chosen", false, true, true, 0, {{"tD", "fI", "fU30", "fT", "fD"}}},
        {"chosen side null: ends at once, the other deleted with the item", true, false, true, 0, {{"fD"}}},
        {"both null", false, false, false, 0, {{}}},
    };
    for (const ChoiceCase& c : cases)
    {
        Sequencer sequencer;
        Log log;
        SequencerItem* ifTrue = c.withTrue ? new Probe(log, "t", c.trueFrames) : nullptr;
        SequencerItem* ifFalse = c.withFalse ? new Probe(log, "f", 0) : nullptr;
        sequencer.AppendItem(new ilfw::ConditionallySequenceSeqItem([&c] { return c.condition; }, ifTrue, ifFalse));
        EXPECT_EQ(RunFrames(sequencer, log), c.frames) << c.name;
    }
}

TEST(FunctionSeqItemTest, ConditionallySequenceDestroyedEarlyDeletesEachSubItemOnce)
{
    Log log;
    {
        Sequencer sequencer;
        sequencer.AppendItem(new Probe(log, "head", 5));
        sequencer.AppendItem(new ilfw::ConditionallySequenceSeqItem([] { return true; }, new Probe(log, "t", 0),
                                                                    new Probe(log, "f", 0)));
        sequencer.Update(30);
        log.clear();
    } // emptied with the outer item still queued, never started
    EXPECT_EQ(log, (Log{"headT", "headD", "tD", "fD"}));

    // Terminated by id while its sub-item runs: the sub-item is terminated and deleted
    // with the outer item; the sibling went at the choice.
    Sequencer sequencer;
    sequencer.AppendItem(new ilfw::ConditionallySequenceSeqItem([] { return false; }, new Probe(log, "t", 0),
                                                                new Probe(log, "f", 9), 42));
    log.clear();
    sequencer.Update(30);
    EXPECT_EQ(log, (Log{"tD", "fI", "fU30"}));
    log.clear();
    EXPECT_TRUE(sequencer.TerminateItemID(42, false));
    EXPECT_EQ(log, (Log{"fT", "fD"}));
    EXPECT_TRUE(sequencer.IsEmpty());
}
} // namespace
