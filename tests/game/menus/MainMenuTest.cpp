#include "game/menus/MainMenu.h"

#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "tests/game/menus/MenuFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using il::u32;
using menutest::Awards;
using menutest::Journal;
using namespace il::EngineButton;

// The main menu with its queue and background in reach.
class TestMainMenu : public game::MainMenu
{
public:
    TestMainMenu(bool newBadges, bool newMods) : game::MainMenu(true, newBadges, newMods, nullptr, nullptr) {}
    ilfw::Sequencer& Queue() { return m_sequencer; }
    il::TileAnimation* Background() { return m_pBackground; }
};

class MainMenuTest : public menutest::MenuFixture
{
protected:
    TestMainMenu& Build(bool newBadges = false, bool newMods = false)
    {
        TestMainMenu* menu = new TestMainMenu(newBadges, newMods);
        Use(menu);
        return *menu;
    }
    TestMainMenu& Menu() { return static_cast<TestMainMenu&>(*m_menu); }
    ilfw::Sequencer& Queue() override { return Menu().Queue(); }
    ilfw::Button* Button(u32 id) { return Menu().GetButton(static_cast<game::MainMenu::eButtonId>(id)); }
    // The state name the button's animation shows.
    std::string Shows(u32 id)
    {
        for (const char* state : uitest::STATES)
            if (Button(id)->GetAnimation()->GetLastSequenceHash() == il::HashString(state))
                return state;
        return "?";
    }
};

// What the child hears, and with which button selected, from the first main menu of
// a run and from later ones, by the save record and the constructor's flags.
TEST_F(MainMenuTest, OpeningLinesFollowTheRunTheMorningAndTheNews)
{
    const struct
    {
        bool firstPlay;
        bool morningDone;
        bool newBadges;
        bool newMods;
        Journal heard;
    } rows[] = {
        {true, false, false, false, {"QUQU0001b@2", "QUQU0005@2"}},
        {true,
         true,
         true,
         true,
         {"QUQU0001b@2", "QUQU0005@2", "QUQU0006@1", "QUQU0007@3", "QUQU0008@4", "QUQU0009@4", "QUQU0010@3"}},
        {false, true, false, false, {}},
        {false, false, true, false, {"QUQU0009@4"}},
        {false, false, false, true, {"QUQU0010@3"}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.heard.size());
        m_journal.clear();
        game::GameSceneManager::m_bFirstPlayThisPowerOn = row.firstPlay;
        Save().SetData_FirstMorningDone(row.morningDone);
        Build(row.newBadges, row.newMods);
        EXPECT_FALSE(game::GameSceneManager::m_bFirstPlayThisPowerOn);
        RunQueue();
        EXPECT_EQ(m_journal, row.heard);
        EXPECT_EQ(Menu().GetSelected(), nullptr);
        EXPECT_FALSE(Menu().IsInputLocked());
        m_menu.reset();
    }
}

// The story button prompts between the two introduction lines and is back to
// "Active" after them; a new record's first activation keeps the input locked until
// the queue's end.
TEST_F(MainMenuTest, IntroductionPromptsTheStoryButtonAndHoldsTheLock)
{
    game::GameSceneManager::m_bFirstPlayThisPowerOn = true;
    Save().SetData_FirstActivation(true);
    Build();
    EXPECT_TRUE(Menu().IsInputLocked());
    std::string shownAtSecondLine;
    for (int i = 0; i < 100 && !Queue().IsEmpty(); ++i)
    {
        Step();
        if (m_journal.size() == 2 && shownAtSecondLine.empty())
            shownAtSecondLine = Shows(2);
        if (!Queue().IsEmpty())
        {
            EXPECT_TRUE(Menu().IsInputLocked());
        }
    }
    EXPECT_EQ(shownAtSecondLine, "Prompt");
    EXPECT_EQ(Shows(2), "Active");
    EXPECT_FALSE(Menu().IsInputLocked());
}

TEST_F(MainMenuTest, BackgroundSkinNeedsTheSavedChoiceAndTheExtra)
{
    const struct
    {
        u32 saved;
        bool unlockAll;
        const char* shown;
    } rows[] = {
        {il::HashLiteral("Idle"), true, "Idle"},
        {il::HashLiteral("MenuSkin"), true, "MenuSkin"},
        // Switched on once, but the package is gone and nothing unlocks it.
        {il::HashLiteral("MenuSkin"), false, "Idle"},
    };
    for (const auto& row : rows)
    {
        Save().SetData_MenuSkin(row.saved);
        SetBool("Unlock All Unlockables", row.unlockAll);
        Build();
        il::TileAnimation* background = Menu().Background();
        EXPECT_EQ(background->GetLastSequenceHash(), il::HashString(row.shown)) << row.shown;
        Step(1000);
        EXPECT_EQ(background->GetCurrentFrame(), 0) << "held, not playing";
        m_menu.reset();
    }
}

// Each button's choice: the select sound, then its line, and only when the line has
// ended the scene with exit reason 2, the selection kept for the scene manager.
TEST_F(MainMenuTest, TapChoosesAndEndsTheSceneAfterTheLine)
{
    const struct
    {
        u32 id;
        const char* line;
    } rows[] = {{1, "QUQU0012"}, {2, "QUQU0011"}, {3, "QUQU0003"}, {4, "QUQU0004"}};
    for (const auto& row : rows)
    {
        m_journal.clear();
        Build();
        RunQueue();
        EXPECT_TRUE(TapButton(Button(row.id)));
        EXPECT_EQ(Shows(row.id), "Activate");
        EXPECT_TRUE(Menu().IsInputLocked());
        // A second tap while the choice plays out is ignored.
        EXPECT_FALSE(TapButton(Button(row.id == 1 ? 2 : 1)));
        for (int i = 0; i < 12; ++i)
            Step();
        const std::string at = "@" + std::to_string(row.id);
        EXPECT_EQ(m_journal, (Journal{"h_KROM_MenuSelectSfx_6" + at, row.line + at, "done 2"}));
        EXPECT_EQ(Menu().GetSelectedId(), row.id);
        m_menu.reset();
    }
}

TEST_F(MainMenuTest, SceneEndsOnlyWhenTheChoiceLineHasFinished)
{
    Build();
    RunQueue();
    TapButton(Button(2));
    auto last = [this] { return m_journal.empty() ? std::string() : m_journal.back(); };
    int step = 0;
    for (; step < 20 && last() != "QUQU0011@2"; ++step)
        Step();
    const int lineStarted = step;
    for (; step < 40 && last() != "done 2"; ++step)
        Step();
    // The line lasts 500 ms: five frames of 100 ms at least.
    EXPECT_GE(step - lineStarted, 5);
    EXPECT_EQ(m_journal, (Journal{"h_KROM_MenuSelectSfx_6@2", "QUQU0011@2", "done 2"}));
}

// Choosing the badge book while the new-badges line plays stops it at once.
TEST_F(MainMenuTest, ChoosingTheBadgeBookCutsTheNewBadgesLine)
{
    Build(true, false);
    for (int i = 0; i < 3 && m_journal.empty(); ++i)
        Step();
    ASSERT_EQ(m_journal, (Journal{"QUQU0009@4"}));
    EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(10));
    TapButton(Button(4));
    EXPECT_FALSE(il::SoundManager::sm_pInstance->IsPlaying(10));
    RunQueue();
    EXPECT_EQ(m_journal, (Journal{"QUQU0009@4", "h_KROM_MenuSelectSfx_6@4", "QUQU0004@4", "done 2"}));
}

// A d-pad press during the introduction drops the rest of it (its final unselect
// too) and moves on from the story button it had selected; with nothing selected a
// press selects the story button.
TEST_F(MainMenuTest, DpadCutsTheIntroduction)
{
    game::GameSceneManager::m_bFirstPlayThisPowerOn = true;
    Save().SetData_FirstMorningDone(true);
    Build();
    Step();
    Step();
    ASSERT_EQ(m_journal, (Journal{"QUQU0001b@2"}));
    EXPECT_TRUE(Press(eRight));
    EXPECT_EQ(Menu().GetSelectedId(), 1u);
    RunQueue();
    EXPECT_EQ(m_journal, (Journal{"QUQU0001b@2", "h_KROM_MenuSelectSfx_6@1"}));
    EXPECT_EQ(Menu().GetSelectedId(), 1u);

    Menu().Select(nullptr);
    m_journal.clear();
    EXPECT_TRUE(Press(eDown));
    EXPECT_EQ(Menu().GetSelectedId(), 2u);
    // The sound is queued: a press in the same frame would drop it.
    Step();
    EXPECT_TRUE(Press(eDown));
    EXPECT_EQ(Menu().GetSelectedId(), 3u);
    RunQueue();
    EXPECT_EQ(m_journal, (Journal{"h_KROM_MenuSelectSfx_6@2", "h_KROM_MenuSelectSfx_6@3"}));
}

// The hint speaks the selected button's line, but never over a queued one.
TEST_F(MainMenuTest, HintSpeaksBySelectionOnlyWhenTheQueueIsEmpty)
{
    const struct
    {
        u32 selected;
        const char* line;
    } rows[] = {{0, "QUQU0002"}, {1, "QUQU0002"}, {2, "QUQU0002"}, {3, "QUQU0003"}, {4, "QUQU0004"}};
    Build();
    // Even the opening's final unselect and unlock keep a hint waiting.
    EXPECT_FALSE(Queue().IsEmpty());
    Press(eHint);
    EXPECT_TRUE(m_journal.empty());
    RunQueue();
    for (const auto& row : rows)
    {
        Menu().Select(row.selected == 0 ? nullptr : Button(row.selected));
        m_journal.clear();
        Press(eHint);
        Press(eHint);
        RunQueue();
        const std::string at = "@" + std::to_string(row.selected);
        EXPECT_EQ(m_journal, (Journal{"h_KROM_HintButtonSfx_6" + at, row.line + at}));
    }
}

TEST_F(MainMenuTest, BShouldersAndStrayTapsOnlySoundAndNeverLeave)
{
    Build();
    Press(eB);
    RunQueue();
    EXPECT_EQ(m_journal, (Journal{"h_KROM_BackSfx_6@0", "QUQU0002@0"}));
    m_journal.clear();
    Menu().Select(Button(3));
    Press(eB);
    Press(eLeftShoulder);
    Tap(5, 230);
    RunQueue();
    EXPECT_EQ(m_journal,
              (Journal{"h_KROM_DefaultClickSfx_6@3", "h_KROM_DefaultClickSfx_6@3", "h_KROM_DefaultClickSfx_6@3"}));
    EXPECT_EQ(Menu().GetSelectedId(), 3u) << "the shoulder does not navigate";
    Menu().LockInput();
    EXPECT_FALSE(Press(eRight));
}

// The play-time and end-of-game checks over save-record states: what is awarded
// and the end-of-game lines logged.
TEST_F(MainMenuTest, AchievementsFollowPlayTimeAndProgress)
{
    struct Progress
    {
        u32 rounds[5];
        u32 clicked[2];
        u32 days;
        u32 items;
        bool explorer;
        bool awardAll;
    };
    const Progress none = {{0, 0, 0, 0, 0}, {0, 0}, 0, 0x1FF, false, false};
    const Progress all = {{1, 2, 3, 4, 5}, {0x001FFFFE, 0}, 2, 0x1FF | (0xFFu << 9), true, false};
    const struct
    {
        const char* name;
        u32 sessionSeconds;
        u32 playTime;
        Progress progress;
        std::vector<u32> awarded;
        std::vector<std::string> lines;
    } rows[] = {
        {"fresh record",
         10,
         0,
         none,
         {},
         {"uPlaySessionInSeconds = 10", "uTotalGameTime = 10", "Minigames...", "0",
          "At least one mini game has not been played. End game failure!", "Only 0 of 20 clicked. End game failure!",
          "Completed 0 cycles. End game failure!", "Found 0 clothing. End game failure!",
          "Explore some more. End game failure!"}},
        {"session 1199", 1199, 0, none, {}, {}},
        {"session 1200", 1200, 0, none, {13}, {}},
        {"session 1800", 1800, 0, none, {13, 14}, {}},
        {"total after earlier sessions", 600, 10200, none, {12}, {"uTotalGameTime = 10800"}},
        {"total just short", 599, 10200, none, {}, {}},
        {"everything",
         0,
         0,
         all,
         {22},
         {"Minigames...", "1", "2", "3", "4", "5", "All minigames played at least once.",
          "Twenty unique clickables clicked.", "Completed at least one day cycle!", "Found 8 pieces of clothing!",
          "Entered all rooms."}},
        {"A3 never played", 0, 0, {{1, 2, 0, 4, 5}, {0x001FFFFE, 0}, 2, 0xFF << 9, true, false}, {}, {"1", "2", "0"}},
        // Click id 0 and ids above 40 never count.
        {"click id 0",
         0,
         0,
         {{1, 1, 1, 1, 1}, {0x0007FFFF, 0xFFFFFE00}, 2, 0xFF << 9, true, false},
         {},
         {"Only 18 of 20 clicked. End game failure!"}},
        {"ids up to 40", 0, 0, {{1, 1, 1, 1, 1}, {0x800FFFFE, 0x100}, 2, 0xFF << 9, true, false}, {22}, {}},
        {"first day",
         0,
         0,
         {{1, 1, 1, 1, 1}, {0x001FFFFE, 0}, 1, 0xFF << 9, true, false},
         {},
         {"Completed 1 cycles. End game failure!"}},
        // Bit 31 and the nine starting items do not count.
        {"seven items",
         0,
         0,
         {{1, 1, 1, 1, 1}, {0x001FFFFE, 0}, 2, 0x800001FFu | (0x7Fu << 9), true, false},
         {},
         {"Found 7 clothing. End game failure!"}},
        {"award all badges",
         0,
         0,
         {{1, 1, 1, 1, 1}, {0x001FFFFE, 0}, 2, 0xFF << 9, false, true},
         {22},
         {"Entered all rooms."}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        il::GameHost::Destroy();
        il::GameHost::Create();
        standin::AdvanceClock(row.sessionSeconds * 1000 + 999);
        Save().SetData_PlayTime(row.playTime);
        for (int i = 0; i < 5; ++i)
            Save().SetData_RoundsCompleted(i, row.progress.rounds[i]);
        Save().SetData_ClickablesClicked(0, row.progress.clicked[0]);
        Save().SetData_ClickablesClicked(1, row.progress.clicked[1]);
        Save().SetData_Days(row.progress.days);
        Save().SetData_ItemsFound(row.progress.items);
        m_badges[0].awarded = row.progress.explorer ? 1 : 0;
        SetBool("Award All Badges", row.progress.awardAll);
        Awards().clear();
        standin::ClearDebugLines();
        Build();
        EXPECT_EQ(Awards(), row.awarded);
        std::vector<std::string> logged;
        for (const standin::DebugLine& line : standin::DebugLines())
            logged.push_back(line.text.substr(0, line.text.find_last_not_of('\n') + 1));
        for (const std::string& line : row.lines)
        {
            EXPECT_NE(std::find(logged.begin(), logged.end(), line), logged.end()) << line;
        }
        if (row.lines.size() > 3 && row.lines[2] == "Minigames...")
        {
            // Every line of the fresh record, in order, after the two time lines.
            const std::vector<std::string> tail(logged.end() - static_cast<long>(row.lines.size()), logged.end());
            EXPECT_EQ(tail, row.lines);
        }
        m_menu.reset();
    }
}
} // namespace
