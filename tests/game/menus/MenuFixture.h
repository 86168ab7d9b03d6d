#pragma once
// Common ground of the menu tests: the sound player on the manual clock with the
// game's sound manager, every clip the menus name as a short tone, button and
// background art with the points the menus read, the save record reset to a new
// record, the settings the menus read, input, a screen, the host clock, the badge
// table and a scene manager that writes DoneScene down. Frames and presses go
// through Step, Press and Tap, and everything heard or ended lands in one journal.
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/core/Settings.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/Screen.h"
#include "framework/ui/BadgeManager.h"
#include "framework/ui/Button.h"
#include "framework/ui/Menu.h"
#include "game/menus/MenuShell.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"
#include "game/shell/GameSoundManager.h"
#include "tests/engine/sound/SoundFixture.h"
#include "tests/framework/scenes/DoneRecorder.h"
#include "tests/framework/ui/ButtonFixture.h"
#include "tests/support/InputScript.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace menutest
{
typedef std::vector<std::string> Journal;

// A background point: its name and where it puts a button's top left corner.
struct Point
{
    const char* name;
    int16_t x;
    int16_t y;
};

// Every clip and interface sound the menus play, each lasting its ms.
const std::pair<const char*, uint32_t> CLIPS[] = {
    {"h_KROM_MenuSelectSfx_6", 300},
    {"h_KROM_DefaultClickSfx_6", 200},
    {"h_KROM_BackSfx_6", 200},
    {"h_KROM_HomeSfx_6", 200},
    {"h_KROM_HintButtonSfx_6", 200},
    {"QUQU0001b", 500},
    {"QUQU0002", 500},
    {"QUQU0003", 500},
    {"QUQU0004", 500},
    {"QUQU0005", 500},
    {"QUQU0006", 500},
    {"QUQU0007", 500},
    {"QUQU0008", 500},
    {"QUQU0009", 500},
    {"QUQU0010", 500},
    {"QUQU0011", 500},
    {"QUQU0012", 500},
    {"QUNA0011b", 500},
    {"QUNA0011c", 500},
    {"QUNA0011d", 500},
    {"QUNA0011e", 500},
    {"QUNA0011f", 500},
};

// Award requests the menus made, in order.
inline std::vector<il::u32>& Awards()
{
    static std::vector<il::u32> s_awards;
    return s_awards;
}

inline bool RecordAward(il::u32 n)
{
    Awards().push_back(n);
    return true;
}

class MenuFixture : public soundtest::SoundFixture
{
protected:
    void SetUp() override
    {
        SoundFixture::SetUp();
        m_anims.reset(new testsupport::AnimFolder());
        SaveArt();
        const std::string audio = standin::GetFolders().title + "/Audio";
        std::filesystem::create_directories(audio);
        for (const auto& clip : CLIPS)
            std::filesystem::copy_file(
                soundtest::OggClip(std::string("menu") + std::to_string(clip.second), clip.second) + ".ogg",
                audio + "/" + clip.first + ".ogg");
        game::GameSoundManager::Create();
        il::Settings::s_pSettings->RegisterBool("Unlock All Games", true, "1.Global", nullptr);
        il::Settings::s_pSettings->RegisterBool("Unlock All Unlockables", false, "1.Global", nullptr);
        il::Settings::s_pSettings->RegisterBool("Award All Badges", false, "1.Global", nullptr);
        il::Input::Create(1);
        il::GameHost::Create();
        game::GameSaveGame::Create();
        game::GameSaveGame::s_pSaveGame->ResetData();
        Save().SetData_FirstActivation(false);
        ilfw::BadgeManager::Create();
        for (il::u32 i = 0; i < 30; ++i)
            m_badges[i] = {i, i + 1, 0};
        ilfw::BadgeManager::sm_pInstance->SetBadges(m_badges, 30);
        game::GameSceneManager::m_bFirstPlayThisPowerOn = false;
        game::MenuShell::s_pAwardAchievement = &RecordAward;
        Awards().clear();
    }

    void TearDown() override
    {
        m_menu.reset();
        game::MenuShell::s_pAwardAchievement = nullptr;
        ilfw::BadgeManager::Destroy();
        game::GameSaveGame::Destroy();
        il::GameHost::Destroy();
        il::Input::Destroy();
        m_anims.reset();
        SoundFixture::TearDown();
    }

    // A background with the points on both frames of "Idle" and of "MenuSkin", and
    // the art every button of both menus draws.
    void SaveArt()
    {
        const std::vector<Point> m1 = {
            {"Activity", 20, 40}, {"Story", 100, 40}, {"MicroMod", 180, 40}, {"Badge", 260, 40}};
        const std::vector<Point> m2 = {{"A1", 20, 20},  {"A2", 20, 60},  {"A3", 20, 100},
                                       {"A4", 20, 140}, {"A5", 20, 180}, {"BackButton", 200, 200}};
        m_anims->Save("M1_Background", Background(m1));
        m_anims->Save("M2_Background", Background(m2));
        std::vector<formats::AnimSequence> states;
        for (const char* state : uitest::STATES)
            states.push_back(uitest::SequenceWithRect(state, {0, 0, 40, 20}));
        for (const char* name :
             {"M1_ActivityButton", "M1_StoryButton", "M1_MicroModButton", "M1_BadgeButton", "M2_A1Button",
              "M2_A2Button", "M2_A3Button", "M2_A4Button", "M2_A5Button", "BackButton"})
            m_anims->Save(name, testsupport::TileResource(states));
    }

    static formats::AnimResource Background(const std::vector<Point>& points)
    {
        std::vector<formats::AnimSequence> sequences;
        for (const char* name : {"Idle", "MenuSkin"})
        {
            formats::AnimSequence sequence = uitest::SequenceWithRect(name, {0, 0, 320, 240});
            for (const Point& p : points)
                sequence.points.push_back({il::HashString(p.name), {{p.x, p.y}, {p.x, p.y}}});
            sequences.push_back(sequence);
        }
        return testsupport::TileResource(sequences);
    }

    static game::GameSaveGame& Save() { return *game::GameSaveGame::s_pSaveGame; }
    static void SetBool(const char* name, bool value) { il::Settings::s_pSettings->SetBoolValue(name, value); }

    // Starts the menu on the fixture's screen.
    // Sounds of an earlier menu of the same test are stopped first.
    void Use(ilfw::Menu* menu)
    {
        m_menu.reset();
        il::SoundManager::sm_pInstance->StopAll();
        standin::SyncAudio();
        il::SoundPlayer::m_pSoundPlayer->Update(0);
        il::SoundManager::sm_pInstance->Update(0);
        m_menu.reset(menu);
        m_menu->SetScreen(&m_screen);
        m_started = standin::AudioStarts().size();
    }

    // One frame of ms: the clock and the sound player, then the menu's update; new
    // sounds go to the journal as "<clip>@<selected id>" (0 for none).
    void Step(il::u32 ms = 100)
    {
        standin::AdvanceClock(ms);
        standin::SyncAudio();
        il::SoundPlayer::m_pSoundPlayer->Update(ms);
        m_menu->Update(ms);
        il::SoundManager::sm_pInstance->Update(ms);
        NoteSounds();
    }
    // Frames until the menu's queue is empty, at most a minute of them.
    void RunQueue()
    {
        for (int i = 0; i < 600 && !Queue().IsEmpty(); ++i)
            Step();
    }

    bool Press(il::u32 buttons)
    {
        il::Input::s_pInput->GetController(0)->m_uTriggered = buttons;
        const bool taken = m_menu->HandleInput();
        il::Input::s_pInput->GetController(0)->m_uTriggered = 0;
        NoteSounds();
        return taken;
    }
    // A touch going down at the pixel, taken, then lifted the next frame.
    bool Tap(int x, int y)
    {
        testsupport::ScriptInput(m_screen, 0, testsupport::TouchAt(x, y, true));
        const bool taken = m_menu->HandleInput();
        NoteSounds();
        testsupport::ScriptInput(m_screen, 0, testsupport::TouchAt(x, y, false));
        m_menu->HandleInput();
        NoteSounds();
        return taken;
    }
    bool TapButton(ilfw::Button* button)
    {
        const il::Vector3 at = button->GetPosition();
        return Tap(at.x.ToInt() + 20, at.y.ToInt() + 10);
    }

    void NoteSounds()
    {
        const std::vector<standin::AudioStart> starts = standin::AudioStarts();
        for (; m_started < starts.size(); ++m_started)
        {
            const il::u32 id = m_menu->GetSelectedId();
            m_journal.push_back(std::filesystem::path(starts[m_started].path).stem().string() + "@" +
                                std::to_string(id == 0xFFFFFFFFu ? 0u : id));
        }
    }

    virtual ilfw::Sequencer& Queue() = 0;

    std::unique_ptr<testsupport::AnimFolder> m_anims;
    il::Screen m_screen{0, 320, 240, 320, 240};
    Journal m_journal;
    scenetest::DoneRecorder m_manager{m_journal};
    ilfw::BadgeManager::Badge m_badges[30];
    std::unique_ptr<ilfw::Menu> m_menu;
    size_t m_started = 0;
};
} // namespace menutest
