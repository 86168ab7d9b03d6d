// The badge book, the micro-mod menu and the play-again prompt in the whole game on the
// placeholder title: reached from the main menu (or asked for through the game scene
// manager), driven by the stand-in's buttons and touches, heard through its audio.
#include "StandIn.h"
#include "StandInApp.h"
#include "StandInAudio.h"
#include "StandInDisplay.h"
#include "StandInFiles.h"
#include "StandInInput.h"
#include "StandInProfile.h"
#include "engine/core/Hash.h"
#include "engine/core/Settings.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/ui/Button.h"
#include "game/menus/BadgeMenu.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MicroModMenu.h"
#include "game/menus/PlayAgain.h"
#include "game/module/GameApp.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"
#include "tests/game/shell/GameFrame.h"
#include "tests/game/shell/NearColour.h"
#include "tests/game/shell/PressAndTap.h"
#include "tests/game/shell/SharedTitle.h"
#include "tests/support/TempFolder.h"
#include "tools/title/PlaceholderTitle.h"

#include <Kesto/ButtonMPI.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace
{
using game::GameSceneManager;
using namespace Vantrel::Kesto;

using shelltest::MAX_FRAMES;

const int32_t PLAYER = 1;

using shelltest::Near;

// Achievement n reaches the usage log as id 30 + n.
const uint32_t MODS_AVAILABLE_LOG_ID = 39;

// How often a clip was started so far.
size_t Starts(const std::string& clip)
{
    size_t count = 0;
    for (const standin::AudioStart& start : standin::AudioStarts())
        count += start.path.find("/" + clip + ".ogg") != std::string::npos ? 1 : 0;
    return count;
}

class MenuScenes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standin::UseFolderTree(m_folder.Path());
        standin::SetPlayerID(PLAYER);
        gametest::LinkTitle(m_folder.Path(), false);
        ASSERT_TRUE(placeholder::WritePlaceholderPackages(m_folder / "Downloads"));
        standin::UseManualClock(true);
        standin::KeepSwappedScreen(true);
        game::benteredMicromodsMenuDuringThisSession = false;
    }

    void TearDown() override
    {
        Stop();
        standin::KeepSwappedScreen(false);
    }

    // The game as the device starts it, with these packages installed.
    void Start(const std::vector<std::string>& packages)
    {
        std::vector<std::string> folders;
        for (const std::string& number : packages)
            folders.push_back(m_folder / ("Downloads/" + number));
        standin::SetDownloadedPackages(PLAYER, folders);
        m_app.reset(new game::GameApp(nullptr));
        m_app->Enter();
    }
    void Stop()
    {
        if (m_app)
            m_app->Exit();
        m_app.reset();
    }

    static GameSceneManager& Scenes() { return *GameSceneManager::Get(); }
    static game::GameSaveGame& Save() { return *game::GameSaveGame::s_pSaveGame; }
    template <typename T>
    static T& Menu()
    {
        T* menu = dynamic_cast<T*>(Scenes().GetCurrentMenu());
        if (menu == nullptr)
            throw std::runtime_error("not the expected menu");
        return *menu;
    }

    // The tests read the screen only after RunTo and Frames, whose last three frames
    // are drawn; the others are updated but not drawn (a drawn frame is slow under the
    // emulator).
    void Frame(bool drawn = false) { shelltest::GameFrame(*m_app, drawn); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame(i >= n - 3);
    }

    // Frames until the scene is current, faded in and its menu's queue is done; the
    // screen's centre then.
    uint32_t RunTo(il::u32 id)
    {
        for (uint32_t i = 0; i < MAX_FRAMES; ++i)
        {
            Frame();
            ilfw::Menu* menu = Scenes().GetCurrentMenu();
            if (Scenes().GetSceneId() == id && Scenes().GetScene() != nullptr && Scenes().GetSequencer().IsEmpty() &&
                (menu == nullptr || (!menu->IsInputLocked() && MenuQueueEmpty(*menu))))
                break;
        }
        EXPECT_EQ(Scenes().GetSceneId(), id);
        Frames(3);
        return Centre();
    }
    static bool MenuQueueEmpty(ilfw::Menu& menu);
    // A corner of the screen that no button, badge or mod covers in any menu.
    static uint32_t Centre()
    {
        const std::vector<uint32_t> screen = standin::SwappedScreen();
        return screen.empty() ? 0 : screen[10 * 320 + 300];
    }

    void Press(uint32_t button)
    {
        shelltest::Press(button, [this] { Frame(); });
    }
    void Tap(int x, int y)
    {
        shelltest::Tap(x, y, [this] { Frame(); });
    }
    void TapAnimation(const il::TileAnimation* animation)
    {
        const il::Vector3 at = animation->GetPosition();
        Tap(at.x.ToInt() + 8, at.y.ToInt() + 8);
    }
    // Chooses a main-menu button as a tap would.
    void Choose(game::MainMenu::eButtonId id)
    {
        game::MainMenu& menu = Menu<game::MainMenu>();
        TapAnimation(menu.GetButton(id)->GetAnimation());
    }

    testsupport::TempFolder m_folder;
    std::unique_ptr<game::GameApp> m_app;
};

// The menus keep their queue protected; a test-only view of it.
struct QueueView : ilfw::Menu
{
    static bool Empty(ilfw::Menu& menu) { return (menu.*(&QueueView::m_sequencer)).IsEmpty(); }
};
bool MenuScenes::MenuQueueEmpty(ilfw::Menu& menu) { return QueueView::Empty(menu); }

TEST_F(MenuScenes, BadgeBookFromTheMainMenu)
{
    Start({});
    EXPECT_TRUE(Near(RunTo(31), placeholder::MAIN_MENU_COLOUR.rgba));
    Choose(game::MainMenu::eBadgeButton);
    for (uint32_t i = 0; i < MAX_FRAMES && Scenes().GetSceneId() != 33; ++i)
        Frame();
    Frames(25);
    game::BadgeMenu& book = Menu<game::BadgeMenu>();
    EXPECT_EQ(book.GetPage(), 1);
    EXPECT_EQ(book.GetSelected(), nullptr);
    EXPECT_TRUE(Near(Centre(), placeholder::BADGE_BOOK_COLOUR.rgba));
    EXPECT_EQ(Starts("QUNA0035"), 1u) << "the introduction of a new save record";
    Frames(10);

    Press(kButtonLeft);
    EXPECT_EQ(book.GetPage(), 6);
    Press(kButtonRight);
    Press(kButtonRight);
    EXPECT_EQ(book.GetPage(), 2);
    TapAnimation(book.GetButton(game::BadgeMenu::ePreviousPageButton)->GetAnimation());
    EXPECT_EQ(book.GetPage(), 1);
    EXPECT_EQ(Starts("h_KROM_MenuSelectSfx_6"), 5u) << "the main menu's choice and four turns";

    TapAnimation(book.GetSlot(3));
    Frame();
    EXPECT_EQ(Starts("QUNA0039"), 1u) << "how to earn the cat lover's badge";
    Scenes().AwardBadge(3);
    Press(kButtonB);
    EXPECT_TRUE(Near(RunTo(31), placeholder::MAIN_MENU_COLOUR.rgba));
    EXPECT_EQ(Starts("h_KROM_BackSfx_6"), 1u);

    // Every badge through the setting: star background, full tally, earned lines.
    il::Settings::s_pSettings->SetBoolValue("Award All Badges", true);
    Choose(game::MainMenu::eBadgeButton);
    for (uint32_t i = 0; i < MAX_FRAMES && Scenes().GetSceneId() != 33; ++i)
        Frame();
    Frames(25);
    game::BadgeMenu& full = Menu<game::BadgeMenu>();
    EXPECT_TRUE(Near(Centre(), placeholder::BADGE_BOOK_STAR_COLOUR.rgba));
    EXPECT_EQ(full.GetTally()->GetCurrentFrame(), 30);
    EXPECT_EQ(Starts("QUNA0035"), 1u) << "never again for this record";
    TapAnimation(full.GetSlot(3));
    Frame();
    EXPECT_EQ(Starts("QUNA0069"), 1u);
    // The background, down to the screen's bottom row, and the tally click.
    const size_t clicks = Starts("h_KROM_DefaultClickSfx_6");
    Tap(160, 238);
    EXPECT_EQ(Starts("h_KROM_DefaultClickSfx_6"), clicks + 1);
    TapAnimation(full.GetTally());
    EXPECT_EQ(Starts("h_KROM_DefaultClickSfx_6"), clicks + 2);
    Press(kButtonMenu);
    RunTo(31);
    EXPECT_EQ(Starts("h_KROM_HomeSfx_6"), 1u);
    EXPECT_EQ(standin::PopRequestCount(), 0u) << "home in the book only goes back";
}

size_t Achievements(uint32_t id)
{
    size_t count = 0;
    for (const standin::LogRecord& record : standin::LogRecords())
        count +=
            record.kind == "CAchievementEarned" && !record.fields.empty() && record.fields.front() == std::to_string(id)
                ? 1
                : 0;
    return count;
}

TEST_F(MenuScenes, MicroModsWithAndWithoutPackagesAndTheSkinAfterARestart)
{
    standin::SetLocale("en-gb");
    Start({});
    RunTo(31);
    Choose(game::MainMenu::eMicroModButton);
    RunTo(34);
    EXPECT_TRUE(Near(Centre(), placeholder::MICRO_MOD_COLOUR.rgba));
    EXPECT_EQ(Starts("QUNA0014"), 1u);
    game::MicroModMenu& locked = Menu<game::MicroModMenu>();
    for (const game::ModData& mod : locked.GetMods())
        EXPECT_TRUE(mod.IsLocked()) << mod.name;
    TapAnimation(locked.GetMods()[1].icon.get());
    RunTo(34);
    EXPECT_EQ(Starts("QUNA0017"), 1u);
    EXPECT_EQ(Starts("QUNA0015"), 1u);
    EXPECT_EQ(Achievements(MODS_AVAILABLE_LOG_ID), 0u);
    Press(kButtonB);
    RunTo(31);
    Stop();

    // The packages installed: every mod available, the achievement logged once.
    Start({"000001", "000002", "000003", "000004"});
    RunTo(31);
    for (int visit = 0; visit < 2; ++visit)
    {
        Choose(game::MainMenu::eMicroModButton);
        RunTo(34);
        EXPECT_EQ(Starts("QUNA0014"), 1u) << "the introduction plays once per program run";
        for (const game::ModData& mod : Menu<game::MicroModMenu>().GetMods())
            EXPECT_FALSE(mod.IsLocked()) << mod.name;
        Press(kButtonB);
        RunTo(31);
    }
    EXPECT_EQ(Achievements(MODS_AVAILABLE_LOG_ID), 1u);
    EXPECT_TRUE(Save().GetData_ModAlmostWords());

    Choose(game::MainMenu::eMicroModButton);
    RunTo(34);
    game::MicroModMenu& menu = Menu<game::MicroModMenu>();
    TapAnimation(menu.GetMods()[1].icon.get());
    RunTo(34);
    EXPECT_EQ(Starts("QUNA0023"), 1u) << "the British line";
    EXPECT_EQ(Starts("QUNA0025"), 1u);
    TapAnimation(menu.GetMods()[1].check.get());
    TapAnimation(menu.GetMods()[2].check.get());
    RunTo(34);
    EXPECT_EQ(Starts("QUNA0026"), 2u);
    EXPECT_EQ(Save().GetData_MenuSkin(), il::HashLiteral("MenuSkin"));
    EXPECT_TRUE(Save().GetData_ModArtistMusic());
    Press(kButtonMenu);
    EXPECT_TRUE(Near(RunTo(31), placeholder::MENU_SKIN_COLOUR.rgba));
    EXPECT_EQ(Starts("h_KROM_HomeSfx_6"), 1u);
    Stop();

    // A restart keeps the skin while its package stays; without it the menu is plain.
    Start({"000002"});
    EXPECT_TRUE(Near(RunTo(31), placeholder::MENU_SKIN_COLOUR.rgba));
    Stop();
    Start({});
    EXPECT_TRUE(Near(RunTo(31), placeholder::MAIN_MENU_COLOUR.rgba));
}

// Each play-again id builds the prompt in place of scene 35; the answers lead on by the
// requested id's record.
TEST_F(MenuScenes, PlayAgainAnswersLeadOnByTheRequestedRecord)
{
    Start({});
    RunTo(31);
    const struct
    {
        il::u32 id;
        uint32_t key; // 0: tap Yes
        il::u32 next;
    } rows[] = {
        {36, kButtonA, 21}, {37, kButtonB, 32}, {38, 0, 25}, {39, kButtonA, 15}, {40, kButtonB, 32},
    };
    for (const auto& row : rows)
    {
        // Asked for as a scene change to the id would ask for it.
        Scenes().DestroyScene();
        Scenes().SetSceneData(Scenes().GetSceneDataFromTable(row.id));
        ASSERT_TRUE(Scenes().CreateScene(row.id));
        EXPECT_EQ(Scenes().GetSceneId(), row.id);
        game::PlayAgain& prompt = Menu<game::PlayAgain>();
        const size_t prompts = Starts("h_KROM_PromptSfx_6");
        const size_t questions = Starts("CANA0078");
        Frame();
        EXPECT_EQ(Starts("h_KROM_PromptSfx_6"), prompts + 1);
        EXPECT_EQ(Starts("CANA0078"), questions);
        Press(kButtonMenu);
        EXPECT_EQ(Scenes().GetSceneId(), row.id) << "home does nothing here";
        Frames(15);
        // Later rows ask from a scene still fading in, which this shortcut leaves dimmed.
        if (row.id == 36)
        {
            EXPECT_TRUE(Near(Centre(), placeholder::PLAY_AGAIN_COLOUR.rgba));
        }
        EXPECT_EQ(Starts("CANA0078"), questions + 1) << "after the prompt sound";
        if (row.key == 0)
            TapAnimation(prompt.GetButton(game::PlayAgain::eYesButton)->GetAnimation());
        else
            Press(row.key);
        EXPECT_TRUE(prompt.IsInputLocked());
        EXPECT_EQ(Scenes().GetPendingSceneData().id, row.next) << row.id;
        RunTo(row.next);
    }
}

// A save record whose menu fields are out of range is repaired when it is read, and
// the menus show the fresh state.
TEST_F(MenuScenes, OutOfRangeMenuFieldsAreRepairedAtRead)
{
    Start({});
    RunTo(31);
    Stop();
    const std::string path = m_folder / "LocalData/Player1/Quilla/SaveGame.bin";
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    ASSERT_TRUE(file.good());
    const struct
    {
        std::streamoff offset;
        char value;
    } bad[] = {{556, 7}, {557, 9}, {568, 2}, {569, static_cast<char>(200)}};
    for (const auto& field : bad)
    {
        file.seekp(field.offset);
        file.put(field.value);
    }
    file.close();
    std::remove((path + ".bak").c_str());

    Start({"000003", "000004"});
    RunTo(31);
    EXPECT_TRUE(Save().GetData_BadgeMenuIntro());
    EXPECT_FALSE(Save().GetData_ModArtistMusic());
    EXPECT_FALSE(Save().GetData_ModProSurferMusic());
    bool logged = false;
    for (const standin::DebugLine& line : standin::DebugLines())
        logged = logged || line.text.find("ModProSurferMusic") != std::string::npos;
    EXPECT_TRUE(logged);
    Choose(game::MainMenu::eMicroModButton);
    RunTo(34);
    game::MicroModMenu& menu = Menu<game::MicroModMenu>();
    EXPECT_EQ(menu.GetMods()[2].check->GetLastSequenceHash(), il::HashLiteral("UnlitY"));
    EXPECT_EQ(menu.GetMods()[3].check->GetLastSequenceHash(), il::HashLiteral("UnlitY"));
}
} // namespace
