#include "framework/ui/BadgeManager.h"
#include "engine/core/Settings.h"

#include "StandInFiles.h"
#include "StandInProfile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using ilfw::BadgeManager;

// Each test gets a fresh temporary folder tree, player 2, a settings object holding the registered
// boolean, and a newly created manager.
class BadgeManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The returned folder set is kept for the test's lifetime; m_temp is declared first, so it
        // is built before and destroyed after it.
        m_folders = standin::UseFolderTree(m_temp.Path());
        standin::SetPlayerID(PLAYER);
        il::Settings::Create();
        // Registered here so AwardAll can set the value later; it starts off, so tests that never
        // call AwardAll count only earned badges.
        il::Settings::s_pSettings->RegisterBool("Award All Badges", false, "1.Global", nullptr);
        BadgeManager::Create();
    }
    void TearDown() override
    {
        // The manager goes first, the reverse of creation, so the settings it was created beside
        // still exist while it is torn down.
        BadgeManager::Destroy();
        il::Settings::Destroy();
    }

    static void AwardAll(bool on) { il::Settings::s_pSettings->SetBoolValue("Award All Badges", on); }
    // Dereferences the singleton pointer, so it is only valid between Create and Destroy.
    static BadgeManager& Manager() { return *BadgeManager::sm_pInstance; }

    static const int PLAYER = 2;
    testsupport::TempFolder m_temp;
    standin::Folders m_folders;
    // Achievement ids are index + 1, as the game numbers them; badges 1 and 3 earned.
    BadgeManager::Badge m_table[4] = {{0, 1, 0}, {1, 2, 1}, {2, 3, 0}, {3, 4, 1}};
};

TEST_F(BadgeManagerTest, AwardTable)
{
    const struct
    {
        bool awardAll;
        unsigned long index;
        unsigned long countAfterSet;
        unsigned long countAfterAward;
        unsigned char flagAfter;
    } rows[] = {
        {false, 0, 2, 3, 1}, // a new badge: marked and counted
        {false, 1, 2, 2, 1}, // earned before: reported again, counted once
        {true, 0, 4, 4, 0},  // every badge counts: reported, neither marked nor counted
        {true, 1, 4, 4, 1},
    };
    for (const auto& row : rows)
    {
        // Recreated per row because SetBadges adds to the running count (see the third test), so
        // counts would pile up across rows.
        BadgeManager::Destroy();
        BadgeManager::Create();
        // A local copy lets AwardBadge mark flags without changing m_table for later rows.
        BadgeManager::Badge table[4];
        std::copy(std::begin(m_table), std::end(m_table), table);
        AwardAll(row.awardAll);
        // Profile badges pile up across rows, so the expectation is this snapshot plus the one id
        // this row reports.
        const std::vector<uint32_t> before = standin::ProfileBadges(PLAYER);
        Manager().SetBadges(table, 4);
        // With the setting off only flagged entries count (entries 1 and 3 give 2); with it on all
        // four do.
        EXPECT_EQ(Manager().GetAwardedCount(), row.countAfterSet) << row.awardAll << "/" << row.index;
        Manager().AwardBadge(row.index);
        EXPECT_EQ(Manager().GetAwardedCount(), row.countAfterAward) << row.awardAll << "/" << row.index;
        EXPECT_EQ(table[row.index].awarded, row.flagAfter) << row.awardAll << "/" << row.index;
        std::vector<uint32_t> expected = before;
        // The reported id is the entry's achievement id, index + 1 in this table, so index 1
        // reports 2.
        expected.push_back(static_cast<uint32_t>(row.index + 1));
        EXPECT_EQ(standin::ProfileBadges(PLAYER), expected) << row.awardAll << "/" << row.index;
    }
}

// Entry 2 starts unflagged: the first award takes the count from 2 to 3 and marks it, the second
// finds it marked and only reports id 3 again.
TEST_F(BadgeManagerTest, ARepeatedAwardReportsAgainAndCountsOnce)
{
    Manager().SetBadges(m_table, 4);
    Manager().AwardBadge(2);
    Manager().AwardBadge(2);
    EXPECT_EQ(Manager().GetAwardedCount(), 3u);
    EXPECT_EQ(standin::ProfileBadges(PLAYER), (std::vector<uint32_t>{3, 3}));
    // Achievements bypass the table.
    Manager().AwardAchievement(33);
    // The raw id goes straight to the profile and leaves the count at 3.
    EXPECT_EQ(standin::ProfileBadges(PLAYER), (std::vector<uint32_t>{3, 3, 33}));
    EXPECT_EQ(Manager().GetAwardedCount(), 3u);
}

TEST_F(BadgeManagerTest, SetBadgesAddsToTheCountAndOutOfRangeIndicesAreRefused)
{
    Manager().SetBadges(m_table, 4);
    Manager().SetBadges(m_table, 4);
    // Two calls with the same table give 2 + 2 = 4.
    EXPECT_EQ(Manager().GetAwardedCount(), 4u);
    // GetBadges hands back the caller's array pointer itself.
    EXPECT_EQ(Manager().GetBadges(), m_table);
    // Index 4 equals the table size, so it is outside 0..3 and nothing is reported or counted.
    Manager().AwardBadge(4);
    EXPECT_TRUE(standin::ProfileBadges(PLAYER).empty());
    EXPECT_EQ(Manager().GetAwardedCount(), 4u);
    // Before any table: refused as well.
    BadgeManager::Destroy();
    BadgeManager::Create();
    Manager().AwardBadge(0);
    EXPECT_TRUE(standin::ProfileBadges(PLAYER).empty());
}

TEST_F(BadgeManagerTest, ASecondCreateKeepsTheFirstManager)
{
    BadgeManager* first = BadgeManager::sm_pInstance;
    BadgeManager::Create();
    // Create leaves an existing instance in place rather than replacing it.
    EXPECT_EQ(BadgeManager::sm_pInstance, first);
    EXPECT_EQ(Manager().GetBadgeAchievementId(0), 99u);
    BadgeManager::Destroy();
    // Destroy clears the pointer, so the following Destroy finds no manager.
    EXPECT_EQ(BadgeManager::sm_pInstance, nullptr);
    BadgeManager::Destroy(); // without a manager: only the pointer
}
} // namespace
