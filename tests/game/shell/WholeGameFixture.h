#pragma once
// The whole game on the placeholder title, in-process: the shared title linked into
// each test's folder tree, the application entered and run to the main menu under the manual clock, and the way
// from the main menu through the activity picker into an activity.
#include "StandIn.h"
#include "StandInFiles.h"
#include "StandInProfile.h"
#include "engine/core/Settings.h"
#include "framework/scenes/SceneData.h"
#include "game/menus/ActivityPicker.h"
#include "game/menus/MainMenu.h"
#include "game/module/GameApp.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"
#include "tests/game/shell/GameFrame.h"
#include "tests/game/shell/PressAndTap.h"
#include "tests/game/shell/SharedTitle.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gametest
{
const il::u32 MAIN_MENU = 31;
const il::u32 PICKER = 32;
const il::u32 STORY = 20;

class WholeGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standin::UseFolderTree(m_folder.Path());
        standin::SetPlayerID(1);
        LinkTitle(m_folder.Path(), OwnAnimData());
        standin::UseManualClock(true);
        m_app.reset(new game::GameApp(nullptr));
        m_app->Enter();
        RunToScene(MAIN_MENU);
    }

    void TearDown() override
    {
        if (m_app)
            m_app->Exit();
        m_app.reset();
    }

    // A test that replaces animation files of the title asks for its own folder of them.
    virtual bool OwnAnimData() const { return false; }
    // Tests that never read the screen may leave drawing out (slow under the emulator).
    virtual bool Draws() const { return true; }
    virtual int MaxFrames() const { return 800; }

    static game::GameSceneManager& Scenes() { return *game::GameSceneManager::Get(); }
    static game::GameSaveGame& Save() { return *game::GameSaveGame::s_pSaveGame; }
    static il::Settings& Settings() { return *il::Settings::s_pSettings; }

    // One frame of 100 ms.
    void Frame() { shelltest::GameFrame(*m_app, Draws()); }

    // Down for a frame, then up for a frame.
    void Tap(int x, int y)
    {
        shelltest::Tap(x, y, [this] { Frame(); });
    }
    void Press(il::u32 buttons)
    {
        shelltest::Press(buttons, [this] { Frame(); });
    }

    // Frames until the scene is current, built and its changes done.
    bool RunToScene(il::u32 id)
    {
        for (int i = 0; i < MaxFrames(); ++i)
        {
            if (Scenes().GetSceneId() == id && Scenes().GetScene() != nullptr && Scenes().GetSequencer().IsEmpty())
                return true;
            Frame();
        }
        ADD_FAILURE() << "scene " << id << " not reached; at " << Scenes().GetSceneId();
        return false;
    }

    // The main menu's button chosen and the menu's scene ended (the change runs in the
    // frames that follow); false when the main menu is not the current menu.
    static bool ChooseInMainMenu(game::MainMenu::eButtonId button)
    {
        game::MainMenu* menu = dynamic_cast<game::MainMenu*>(Scenes().GetCurrentMenu());
        if (menu == nullptr)
            return false;
        menu->Select(menu->GetButton(button));
        Scenes().DoneScene(ilfw::ExitReason::eDone);
        return true;
    }

    // From the main menu (or the picker) through the picker's button into the scene.
    bool EnterActivity(int button, il::u32 scene)
    {
        if (Scenes().GetSceneId() != PICKER)
        {
            if (!ChooseInMainMenu(game::MainMenu::eActivityButton))
                return false;
            RunToScene(PICKER);
        }
        game::ActivityPicker* picker = dynamic_cast<game::ActivityPicker*>(Scenes().GetCurrentMenu());
        if (picker == nullptr)
            return false;
        picker->Select(picker->GetButton(button));
        Scenes().DoneScene(ilfw::ExitReason::eDone);
        return RunToScene(scene);
    }

    testsupport::TempFolder m_folder;
    std::unique_ptr<game::GameApp> m_app;
};
} // namespace gametest
