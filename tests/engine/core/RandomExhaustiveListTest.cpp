/*
 * Tests RandomExhaustiveList, which deals each added item once per round in an order shuffled
 * using the game host's random seed, then reshuffles when the round is used up. The fixture
 * creates a game host with a manual clock before each test. Afterwards it re-enables shuffling for
 * all lists, because that switch is static and would otherwise carry over into later tests.
 * Several tests compare against std::rand, since seeding the host also seeds the C library
 * generator that the list shuffles with. Filled, Deal and Seed build a list of 0 to count-1, take
 * items with GetNext, and seed the host.
 */
#include "engine/core/RandomExhaustiveList.h"

#include "StandIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
class RandomExhaustiveListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standin::UseManualClock(true);
        il::GameHost::Create();
    }
    void TearDown() override
    {
        il::RandomExhaustiveBase::SetAllShufflingEnabled(true);
        il::GameHost::Destroy();
    }

    static il::RandomExhaustiveList<int> Filled(int count, bool shuffle)
    {
        il::RandomExhaustiveList<int> list(shuffle);
        for (int i = 0; i < count; ++i)
            list.Add(i);
        return list;
    }

    static std::vector<int> Deal(il::RandomExhaustiveList<int>& list, int count)
    {
        std::vector<int> dealt;
        for (int i = 0; i < count; ++i)
            dealt.push_back(list.GetNext());
        return dealt;
    }

    static void Seed(il::u32 seed) { il::GameHost::s_pGameHost->SetRandomSeed(seed); }
};

TEST_F(RandomExhaustiveListTest, SeedOneGivesThePinnedOrder)
{
    // Item i trades places with item rand() % (i + 1), i = 1 .. 4, under glibc's
    // generator: the same order natively and on the device.
    il::RandomExhaustiveList<int> list = Filled(5, true);
    // Seed before Reset: Reset is where the shuffle happens, so the seed must already be in place.
    Seed(1);
    list.Reset();
    EXPECT_EQ(Deal(list, 5), (std::vector<int>{4, 3, 1, 2, 0}));
}

TEST_F(RandomExhaustiveListTest, SameSeedGivesTheSameOrderAndAPositionResumesIt)
{
    il::RandomExhaustiveList<int> first = Filled(10, true);
    Seed(1234);
    first.Reset();
    const std::vector<int> order = Deal(first, 10);

    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // A restart: rebuild, reseed with the kept seed, reshuffle, skip what was dealt.
    il::RandomExhaustiveList<int> resumed = Filled(10, true);
    Seed(1234);
    resumed.Reset();
    // SetPosition(4) marks the first four items of the same shuffled order as dealt, so dealing
    // resumes with order[4].
    resumed.SetPosition(4);
    EXPECT_EQ(resumed.GetDealtCount(), 4u);
    EXPECT_EQ(Deal(resumed, 6), std::vector<int>(order.begin() + 4, order.end()));
}

TEST_F(RandomExhaustiveListTest, DealsEachItemOnceThenReshuffles)
{
    // Records the first five numbers for seed 55, so the test can count how many the list draws.
    std::srand(55);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i)
        draws.push_back(std::rand());

    il::RandomExhaustiveList<int> list = Filled(3, true);
    Seed(55);
    list.Reset(); // two numbers drawn
    std::vector<int> round = Deal(list, 3);
    std::sort(round.begin(), round.end());
    EXPECT_EQ(round, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list.GetDealtCount(), 3u);

    list.GetNext(); // the fourth draw reshuffles: two more numbers drawn
    EXPECT_EQ(list.GetDealtCount(), 1u);
    // Two draws for the first shuffle and two for the reshuffle leave the fifth number as the next
    // one.
    EXPECT_EQ(std::rand(), draws[4]);
}

TEST_F(RandomExhaustiveListTest, WithoutShufflingDealsInInsertionOrder)
{
    const struct
    {
        const char* label;
        bool listShuffles;
        bool allDisabled;
    } cases[] = {
        {"list flag off", false, false},
        {"all shuffling disabled", true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Each case turns shuffling off for a different reason, and either reason alone must make
        // IsShufflingOn false.
        il::RandomExhaustiveBase::SetAllShufflingEnabled(!c.allDisabled);
        EXPECT_EQ(il::RandomExhaustiveBase::ms_disableAllShuffling, c.allDisabled);
        il::RandomExhaustiveList<int> list = Filled(3, c.listShuffles);
        EXPECT_FALSE(list.IsShufflingOn());
        Seed(9);
        list.Reset();
        // Six deals over three items give insertion order twice, with no shuffling between the
        // rounds.
        EXPECT_EQ(Deal(list, 6), (std::vector<int>{0, 1, 2, 0, 1, 2}));
        std::srand(9);
        const int untouched = std::rand();
        Seed(9);
        // Reseeding and then dealing must leave the generator exactly where the seed put it.
        list.GetNext();
        EXPECT_EQ(std::rand(), untouched); // the generator was never used

        // Shuffle changes nothing, not even the cursor.
        list.Reset();
        list.GetNext();
        list.Shuffle();
        EXPECT_EQ(list.GetDealtCount(), 1u);
        EXPECT_EQ(list.GetNext(), 1);
    }
}

TEST_F(RandomExhaustiveListTest, AddKeepsTheCursorAndClearEmpties)
{
    il::RandomExhaustiveList<std::string> list(false);
    list.Add("QUNA0104");
    list.Reset();
    EXPECT_EQ(list.GetNext(), "QUNA0104");
    // Adding after a deal leaves the cursor at 1, so the newly added item is dealt next.
    list.Add("QUNA0105");
    EXPECT_EQ(list.GetDealtCount(), 1u);
    EXPECT_EQ(list.GetNext(), "QUNA0105");
    EXPECT_EQ(list.GetNext(), "QUNA0104"); // all dealt: again from the start

    list.Clear();
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetDealtCount(), 0u);
}

TEST_F(RandomExhaustiveListTest, GeneratorMirrorsNegativeLimits)
{
    // The generator returns rand() % |n| carrying n's sign. For 5 it is r % 5, for -5 it is -(r %
    // 5), and 0 gives 0.
    const il::RandomExhaustiveList<int>::RandomNumberGeneratorS32 generator;
    const struct
    {
        il::s32 n;
        int sign;
        il::u32 modulus;
    } cases[] = {{5, 1, 5}, {-5, -1, 5}, {1, 1, 1}, {0, 1, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.n);
        std::srand(3);
        const il::u32 r = static_cast<il::u32>(std::rand());
        Seed(3);
        const il::s32 expected = c.modulus == 0 ? 0 : c.sign * static_cast<il::s32>(r % c.modulus);
        EXPECT_EQ(generator(c.n), expected);
    }
}

// Deal repeats the order it was shuffled into; GetNext shuffles afresh after the last.
TEST_F(RandomExhaustiveListTest, DealRepeatsTheShuffledOrderWhereGetNextReshuffles)
{
    il::RandomExhaustiveList<int> dealt = Filled(8, true);
    Seed(99);
    dealt.Reset();
    std::vector<int> first, second;
    for (int i = 0; i < 8; ++i)
        first.push_back(dealt.Deal());
    for (int i = 0; i < 8; ++i)
        second.push_back(dealt.Deal());
    EXPECT_EQ(first, second);

    il::RandomExhaustiveList<int> next = Filled(8, true);
    Seed(99);
    next.Reset();
    EXPECT_EQ(Deal(next, 8), first);
    // After a full round GetNext reshuffles with the generator further along, so the new order
    // differs from the first.
    EXPECT_NE(Deal(next, 8), first);
}
} // namespace
