#pragma once
// Common ground of the activity-base tests: a small test activity built on the game's
// activity scene, run on the placeholder title under a scene manager through the
// framework title's frame loop (input from the stand-in, update, draw), on the manual
// clock at 100 ms a frame with the game's sound manager. The manager starts the
// activity (id 17) and changes to an empty scene (id 18) whichever way it ends;
// every scene end and every PlayIdle goes into the journal with its frame number.
#include "StandIn.h"
#include "StandInAudio.h"
#include "StandInDisplay.h"
#include "StandInFiles.h"
#include "StandInInput.h"
#include "engine/graphics/Window.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/SimpleScene.h"
#include "framework/ui/Title.h"
#include "game/shell/GameActivityScene.h"
#include "game/shell/GameSoundManager.h"
#include "tests/game/shell/PressAndTap.h"
#include "tests/game/shell/SharedTitle.h"
#include "tests/support/TempFolder.h"
#include "tools/title/PlaceholderTitle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace activitytest
{
typedef std::vector<std::string> Journal;

const il::u32 ACTIVITY = 17;
const il::u32 AFTER = 18;
const il::u32 FRAME_MS = 100;

// The activity's data: it uses the d-pad when told (no input-help pop-up then).
class TestActivity : public game::GameActivityScene
{
public:
    TestActivity(Journal& journal, const int& frame) : game::GameActivityScene(true), m_journal(journal), m_frame(frame)
    {
    }
    ~TestActivity() override { m_journal.push_back("delete@" + std::to_string(m_frame)); }

    void Leave() override
    {
        m_journal.push_back("leave@" + std::to_string(m_frame));
        game::GameActivityScene::Leave();
    }
    void PlayIdle() override { m_journal.push_back("idle@" + std::to_string(m_frame)); }
    void PressedDpad(bool left, bool right, bool up, bool down) override
    {
        if (!m_bUsesDpad)
            game::GameActivityScene::PressedDpad(left, right, up, down);
    }

    bool m_bUsesDpad = false;

private:
    Journal& m_journal;
    const int& m_frame;
};

class EmptyView : public il::Window
{
public:
    void Draw() override {}
};

// The scene after the activity: nothing but a view.
class EmptyScene : public ilfw::SimpleScene
{
public:
    EmptyScene() { SetView(&m_view); }

private:
    EmptyView m_view;
};

const ilfw::SceneData ACTIVITY_RECORD = {
    ACTIVITY, "TestActivity", {AFTER, AFTER, AFTER, AFTER, AFTER, AFTER, AFTER}, 0};
const ilfw::SceneData AFTER_RECORD = {AFTER, "After", {ACTIVITY, 0, 0, 0, 0, 0, 0}, 0};

class ActivityManager : public ilfw::SceneManager
{
public:
    typedef std::function<il::Scene*()> Maker;

    ActivityManager(Journal& journal, const int& frame, Maker makeActivity)
        : m_journal(journal), m_frame(frame), m_makeActivity(makeActivity)
    {
        SetTableEntry(&ACTIVITY_RECORD);
        SetTableEntry(&AFTER_RECORD);
    }

    bool CreateScene(il::u32 id) override
    {
        if (id == ACTIVITY)
            SetScene(m_makeActivity());
        else if (id == AFTER)
            SetScene(new EmptyScene());
        else
            return false;
        EnterScene();
        return true;
    }
    void DoneScene(ilfw::ExitReason::eExitReason reason) override
    {
        m_journal.push_back("done " + std::to_string(reason) + "@" + std::to_string(m_frame));
        ilfw::SceneManager::DoneScene(reason);
    }
    void Start()
    {
        SetSceneData(ACTIVITY_RECORD);
        CreateCurrScene();
    }

private:
    Journal& m_journal;
    const int& m_frame;
    Maker m_makeActivity;
};

class ActivityFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standin::UseFolderTree(m_folder.Path());
        gametest::LinkTitle(m_folder.Path(), false);
        standin::UseManualClock(true);
        m_title.Enter();
        game::GameSoundManager::Create();
        CreateServices();
        m_manager.reset(new ActivityManager(m_journal, m_frame, [this] { return MakeActivity(); }));
        ilfw::SceneManager::sm_pInstance = m_manager.get();
        m_manager->Start();
        // The frame in which the activity plays.
        Frame();
        m_frame = 0;
    }

    void TearDown() override
    {
        ilfw::SceneManager::sm_pInstance = nullptr;
        m_manager.reset();
        DestroyServices();
        m_title.Leave();
    }

    // What a fixture's activity needs beyond the title's services, and the activity.
    virtual void CreateServices() {}
    virtual void DestroyServices() {}
    virtual il::Scene* MakeActivity() { return new TestActivity(m_journal, m_frame); }

    // One frame as the title runs it; drawn when asked (drawing is slow under the
    // ARM emulator).
    void Frame(bool draw = false)
    {
        ++m_frame;
        m_title.HandleInput();
        m_title.Update();
        if (draw)
            m_title.Draw();
        standin::AdvanceClock(FRAME_MS);
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Buttons down for a frame, then up for a frame; a tap likewise.
    void Press(il::u32 buttons)
    {
        shelltest::Press(buttons, [this] { Frame(); });
    }
    void Tap(int x, int y)
    {
        shelltest::Tap(x, y, [this] { Frame(); });
    }

    TestActivity* Activity()
    {
        return m_manager->GetSceneId() == ACTIVITY ? static_cast<TestActivity*>(m_manager->GetScene()) : nullptr;
    }

    // The clips started since the mark, by name.
    static std::vector<std::string> ClipsSince(size_t mark)
    {
        std::vector<std::string> clips;
        const std::vector<standin::AudioStart> starts = standin::AudioStarts();
        for (size_t i = mark; i < starts.size(); ++i)
            clips.push_back(std::filesystem::path(starts[i].path).stem().string());
        return clips;
    }
    static il::SoundManager& Sounds() { return *il::SoundManager::sm_pInstance; }

    testsupport::TempFolder m_folder;
    ilfw::Title m_title;
    Journal m_journal;
    int m_frame = 0;
    std::unique_ptr<ActivityManager> m_manager;
};
} // namespace activitytest
