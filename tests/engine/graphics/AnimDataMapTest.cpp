/*
 * Checks il::AnimDataMap as a name-keyed cache of TileAnimData. The first request for a name loads
 * it; later requests return the same pointer without logging. SetAnimData fills only names not yet
 * present. Each test writes its fixture with SaveAnim before asking for it.
 */
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/TileAnimData.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/TestSupport.h"

namespace
{
using namespace gfxtest;

class AnimDataMapTest : public GLTest
{
};

TEST_F(AnimDataMapTest, LoadsEachNameOnce)
{
    SaveAnim("RewardPopUp", SolidTile(20, 2, RED));
    il::AnimDataMap cache;
    il::TileAnimData* first = cache.GetAnimData("RewardPopUp");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetNumSequences(), 1u);
    // The log line count taken here shows that the second request loads nothing.
    const size_t lines = testsupport::LogLines().size();
    EXPECT_EQ(cache.GetAnimData("RewardPopUp"), first);
    EXPECT_EQ(testsupport::LogLines().size(), lines);
    EXPECT_EQ(cache.GetCount(), 1u);
    // A name without files still gives data (empty), entered like any other.
    il::TileAnimData* missing = cache.GetAnimData("Missing");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetNumSequences(), 0u);
    EXPECT_EQ(cache.GetCount(), 2u);
}

// The sanitizer run's leak check shows that the cache deletes what it holds and
// nothing else.
TEST_F(AnimDataMapTest, SetKeepsTheFirstEntryAndTheCacheOwnsWhatItStores)
{
    SaveAnim("A", SolidTile(20, 2, RED));
    il::AnimDataMap cache;
    il::TileAnimData* loaded = cache.GetAnimData("A");
    // The cache keeps the loaded entry and ignores this one, so the test must own and delete it.
    std::unique_ptr<il::TileAnimData> rejected(new il::TileAnimData("A", false, false));
    cache.SetAnimData("A", rejected.get());
    EXPECT_EQ(cache.GetAnimData("A"), loaded);

    // Stored under a new name, this one becomes the cache's to delete.
    il::TileAnimData* given = new il::TileAnimData("A", false, false);
    cache.SetAnimData("B", given);
    EXPECT_EQ(cache.GetAnimData("B"), given);
    EXPECT_EQ(cache.GetCount(), 2u);
}

TEST_F(AnimDataMapTest, EmptyCacheDestroysNothing)
{
    il::AnimDataMap cache;
    EXPECT_EQ(cache.GetCount(), 0u);
}
} // namespace
