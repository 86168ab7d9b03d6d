#include "game/explore/CompositeSeqItem.h"

#include "framework/scenes/Sequencer.h"
#include "tests/framework/scenes/ProbeItem.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using game::CompositeSeqItem;
using il::u32;
using scenetest::Log;
using scenetest::Probe;

class Composite : public ::testing::Test
{
protected:
    CompositeSeqItem* Queue(u32 id = 0)
    {
        CompositeSeqItem* item = new CompositeSeqItem(id);
        m_sequencer.AppendItem(item);
        return item;
    }

    Probe* Add(CompositeSeqItem* group, const std::string& name, int frames)
    {
        Probe* probe = new Probe(m_log, name, frames);
        group->AddItem(probe);
        return probe;
    }

    Log Frame(u32 ms = 30)
    {
        m_log.clear();
        m_sequencer.Update(ms);
        return m_log;
    }

    Log m_log;
    ilfw::Sequencer m_sequencer;
};

TEST_F(Composite, EmptyGroupEndsInItsFirstUpdate)
{
    Queue();
    Frame();
    EXPECT_TRUE(m_sequencer.IsEmpty());
}

// Two calls, a short and a long item: all start together, the calls run once, a
// finished item is not updated again, and the end terminates every item (finished
// ones included) before deleting them.
TEST_F(Composite, RunsItemsSideBySideUntilTheLastEnds)
{
    CompositeSeqItem* group = Queue(1);
    Add(group, "a", 0);
    Add(group, "b", 0);
    Add(group, "s", 1);
    Add(group, "g", 2);
    EXPECT_EQ(Frame(16), (Log{"aI", "bI", "sI", "gI", "aU16", "bU16", "sU16", "gU16"}));
    EXPECT_EQ(Frame(33), (Log{"sU33", "gU33"}));
    EXPECT_EQ(Frame(20), (Log{"gU20", "aT", "bT", "sT", "gT", "aD", "bD", "sD", "gD"}));
    EXPECT_TRUE(m_sequencer.IsEmpty());
}

TEST_F(Composite, ItemAddedAfterTheStartIsInitialisedAtOnce)
{
    CompositeSeqItem* group = Queue();
    Add(group, "a", 5);
    Frame();
    m_log.clear();
    Add(group, "late", 1);
    EXPECT_EQ(m_log, Log{"lateI"});
    EXPECT_EQ(Frame(), (Log{"aU30", "lateU30"}));
    EXPECT_EQ(Frame(), (Log{"aU30", "lateU30"}));
    EXPECT_EQ(Frame(), (Log{"aU30"}));
}

// A waiting group cancelled by id deletes its items untouched; a started one
// terminates them first.
TEST_F(Composite, CancelledByIdBeforeAndAfterItsStart)
{
    CompositeSeqItem* running = Queue(7);
    Add(running, "r", 5);
    CompositeSeqItem* waiting = Queue(7);
    Add(waiting, "w", 5);
    Frame();
    m_log.clear();
    EXPECT_TRUE(m_sequencer.TerminateItemID(7, true));
    EXPECT_EQ(m_log, (Log{"rT", "rD", "wD"}));
    EXPECT_TRUE(m_sequencer.IsEmpty());
}
} // namespace
