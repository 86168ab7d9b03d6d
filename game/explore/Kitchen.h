#pragma once
// The family kitchen of story mode (location 4), a one-screen room in three variants
// chosen from the time of day when it is built: lunch (Mum calls the heroine over and
// the cooking activity starts), dinner (the family at the table, five talking diners
// whose conversations end the evening) and explore (the room's objects, the bone, the
// cooked dish, the cat mat and, after lunch, Mum on the phone).
//
// The game scene manager builds it for story mode and deletes it when the scene
// ends. The room, its entry and frame are in Kitchen.cpp; taps, hints and the heroine's
// remarks in KitchenInput.cpp; the dinner table's characters, gestures and
// conversations in KitchenDinner.cpp.
#include "engine/core/FixedPoint.h"
#include "engine/core/RTTI.h"
#include "game/explore/GameSimpleNavScene.h"

namespace il
{
class Sound;
}

namespace game
{
class DinnerCharacter;

class Kitchen : public GameSimpleNavScene
{
    IL_DECLARE_RTTI
public:
    static constexpr il::u32 LUNCH_TIME = 6;
    static constexpr il::u32 AFTER_LUNCH = 7;
    static constexpr il::u32 DINNER_TIME = 10;
    // The dinner's talk bits at record offset 448.
    static constexpr il::u8 MUM_TALKED = 1;
    static constexpr il::u8 DAD_TALKED = 2;
    static constexpr il::u8 BRAM_TALKED = 4;
    // The scene end queued after the dinner's last conversation.
    static constexpr il::u32 END_ID = 666;
    static constexpr il::u32 AMBIENCE_PERIOD_MS = 4000;
    // The heroine's comments on the cat she carries.
    static const char* const MoggaCarriedVOs[4];

    Kitchen(bool firstVisit, const char* background, bool leftArrow, bool rightArrow);
    // Empties both sequencers, stops the dinner sound once, then deletes what it owns.
    ~Kitchen() override;

    void Update(il::u32 ms) override;
    void Enter() override;
    void Leave() override;
    void Pause() override;
    void Resume() override;
    void PressedHint() override;
    void FinalConvo() override;
    void SetMoggaQueried() override { moggaQueried = true; }
    bool StylusDownR(il::Vector2 point) override;

    // Ends the visit towards the cooking activity; queued at lunch.
    void LaunchRivadoVezu();
    void FirstEntrySequence();
    void QueryMogga();
    void SetHighlightClickables(bool on);
    // The current scene when it is a one-screen room, else null.
    static GameSimpleNavScene* GetScene();

    // The dinner table (KitchenDinner.cpp); one diner's libraries, lists and gestures.
    struct DinerSetup;
    void InitCharacters();
    void InitQuilla();
    void InitMom();
    void InitDad();
    void InitBram();
    void InitRudwick();
    void InitConversations();

    // Builds an animation of the library into target at depth 20 + step, x, y 120.
    void LoadCharacter(il::TileAnimation** target, const char* library, const char* sequence, il::u32 depthStep,
                       il::Fixed x, bool play);

    il::TileAnimation* table = nullptr;
    Clickable* pot = nullptr;
    Clickable* teaPot = nullptr;
    Clickable* toaster = nullptr;
    Clickable* cuttingBoard = nullptr;
    Clickable* window = nullptr;
    Clickable* plant1 = nullptr;
    Clickable* plant2 = nullptr;
    Clickable* cutlery = nullptr;
    Clickable* cupboard = nullptr;
    Clickable* fridge = nullptr;
    Clickable* bone = nullptr;
    Clickable* dish = nullptr;
    il::TileAnimation* ambience = nullptr;
    il::u32 ambienceTimer = 0;
    il::TileAnimation* catMat = nullptr;
    il::TileAnimation* lunchMum = nullptr;
    FamilyMember* phoneMum = nullptr;
    DinnerCharacter* dinnerMum = nullptr;
    DinnerCharacter* dinnerDad = nullptr;
    DinnerCharacter* dinnerBram = nullptr;
    DinnerCharacter* dinnerRudwick = nullptr;
    DinnerCharacter* dinnerQuilla = nullptr;
    // The resident effect; not owned. Null when the sound manager holds none.
    il::Sound* dinnerSound = nullptr;
    bool dinner = false;
    il::u32 hintCounter = 0;
    bool dinnerTalked = false;
    bool moggaQueried = false;

private:
    void InitDiner(const DinerSetup& setup);
    void BuildExplore();
    Clickable* AddObject(const char* name, bool interruptible, int activity, int clickId, bool listed);
    void BuildDish();
    void EnterLunch();
    void EnterAfterLunch();
    void EnterDinner();
    void StartDinnerSound();
    void HideArrows();
    void QueueWaitForHer();
    void UpdateExplore();
    void DeleteObjects();
    void DeleteDiners();
    // The room's own objects, in the order a tap is offered to them.
    bool TapObjects(const il::Vector2& point);
    bool TapCatMat(const il::Vector2& point);
    bool TapDiners(const il::Vector2& point);
    void EndDinner();
    void HintObjectsOrArrows();
    void HintPot();
    void QueueHighlights(bool on);
    void QueueBlinks(Clickable* only, int times);
    static void Narrate(const char* clip);
};
} // namespace game
