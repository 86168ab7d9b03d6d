#include "game/menus/BadgeMenu.h"

#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "tests/game/menus/MenuFixture.h"

#include "Kesto/KestoOpenGLConfig.h"

#include <string>
#include <vector>

namespace
{
using game::BadgeMenu;
using il::u32;
using menutest::Journal;
using namespace il::EngineButton;

class TestBadgeMenu : public BadgeMenu
{
public:
    TestBadgeMenu() : BadgeMenu(nullptr, nullptr) {}
    ilfw::Sequencer& Queue() { return m_sequencer; }
};

class BadgeMenuTest : public menutest::MenuFixture
{
protected:
    // A frame drawn: the animations load the frames their taps are tested on.
    void Show()
    {
        Step();
        m_menu->Draw();
    }

    void SetUp() override
    {
        MenuFixture::SetUp();
        Save().SetData_BadgeMenuIntro(false);
    }

    TestBadgeMenu& Build()
    {
        TestBadgeMenu* book = new TestBadgeMenu();
        Use(book);
        Show();
        return *book;
    }
    TestBadgeMenu& Book() { return static_cast<TestBadgeMenu&>(*m_menu); }
    ilfw::Sequencer& Queue() override { return Book().Queue(); }

    Vantrel::Kesto::KestoOpenGLConfig m_display{2, 14};

    void Award(u32 n)
    {
        m_badges[n].awarded = 1;
        ilfw::BadgeManager::sm_pInstance->SetBadges(m_badges, 30);
    }
    // Taps slot k (0 to 4) on its tile.
    void TapSlot(u32 k)
    {
        m_menu->Draw();
        const il::Vector3 at = Book().GetSlot(k)->GetPosition();
        Tap(at.x.ToInt() + 5, at.y.ToInt() + 5);
    }
    static bool Shows(const il::TileAnimation* animation, const char* sequence, u32 frame)
    {
        return animation->GetLastSequenceHash() == il::HashString(sequence) && animation->GetCurrentFrame() == frame;
    }
    std::string Last() const { return m_journal.empty() ? "" : m_journal.back(); }
};

// Badge n sits on page n / 5 + 1 in slot n mod 5, shows its own frame, and a tap says
// its earned or how-to-earn line (the pirate's two are the same clip).
TEST_F(BadgeMenuTest, EachBadgeStandsOnItsPageAndSlotAndSaysItsLine)
{
    const struct
    {
        u32 badge;
        bool earned;
        const char* line;
    } rows[] = {
        {0, false, "QUNA0036"},      {0, true, "QUNA0066"},      {7, true, "QUNA0073"},   {13, false, "QUNA0049"},
        {19, false, "QUNA0055_alt"}, {19, true, "QUNA0085_alt"}, {24, false, "QUNA0060"}, {28, false, "QUNA0064"},
        {28, true, "QUNA0064"},      {29, false, "QUNA0065"},    {29, true, "QUNA0092c"},
    };
    for (const auto& row : rows)
    {
        for (ilfw::BadgeManager::Badge& badge : m_badges)
            badge.awarded = 0;
        if (row.earned)
            Award(row.badge);
        Build();
        for (u32 turn = 0; turn < row.badge / 5; ++turn)
            Press(eRight);
        Show();
        ASSERT_EQ(Book().GetPage(), row.badge / 5 + 1);
        const u32 slot = row.badge % 5;
        EXPECT_TRUE(Shows(Book().GetSlot(slot), row.earned ? "Achieved" : "Unachieved", row.badge)) << row.badge;
        EXPECT_EQ(Book().GetBadge(row.badge).earned, row.earned);
        m_journal.clear();
        TapSlot(slot);
        Step();
        EXPECT_EQ(Last().substr(0, Last().find('@')), row.line) << row.badge << " " << row.earned;
        EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(7));
        m_menu.reset();
    }
}

// The page buttons and the d-pad's left and right turn pages with the select sound,
// wrapping both ways; the book opens on page 1 with nothing selected.
TEST_F(BadgeMenuTest, PagesTurnAndWrapBothWays)
{
    Build();
    EXPECT_EQ(Book().GetPage(), 1);
    EXPECT_EQ(Book().GetSelected(), nullptr);
    const struct
    {
        bool tap;
        u32 key; // or the button tapped
        il::u8 page;
    } steps[] = {
        {false, eLeft, 6},
        {false, eRight, 1},
        {true, BadgeMenu::ePreviousPageButton, 6},
        {true, BadgeMenu::eNextPageButton, 1},
        {true, BadgeMenu::eNextPageButton, 2},
        {false, eLeft, 1},
    };
    for (const auto& step : steps)
    {
        m_journal.clear();
        if (step.tap)
            TapButton(Book().GetButton(static_cast<BadgeMenu::eButtonId>(step.key)));
        else
            EXPECT_TRUE(Press(step.key));
        EXPECT_EQ(Book().GetPage(), step.page);
        ASSERT_EQ(m_journal.size(), 1u);
        EXPECT_EQ(m_journal[0].substr(0, m_journal[0].find('@')), "h_KROM_MenuSelectSfx_6");
        EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(7));
        EXPECT_TRUE(Shows(Book().GetSlot(0), "Unachieved", (step.page - 1u) * 5));
    }
    EXPECT_TRUE(m_journal.back() == "h_KROM_MenuSelectSfx_6@3") << "a page turn leaves its button selected";
    EXPECT_FALSE(Book().IsInputLocked());
}

// Background, tally and slots follow the badge manager and "Award All Badges".
TEST_F(BadgeMenuTest, BackgroundTallyAndSlotsFollowTheBadges)
{
    const struct
    {
        u32 awarded; // badges 0 to awarded - 1, or all 29 but the last when 29
        bool awardAll;
        const char* background;
        u32 tally;
    } rows[] = {
        {0, false, "Idle", 0},       {3, false, "Idle", 3},     {29, false, "Idle", 29},
        {30, false, "WithStar", 30}, {0, true, "WithStar", 30},
    };
    for (const auto& row : rows)
    {
        for (u32 n = 0; n < 30; ++n)
            m_badges[n].awarded = n < row.awarded ? 1 : 0;
        ilfw::BadgeManager::Destroy();
        ilfw::BadgeManager::Create();
        SetBool("Award All Badges", row.awardAll);
        ilfw::BadgeManager::sm_pInstance->SetBadges(m_badges, 30);
        Build();
        EXPECT_EQ(Book().GetBackground()->GetLastSequenceHash(), il::HashString(row.background)) << row.awarded;
        EXPECT_TRUE(Shows(Book().GetTally(), "Tally", row.tally)) << row.awarded;
        const bool first = row.awardAll || row.awarded > 0;
        EXPECT_TRUE(Shows(Book().GetSlot(0), first ? "Achieved" : "Unachieved", 0));
        EXPECT_TRUE(Shows(Book().GetSlot(4), row.awardAll || row.awarded > 4 ? "Achieved" : "Unachieved", 4));
        m_menu.reset();
    }
    // Every tap says the earned line while the setting is on.
    Build();
    TapSlot(2);
    Step();
    EXPECT_EQ(Last(), "QUNA0068@0");
}

// A tap on a badge cuts off a line still playing; the tally and the background click
// in category 11; a tap on nothing at all is silent.
TEST_F(BadgeMenuTest, TapsCutLinesAndClickOnTheRest)
{
    Build();
    TapSlot(0);
    Step();
    ASSERT_EQ(standin::AudioChannelCount(), 1u);
    TapSlot(1);
    Step();
    Step();
    EXPECT_EQ(m_journal, (Journal{"QUNA0036@0", "QUNA0037@0"}));
    EXPECT_EQ(standin::AudioChannelCount(), 1u) << "the first line stopped";
    RunQueue();

    const il::Vector3 tally = Book().GetTally()->GetPosition();
    const struct
    {
        int x, y;
        Journal heard;
    } taps[] = {
        {tally.x.ToInt() + 5, tally.y.ToInt() + 5, {"h_KROM_DefaultClickSfx_6@0"}},
        {5, 5, {"h_KROM_DefaultClickSfx_6@0"}},
        {300, 230, {}},
    };
    for (const auto& tap : taps)
    {
        m_journal.clear();
        EXPECT_TRUE(Tap(tap.x, tap.y));
        EXPECT_EQ(m_journal, tap.heard) << tap.x << "," << tap.y;
        if (!tap.heard.empty())
        {
            EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(11));
        }
    }
}

// Back, B and home leave at once with reason 0 and their sounds in category 11; A, up,
// down, the shoulders and hint only click in category 7.
TEST_F(BadgeMenuTest, BackBAndHomeLeaveTheOtherKeysOnlyClick)
{
    const struct
    {
        bool tapBack;
        u32 key;
        Journal heard;
    } rows[] = {
        {true, 0, {"done 0", "h_KROM_BackSfx_6@1"}},
        {false, eB, {"done 0", "h_KROM_BackSfx_6@0"}},
        {false, eMenu, {"done 0", "h_KROM_HomeSfx_6@0"}},
    };
    for (const auto& row : rows)
    {
        m_journal.clear();
        Build();
        if (row.tapBack)
            TapButton(Book().GetButton(BadgeMenu::eBackButton));
        else
            EXPECT_TRUE(Press(row.key));
        // Sounds are noted when the call returns, so after the end it asked for.
        EXPECT_EQ(m_journal, row.heard) << row.key;
        EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(11));
        m_menu.reset();
    }
    Build();
    for (u32 key : {eA, eUp, eDown, eLeftShoulder, eRightShoulder, eHint})
    {
        m_journal.clear();
        EXPECT_TRUE(Press(key));
        EXPECT_EQ(m_journal, (Journal{"h_KROM_DefaultClickSfx_6@0"})) << key;
        EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(7));
        EXPECT_EQ(Book().GetPage(), 1);
    }
}

// The introduction plays on the first visit of a new save record only; a resumed book
// shows no pressed button.
TEST_F(BadgeMenuTest, IntroductionOncePerSaveRecordAndResumeDeselects)
{
    Save().ResetData();
    ASSERT_TRUE(Save().GetData_BadgeMenuIntro());
    Build();
    RunQueue();
    EXPECT_EQ(m_journal, (Journal{"QUNA0035@0"}));
    EXPECT_FALSE(Save().GetData_BadgeMenuIntro());
    m_journal.clear();
    Build();
    RunQueue();
    EXPECT_TRUE(m_journal.empty());

    Press(eRight);
    ilfw::Button* next = Book().GetButton(BadgeMenu::eNextPageButton);
    EXPECT_STRNE(next->GetState(), "Active");
    Book().Pause();
    Book().Resume();
    EXPECT_STREQ(next->GetState(), "Active");
    EXPECT_FALSE(Book().IsInputLocked());
}
} // namespace
