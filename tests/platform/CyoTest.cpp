/*
 * Checks that each CCyo list reads back what standin::SetCyoList scripted for its list type and
 * reads as empty when nothing was scripted. It also checks that each in-range status write reaches
 * the scripted list and is logged in standin::CyoStatusChanges.
 */
#include "VXN/Cyo.h"
#include "StandInCyo.h"

#include <gtest/gtest.h>

namespace
{
TEST(CyoStandIn, AbsentListReadsAsEmptyAndIgnoresWrites)
{
    VXN::CCyo words(0);
    EXPECT_FALSE(words.IsLoaded());
    EXPECT_EQ(words.size(), 0u);
    EXPECT_EQ(words.GetCompletionParameters(), 0u);
    EXPECT_EQ(words.GetValue(0), "");
    EXPECT_EQ(words.GetID(), "");
    // A write to an absent list leaves nothing in the change log.
    words.SetStatus(0, 1);
    EXPECT_TRUE(standin::CyoStatusChanges().empty());
}

TEST(CyoStandIn, ScriptedListsAreReadByTypeAndStatusesAreRecorded)
{
    standin::SetCyoList(0, {"words-1", 3, {{"cat", "cat.ogg", 0}, {"dog", "dog.ogg", 5}}});
    standin::SetCyoList(2, {"maths", 0, {{"1.1", "", 1}}});
    VXN::CCyo words(0);
    VXN::CCyo facts(2);
    ASSERT_TRUE(words.IsLoaded());
    EXPECT_EQ(words.GetID(), "words-1");
    EXPECT_EQ(words.GetCompletionParameters(), 3u);
    EXPECT_EQ(words.size(), 2u);
    EXPECT_EQ(words.GetValue(1), "dog");
    EXPECT_EQ(words.GetAudio(1), "dog.ogg");
    EXPECT_EQ(words.GetStatus(1), 5);
    EXPECT_EQ(facts.size(), 1u);
    EXPECT_EQ(facts.GetValue(0), "1.1");
    EXPECT_EQ(facts.GetValue(1), "") << "past the end";
    EXPECT_EQ(facts.GetStatus(1), 0);

    words.SetStatus(0, 1);
    // Writing 0 over the scripted 1 is still logged as a change.
    facts.SetStatus(0, 0);
    words.SetStatus(2, 1); // past the end: ignored, not recorded
    EXPECT_EQ(words.GetStatus(0), 1);
    EXPECT_EQ(standin::GetCyoList(0).entries[0].status, 1);
    // Each logged change reads {list type, index, new status}, in call order.
    const std::vector<standin::CyoStatusChange> expected = {{0, 0, 1}, {2, 0, 0}};
    EXPECT_EQ(standin::CyoStatusChanges(), expected);
}
} // namespace
