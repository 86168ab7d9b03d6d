/*
 * Tests ilfw::Title, the framework's application object. Enter brings up every engine and
 * framework service and Leave takes them down; each frame runs HandleInput, Update, Draw and
 * Throttle; and developer gestures ask the scene manager for the settings scene. TestTitle stands
 * in for a game's title: it adds a sound manager and a RecordingSceneManager after the framework's
 * Enter and drops them before its Leave, so tests can read the frame times and scene ends the
 * title sends. The fixture runs on a manual clock and a temporary folder tree. TitleGestureTest
 * adds helpers that play button and touch gestures over several frames.
 */
#include "framework/ui/Title.h"

#include "engine/core/DownloadManager.h"
#include "engine/core/GameHost.h"
#include "engine/core/PathRegistry.h"
#include "engine/core/Setting.h"
#include "engine/core/Settings.h"
#include "engine/graphics/DebugOverlay.h"
#include "engine/graphics/FontManager.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/graphics/Window.h"
#include "engine/graphics/WindowManager.h"
#include "engine/render3d/ModelManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundPlayer.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/BadgeManager.h"
#include "framework/ui/ScreenTransition.h"
#include "tests/engine/render3d/ModelFixture.h"
#include "tests/support/TempFolder.h"

#include "StandIn.h"
#include "StandInFiles.h"
#include "StandInInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
using il::u32;
using ilfw::ExitReason;

// Keeps the ends and frame times it is given instead of changing scenes.
class RecordingSceneManager : public ilfw::SceneManager
{
public:
    // Registers itself as the scene manager singleton and clears it on destruction, so the title
    // reaches this recorder.
    RecordingSceneManager() { sm_pInstance = this; }
    ~RecordingSceneManager() override { sm_pInstance = nullptr; }

    // Keeps each frame's milliseconds in place of updating scenes, so tests can read the dt the
    // title passed on.
    void Update(u32 ms) override { updates.push_back(ms); }
    void DoneScene(ExitReason::eExitReason reason) override { ends.push_back(reason); }

    std::vector<u32> updates;
    std::vector<ExitReason::eExitReason> ends;
};

// A game's title in miniature: the scene and sound managers after the framework's.
class TestTitle : public ilfw::Title
{
public:
    void Enter() override
    {
        Title::Enter();
        const u32 ids[] = {1};
        const u32 slots[] = {2};
        il::SoundManager::Create(1, ids, slots);
        // Created after Title::Enter and destroyed before Title::Leave, the reverse order on the
        // way out.
        scenes.reset(new RecordingSceneManager());
    }
    void Leave() override
    {
        scenes.reset();
        Title::Leave();
    }

    std::unique_ptr<RecordingSceneManager> scenes;
};

// Counts the input it is offered; takes none.
class InputProbe : public il::Window
{
public:
    void Draw() override {}
    bool HandleInput() override
    {
        ++offers;
        // Returns false, so the input is left for other windows.
        return false;
    }
    int offers = 0;
};

class TitleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Time moves only through AdvanceClock, starting from 1000 ms.
        standin::UseManualClock(true);
        standin::SetClock(1000);
        standin::UseFolderTree(m_folder.Path());
    }
    void TearDown() override
    {
        // Skipped when the test has already left, so Leave never runs twice.
        if (m_bEntered)
            m_title.Leave();
    }

    void Enter()
    {
        m_title.Enter();
        m_bEntered = true;
        // A current scene that is not the settings scene.
        ilfw::SceneData record = m_title.scenes->GetSceneDataFromTable(ilfw::FrameworkSceneData::MAIN);
        record.id = 20;
        m_title.scenes->SetSceneData(record);
    }
    void Leave()
    {
        m_title.Leave();
        m_bEntered = false;
    }
    // One frame as the application object runs it, ms after the previous one.
    u32 Frame(u32 ms)
    {
        // The clock moves before the frame, so Update measures exactly ms since the previous
        // frame.
        standin::AdvanceClock(ms);
        m_title.HandleInput();
        const u32 dt = m_title.Update();
        m_title.Draw();
        m_title.Throttle();
        return dt;
    }
    static u32 Now() { return il::GameHost::s_pGameHost->GetCurrentMilliseconds(); }

    testsupport::TempFolder m_folder;
    TestTitle m_title;
    bool m_bEntered = false;
};

// Every service of the title, with whether it exists now.
std::vector<std::pair<const char*, bool>> Services()
{
    // Each entry is true while that singleton exists.
    return {
        {"host", il::GameHost::s_pGameHost != nullptr},
        {"paths", il::PathRegistry::sm_pInstance != nullptr},
        {"screens", il::ScreenManager::sm_pInstance != nullptr},
        {"settings", il::Settings::s_pSettings != nullptr},
        {"windows", il::WindowManager::sm_pInstance != nullptr},
        {"input", il::Input::s_pInput != nullptr},
        {"fonts", il::FontManager::sm_pInstance != nullptr},
        {"overlay", il::DebugOverlay::sm_pInstance != nullptr},
        {"downloads", il::DownloadManager::sm_pInstance != nullptr},
        {"sound player", il::SoundPlayer::m_pSoundPlayer != nullptr},
        {"sound manager", il::SoundManager::sm_pInstance != nullptr},
        {"badges", ilfw::BadgeManager::sm_pInstance != nullptr},
        {"models", il::ModelManager::sm_pInstance != nullptr},
        {"transition", ilfw::ScreenTransition::sm_pInstance != nullptr},
    };
}

// Names come in the category's order; an unknown category gives an empty list.
std::vector<std::string> SettingNames(const std::string& category)
{
    std::vector<std::string> names;
    const il::Settings::CategoryMap& categories = il::Settings::s_pSettings->GetCategories();
    const auto found = categories.find(category);
    if (found != categories.end())
        for (const il::Setting* setting : found->second)
            names.push_back(setting->GetName());
    return names;
}

TEST_F(TitleTest, EnterStartsEveryServiceAndLeaveEndsThem)
{
    for (bool withModel : {false, true})
    {
        SCOPED_TRACE(withModel ? "with the transition model" : "without it");
        // The model file is written on the second pass only, after the first pass's Leave has
        // taken everything down.
        if (withModel)
            m_folder.WriteFile("Title/Models/ScreenTransition.mmd",
                               formats::WriteModel(modeltest::ThreeKeyFrameModel()));
        Enter();
        for (const auto& service : Services())
            EXPECT_TRUE(service.second) << service.first;

        ilfw::ScreenTransition* transition = ilfw::ScreenTransition::sm_pInstance;
        EXPECT_EQ(transition->HasModel(), withModel);
        EXPECT_EQ(transition->GetModelPath().empty(), !withModel);
        const il::WindowManager::WindowList& onTop = il::WindowManager::sm_pInstance->GetOnTopWindows();
        // The transition is opened as an on-top window.
        EXPECT_NE(std::find(onTop.begin(), onTop.end(), transition), onTop.end());

        EXPECT_EQ(SettingNames("1.Global"),
                  (std::vector<std::string>{"Sound Duck Amount", "Sound Duck Step", "Background Music Level",
                                            "Award All Badges", "Disable Random Exhaustive Shuffling"}));
        EXPECT_EQ(SettingNames("2.Debug"),
                  (std::vector<std::string>{"Throttle Framerate", "Erase Save Game", "Print FPS"}));
        il::Settings& settings = *il::Settings::s_pSettings;
        EXPECT_EQ(settings.GetU32Value("Sound Duck Amount"), 10u);
        EXPECT_EQ(settings.GetU32Value("Sound Duck Step"), 4u);
        EXPECT_EQ(settings.GetU32Value("Background Music Level"), 60u);
        // Index 2 of "1.Global" is "Background Music Level", which runs in steps of 5 up to 100.
        const il::Setting* level = settings.GetSetting("1.Global", 2);
        EXPECT_EQ(level->GetMax(), il::Fixed(100));
        EXPECT_EQ(level->GetStep(), il::Fixed(5));
        EXPECT_FALSE(settings.GetBoolValue("Throttle Framerate"));

        Leave();
        for (const auto& service : Services())
            EXPECT_FALSE(service.second) << service.first;
    }
}

TEST_F(TitleTest, AFrameLongerThanASecondCountsAsOneNominalFrame)
{
    // Each row gives the time since the previous frame, the frame multiplier and the expected dt.
    // Above 1000 ms the frame counts as one nominal frame: 33 ms with multiplier 2 and 16 ms with
    // 1. At 1000 ms and below the time passes through unchanged, 0 included.
    const struct
    {
        u32 delta;
        il::u8 multiplier;
        u32 dt;
    } rows[] = {{1001, 2, 33}, {5000, 2, 33}, {1001, 1, 16}, {1000, 2, 1000}, {33, 2, 33}, {0, 2, 0}};
    Enter();
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.delta);
        // The static helper and a real frame must agree, and the scene manager gets the same dt.
        EXPECT_EQ(ilfw::Title::FrameMilliseconds(row.delta, row.multiplier), row.dt);
        il::GameHost::s_pGameHost->SetFrameMultiplier(row.multiplier);
        EXPECT_EQ(Frame(row.delta), row.dt);
        EXPECT_EQ(m_title.scenes->updates.back(), row.dt);
    }
}

TEST_F(TitleTest, ThrottleSleepsOutTheFramePeriodWhileTheSettingIsOn)
{
    Enter();
    // At 30 frames per second the rows below show a period of 33 ms.
    il::GameHost::s_pGameHost->SetTargetFPS(30);
    // Off: no sleep and no mark.
    standin::AdvanceClock(10);
    u32 before = Now();
    m_title.Throttle();
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(m_title.GetThrottleMark(), 0u);

    il::Settings::s_pSettings->SetBoolValue("Throttle Framerate", true);
    // After the first call sets the mark, each call sleeps whatever is left of 33 ms since the
    // previous mark. With 10 ms elapsed it sleeps 23, with 32 it sleeps 1, and with 33 or 40 it
    // sleeps nothing. The mark then moves to the time after the sleep.
    const struct
    {
        u32 frameMs;
        u32 sleptMs;
    } rows[] = {
        {10, 0}, // the first throttled frame only sets the mark
        {10, 23}, {40, 0}, {33, 0}, {32, 1},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.frameMs);
        standin::AdvanceClock(row.frameMs);
        before = Now();
        m_title.Throttle();
        EXPECT_EQ(Now() - before, row.sleptMs);
        EXPECT_EQ(m_title.GetThrottleMark(), Now());
    }
}

// The first window runs from the host's start: 21 frames of 0 ms close it with a sum
// of 0, which shows 0; every later window is 20 frames.
TEST_F(TitleTest, FramesPerSecondAreMeasuredOverTwentyFrames)
{
    Enter();
    for (int frame = 0; frame < 21; ++frame)
        Frame(0);
    EXPECT_EQ(m_title.GetShownFramesPerSecond(), 0u);
    // Twenty frames of frameMs each are shown as frames per second over their total. For example,
    // 20 frames of 25 ms take 500 ms and show 40, and 33 ms frames take 660 ms and show 30 after
    // truncation. A window totalling 0 ms shows 0.
    const struct
    {
        u32 frameMs;
        u32 shown;
    } rows[] = {{25, 40}, {50, 20}, {33, 30}, {0, 0}, {40, 25}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.frameMs);
        const u32 previous = m_title.GetShownFramesPerSecond();
        for (int frame = 1; frame < 20; ++frame)
        {
            Frame(row.frameMs);
            // The first 19 frames of a window leave the shown value alone.
            EXPECT_EQ(m_title.GetShownFramesPerSecond(), previous);
        }
        // The 20th frame starts by measuring the 20 frames before it.
        Frame(row.frameMs);
        EXPECT_EQ(m_title.GetShownFramesPerSecond(), row.shown);
    }
}

TEST_F(TitleTest, PrintsFramesPerSecondInTheColourOfTheirValue)
{
    Enter();
    il::DebugOverlay& overlay = *il::DebugOverlay::sm_pInstance;
    m_title.PrintStatistics();
    EXPECT_TRUE(overlay.GetScreenStrings().empty()); // "Print FPS" is off
    il::Settings::s_pSettings->SetBoolValue("Print FPS", true);

    const il::Fixed O = il::Fixed(), I = il::Fixed(1);
    // A rate of 30 prints green, 25 and 20 print yellow, and 19 (51 ms frames, 1020 ms per window)
    // prints white.
    const struct
    {
        u32 frameMs;
        const char* text;
        il::Vector3 colour;
    } rows[] = {
        {33, "FPS: 30", il::Vector3(O, I, O)},
        {40, "FPS: 25", il::Vector3(I, I, O)},
        {50, "FPS: 20", il::Vector3(I, I, O)},
        {51, "FPS: 19", il::Vector3(I, I, I)},
    };
    // Closes the first window, as in the measuring test.
    for (int frame = 0; frame < 21; ++frame)
        Frame(0);
    for (const auto& row : rows)
    {
        // Twenty frames of one length fill a window, so each print shows that row's rate.
        for (int frame = 0; frame < 20; ++frame)
            Frame(row.frameMs);
        m_title.PrintStatistics();
        ASSERT_EQ(overlay.GetScreenStrings().size(), 1u);
        const il::DebugString& line = overlay.GetScreenStrings().front();
        EXPECT_EQ(line.text, row.text);
        EXPECT_EQ(line.colour, row.colour) << row.text;
        // persistent is 0, so the line lasts for one Draw.
        EXPECT_EQ(line.persistent, 0u);
        overlay.Draw(); // drops the one-frame line
    }
}

const u32 SHOULDERS = 0x040 | 0x080;
const u32 LEFT_SHOULDER = 0x040;
const u32 HINT = 0x200;

// Input of a few frames that may open the settings scene: buttons held (first), then
// more pressed (second); or, without buttons, a touch held and released at (x, y).
struct Gesture
{
    const char* name;
    u32 first;
    u32 second;
    il::s16 x;
    il::s16 y;
    // Milliseconds advanced on the release frame, which is how long the touch is held.
    u32 heldMs;
};

const Gesture CHORD = {"chord", SHOULDERS, HINT, 0, 0, 0};
// A touch in the bottom-right corner held just over 3000 ms.
const Gesture CORNER = {"corner", 0, 0, 319, 239, 3001};

class TitleGestureTest : public TitleTest
{
protected:
    // Runs the gesture; how many times the settings scene was asked for.
    size_t Perform(const Gesture& gesture)
    {
        // Counts the ends before and after, so the return is the number this gesture caused.
        const size_t ends = m_title.scenes->ends.size();
        if (gesture.first != 0)
            Buttons(gesture.first, gesture.second);
        else
            Touch(gesture.x, gesture.y, gesture.heldMs);
        // Releases everything and runs one more frame, so the next gesture starts from no input.
        standin::SetButtons(0);
        Frame(16);
        return m_title.scenes->ends.size() - ends;
    }

    void Buttons(u32 first, u32 second)
    {
        standin::SetButtons(first);
        Frame(16);
        // second is added on the second frame, so the chord fires only when second is newly
        // pressed while first is already held. "hint first" swaps the two and does not fire, and a
        // single shoulder is not enough.
        standin::SetButtons(first | second);
        Frame(16);
        Frame(16); // still held: no new press
    }
    // The touch goes down on one 16 ms frame and comes up on a frame heldMs later.
    void Touch(il::s16 x, il::s16 y, u32 heldMs)
    {
        standin::TouchDown(x, y);
        Frame(16);
        standin::TouchUp(x, y);
        Frame(heldMs);
    }
};

TEST_F(TitleGestureTest, OpensTheSettingsSceneOnlyInDeveloperMode)
{
    // The table puts the corner's limits at x above 305, y above 225 and a hold over 3000 ms. In
    // developer mode only the chord, the corner and "just inside" fire, three ends in all.
    const struct
    {
        Gesture gesture;
        size_t developer;
    } rows[] = {
        {CHORD, 1},
        {{"one shoulder", LEFT_SHOULDER, HINT, 0, 0, 0}, 0},
        {{"hint first", HINT, SHOULDERS, 0, 0, 0}, 0},
        {CORNER, 1},
        {{"held 3000 ms", 0, 0, 319, 239, 3000}, 0},
        {{"x on the edge", 0, 0, 305, 239, 3500}, 0},
        {{"y on the edge", 0, 0, 319, 225, 3500}, 0},
        {{"just inside", 0, 0, 306, 226, 3500}, 1},
    };
    Enter();
    for (bool developer : {false, true})
    {
        // Without cheats enabled, no row fires.
        standin::SetCheatsEnabled(developer);
        for (const auto& row : rows)
            EXPECT_EQ(Perform(row.gesture), developer ? row.developer : 0u)
                << row.gesture.name << (developer ? " in developer mode" : "");
    }
    // Every firing ended the scene by reason 1 with the settings scene next.
    EXPECT_EQ(m_title.scenes->ends, std::vector<ExitReason::eExitReason>(3, ExitReason::eSettings));
    // The recorder never changes scenes, so the current scene is still id 20. Its eSettings next
    // is now the settings scene, and its eBack next is as in table record 1.
    const ilfw::SceneData current = m_title.scenes->GetSceneData();
    EXPECT_EQ(current.id, 20u);
    EXPECT_EQ(current.next[ExitReason::eSettings], u32(ilfw::FrameworkSceneData::SETTINGS));
    EXPECT_EQ(current.next[ExitReason::eBack], m_title.scenes->GetSceneDataFromTable(1).next[ExitReason::eBack]);
}

TEST_F(TitleGestureTest, DoesNothingWhileTheSettingsSceneIsCurrent)
{
    standin::SetCheatsEnabled(true);
    Enter();
    // With the settings scene itself current, neither gesture fires and its eSettings next stays
    // 0.
    m_title.scenes->SetSceneData(m_title.scenes->GetSceneDataFromTable(ilfw::FrameworkSceneData::SETTINGS));
    EXPECT_EQ(Perform(CHORD), 0u);
    EXPECT_EQ(Perform(CORNER), 0u);
    EXPECT_EQ(m_title.scenes->GetSceneData().next[ExitReason::eSettings], 0u);
}

TEST_F(TitleGestureTest, WhileTheTransitionCoversTheScreenNoWindowGetsInput)
{
    standin::SetCheatsEnabled(true);
    Enter();
    InputProbe probe;
    // The probe is offered input once per frame while input reaches windows.
    il::WindowManager::sm_pInstance->OpenWindow(&probe, false);
    Frame(16);
    EXPECT_EQ(probe.offers, 1);

    // While a 0 ms fade covers the screen, windows get no input and the chord does not fire.
    ilfw::ScreenTransition::sm_pInstance->FadeOut(0);
    // Perform runs four frames, three in Buttons and one after the release; input is still read,
    // so the current buttons end at 0.
    const u32 frames = il::GameHost::s_pGameHost->GetFrameCount();
    EXPECT_EQ(Perform(CHORD), 0u);
    EXPECT_EQ(probe.offers, 1);
    // The clock and input still advance.
    EXPECT_EQ(il::GameHost::s_pGameHost->GetFrameCount(), frames + 4);
    EXPECT_EQ(il::Input::s_pInput->GetController(0)->m_uCurrent, 0u);

    ilfw::ScreenTransition::sm_pInstance->FadeIn(0);
    // Once the screen is uncovered, the same chord fires.
    EXPECT_EQ(Perform(CHORD), 1u);
    // Closed before the local probe goes out of scope.
    il::WindowManager::sm_pInstance->CloseWindow(&probe);
}
} // namespace
