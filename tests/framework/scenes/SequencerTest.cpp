#include "framework/scenes/Sequencer.h"

#include "ProbeItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using il::u32;
using ilfw::Sequencer;
using ilfw::SequencerItem;
using scenetest::Log;
using scenetest::Probe;

class SequencerTest : public ::testing::Test
{
protected:
    Probe* Add(const std::string& name, int frames = 0, u32 id = 0)
    {
        // frames is how many extra Updates the probe answers still-running; with 2 it gets three
        // updates, and the third ends it.
        Probe* probe = new Probe(m_log, name, frames, id);
        m_sequencer.AppendItem(probe);
        return probe;
    }

    // What one Update logs.
    Log Frame(u32 ms = 30)
    {
        m_log.clear();
        m_sequencer.Update(ms);
        return m_log;
    }

    Log Take()
    {
        Log taken;
        taken.swap(m_log);
        return taken;
    }

    Log m_log;
    Sequencer m_sequencer;
};

TEST_F(SequencerTest, OneItemIsServicedPerFrame)
{
    EXPECT_EQ(Frame(), Log{});
    Add("A");
    Add("B");
    Add("C");
    // A finishing item is initialized, updated, terminated and deleted in one frame, and the next
    // item waits for the next Update.
    EXPECT_EQ(Frame(16), (Log{"AI", "AU16", "AT", "AD"}));
    EXPECT_EQ(Frame(33), (Log{"BI", "BU33", "BT", "BD"}));
    EXPECT_EQ(Frame(16), (Log{"CI", "CU16", "CT", "CD"}));
    EXPECT_TRUE(m_sequencer.IsEmpty());
    EXPECT_EQ(Frame(), Log{});
}

TEST_F(SequencerTest, ARunningItemEndsInTheFrameItAnswersDone)
{
    Add("A", 2);
    Add("B");
    EXPECT_EQ(Frame(), (Log{"AI", "AU30"}));
    EXPECT_EQ(Frame(), (Log{"AU30"}));
    EXPECT_EQ(Frame(), (Log{"AU30", "AT", "AD"}));
    EXPECT_EQ(Frame(), (Log{"BI", "BU30", "BT", "BD"}));
}

TEST_F(SequencerTest, AnItemEndingItselfInInitializeIsNeitherUpdatedNorTerminated)
{
    Add("A")->m_bEndInInitialize = true;
    Add("B");
    // Ending in Initialize skips Update and Terminate, so the item is only deleted, and B still
    // waits for the next frame.
    EXPECT_EQ(Frame(), (Log{"AI", "AD"}));
    EXPECT_EQ(Frame(), (Log{"BI", "BU30", "BT", "BD"}));
}

TEST_F(SequencerTest, ItemsQueuedByARunningItemGoToTheTail)
{
    // C, added while A runs, goes behind B, so it runs in the third frame.
    Add("A")->m_action = [this] { Add("C"); };
    Add("B");
    Frame();
    Frame();
    EXPECT_EQ(Frame(), (Log{"CI", "CU30", "CT", "CD"}));
}

// The queue: A (id 7, started and running), B (id 0), C (id 7), D (id 5).
TEST_F(SequencerTest, TerminateItemIdRemovesTheFirstOrAllMatches)
{
    const struct
    {
        u32 id;
        bool all;
        bool removed;
        Log log;       // what the call does
        Log remaining; // the names whose deletion the sequencer's destruction logs
    } rows[] = {
        {7, false, true, {"AT", "AD"}, {"BD", "CD", "DD"}},    {7, true, true, {"AT", "AD", "CD"}, {"BD", "DD"}},
        {0, true, true, {"BD"}, {"AT", "AD", "CD", "DD"}},     {5, false, true, {"DD"}, {"AT", "AD", "BD", "CD"}},
        {9, false, false, {}, {"AT", "AD", "BD", "CD", "DD"}}, {9, true, false, {}, {"AT", "AD", "BD", "CD", "DD"}},
    };
    // For id 7 without all, only the started head A goes, terminated and then deleted; with all, C
    // is also deleted, with no Terminate because it never started. An unknown id removes nothing
    // and answers false.
    for (const auto& row : rows)
    {
        Log log;
        {
            Sequencer sequencer;
            sequencer.AppendItem(new Probe(log, "A", 5, 7));
            sequencer.AppendItem(new Probe(log, "B", 0, 0));
            sequencer.AppendItem(new Probe(log, "C", 0, 7));
            sequencer.AppendItem(new Probe(log, "D", 0, 5));
            // After one update A is running and nothing has finished, so all four are still
            // queued.
            sequencer.Update(30);
            EXPECT_EQ(sequencer.HasSeqID(7), 2u);
            log.clear();
            EXPECT_EQ(sequencer.TerminateItemID(row.id, row.all), row.removed) << row.id << " " << row.all;
            EXPECT_EQ(log, row.log) << row.id << " " << row.all;
            log.clear();
        }
        // Closing the scope destroys the sequencer: a started A still queued is terminated and
        // deleted, and the rest are only deleted.
        EXPECT_EQ(log, row.remaining) << row.id << " " << row.all;
    }
}

TEST_F(SequencerTest, TheHeadRemovedByIdIsFollowedByTheNextItem)
{
    Add("A", 5, 3);
    Add("B");
    Frame();
    EXPECT_TRUE(m_sequencer.TerminateItemID(3, false));
    // With the running head gone, the next Update starts B; the second call finds no id 3 left and
    // answers false.
    EXPECT_EQ(Frame(), (Log{"BI", "BU30", "BT", "BD"}));
    EXPECT_FALSE(m_sequencer.TerminateItemID(3, true));
}

TEST_F(SequencerTest, HasSeqIdCountsStartedAndWaitingItems)
{
    Add("A", 5);
    Add("B");
    Add("C", 0, 4);
    Frame();
    // A is started and B is waiting; both carry id 0, so started and waiting items both count.
    EXPECT_EQ(m_sequencer.HasSeqID(0), 2u);
    EXPECT_EQ(m_sequencer.HasSeqID(4), 1u);
    EXPECT_EQ(m_sequencer.HasSeqID(8), 0u);
}

TEST_F(SequencerTest, PrependNeverDisplacesARunningHead)
{
    // Empty queue, then a head not started yet: the new item goes first.
    m_sequencer.Prepend(new Probe(m_log, "B"));
    m_sequencer.Prepend(new Probe(m_log, "A"));
    EXPECT_EQ(Frame(), (Log{"AI", "AU30", "AT", "AD"}));
    EXPECT_EQ(Frame(), (Log{"BI", "BU30", "BT", "BD"}));
    // A running head keeps its place: the new item goes right behind it.
    Add("R", 1);
    Add("C");
    Frame();
    // R still has one update left, so P goes after R and before C.
    m_sequencer.Prepend(new Probe(m_log, "P"));
    EXPECT_EQ(Frame(), (Log{"RU30", "RT", "RD"}));
    EXPECT_EQ(Frame(), (Log{"PI", "PU30", "PT", "PD"}));
    EXPECT_EQ(Frame(), (Log{"CI", "CU30", "CT", "CD"}));
}

TEST_F(SequencerTest, InsertionsAndAppendingSeveral)
{
    Log log;
    Sequencer sequencer;
    SequencerItem* items[] = {new Probe(log, "A"), new Probe(log, "C")};
    // AppendItems returns an iterator to the last item appended; the one returned for zero items
    // puts E at the tail when E is inserted after it.
    const Sequencer::iterator last = sequencer.AppendItems(items, 2);
    EXPECT_EQ(*last, items[1]);
    const Sequencer::iterator end = sequencer.AppendItems(nullptr, 0);
    // B before C and D after C give A B C D, with E after them.
    sequencer.InsertBefore(last, new Probe(log, "B"));
    sequencer.InsertAfter(last, new Probe(log, "D"));
    sequencer.InsertAfter(end, new Probe(log, "E"));
    for (int i = 0; i < 5; ++i)
        sequencer.Update(30);
    EXPECT_EQ(log, (Log{"AI", "AU30", "AT", "AD",   "BI", "BU30", "BT", "BD",   "CI", "CU30",
                        "CT", "CD",   "DI", "DU30", "DT", "DD",   "EI", "EU30", "ET", "ED"}));
}

TEST_F(SequencerTest, EmptyingTerminatesOnlyTheRunningItemAndDeletesAll)
{
    Add("A", 5);
    Add("B");
    Add("C");
    Frame();
    Take();
    // Only the running A gets a Terminate; the waiting B and C are deleted without being started.
    m_sequencer.Empty();
    EXPECT_EQ(Take(), (Log{"AT", "AD", "BD", "CD"}));
    EXPECT_TRUE(m_sequencer.IsEmpty());
    Add("D", 5);
    Add("E");
    Frame();
    Take();
    // PopItem removes just the head: the running D is terminated and deleted, and E is not
    // touched.
    m_sequencer.PopItem();
    EXPECT_EQ(Take(), (Log{"DT", "DD"}));
}

TEST_F(SequencerTest, DestroyingTheSequencerTerminatesTheRunningItem)
{
    Log log;
    {
        Sequencer sequencer;
        sequencer.AppendItem(new Probe(log, "A", 5));
        sequencer.AppendItem(new Probe(log, "B"));
        sequencer.Update(30);
        log.clear();
    }
    EXPECT_EQ(log, (Log{"AT", "AD", "BD"}));
}

// A call may cancel its own item: it is terminated once and deleted after the call.
TEST_F(SequencerTest, AnItemMayCancelItselfAndOthersWhileItRuns)
{
    Probe* a = Add("A", 5, 2);
    Add("B", 0, 2);
    Add("C");
    // The log order AT, BD, AD shows that A is terminated at the cancel, B is deleted straight
    // away, and A's deletion waits until its update returns; C then starts in the next frame.
    a->m_action = [this] { m_sequencer.TerminateItemID(2, true); };
    EXPECT_EQ(Frame(), (Log{"AI", "AU30", "AT", "BD", "AD"}));
    EXPECT_EQ(Frame(), (Log{"CI", "CU30", "CT", "CD"}));
}
} // namespace
