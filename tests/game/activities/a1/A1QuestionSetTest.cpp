// The surfing question sets: every level and sublevel's list (size, kind, log id and
// what each question holds), the wrong numbers and letters, and the kept order: one
// seed and position deal the same question after a restart, the "new order" marker,
// a used-up list, a position beyond the list and the end of a visit at round count 0
// start a new one; the global shuffle switch deals in generation order.
#include "game/activities/a1/A1QuestionSet.h"
#include "engine/core/GameHost.h"
#include "engine/core/RandomExhaustiveList.h"
#include "game/activities/a1/A1QuestionManager.h"
#include "game/shell/GameSaveGame.h"
#include "tests/game/activities/a1/A1TestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
using game::A1Question;
using game::A1QuestionManager;
namespace Type = game::A1QuestionType;

using a1test::SURFING;

class SurfingQuestions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        il::GameHost::Create();
        game::GameSaveGame::Create();
        Host().SetRandomSeed(7);
    }
    void TearDown() override
    {
        il::RandomExhaustiveBase::SetAllShufflingEnabled(true);
        game::GameSaveGame::Destroy();
        il::GameHost::Destroy();
    }

    static il::GameHost& Host() { return *il::GameHost::s_pGameHost; }
    static game::GameSaveGame& Save() { return *game::GameSaveGame::s_pSaveGame; }
    static void Keep(il::u32 seed, il::u32 position)
    {
        Save().SetData_ListSeed(SURFING, seed);
        Save().SetData_ListPosition(SURFING, position);
    }
    // A manager without a scene at the level, its list built.
    static std::unique_ptr<A1QuestionManager> Built(il::u32 level, il::u32 sublevel, il::u32 rounds = 1)
    {
        std::unique_ptr<A1QuestionManager> manager(new A1QuestionManager(nullptr));
        manager->SetLevel(level);
        manager->SetSublevel(sublevel);
        manager->SetRoundCount(rounds);
        manager->GetQuestionSet().Initialize();
        return manager;
    }
    static A1Question Deal(A1QuestionManager& manager)
    {
        manager.GetQuestionSet().SetupNextQuestion();
        return manager.GetCurrentQuestion();
    }
    static std::vector<il::u32> Order(A1QuestionManager& manager, int n)
    {
        std::vector<il::u32> order;
        for (int i = 0; i < n; ++i)
        {
            const A1Question q = Deal(manager);
            order.push_back(q.animals[0] * 100 + q.animals[1] * 10 + q.animals[2]);
        }
        return order;
    }
};

bool IsNumberQuestion(il::u32 type)
{
    return type == Type::HowManyIntro || type == Type::HowMany || type == Type::NumberAfter ||
           type == Type::NumberBefore;
}

// One row per level and sublevel (and the levels the debug settings can force).
TEST_F(SurfingQuestions, EachSublevelBuildsItsQuestionsOfItsKindWithItsLogId)
{
    const struct
    {
        il::u32 level, sublevel;
        il::u32 size;
        std::set<il::u32> types;
        il::u32 logId;
        bool sayNumber, tapAnimals;
        il::u16 minCount, maxCount;
    } cases[] = {
        {1, 1, 10, {Type::Smallest}, 1, false, true, 0, 0},
        {1, 2, 10, {Type::Largest}, 6, false, true, 0, 0},
        {1, 3, 15, {Type::HowManyIntro}, 7, true, false, 1, 3},
        {1, 4, 25, {Type::HowManyIntro}, 8, false, false, 1, 5},
        {1, 5, 15, {Type::HowMany}, 9, false, false, 1, 3},
        {2, 1, 25, {Type::HowMany}, 10, false, false, 1, 5},
        {2, 2, 30, {Type::HowMany}, 11, false, false, 4, 9},
        {2, 3, 40, {Type::More}, 12, false, true, 2, 5},
        {2, 4, 40, {Type::Fewer}, 13, false, true, 1, 4},
        {3, 1, 45, {Type::NumberAfter}, 14, false, false, 2, 10},
        {3, 2, 40, {Type::NumberBefore}, 15, false, false, 1, 8},
        {3,
         3,
         220,
         {Type::HowMany, Type::More, Type::Fewer, Type::NumberAfter, Type::NumberBefore},
         16,
         false,
         false,
         1,
         10},
        // Level 3 takes any other sublevel as the review; any other level is level 3.
        {3,
         0,
         220,
         {Type::HowMany, Type::More, Type::Fewer, Type::NumberAfter, Type::NumberBefore},
         16,
         false,
         false,
         1,
         10},
        {3,
         4,
         220,
         {Type::HowMany, Type::More, Type::Fewer, Type::NumberAfter, Type::NumberBefore},
         16,
         false,
         false,
         1,
         10},
        {0, 2, 40, {Type::NumberBefore}, 15, false, false, 1, 8},
        // Sublevels without a list are clamped to the level's.
        {1, 0, 10, {Type::Smallest}, 1, false, true, 0, 0},
        {1, 9, 15, {Type::HowMany}, 9, false, false, 1, 3},
        {2, 5, 40, {Type::Fewer}, 13, false, true, 1, 4},
    };
    for (const auto& c : cases)
    {
        const std::string where = std::to_string(c.level) + "." + std::to_string(c.sublevel);
        std::unique_ptr<A1QuestionManager> manager = Built(c.level, c.sublevel);
        const std::vector<A1Question>& questions = manager->GetQuestionSet().GetList().GetItems();
        ASSERT_EQ(questions.size(), c.size) << where;
        std::set<il::u32> types;
        for (const A1Question& q : questions)
        {
            types.insert(q.type);
            EXPECT_EQ(q.logQuestionId, c.logId) << where;
            EXPECT_EQ(q.counts[2], 0) << where;
            if (c.level != 3 || c.sublevel == 1 || c.sublevel == 2)
            {
                EXPECT_EQ(q.sayNumber, c.sayNumber) << where;
                EXPECT_EQ(q.tapAnimals, c.tapAnimals) << where;
            }
            EXPECT_GE(q.counts[0], c.minCount) << where;
            EXPECT_LE(q.counts[0], c.maxCount) << where;
            // No more than ten animals ever swim.
            const il::u32 shown = q.type == Type::NumberAfter    ? q.counts[0] - 1u
                                  : q.type == Type::NumberBefore ? q.counts[0] + 1u
                                                                 : q.counts[0] + q.counts[1];
            EXPECT_LE(shown, 10u) << where;
            if (IsNumberQuestion(q.type) && !q.wrongAnswers[0].empty())
            {
                const std::string right = std::to_string(q.counts[0]);
                EXPECT_NE(q.wrongAnswers[0], q.wrongAnswers[1]) << where;
                EXPECT_NE(q.wrongAnswers[0], right) << where;
                EXPECT_NE(q.wrongAnswers[1], right) << where;
            }
            if (q.type == Type::More || q.type == Type::Fewer)
            {
                EXPECT_NE(q.animals[0], q.animals[1]) << where;
                EXPECT_EQ(q.counts[0] > q.counts[1], q.type == Type::More) << where;
            }
        }
        EXPECT_EQ(types, c.types) << where;
    }
    EXPECT_TRUE(testsupport::LogContains("level 1 has no sublevel 9; using 5"));
}

// Generation order, with shuffling off: the sizes' first triples and the wrong
// numbers, letters and groups by right number.
TEST_F(SurfingQuestions, GenerationOrderAndTheWrongOptionsFollowTheRightNumber)
{
    il::RandomExhaustiveBase::SetAllShufflingEnabled(false);
    const auto first = [](il::u32 sublevel)
    { return Built(1, sublevel)->GetQuestionSet().GetList().GetItems().front(); };
    const A1Question smallest = first(1);
    EXPECT_EQ(smallest.animals[0], game::A1Animals::Pelican);
    EXPECT_EQ(smallest.animals[1], game::A1Animals::SeaTurtle);
    EXPECT_EQ(smallest.animals[2], game::A1Animals::SeaLion);
    const A1Question largest = first(2);
    EXPECT_EQ(largest.animals[0], game::A1Animals::SeaLion);
    EXPECT_EQ(largest.animals[2], game::A1Animals::Pelican);
    EXPECT_TRUE(first(3).wrongAnswers[0].empty());
    EXPECT_TRUE(first(3).wrongAnswers[1].empty());

    const struct
    {
        il::u32 level, sublevel;
        il::u16 right;
        std::set<std::string> wrong;
    } cases[] = {
        {1, 5, 1, {"2", "3"}}, {1, 5, 2, {"1", "3"}},   {2, 1, 1, {"2", "3"}},  {2, 1, 3, {"2", "4"}},
        {2, 1, 5, {"3", "4"}}, {2, 2, 4, {"3", "6"}},   {2, 2, 9, {"8", "10"}}, {3, 1, 2, {"3", "4"}},
        {3, 1, 5, {"3", "6"}}, {3, 1, 10, {"8", "11"}}, {3, 2, 1, {"3", "4"}},  {3, 2, 4, {"3", "6"}},
    };
    for (const auto& c : cases)
    {
        const std::string where =
            std::to_string(c.level) + "." + std::to_string(c.sublevel) + " n=" + std::to_string(c.right);
        std::unique_ptr<A1QuestionManager> manager = Built(c.level, c.sublevel);
        int found = 0;
        for (const A1Question& q : manager->GetQuestionSet().GetList().GetItems())
        {
            if (q.counts[0] != c.right)
                continue;
            ++found;
            EXPECT_EQ(std::set<std::string>({q.wrongAnswers[0], q.wrongAnswers[1]}), c.wrong) << where;
        }
        EXPECT_EQ(found, 5) << where;
    }
    const struct
    {
        il::u32 sublevel;
        il::u16 right;
        std::set<il::u16> others;
    } groups[] = {{2, 9, {1}}, {2, 4, {1, 2}}, {3, 2, {1}}, {3, 4, {2, 3}}, {4, 4, {5}}, {4, 1, {2, 3}}};
    for (const auto& g : groups)
    {
        const std::unique_ptr<A1QuestionManager> manager = Built(2, g.sublevel);
        for (const A1Question& q : manager->GetQuestionSet().GetList().GetItems())
            if (q.counts[0] == g.right)
            {
                EXPECT_EQ(g.others.count(q.counts[1]), 1u) << g.sublevel << " " << g.right;
            }
    }
    const std::unique_ptr<A1QuestionManager> letters = Built(1, 4);
    for (const A1Question& q : letters->GetQuestionSet().GetList().GetItems())
        for (const std::string& letter : q.wrongAnswers)
        {
            ASSERT_EQ(letter.size(), 1u);
            EXPECT_TRUE(letter[0] >= 'A' && letter[0] <= 'Z');
        }
}

// A restart with the kept seed and position deals the question the order would have
// dealt next; the order is a pinned sequence, the same on every build.
TEST_F(SurfingQuestions, AKeptSeedAndPositionDealTheSameNextQuestionAfterARestart)
{
    Keep(4242, 0);
    std::vector<il::u32> order;
    {
        std::unique_ptr<A1QuestionManager> manager = Built(1, 1);
        order = Order(*manager, 10);
        EXPECT_EQ(Save().GetData_ListPosition(SURFING), 10u);
    }
    EXPECT_EQ(std::set<il::u32>(order.begin(), order.end()).size(), 10u);
    for (il::u32 position : {0u, 3u, 9u})
    {
        Keep(4242, position);
        std::unique_ptr<A1QuestionManager> manager = Built(1, 1);
        EXPECT_EQ(Order(*manager, 1).front(), order[position]) << position;
        EXPECT_EQ(Save().GetData_ListPosition(SURFING), position + 1) << position;
        EXPECT_EQ(Save().GetData_ListSeed(SURFING), 4242u);
    }
    // The C library's generator on every build: one order for one seed.
    const std::vector<il::u32> pinned = {12, 24, 34, 23, 14, 13, 124, 234, 123, 134};
    EXPECT_EQ(order, pinned);
}

TEST_F(SurfingQuestions, ANewOrderStartsForTheMarkerAUsedUpListAPositionBeyondTheListAndAnEmptyPeriod)
{
    // The marker: a new seed and position 0, saved before the first deal.
    Keep(4242, game::GameQuestionManager::LIST_RESHUFFLE);
    {
        std::unique_ptr<A1QuestionManager> manager = Built(1, 1);
        EXPECT_NE(Save().GetData_ListSeed(SURFING), 4242u);
        EXPECT_EQ(Save().GetData_ListPosition(SURFING), 0u);
        Deal(*manager);
        EXPECT_EQ(Save().GetData_ListPosition(SURFING), 1u);
    }
    // A used-up list: the eleventh deal starts a new order.
    Keep(4242, 9);
    {
        std::unique_ptr<A1QuestionManager> manager = Built(1, 1);
        Deal(*manager);
        EXPECT_EQ(Save().GetData_ListSeed(SURFING), 4242u);
        Deal(*manager);
        EXPECT_EQ(Save().GetData_ListPosition(SURFING), 1u);
        EXPECT_NE(Save().GetData_ListSeed(SURFING), 4242u);
    }
    // A position left from a longer list, with a log line.
    Keep(4242, 12);
    Built(1, 1);
    EXPECT_EQ(Save().GetData_ListPosition(SURFING), 0u);
    EXPECT_TRUE(testsupport::LogContains("kept position 12 beyond the list of 10"));
    // Leaving at round count 0 starts a new order; at 1 the position stays.
    Keep(4242, 4);
    Built(1, 1, 1);
    EXPECT_EQ(Save().GetData_ListPosition(SURFING), 4u);
    EXPECT_EQ(Save().GetData_ListSeed(SURFING), 4242u);
    Built(1, 1, 0);
    EXPECT_EQ(Save().GetData_ListPosition(SURFING), 0u);
    EXPECT_NE(Save().GetData_ListSeed(SURFING), 4242u);
}

TEST_F(SurfingQuestions, WithShufflingOffQuestionsComeInGenerationOrderAndANewOrderRewinds)
{
    il::RandomExhaustiveBase::SetAllShufflingEnabled(false);
    Keep(4242, 8);
    std::unique_ptr<A1QuestionManager> manager = Built(1, 1);
    const std::vector<A1Question>& items = manager->GetQuestionSet().GetList().GetItems();
    EXPECT_EQ(Deal(*manager).animals[2], items[8].animals[2]);
    Deal(*manager);
    // The seed is still drawn and saved; the order only rewinds.
    const A1Question again = Deal(*manager);
    EXPECT_EQ(again.animals[0], items[0].animals[0]);
    EXPECT_EQ(again.animals[2], items[0].animals[2]);
    EXPECT_NE(Save().GetData_ListSeed(SURFING), 4242u);
}
} // namespace
