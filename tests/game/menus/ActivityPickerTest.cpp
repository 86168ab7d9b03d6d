#include "game/menus/ActivityPicker.h"

#include "tests/game/menus/MenuFixture.h"

#include <string>
#include <vector>

namespace
{
using il::u32;
using menutest::Journal;
using namespace il::EngineButton;

class TestPicker : public game::ActivityPicker
{
public:
    TestPicker() : game::ActivityPicker(nullptr, nullptr) {}
    ilfw::Sequencer& Queue() { return m_sequencer; }
};

class ActivityPickerTest : public menutest::MenuFixture
{
protected:
    TestPicker& Build()
    {
        TestPicker* picker = new TestPicker();
        Use(picker);
        picker->UnlockInput(); // as the scene manager does after the fade-in
        return *picker;
    }
    TestPicker& Picker() { return static_cast<TestPicker&>(*m_menu); }
    ilfw::Sequencer& Queue() override { return Picker().Queue(); }
    ilfw::Button* Button(u32 id) { return Picker().GetButton(id); }
    std::vector<u32> Enabled()
    {
        std::vector<u32> ids;
        for (u32 id = 1; id <= 6; ++id)
            if (Button(id)->IsEnabled())
                ids.push_back(id);
        return ids;
    }
};

TEST_F(ActivityPickerTest, OpensLockedWithNothingSelected)
{
    TestPicker* picker = new TestPicker();
    Use(picker);
    EXPECT_TRUE(picker->IsInputLocked());
    EXPECT_EQ(picker->GetSelectedId(), 0xFFFFFFFFu);
    EXPECT_FALSE(TapButton(Button(1)));
    EXPECT_EQ(picker->GetSelected(), nullptr);
}

// Which activities can be chosen: all with "Unlock All Games", otherwise those whose
// scene (12 to 16) ended with reason 2 or 3 at least once.
TEST_F(ActivityPickerTest, ActivitiesOpenByTheSettingOrTheirSceneCounts)
{
    const struct
    {
        bool unlockAll;
        std::vector<int> playedScenes;
        std::vector<u32> enabled;
    } rows[] = {
        {true, {}, {1, 2, 3, 4, 5, 6}},
        {false, {}, {6}},
        {false, {12, 15}, {1, 4, 6}},
        {false, {11, 16, 17}, {5, 6}},
    };
    for (const auto& row : rows)
    {
        Save().ResetData();
        for (int scene : row.playedScenes)
            Save().SetData_SceneCount(scene, 1);
        SetBool("Unlock All Games", row.unlockAll);
        Build();
        EXPECT_EQ(Enabled(), row.enabled);
        m_menu.reset();
    }
}

// An activity: the select sound to its end, then the line as a copy and the end of
// the scene with reason 2 right after it started; the selection stays.
TEST_F(ActivityPickerTest, ChoosingAnActivityEndsTheSceneAfterTheSelectSound)
{
    const char* const lines[] = {"QUNA0011b", "QUNA0011c", "QUNA0011d", "QUNA0011e", "QUNA0011f"};
    for (u32 id = 1; id <= 5; ++id)
    {
        m_journal.clear();
        Build();
        EXPECT_TRUE(TapButton(Button(id)));
        EXPECT_TRUE(Picker().IsInputLocked());
        EXPECT_FALSE(TapButton(Button(id % 5 + 1)));
        Step();
        EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(10));
        RunQueue();
        const std::string at = "@" + std::to_string(id);
        EXPECT_EQ(m_journal, (Journal{"h_KROM_MenuSelectSfx_6" + at, lines[id - 1] + at, "done 2"}));
        EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(1)) << "the line goes on into the activity";
        EXPECT_EQ(Picker().GetSelectedId(), id);
        m_menu.reset();
    }
}

// The ways out: the Back button (back sound in 8), B and home (their sounds in 11),
// all ending the scene at once with reason 0; B still works while a choice plays.
TEST_F(ActivityPickerTest, BackButtonBAndHomeLeaveAtOnce)
{
    Build();
    TapButton(Button(6));
    EXPECT_EQ(m_journal, (Journal{"done 0"}));
    Step();
    EXPECT_EQ(m_journal, (Journal{"done 0", "h_KROM_BackSfx_6@6"}));
    EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(8));
    m_menu.reset();

    const struct
    {
        u32 key;
        const char* sound;
    } keys[] = {{eB, "h_KROM_BackSfx_6"}, {eMenu, "h_KROM_HomeSfx_6"}};
    for (const auto& key : keys)
    {
        m_journal.clear();
        Build();
        TapButton(Button(2));
        EXPECT_TRUE(Press(key.key));
        // Sounds are noted when the call returns, so after the end it asked for.
        EXPECT_EQ(m_journal, (Journal{"done 0", std::string(key.sound) + "@2"}));
        EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(11));
        m_menu.reset();
    }
}

// Taps that choose nothing: a locked activity is silent and drops the queue, the
// background clicks in category 10, the hint only clicks.
TEST_F(ActivityPickerTest, LockedActivitiesBackgroundAndHintOnlyClick)
{
    SetBool("Unlock All Games", false);
    Build();
    EXPECT_TRUE(Press(eHint));
    EXPECT_EQ(m_journal, (Journal{"h_KROM_DefaultClickSfx_6@0"}));
    EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(7));
    m_journal.clear();
    TapButton(Button(3));
    EXPECT_TRUE(m_journal.empty());
    EXPECT_EQ(Picker().GetSelected(), nullptr);
    EXPECT_TRUE(Queue().IsEmpty());
    Tap(300, 10);
    EXPECT_EQ(m_journal, (Journal{"h_KROM_DefaultClickSfx_6@0"}));
    EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(10));
}

// The d-pad clicks whatever happens; it walks the links past locked activities and
// does nothing before a first selection.
TEST_F(ActivityPickerTest, DpadClicksAndWalksPastLockedActivities)
{
    const struct
    {
        std::vector<int> playedScenes;
        u32 from;
        u32 key;
        u32 selected;
    } rows[] = {
        {{}, 6, eDown, 6},           {{12}, 6, eDown, 1},
        {{14}, 6, eDown, 3},         {{}, 6, eUp, 6},
        {{13}, 6, eUp, 6},           {{12, 13}, 1, eDown, 2},
        {{12, 16}, 1, eDown, 5},     {{12}, 1, eRight, 6},
        {{16}, 6, eLeft, 6},         {{12, 13}, 6, eRightShoulder, 1},
        {{16}, 1, eLeftShoulder, 6},
    };
    SetBool("Unlock All Games", false);
    for (const auto& row : rows)
    {
        Save().ResetData();
        for (int scene : row.playedScenes)
            Save().SetData_SceneCount(scene, 1);
        Build();
        m_journal.clear();
        EXPECT_FALSE(Press(eA));
        Picker().Select(Button(row.from));
        EXPECT_TRUE(Press(row.key));
        EXPECT_EQ(Picker().GetSelectedId(), row.selected) << row.from << " " << row.key;
        EXPECT_EQ(m_journal.size(), (row.key & (eUp | eDown | eLeft | eRight)) != 0 ? 1u : 0u)
            << "only the d-pad clicks";
        m_menu.reset();
    }
    Build();
    m_journal.clear();
    EXPECT_FALSE(Press(eDown));
    EXPECT_EQ(m_journal, (Journal{"h_KROM_DefaultClickSfx_6@0"}));
    Picker().LockInput();
    EXPECT_FALSE(Press(eUp));
    EXPECT_EQ(m_journal.size(), 2u) << "clicks even while locked";
}
} // namespace

namespace
{
// Buttons stand on their background points at depth 100; one whose point the
// background lacks stands at (0, 0).
TEST_F(ActivityPickerTest, ButtonsStandOnTheBackgroundsPoints)
{
    m_anims->Save(
        "M2_Background",
        Background({{"A1", 20, 20}, {"A2", 20, 60}, {"A3", 20, 100}, {"A4", 20, 140}, {"BackButton", 200, 200}}));
    Build();
    const il::Fixed depth(100);
    EXPECT_EQ(Button(1)->GetPosition(), il::Vector3(il::Fixed(20), il::Fixed(20), depth));
    EXPECT_EQ(Button(6)->GetPosition(), il::Vector3(il::Fixed(200), il::Fixed(200), depth));
    EXPECT_EQ(Button(5)->GetPosition(), il::Vector3(il::Fixed(), il::Fixed(), depth));
}
} // namespace
