#pragma once
// Activity 2, the dress-up scene (scene 13): free play in front of a mirror. Items are
// dragged from three windows onto the heroine; some combinations form a themed set
// that changes the backdrop; the camera stores the outfit for the bedroom's photo
// frame; Done ends the activity after a closing line. The scene owns everything it
// shows and drives its flow on its question manager's time-line (id 1 marks prompts
// that a press may cut short). The game's scene manager builds it.
#include "engine/core/RandomExhaustiveList.h"
#include "game/activities/a2/A2Dialogue.h"
#include "game/activities/a2/A2DressUpItems.h"
#include "game/activities/a2/A2QuestionManager.h"
#include "game/activities/a2/A2Sfx.h"
#include "game/shell/GameActivityScene.h"

#include <string>

namespace game
{
class A2Item;
class A2ItemWindow;
class A2Quilla;

class A2Scene : public GameActivityScene
{
public:
    enum eHintTypes : il::u32
    {
        HINT_DRESS_UP = 0,
        HINT_PICTURE = 1,
        HINT_DONE = 2,
        HINT_FIND_MORE_ITEMS = 3
    };

    explicit A2Scene(bool firstTime);
    ~A2Scene() override;

    void Play() override;
    void Update(il::u32 ms) override;
    void Leave() override;
    void StylusDown(il::Vector2 point) override;
    void StylusHeld(il::Vector2 point) override;
    void StylusUp(il::Vector2 point) override;
    void PressedHint() override { PlayHint(); }
    bool IdleTimerIsActive() override;
    void PlayIdle() override;

    void PlayHint();
    void StartDraggingItem(A2Item* item, const il::Vector2& point);
    ilfw::Sequencer& GetSequencer() { return m_questionManager.GetSequencer(); }
    void RecordWornItem(eDressUpItems item);
    il::u32 GetNumberOfItemsWorn() const;
    void ChangedItem(eDressUpItems item);
    void ChangeToSet(A2DressUpItems::eDressUpItemSet set);
    void TakePicture();
    void Done();
    void PressButton(il::TileAnimation* animation, const std::string& name);
    void HoldAllInPlace();
    void FlashCameraIcon();
    void FlashNewItemWindows(unsigned char mask);
    void FlashItemArrows();

    // For the bedroom's tests and the scene's own: what it shows and holds.
    A2Quilla* GetQuilla() const { return m_pQuilla; }
    A2ItemWindow* GetWindow(int category) const { return m_pWindows[category]; }
    il::TileAnimation* GetBackground() const { return m_pBackground; }
    il::TileAnimation* GetCamera() const { return m_pCamera; }
    il::TileAnimation* GetDoneButton() const { return m_pDoneButton; }
    il::TileAnimation* GetMirror() const { return m_pMirror; }
    A2Item* GetDraggedItem() const { return m_pDraggedItem; }
    A2DressUpItems::eDressUpItemSet GetCurrentSet() const { return m_currentSet; }
    bool IsNewItem(int category) const { return m_bNewItem[category]; }
    bool IsDonePressed() const { return m_bDonePressed; }
    const A2Dialogue& GetDialogue() const { return m_dialogue; }
    A2QuestionManager& GetQuestionManager() { return m_questionManager; }

    // Comment rhythm and first arrow press: they last as long as the program.
    static bool s_bIsFirstItemActivation;
    static il::u16 s_uiItemActivations;
    static il::u16 s_uiTimesArrowsWerePressed;

private:
    il::TileAnimation* MakeAnimation(const char* data, il::s32 depth);
    void BuildWindows();
    void FillLists();
    void AnnounceNewItems();
    void NextHint();
    void SayLine(std::string clip);
    void Narrate(const std::string& clip, bool wait);
    void QueueSound(const std::string& name, il::u32 category, bool wait);
    bool DroppedOnQuilla(const A2Item* item) const;
    void CheckItemsWornBadge() const;

    A2Dialogue m_dialogue;
    A2Sfx m_sounds;
    il::TileAnimation* m_pBackground;
    il::TileAnimation* m_pCamera;
    il::TileAnimation* m_pDoneButton;
    il::TileAnimation* m_pMirror;
    A2ItemWindow* m_pWindows[A2DressUpItems::CATEGORY_COUNT];
    A2ItemWindow* m_pPressedWindow;
    A2Item* m_pDraggedItem;
    A2DressUpItems::eDressUpItemSet m_currentSet;
    bool m_bNewItem[A2DressUpItems::CATEGORY_COUNT];
    bool m_bDonePressed;
    il::RandomExhaustiveList<std::string> m_comments;
    il::RandomExhaustiveList<eHintTypes> m_hints;
    A2Quilla* m_pQuilla;
    A2QuestionManager m_questionManager;
};
} // namespace game
