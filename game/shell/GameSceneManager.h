#pragma once
// The game's scene manager: the framework's manager with the game's scene tables, its
// two modes (story and activity), the routing that data cannot express (menu choices,
// the story's activity, the way back from an activity), the save file written at every
// scene change, the activities' usage-log records, each scene's music and view frame,
// pausing with the sound categories, badge and achievement awards, and the story's time
// of day and gift boxes. It builds the scene it has chosen through the module's table
// of scene factories, which it is given when it is created.
//
// A scene id that no table holds, whether it comes from the save record or a table, is
// caught before it indexes anything: the flow goes to the main menu with a log line.
// Scenes that no factory builds are refused the same way.
#include "framework/scenes/SceneManager.h"
#include "game/shell/GameExitPopUp.h"
#include "game/shell/GameRewardPopUp.h"
#include "game/shell/GameSceneData.h"
#include "game/shell/SceneFactory.h"
#include "game/shell/StoryScene.h"

#include <map>
#include <string>

namespace ilfw
{
class Menu;
}

namespace game
{
class GameSceneManager : public ilfw::SceneManager
{
public:
    enum GameMode : il::u32
    {
        eStoryMode = 0,
        eActivityMode = 1,
    };

    static constexpr il::u32 SCENE_ID_COUNT = 41;
    static constexpr il::u32 MAIN_MENU = 31;
    static constexpr il::u32 ACTIVITY_PICKER = 32;
    static constexpr il::u32 STORY = 20;

    // Makes the singleton unless it exists; it builds its scenes through the table
    // (without one it builds none).
    static void Create(const SceneFactories& scenes = SceneFactories());
    static void Destroy();
    // The singleton, or null when the scene manager is not the game's (or none exists).
    static GameSceneManager* Get();

    // True when the module is loaded; only the main menu's introduction clears it.
    static bool m_bFirstPlayThisPowerOn;

    ~GameSceneManager() override;

    void Update(il::u32 ms) override;
    bool CreateScene(il::u32 id) override;
    void PauseScene() override;
    void ResumeScene() override;
    void DoneScene(ilfw::ExitReason::eExitReason reason) override;
    void EnterScene() override;
    void PlayScene() override;
    void LeaveScene(ilfw::ExitReason::eExitReason reason) override;
    void QueueFadeOutEffect(ilfw::ExitReason::eExitReason reason) override;
    void QueueFadeInEffect() override;
    void DestroyScene() override;
    ilfw::SceneData GetNextScene(ilfw::ExitReason::eExitReason reason) override;

    static bool IsActivity(il::u32 id) { return id >= 12 && id <= 16; }
    static bool IsPlayAgainMenu(il::u32 id) { return id >= 36 && id <= 40; }
    static bool IsDreamWorldActivity(il::u32 id) { return IsActivity(id) && id != 13; }
    static bool IsActivityIntro(il::u32 id) { return id >= 21 && id <= 29 && id % 2 == 1; }
    static bool IsActivityOutro(il::u32 id) { return id >= 22 && id <= 30 && id % 2 == 0; }

    bool IsScenePaused();
    void UnpauseAfterTransition();
    void SetGameMode(GameMode mode);
    GameMode GetGameMode() const { return m_gameMode; }
    void ChangeViewFrame(const std::string& name);
    bool AwardBadge(il::u32 badge);
    // achievement: 1 to 22. Virtual for the menus' tests, which note the requests.
    virtual bool AwardAchievement(il::u32 achievement);
    void ShowLevelUp();
    void ExitPrompt();
    // Chooses the story day's two gift boxes: items 9 to 30 not yet found, rooms 0 to 4.
    void SetupDressUpItemsToFind();
    // Chooses the room or cut-scene that scene 20 stands for now, storing the time of
    // day and location that the choice sets.
    StoryScene ChooseStoryScene();
    // The story's time of day after leaving the given scene.
    void AdvanceTimeOfDay(il::u32 leftId);

    // For the menus' factories: the scene that shows the menu, which becomes the
    // current menu.
    il::Scene* BuildMenuScene(ilfw::Menu* menu);
    // For the main menu's factory: badges earned and packages downloaded since the
    // last visit (each flag is taken once).
    bool TakeNewBadges();
    bool TakeNewExtras();

    bool IsEnteredStoryFromMenu() const { return m_bEnteredStoryFromMenu; }
    il::u32 GetLastLeft() const { return m_uLastLeft; }
    ilfw::Menu* GetCurrentMenu() const { return m_pCurrentMenu; }
    GameRewardPopUp& GetRewardPopUp() { return m_rewardPopUp; }
    GameExitPopUp& GetExitPopUp() { return m_exitPopUp; }
    bool WasCreatedThisRun(il::u32 id) const { return id < SCENE_ID_COUNT && m_bCreatedThisRun[id]; }

    // Set by the clickable bone when the save's first bone is found; the dog's excited
    // reaction reads it. Nothing clears it before the title ends.
    bool firstBoneHint = false;

protected:
    // Create makes the game's one; the menus' tests derive a recorder.
    explicit GameSceneManager(const SceneFactories& scenes = SceneFactories());

private:
    // The scene of a table record, from its factory; null for an id no factory builds.
    il::Scene* BuildScene(il::u32 id, bool firstTime);
    void OnFirstScene();
    // The record of the id, or the main menu's with a log line when no table holds it.
    ilfw::SceneData BoundedRecord(il::u32 id, const char* source);
    ilfw::SceneData NextFromMainMenu(const ilfw::SceneData& table);
    ilfw::SceneData NextFromPicker(const ilfw::SceneData& table);
    void LogActivityEnter(il::u32 id);
    il::u32 StoryTimeOfDay();
    // A change between two different scenes of which one is a dream-world activity.
    bool IsDreamWorldChange();
    StoryScene RoomScene(il::u32 room, bool left, bool right, bool firstMorningDone);

    SceneFactories m_factories;
    std::map<il::u32, const SceneData*> m_sceneData;
    bool m_bFirstScene;
    il::u32 m_uLastLeft;
    ilfw::Menu* m_pCurrentMenu;
    GameMode m_gameMode;
    GameRewardPopUp m_rewardPopUp;
    GameExitPopUp m_exitPopUp;
    bool m_bCreatedThisRun[SCENE_ID_COUNT];
    unsigned long m_uBadgeSnapshot;
    // Full updates still to run in this frame, and the stand-still of the scene while
    // the capture transition plays.
    il::u32 m_uExtraUpdates;
    bool m_bTransitionFreeze;
    bool m_bLeaveGuard;
    bool m_bEnteredStoryFromMenu;
    std::string m_lastViewFrame;
    // Ids already refused, so that a retried creation logs once.
    bool m_bRefusedLogged[SCENE_ID_COUNT];
};
} // namespace game
