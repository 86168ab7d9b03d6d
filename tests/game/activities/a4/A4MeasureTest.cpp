// The measuring stage and its question set in the whole game on the placeholder title:
// the family of every level and sublevel, the kept order shared by the families, the
// answers' and outlines' names, a scripted stage (wrong answer removed, hints, right
// answer into the bowl, the level record), the achievement and a bad save.
#include "A4FinalRoundFixture.h"
#include "game/activities/a4/A4Bowl.h"
#include "game/activities/a4/A4MeasureQuestionSet.h"
#include "tests/support/TestSupport.h"
#include "tools/title/TitleArt.h"

#include <map>
#include <memory>
#include <set>

namespace
{
using a4test::COOKING;
using a4test::CookingStages;
using game::A4Measure;
using game::A4MeasureQuestionData;
using game::A4MeasureQuestionSet;
namespace R = game::Recipes;
typedef A4MeasureQuestionData Q;

const int LIST = 5;

class CookingMeasure : public a4test::CookingStages
{
protected:
    // A stage of the unstarted round, for its question set.
    void SetUp() override
    {
        a4test::CookingStages::SetUp();
        ASSERT_TRUE(EnterCooking(R::eAny));
        m_recipe.reset(new game::A4Recipe(R::eFruitSalad));
        m_stage.reset(new A4Measure(Round(), *Cooking()->GetContextPool(), Cooking()->GetBackground(), m_recipe.get()));
    }
    void TearDown() override
    {
        m_stage.reset();
        il::RandomExhaustiveBase::SetAllShufflingEnabled(true);
        a4test::CookingStages::TearDown();
    }
    void At(il::u32 level, il::u32 sublevel)
    {
        m_stage->SetLevel(level);
        m_stage->SetSublevel(sublevel);
    }

    std::unique_ptr<game::A4Recipe> m_recipe;
    std::unique_ptr<A4Measure> m_stage;
};

// Each family by its log ids: the sizes, kinds, modes, containers and board amount.
struct Family
{
    il::u32 size;
    std::set<il::u32> logIds;
    il::u32 kind, mode;
    std::set<il::u32> containers;
    bool boardAmount;
    il::u16 first[3];
};
const std::map<std::string, Family> FAMILIES = {
    {"L11", {4, {36}, Q::eMost, Q::eFillLevel, {Q::eScoops, Q::eCups}, false, {5, 0, 3}}},
    {"L12", {2, {37}, Q::eLeast, Q::eFillLevel, {Q::eScoops}, false, {1, 3, 5}}},
    {"L13", {50, {38, 39, 40}, Q::eMost, Q::eFillLevel, {Q::eScoops}, false, {2, 1, 0}}},
    {"L21", {5, {65}, Q::eNeed, Q::eWhole, {Q::eScoops}, false, {1, 2, 3}}},
    {"L22", {3, {66}, Q::eNeed, Q::eWhole, {Q::eCups}, true, {1, 2, 3}}},
    {"L23", {5, {41}, Q::eNeed, Q::eWhole, {Q::eCups}, false, {1, 2, 4}}},
};

std::string FamilyOf(const A4MeasureQuestionSet& set)
{
    for (const auto& family : FAMILIES)
        if (family.second.size == set.GetCount() &&
            family.second.logIds.count(set.GetQuestions().front().m_uLogQuestionId) == 1)
            return family.first;
    return "none";
}

TEST_F(CookingMeasure, EveryLevelAndSublevelBuildsItsFamilyAndRandomRowsDrawAmongTheirs)
{
    const struct
    {
        il::u32 level, sublevel;
        std::set<std::string> families;
    } cases[] = {
        {1, 1, {"L11"}},
        {1, 2, {"L12"}},
        {1, 3, {"L13"}},
        {1, 4, {"L21"}},
        {1, 5, {"L22"}},
        {1, 0, {"L22"}},
        {2, 1, {"L23"}},
        {2, 2, {"L11", "L12", "L13"}},
        {2, 3, {"L13", "L21"}},
        {2, 4, {"L22", "L23"}},
        {3, 1, {"L11", "L12", "L13", "L21", "L22", "L23"}},
        {3, 2, {"L11", "L12", "L13", "L21", "L22", "L23"}},
    };
    il::RandomExhaustiveBase::SetAllShufflingEnabled(false);
    for (const auto& c : cases)
    {
        At(c.level, c.sublevel);
        std::set<std::string> drawn;
        // Enough draws, each from its own seed, to meet each family of a random row.
        for (il::u32 draw = 1; draw <= (c.families.size() > 1 ? 30u : 1u); ++draw)
        {
            il::GameHost::s_pGameHost->SetRandomSeed(draw);
            A4MeasureQuestionSet set(m_stage.get());
            set.Initialize();
            const std::string name = FamilyOf(set);
            ASSERT_EQ(c.families.count(name), 1u) << c.level << "." << c.sublevel << " built " << name;
            drawn.insert(name);
            const Family& family = FAMILIES.at(name);
            const A4MeasureQuestionData& first = set.GetQuestions().front();
            EXPECT_EQ(first.m_uKind, family.kind) << name;
            EXPECT_EQ(std::vector<il::u16>(first.m_uAmounts, first.m_uAmounts + 3),
                      std::vector<il::u16>(family.first, family.first + 3))
                << name;
            for (const A4MeasureQuestionData& q : set.GetQuestions())
            {
                EXPECT_EQ(q.m_uAmountMode, family.mode) << name;
                EXPECT_EQ(family.containers.count(q.m_uContainer), 1u) << name;
                EXPECT_EQ(q.m_bBoardAmount, family.boardAmount) << name;
                EXPECT_EQ(family.logIds.count(q.m_uLogQuestionId), 1u) << name;
            }
        }
        EXPECT_EQ(drawn, c.families) << c.level << "." << c.sublevel;
    }
}

// 1.3: the right answer is the largest, smallest or middle of three different fill
// levels, never an empty least; 2.2's wrong amounts are the other two of 1 to 3.
TEST_F(CookingMeasure, ComparingQuestionsHaveThreeDifferentAmountsWithTheRightOneFirst)
{
    At(1, 3);
    A4MeasureQuestionSet set(m_stage.get());
    set.Initialize();
    std::map<il::u32, int> kinds;
    for (const A4MeasureQuestionData& q : set.GetQuestions())
    {
        const il::u16 a = q.m_uAmounts[0], b = q.m_uAmounts[1], c = q.m_uAmounts[2];
        ASSERT_TRUE(a != b && b != c && a != c) << q.m_strDescription;
        const il::u16 low = std::min({a, b, c}), high = std::max({a, b, c});
        ++kinds[q.m_uKind];
        if (q.m_uKind == Q::eMost)
            EXPECT_EQ(a, high);
        else if (q.m_uKind == Q::eLeast)
            EXPECT_TRUE(a == low && a > 0) << q.m_strDescription;
        else
            EXPECT_TRUE(a != low && a != high) << q.m_strDescription;
    }
    EXPECT_EQ(kinds, (std::map<il::u32, int>{{Q::eMost, 20}, {Q::eLeast, 10}, {Q::eMiddle, 20}}));
    At(1, 5);
    A4MeasureQuestionSet need(m_stage.get());
    need.Initialize();
    for (const A4MeasureQuestionData& q : need.GetQuestions())
        EXPECT_EQ(std::set<il::u16>(q.m_uAmounts, q.m_uAmounts + 3), (std::set<il::u16>{1, 2, 3}));
}

TEST_F(CookingMeasure, TheKeptOrderIsOnePairForEveryFamilyAndRenewsAtItsEnd)
{
    At(1, 1);
    Save().SetData_ListPosition(LIST, 999);
    Save().SetData_ListSeed(LIST, 5);
    A4MeasureQuestionSet fresh(m_stage.get());
    fresh.Initialize();
    const il::u32 seed = Save().GetData_ListSeed(LIST);
    EXPECT_NE(seed, 5u);
    const std::vector<A4MeasureQuestionData> order = fresh.GetQuestions();
    fresh.GetNext();
    EXPECT_EQ(Save().GetData_ListPosition(LIST), 1u);

    Save().SetData_ListPosition(LIST, 3);
    A4MeasureQuestionSet resumed(m_stage.get());
    resumed.Initialize();
    const A4MeasureQuestionData fourth = resumed.GetNext();
    EXPECT_EQ(fourth.m_uContainer, order[3].m_uContainer);
    EXPECT_EQ(fourth.m_uAmounts[0], order[3].m_uAmounts[0]);
    EXPECT_EQ(Save().GetData_ListPosition(LIST), 4u);
    EXPECT_EQ(Save().GetData_ListSeed(LIST), seed);
    // At the end of the order (4 of 4): a new seed; mark the stored one, the clock's
    // may be the same second's.
    Save().SetData_ListSeed(LIST, 5);
    A4MeasureQuestionSet renewed(m_stage.get());
    renewed.Initialize();
    EXPECT_NE(Save().GetData_ListSeed(LIST), 5u);

    // Position 30 left by 1.3's 50 questions: 1.4's five start afresh, 1.3 goes on at
    // the 31st of the order of the same seed.
    At(1, 3);
    Save().SetData_ListPosition(LIST, 0);
    A4MeasureQuestionSet fifty(m_stage.get());
    fifty.Initialize();
    const std::vector<A4MeasureQuestionData> long_order = fifty.GetQuestions();
    Save().SetData_ListPosition(LIST, 30);
    A4MeasureQuestionSet onward(m_stage.get());
    onward.Initialize();
    const A4MeasureQuestionData next = onward.GetNext();
    EXPECT_EQ(std::vector<il::u16>(next.m_uAmounts, next.m_uAmounts + 3),
              std::vector<il::u16>(long_order[30].m_uAmounts, long_order[30].m_uAmounts + 3));
    EXPECT_EQ(next.m_uKind, long_order[30].m_uKind);
    At(1, 4);
    Save().SetData_ListPosition(LIST, 30);
    A4MeasureQuestionSet shorter(m_stage.get());
    shorter.Initialize();
    shorter.GetNext();
    EXPECT_EQ(Save().GetData_ListPosition(LIST), 1u);
    EXPECT_TRUE(testsupport::LogContains("position 30 beyond 5 questions"));
}

TEST(A4MeasureNames, AnswersAndOutlinesAreNamedByContainerModeAndAmount)
{
    const struct
    {
        il::u32 container, mode;
        il::u16 amount;
        const char* answer;
        const char* outline;
    } cases[] = {
        {Q::eScoops, Q::eWhole, 3, "Scoop3", "Scoop3_HL"},
        {Q::eCups, Q::eWhole, 1, "Cup1", "Cup2_HL"},
        {Q::eCups, Q::eWhole, 4, "Cup4", "Cup2_HL"},
        {Q::eScoops, Q::eFillLevel, 0, "ScoopEmpty", "Scoop1_HL"},
        {Q::eCups, Q::eFillLevel, 1, "CupAlmostEmpty", "Cup1_HL"},
        {Q::eScoops, Q::eFillLevel, 2, "ScoopThird", "Scoop1_HL"},
        {Q::eCups, Q::eFillLevel, 3, "CupHalf", "Cup1_HL"},
        {Q::eScoops, Q::eFillLevel, 4, "ScoopThreeQuarters", "Scoop1_HL"},
        {Q::eScoops, Q::eFillLevel, 5, "Scoop1", "Scoop1_HL"},
        {Q::eCups, Q::eFillLevel, 5, "CupFull", "Cup1_HL"},
        {Q::eCups, Q::eFillLevel, 9, "CupFull", "Cup1_HL"},
        {Q::eScoops, 2, 3, "Scoop", "Scoop3_HL"},
        {7, 2, 1, "Cup", "Cup2_HL"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(A4Measure::AnimName(c.container, c.mode, c.amount), c.answer) << c.answer;
        EXPECT_EQ(A4Measure::OutlineName(c.container, c.mode, c.amount), c.outline) << c.answer;
    }
}

// Whatever the generator gives, the three answers take the three places, and over
// many slides the right one lands on each of them.
TEST_F(CookingMeasure, TheRightAnswerLandsOnARandomPlace)
{
    m_stage->Setup(false);
    std::set<int> places;
    for (int slide = 0; slide < 40; ++slide)
    {
        m_stage->SlideAnswersOn();
        std::set<int> taken;
        for (il::u16 slot = 0; slot < A4Measure::SLOTS; ++slot)
        {
            // 480 to the left of its place, where the move starts.
            const int x = m_stage->GetAnswer(slot)->GetPosition().x.ToInt() + 480;
            for (int place = 0; place < 3; ++place)
                if (x == placeholder::A4MeasurePlacePoint(place).x)
                    taken.insert(place);
            if (slot == 0)
                places.insert(x);
        }
        EXPECT_EQ(taken.size(), 3u);
        m_stage->GetSequencer().Empty();
    }
    EXPECT_EQ(places.size(), 3u);
    // Lower answers in front: 199.0 less y / 240.0, the quotient rounded toward zero
    // (200 / 240 is raw 54613.3).
    ASSERT_EQ(placeholder::A4MeasurePlacePoint(0).y, 200);
    EXPECT_EQ(m_stage->GetAnswer(0)->GetPosition().z.GetRaw(), 199 * 65536 - 54613);
}

// A save out of range: the level clamped to 3.1, the position dealt afresh; both logged.
TEST_F(CookingMeasure, ASaveOutOfRangeIsClampedOrDealtAfreshAndLogged)
{
    Level(9, 0);
    Save().SetData_ListPosition(LIST, 77);
    m_stage->Setup(false);
    EXPECT_EQ(m_stage->GetLevel(), 3u);
    EXPECT_EQ(m_stage->GetSublevel(), 1u);
    EXPECT_EQ(Save().GetData_ListPosition(LIST), 1u);
    EXPECT_TRUE(testsupport::LogContains("out of range; playing 3.1"));
    EXPECT_TRUE(testsupport::LogContains("position 77 beyond"));
}

// A title whose answers lack their looks: the answer is reported and never hit.
class CookingMeasureWithoutLooks : public CookingMeasure
{
protected:
    bool OwnAnimData() const override { return true; }
};

TEST_F(CookingMeasureWithoutLooks, AnAnswerWithoutItsSequenceIsReportedAndNotHit)
{
    // The test's own links go; the shared title's files stay as they are.
    const std::filesystem::path title = std::filesystem::path(m_folder.Path()) / "Title";
    const std::filesystem::path folder = title / "AnimData";
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("A4_MeasureBlueberry.", 0) == 0)
            std::filesystem::remove(entry.path());
    placeholder::Animation bare = {"A4_MeasureBlueberry",
                                   {{"Bare", 1, placeholder::RED, 32, 32, {{"Origin", 16, 16}}}}};
    ASSERT_TRUE(placeholder::WriteAnimation(title.string(), bare));
    m_stage->Setup(false);
    ASSERT_TRUE(DriveUntilReady(*m_stage));
    m_stage->StylusUp(Where(m_stage->GetAnswer(0)));
    EXPECT_FALSE(m_stage->IsInputLocked());
    EXPECT_EQ(m_stage->GetChosenSlot(), A4Measure::NO_SLOT);
    EXPECT_TRUE(testsupport::LogContains("A4Measure: answer 0 has no sequence or hotspot"));
}

// Through the round at 1.1 ("Most" of three fill levels): the hints, two wrong answers
// explained and removed, the right one praised and flown into the bowl.
TEST_F(CookingStages, MeasuringHintsWrongAnswersAndTheRightOne)
{
    Level(1, 1);
    Save().SetData_ActivityRound(COOKING, 0);
    Save().SetData_ActivityWa(COOKING, 0);
    ASSERT_TRUE(EnterCooking(R::ePizza));
    size_t mark = Mark();
    ASSERT_TRUE(PlayTo(2));
    A4Measure* stage = StageAs<A4Measure>();
    ASSERT_NE(stage, nullptr);
    const bool cups = stage->GetQuestionData().m_uContainer == Q::eCups;
    const std::vector<std::string> question = {"QUNA0305", cups ? "QUNA0311" : "QUNA0308", "QUNA0314"};
    EXPECT_TRUE(HeardInOrder(mark, question));
    EXPECT_EQ(stage->GetQuestionData().m_uLogQuestionId, 36u);

    // The first hint asks again; later ones outline the right answer during the line.
    mark = Mark();
    Cooking()->PressedHint();
    ASSERT_TRUE(Ready());
    EXPECT_TRUE(HeardInOrder(mark, {"h_KROM_HintButtonSfx_6", question[0], question[1], question[2]}));
    EXPECT_FALSE(stage->GetHighlight()->IsVisible());
    mark = Mark();
    Cooking()->PressedHint();
    EXPECT_TRUE(stage->GetHighlight()->IsVisible());
    EXPECT_EQ(Where(stage->GetHighlight()).x, Where(stage->GetAnswer(0)).x);
    ASSERT_TRUE(Ready());
    EXPECT_TRUE(HeardInOrder(mark, {"h_KROM_HintButtonSfx_6", "QUQU0214"}));
    EXPECT_FALSE(stage->GetHighlight()->IsVisible());

    for (il::u16 wrong : {1, 2})
    {
        mark = Mark();
        Tap(Where(stage->GetAnswer(wrong)));
        EXPECT_TRUE(stage->GetHighlight()->IsVisible());
        ASSERT_TRUE(Ready());
        EXPECT_TRUE(HeardInOrder(
            mark, {"h_KROM_MenuSelectSfx_6", "h_KROM_WrongAnswerSfx_6", "QUQU0213", question[0], question[2]}));
        EXPECT_EQ(stage->GetAnswer(wrong), nullptr);
        EXPECT_FALSE(stage->GetHighlight()->IsVisible());
    }
    // Only the first try counts.
    EXPECT_EQ(stage->GetWaCount(), 1u);
    const il::u16 before = Cooking()->GetBowl()->GetFullness();
    mark = Mark();
    Tap(Where(stage->GetAnswer(0)));
    for (int i = 0; i < MaxFrames() && Round()->GetStageIndex() == 2; ++i)
        Frame();
    EXPECT_TRUE(HeardInOrder(mark, {"h_KROM_CorrectAnswerSfx_6", "QUQU0208", "SFX_Applause03"}));
    EXPECT_EQ(Cooking()->GetBowl()->GetFullness(), before + 1);
    EXPECT_EQ(Save().GetData_ActivityRound(COOKING), 1u);
    EXPECT_EQ(Save().GetData_ActivityWa(COOKING), 1u);
    EXPECT_EQ(Save().GetData_ListPosition(LIST), 1u);
}

// At 1.1 ("Most"), a wrong answer, then the right one tapped while the question is
// asked again, before it names the sauce: the tap cuts the question, the wrong answer
// goes at once, and the tap is the stage's answer.
TEST_F(CookingStages, ARightAnswerTappedWhileTheQuestionIsAskedAgainIsJudged)
{
    Level(1, 1);
    ASSERT_TRUE(EnterCooking(R::ePizza));
    ASSERT_TRUE(PlayTo(2));
    A4Measure* stage = StageAs<A4Measure>();
    ASSERT_NE(stage, nullptr);
    size_t mark = Mark();
    Tap(Where(stage->GetAnswer(1)));
    const std::vector<std::string> askedAgain = {"h_KROM_WrongAnswerSfx_6", "QUQU0213", "QUNA0305"};
    for (int i = 0; i < MaxFrames() && !HeardInOrder(mark, askedAgain); ++i)
        Frame();
    ASSERT_TRUE(HeardInOrder(mark, askedAgain));
    ASSERT_EQ(Count(mark, "QUNA0314"), 0);

    mark = Mark();
    Tap(Where(stage->GetAnswer(0)));
    EXPECT_EQ(stage->GetAnswer(1), nullptr);
    EXPECT_EQ(stage->GetChosenSlot(), 0u);
    for (int i = 0; i < MaxFrames() && Round()->GetStageIndex() == 2; ++i)
        Frame();
    EXPECT_TRUE(HeardInOrder(mark, {"h_KROM_MenuSelectSfx_6", "h_KROM_CorrectAnswerSfx_6", "QUQU0208"}));
    EXPECT_EQ(Count(mark, "QUNA0314"), 0);
    EXPECT_EQ(Round()->GetStageIndex(), 3u);
}

// The third right round at 1.3 moves the level to 1.4: the achievement, logged once.
TEST_F(CookingStages, ReachingTheFourthSublevelAwardsTheMeasuringAchievement)
{
    Level(1, 3);
    Save().SetData_ActivityRound(COOKING, 2);
    Save().SetData_ActivityCa(COOKING, 2);
    Save().SetData_ActivityWa(COOKING, 0);
    ASSERT_TRUE(EnterCooking(R::eSoup));
    ASSERT_TRUE(PlayTo(2));
    EXPECT_FALSE(Save().GetData_AchievementAwarded(19));
    Tap(Where(StageAs<A4Measure>()->GetAnswer(0)));
    for (int i = 0; i < MaxFrames() && Round()->GetStageIndex() == 2; ++i)
        Frame();
    EXPECT_EQ(Save().GetData_ActivityLevel(COOKING), 1u);
    EXPECT_EQ(Save().GetData_ActivitySublevel(COOKING), 4u);
    EXPECT_TRUE(testsupport::LogContains("Awarding TBX_CompleteRivadoVezu1Dot3_49 at: Level: 1. Sublevel: 4."));
    EXPECT_TRUE(Save().GetData_AchievementAwarded(19));
}
} // namespace
