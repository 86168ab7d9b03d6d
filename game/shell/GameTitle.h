#pragma once
// The game's title: the framework title plus the game's services (sound manager, scene
// manager, save record, style manager, usage logger), the save file, the badge table,
// the title's usage-log records, the home button and the game's settings. Enter and
// Leave wrap the framework's, which fixes the start-up and shut-down order of the whole
// game. The application object holds it and runs one frame per Update; it makes the
// title with the module's table of scene factories, which the scene manager builds
// its scenes through.
#include "framework/scenes/Sequencer.h"
#include "framework/ui/BadgeManager.h"
#include "framework/ui/Title.h"
#include "game/shell/SceneFactory.h"

namespace game
{
class GameTitle : public ilfw::Title
{
public:
    static constexpr il::u32 BADGE_COUNT = 30;
    static constexpr il::u32 FIRST_SCENE = 9;
    static constexpr il::u32 MAIN_MENU = 31;

    // While set the home button is ignored; the scene manager clears it each time it
    // has created a scene.
    static bool m_bInputLocked;
    static ilfw::BadgeManager::Badge s_Badges[BADGE_COUNT];

    explicit GameTitle(const SceneFactories& scenes);
    ~GameTitle() override;

    void Enter() override;
    void HandleInput() override;
    il::u32 Update() override;
    void Draw() override;
    void Leave() override;
    void RegisterSettings() override;

    static void LockInput() { m_bInputLocked = true; }
    static void UnlockInput() { m_bInputLocked = false; }

    bool IsLeftByHome() const { return m_bLeftByHome; }
    ilfw::Sequencer& GetSequencer() { return m_sequencer; }

private:
    void CreateGameServices();
    void CloseAndDestroyTransition();
    void LogTitleStart();
    void CheckGrade();
    void HandleHomeButton();
    void RegisterGameSettings();

    SceneFactories m_scenes;
    ilfw::Sequencer m_sequencer;
    bool m_bLeftByHome;
};
} // namespace game
