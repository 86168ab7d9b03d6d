#pragma once
// Common ground of the menu tests: the sound player on the manual clock with the
// game's sound manager, every clip the menus name as a short tone, button and
// background art with the points the menus read, the save record reset to a new
// record, the settings the menus read, input, a screen, the host clock, the badge
// table and a game scene manager that writes scene ends and awards down. Frames and presses go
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

// The narrator's lines "QUNA0014" to "QUNA0096", their variants and the prompt's
// sounds, which the badge book, micro-mod menu and play-again prompt speak; each lasts
// LINE_MS.
const uint32_t LINE_MS = 500;
inline std::vector<std::string> LineClips()
{
    std::vector<std::string> clips = {"QUNA0055_alt", "QUNA0085_alt", "QUNA0092c", "CANA0078", "h_KROM_PromptSfx_6"};
    for (int n = 14; n <= 96; ++n)
        clips.push_back((n < 100 ? "QUNA00" : "QUNA0") + std::to_string(n));
    return clips;
}

const char* const MOD_NAMES[4] = {"AlmostWords", "MenuSkin", "ArtistMusic", "ProSurferMusic"};

// Award requests the menus made, in order.
inline std::vector<il::u32>& Awards()
{
    static std::vector<il::u32> s_awards;
    return s_awards;
}

// The game scene manager as the menus meet it: it writes every DoneScene and award
// request down instead of acting on it.
class MenuScenes : public scenetest::BasicDoneRecorder<game::GameSceneManager>
{
public:
    using BasicDoneRecorder::BasicDoneRecorder;
    bool AwardAchievement(il::u32 n) override
    {
        Awards().push_back(n);
        return true;
    }
};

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
        const std::string line = soundtest::OggClip("line", LINE_MS) + ".ogg";
        for (const std::string& clip : LineClips())
            std::filesystem::copy_file(line, audio + "/" + clip + ".ogg");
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
        m_scenes.reset(new MenuScenes(m_journal));
        Awards().clear();
    }

    void TearDown() override
    {
        m_menu.reset();
        m_scenes.reset();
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
        for (const char* name : {"M3_PageTurn", "M3_PageTurnBack", "YesButton", "NoButton"})
            m_anims->Save(name, testsupport::TileResource(states));
        SaveBadgeBookArt();
        SaveMicroModArt();
        m_anims->Save("M5_Background", Background({{"YesButton", 40, 100}, {"NoButton", 200, 100}}));
    }

    // The badge book's background, with its star version; the slots, 30 frames a
    // sequence, and the tally are 40 by 40. A tap finds an animation only on the
    // 16-pixel tile at each one's top left corner.
    void SaveBadgeBookArt()
    {
        const std::vector<Point> points = {
            {"Badge1", 10, 60},      {"Badge2", 70, 60},         {"Badge3", 130, 60},
            {"Badge4", 190, 60},     {"Badge5", 250, 60},        {"Tally", 140, 10},
            {"BackButton", 10, 160}, {"PageTurnBack", 140, 160}, {"PageTurn", 260, 160},
        };
        m_anims->Save("M3_Background", Background(points, {"Idle", "WithStar"}));
        m_anims->Save("M3_Badge", Pictures({"Achieved", "Unachieved"}, 30));
        m_anims->Save("M3_BadgeTally", Pictures({"Tally"}, 31));
    }

    // Row i holds mod i's icon (60 by 30) at x 10, its check at x 100 and its cross at
    // x 140 (20 by 20), at y 10 + 45 i.
    void SaveMicroModArt()
    {
        formats::AnimSequence idle = uitest::SequenceWithRect("Idle", {0, 0, 320, 240});
        idle.points.push_back({il::HashLiteral("BackButton"), {{10, 200}, {10, 200}}});
        for (int16_t i = 0; i < 4; ++i)
        {
            const int16_t y = static_cast<int16_t>(ModRowY(i));
            const std::string mod = MOD_NAMES[i];
            idle.points.push_back({il::HashString(mod), {{10, y}, {10, y}}});
            idle.points.push_back({il::HashString(mod + "Check"), {{100, y}, {100, y}}});
            idle.points.push_back({il::HashString(mod + "Cross"), {{140, y}, {140, y}}});
        }
        m_anims->Save("M4_Background", testsupport::TileResource({idle}));
        m_anims->Save("M4_Mod", Pictures({MOD_NAMES[0], MOD_NAMES[1], MOD_NAMES[2], MOD_NAMES[3]}, 1, 60, 30));
        m_anims->Save("M4_CheckCross", Pictures({"Locked", "UnlitY", "LitY", "LitX", "UnlitX"}, 1, 20, 20));
    }
    static int ModRowY(int row) { return 10 + 45 * row; }

    // Sequences of frames each covering the size, anchored at their top left corner.
    static formats::AnimResource Pictures(const std::vector<const char*>& names, uint32_t frames, int16_t w = 40,
                                          int16_t h = 40)
    {
        std::vector<formats::AnimSequence> sequences;
        for (const char* name : names)
        {
            formats::AnimSequence sequence = testsupport::TileSequence(il::HashString(name), frames);
            const formats::AnimRect rect = {0, 0, w, h};
            sequence.rects = {{il::HashLiteral("Hotspot0"), std::vector<formats::AnimRect>(frames, rect)},
                              {il::AnimFile::BOUNDS_RECT, std::vector<formats::AnimRect>(frames, rect)}};
            sequence.points = {{il::HashLiteral("Origin"), std::vector<formats::AnimPoint>(frames, {0, 0})}};
            sequences.push_back(sequence);
        }
        return testsupport::TileResource(sequences);
    }

    // The sequences of the names, each with the points on both of its frames.
    static formats::AnimResource Background(const std::vector<Point>& points,
                                            const std::vector<const char*>& names = {"Idle", "MenuSkin"})
    {
        std::vector<formats::AnimSequence> sequences;
        for (const char* name : names)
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
    // A touch going down at the pixel, taken, then lifted the next frame, and resting
    // up from then on.
    bool Tap(int x, int y)
    {
        testsupport::ScriptInput(m_screen, 0, testsupport::TouchAt(x, y, true));
        const bool taken = m_menu->HandleInput();
        NoteSounds();
        testsupport::ScriptInput(m_screen, 0, testsupport::TouchAt(x, y, false));
        m_menu->HandleInput();
        NoteSounds();
        // The frame after: the stylus rests up, no longer just released.
        testsupport::ScriptInput(m_screen, 0, testsupport::TouchAt(x, y, false));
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
    std::unique_ptr<MenuScenes> m_scenes;
    ilfw::BadgeManager::Badge m_badges[30];
    std::unique_ptr<ilfw::Menu> m_menu;
    size_t m_started = 0;
};
} // namespace menutest
