#include "game/menus/MicroModMenu.h"

#include "StandInFiles.h"
#include "engine/core/DownloadManager.h"
#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "tests/game/menus/MenuFixture.h"

#include "Kesto/KestoOpenGLConfig.h"
#include "tests/support/TempFolder.h"

#include <string>
#include <type_traits>
#include <vector>

namespace
{
using game::MicroModMenu;
using game::ModData;
using il::u32;
using menutest::Awards;
using menutest::Journal;
using namespace il::EngineButton;

// A second owner of the same animations would delete them twice.
static_assert(!std::is_copy_constructible<ModData>::value && std::is_move_constructible<ModData>::value,
              "a mod record owns its animations alone");

enum eMod : u32
{
    eAlmostWords,
    eMenuSkin,
    eArtistMusic,
    eProSurferMusic,
};

class TestMicroModMenu : public MicroModMenu
{
public:
    TestMicroModMenu() : MicroModMenu(nullptr, nullptr) {}
    ilfw::Sequencer& Queue() { return m_sequencer; }
};

class MicroModMenuTest : public menutest::MenuFixture
{
protected:
    // A frame drawn: the animations load the frames their taps are tested on.
    void Show()
    {
        Step();
        m_menu->Draw();
    }

    const int32_t PLAYER = 1;

    void SetUp() override
    {
        MenuFixture::SetUp();
        standin::SetPlayerID(PLAYER);
        game::benteredMicromodsMenuDuringThisSession = true;
    }
    void TearDown() override
    {
        MenuFixture::TearDown();
        il::DownloadManager::Destroy();
    }

    // The packages of these numbers installed for the player.
    void Install(const std::vector<std::string>& numbers)
    {
        il::DownloadManager::Destroy();
        std::vector<std::string> folders;
        for (const std::string& number : numbers)
        {
            const std::string folder = m_downloads.MakeFolder(number);
            standin::MetaInfo info;
            info.packageId = "QUILLA-MICROMOD-" + number;
            EXPECT_TRUE(standin::WriteMetaInfo(folder, info));
            folders.push_back(folder);
        }
        standin::SetDownloadedPackages(PLAYER, folders);
        il::DownloadManager::Create();
    }

    TestMicroModMenu& Build()
    {
        TestMicroModMenu* menu = new TestMicroModMenu();
        Use(menu);
        Show();
        return *menu;
    }
    TestMicroModMenu& Menu() { return static_cast<TestMicroModMenu&>(*m_menu); }
    ilfw::Sequencer& Queue() override { return Menu().Queue(); }
    ModData& Mod(u32 n) { return Menu().GetMods()[n]; }

    // Taps on the tile of the mod's icon, check or cross, as the screen shows them.
    void TapIcon(u32 n) { TapDrawn(15, n); }
    void TapCheck(u32 n) { TapDrawn(105, n); }
    void TapCross(u32 n) { TapDrawn(145, n); }
    void TapDrawn(int x, u32 row)
    {
        m_menu->Draw();
        Tap(x, menutest::MenuFixture::ModRowY(row) + 5);
    }

    // The sequences the mod's check and cross show, as "check/cross".
    std::string Shows(u32 n)
    {
        const char* const states[] = {"Locked", "UnlitY", "LitY", "LitX", "UnlitX"};
        std::string shown;
        for (const il::TileAnimation* mark : {Mod(n).check.get(), Mod(n).cross.get()})
        {
            std::string name = "?";
            for (const char* state : states)
                if (mark->GetLastSequenceHash() == il::HashString(state))
                    name = state;
            shown += (shown.empty() ? "" : "/") + name;
        }
        return shown;
    }

    testsupport::TempFolder m_downloads;
    Vantrel::Kesto::KestoOpenGLConfig m_display{2, 14};
};

// Each mod's state and what a tap on its icon says, by availability and locale.
TEST_F(MicroModMenuTest, ModsSayTheirLinesByAvailabilityAndLocale)
{
    const struct
    {
        std::vector<std::string> packages;
        bool unlockAll;
        const char* locale;
        eMod mod;
        const char* shows;
        Journal heard;
    } rows[] = {
        {{}, false, "en-gb", eAlmostWords, "Locked/?", {"QUNA0016@0", "QUNA0015@0"}},
        {{}, false, "en-us", eMenuSkin, "Locked/?", {"QUNA0017@0", "QUNA0015@0"}},
        {{"000003"}, false, "en-us", eProSurferMusic, "Locked/?", {"QUNA0020@0", "QUNA0015@0"}},
        {{"000001"}, false, "en-us", eAlmostWords, "LitY/UnlitX", {"QUNA0021@0"}},
        {{"000002"}, false, "en-us", eMenuSkin, "UnlitY/LitX", {"QUNA0022@0", "QUNA0024@0"}},
        {{"000002"}, false, "en-gb", eMenuSkin, "UnlitY/LitX", {"QUNA0023@0", "QUNA0025@0"}},
        {{}, true, "en-gb", eArtistMusic, "UnlitY/LitX", {"QUNA0029@0", "QUNA0025@0"}},
        {{}, true, "EN-GB", eArtistMusic, "UnlitY/LitX", {"QUNA0028@0", "QUNA0024@0"}},
        {{}, true, "", eProSurferMusic, "UnlitY/LitX", {"QUNA0032@0", "QUNA0024@0"}},
        {{"000004"}, false, "en-gb", eProSurferMusic, "UnlitY/LitX", {"QUNA0033@0", "QUNA0025@0"}},
    };
    for (const auto& row : rows)
    {
        Save().ResetData();
        Install(row.packages);
        SetBool("Unlock All Unlockables", row.unlockAll);
        standin::SetLocale(row.locale);
        Build();
        EXPECT_EQ(Shows(row.mod), row.shows) << row.mod << " " << row.locale;
        EXPECT_EQ(Mod(row.mod).cross->IsVisible(), row.mod != eAlmostWords && row.shows[1] == 'n');
        m_journal.clear();
        TapIcon(row.mod);
        RunQueue();
        EXPECT_EQ(m_journal, row.heard) << row.mod << " " << row.locale;
        EXPECT_EQ(Shows(row.mod), row.shows) << "the explanation ends where it began";
        m_menu.reset();
    }
}

// Achievement 9 is asked for once per available mod at every build; "AlmostWords"
// switches itself on whenever it is available.
TEST_F(MicroModMenuTest, AvailableModsAskForTheAchievementAndAlmostWordsSwitchesOn)
{
    Build();
    EXPECT_TRUE(Awards().empty());
    EXPECT_FALSE(Save().GetData_ModAlmostWords());
    m_menu.reset();
    Install({"000001", "000004"});
    Build();
    EXPECT_EQ(Awards(), (std::vector<u32>{9, 9}));
    EXPECT_TRUE(Save().GetData_ModAlmostWords());
    EXPECT_EQ(Shows(eAlmostWords), "LitY/UnlitX");
    EXPECT_FALSE(Mod(eAlmostWords).cross->IsVisible());
    EXPECT_EQ(Shows(eMenuSkin), "Locked/?");
    EXPECT_FALSE(Mod(eMenuSkin).cross->IsVisible());
}

// The check switches a mod on and the cross off, each with its line, in the save
// record's field; switching "AlmostWords" off never clears it.
TEST_F(MicroModMenuTest, CheckAndCrossSwitchModsInTheSaveRecord)
{
    SetBool("Unlock All Unlockables", true);
    const il::u32 idle = il::HashLiteral("Idle");
    const il::u32 skin = il::HashLiteral("MenuSkin");
    const struct
    {
        eMod mod;
        il::u32 skinOn, skinOff;
        bool artistOn, surferOn;
    } rows[] = {
        {eMenuSkin, skin, idle, false, false},
        {eArtistMusic, idle, idle, true, false},
        {eProSurferMusic, idle, idle, false, true},
    };
    for (const auto& row : rows)
    {
        Save().ResetData();
        Build();
        m_journal.clear();
        TapCheck(row.mod);
        RunQueue();
        EXPECT_EQ(m_journal, (Journal{"QUNA0026@0"})) << row.mod;
        EXPECT_EQ(Shows(row.mod), "LitY/UnlitX");
        EXPECT_EQ(Save().GetData_MenuSkin(), row.skinOn);
        EXPECT_EQ(Save().GetData_ModArtistMusic(), row.artistOn);
        EXPECT_EQ(Save().GetData_ModProSurferMusic(), row.surferOn);
        m_journal.clear();
        TapCross(row.mod);
        RunQueue();
        EXPECT_EQ(m_journal, (Journal{"QUNA0027@0"}));
        EXPECT_EQ(Shows(row.mod), "UnlitY/LitX");
        EXPECT_EQ(Save().GetData_MenuSkin(), row.skinOff);
        EXPECT_FALSE(Save().GetData_ModArtistMusic());
        EXPECT_FALSE(Save().GetData_ModProSurferMusic());
        m_menu.reset();
    }

    // "AlmostWords" switches on silently; its cross is hidden, and switching it off
    // leaves the save record's field on.
    Save().ResetData();
    Build();
    m_journal.clear();
    TapCheck(eAlmostWords);
    TapCross(eAlmostWords);
    RunQueue();
    EXPECT_TRUE(m_journal.empty());
    EXPECT_EQ(Shows(eAlmostWords), "LitY/UnlitX");
    Menu().DeactivateMod(Mod(eAlmostWords));
    RunQueue();
    EXPECT_EQ(m_journal, (Journal{"QUNA0027@0"}));
    EXPECT_EQ(Shows(eAlmostWords), "UnlitY/LitX");
    EXPECT_TRUE(Save().GetData_ModAlmostWords());
}

// Mods on in the save record show on when built, even one whose package has gone; it
// then answers taps like an available mod (kept as it stands).
TEST_F(MicroModMenuTest, SavedChoicesShowAtBuildEvenWithoutThePackage)
{
    Save().SetData_MenuSkin(il::HashLiteral("MenuSkin"));
    Save().SetData_ModProSurferMusic(true);
    Install({"000004"});
    Build();
    EXPECT_EQ(Shows(eMenuSkin), "LitY/UnlitX");
    EXPECT_EQ(Shows(eProSurferMusic), "LitY/UnlitX");
    EXPECT_EQ(Shows(eArtistMusic), "Locked/?");
    EXPECT_FALSE(Mod(eMenuSkin).IsLocked());
    EXPECT_FALSE(Mod(eMenuSkin).cross->IsVisible());
    m_journal.clear();
    TapCheck(eMenuSkin);
    RunQueue();
    EXPECT_EQ(m_journal, (Journal{"QUNA0026@0"}));
    EXPECT_EQ(Save().GetData_MenuSkin(), il::HashLiteral("MenuSkin"));
}

// The explanation blinks the check, then the cross; a tap on another mod cuts the
// clip and blinking, the first mod's marks still returning to where they were; a
// d-pad press drops everything, final states included, and prompts.
TEST_F(MicroModMenuTest, ExplanationsBlinkAndAreCutByTapsAndTheDpad)
{
    SetBool("Unlock All Unlockables", true);
    Build();
    TapIcon(eMenuSkin);
    std::vector<std::string> seen = {Shows(eMenuSkin)};
    for (int i = 0; i < 16; ++i)
    {
        Step(125);
        if (seen.back() != Shows(eMenuSkin))
            seen.push_back(Shows(eMenuSkin));
    }
    ASSERT_GE(seen.size(), 4u);
    seen.resize(4);
    EXPECT_EQ(seen, (std::vector<std::string>{"UnlitY/UnlitX", "LitY/UnlitX", "UnlitY/UnlitX", "LitY/UnlitX"}));
    m_menu.reset();

    m_journal.clear();
    Build();
    TapIcon(eMenuSkin);
    Step();
    ASSERT_EQ(standin::AudioChannelCount(), 1u);
    TapIcon(eArtistMusic);
    Step();
    EXPECT_EQ(standin::AudioChannelCount(), 0u) << "the first clip stopped; the marks' holds come first";
    Step();
    Step();
    EXPECT_EQ(Shows(eMenuSkin), "UnlitY/LitX");
    RunQueue();
    EXPECT_EQ(m_journal, (Journal{"QUNA0022@0", "QUNA0028@0", "QUNA0024@0"}));

    TapIcon(eProSurferMusic);
    for (int i = 0; i < 3; ++i)
        Step(125);
    const std::string blinking = Shows(eProSurferMusic);
    m_journal.clear();
    Press(eDown);
    RunQueue();
    EXPECT_EQ(m_journal, (Journal{"h_KROM_DefaultClickSfx_6@0", "QUNA0096@0"}));
    EXPECT_EQ(Shows(eProSurferMusic), blinking);
    EXPECT_EQ(Menu().GetSelected(), nullptr);

    // Torn down in the middle of an explanation.
    TapIcon(eArtistMusic);
    Step();
    m_menu.reset();
}

// B, home and the Back button leave with exit reason 0; A and the shoulders click in
// category 8, hint in 7; the introduction plays on the first build of a run only.
TEST_F(MicroModMenuTest, KeysBackAndTheIntroductionOncePerRun)
{
    const struct
    {
        u32 key; // 0: the Back button
        Journal heard;
        u32 category;
    } rows[] = {
        {0, {"done 0", "h_KROM_BackSfx_6@1"}, 11},           {eB, {"done 0", "h_KROM_BackSfx_6@0"}, 11},
        {eMenu, {"done 0", "h_KROM_HomeSfx_6@0"}, 11},       {eA, {"h_KROM_DefaultClickSfx_6@0"}, 8},
        {eRightShoulder, {"h_KROM_DefaultClickSfx_6@0"}, 8}, {eHint, {"h_KROM_DefaultClickSfx_6@0"}, 7},
    };
    for (const auto& row : rows)
    {
        Build();
        m_journal.clear();
        if (row.key == 0)
            TapButton(Menu().GetBackButton());
        else
            EXPECT_TRUE(Press(row.key));
        EXPECT_EQ(m_journal, row.heard) << row.key;
        EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(row.category)) << row.key;
        m_menu.reset();
    }

    game::benteredMicromodsMenuDuringThisSession = false;
    m_journal.clear();
    Build();
    RunQueue();
    EXPECT_EQ(m_journal, (Journal{"QUNA0014@0"}));
    m_journal.clear();
    Build();
    RunQueue();
    EXPECT_TRUE(m_journal.empty());
}
} // namespace
