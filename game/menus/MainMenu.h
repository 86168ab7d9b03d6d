#pragma once
// The main menu, scene 31: four buttons (activities, story, micro-mods, badge book) on
// "M1_Background". The first one built after the module was loaded introduces itself
// with spoken lines and, once the story's first morning was played, tours the other
// buttons; it announces new badges and new micro-mods, shows the downloaded skin when
// it is on, and judges the play-time and end-of-game achievements. A choice plays the
// select sound and the button's line, then ends the scene with exit reason 2; the game
// scene manager reads the selected id to pick the next scene. Built, hosted and
// deleted by the game scene manager; B and home never leave it through the menu.
#include "framework/ui/Menu.h"
#include "game/menus/MenuDialogue.h"
#include "game/menus/MenuFrame.h"

namespace game
{
class MainMenu : public ilfw::Menu
{
    IL_DECLARE_RTTI

public:
    enum eButtonId : il::u32
    {
        eActivityButton = 1,
        eStoryButton = 2,
        eMicroModButton = 3,
        eBadgeButton = 4,
    };
    // The item id of the new-badges line, dropped when the badge button is chosen.
    static constexpr il::u32 NEW_BADGES_ITEM_ID = 20;

    // Both names are ignored (the scene manager passes null); the first flag is kept
    // but the introduction follows GameSceneManager::m_bFirstPlayThisPowerOn.
    MainMenu(bool firstVisit, bool newBadges, bool newMods, const char*, const char*);
    ~MainMenu() override;

    bool HandleInput() override;
    void Activate() override;
    // The main menu cannot be left with B.
    void Back() override {}

    void PlayIntro();
    void LoadBackgroundSkin();
    void CheckTimeAchievement();
    void CheckEndGameAchievement();

    ilfw::Button* GetButton(eButtonId id) const { return m_buttons[id - 1]; }
    const M1Dialogue& GetDialogue() const { return m_dialogue; }

private:
    void QueueSelect(ilfw::Button* button, il::u32 id = 0);
    void QueuePrompt(ilfw::Button* button, il::u32 id = 0);
    void QueueClip(il::u32 clip, il::u32 category = 1, il::u32 id = 0);
    void QueueWait(il::u32 ms);
    void QueueIntroduction();
    void QueueTour();
    void QueueHint();
    void HandleB();
    bool HandleTap(const il::Vector2& position);
    const char* HintClip() const;
    // The five parts of the end-of-game check; each logs its finding.
    static bool MinigamesPlayed();
    static bool ClickablesClicked();
    static bool DayCycleDone();
    static bool ClothingFound();
    static bool RoomsEntered();

    M1Dialogue m_dialogue;
    MenuButtons m_buttons;
    [[maybe_unused]] bool m_bFirstVisit; // kept as the scene manager passes it; the introduction uses MenuShell
    bool m_bNewBadges;
    bool m_bNewMods;
};
} // namespace game
