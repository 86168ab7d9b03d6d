/*
 * Builds and runs the kitchen, whose contents follow the time of day. At lunch or dinner the
 * constructor makes only the table, and Enter then plays Mum's lunch scene that launches cooking,
 * or starts dinner with its diners and looping sound; after lunch with a dish saved, Mum is on the
 * phone. At other times the clickable objects, an optional bone, the dish, table, ambience and cat
 * mat are built. Update drives the objects, the ambience and either the diners or the explore
 * checks before the base update. The destructor empties the sequencers before deleting what their
 * items point at.
 */
#include "game/explore/Kitchen.h"

#include "engine/core/Debug.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundGroup.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/SyncAnimSeqItem.h"
#include "framework/scenes/WaitSeqItem.h"
#include "game/explore/Ambient.h"
#include "game/explore/Clickable.h"
#include "game/explore/Conversation.h"
#include "game/explore/DinnerCharacter.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/ExploreShared.h"
#include "game/explore/FamilyMember.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"

namespace game
{
IL_DEFINE_RTTI(Kitchen, "Kitchen", GameSimpleNavScene)

namespace
{
const char* const OBJECTS_LIBRARY = "Kitchen_Clickables";
// Click id of the bone object, which is kept out of the clickables list.
const int BONE_CLICK_ID = 6;
// Pause before the check that the heroine has stopped; LAUNCH_PAUSE_MS follows the lunch launch
// call.
const il::u32 ARRIVAL_PAUSE_MS = 750;
const il::u32 LAUNCH_PAUSE_MS = 500;
// Table 24, ambience 23, and characters from 20 upward by their depth step.
const il::Fixed TABLE_DEPTH = il::Fixed(24);
const il::Fixed AMBIENCE_DEPTH = il::Fixed(23);
const il::Fixed CHARACTER_DEPTH = il::Fixed(20);
// y of the table, the ambience, the cat mat and every character; the table and ambience use x 160
// with it.
const il::Fixed SCREEN_MIDDLE_Y = il::Fixed(120);

// The room's objects of the explore variant, in the order they are made.
struct KitchenObject
{
    const char* name;
    Clickable* Kitchen::*member;
    bool interruptible;
    int activity;
    int clickId;
};

// Built in this order, which is also the order of clickables and so of inactivity highlight
// indices. Only the pot is not interruptible and carries an activity; both plants share click id
// 17.
const KitchenObject KITCHEN_OBJECTS[] = {
    {"Pot", &Kitchen::pot, false, explore::COOKING, 41}, {"TeaPot", &Kitchen::teaPot, true, 0, 28},
    {"Toaster", &Kitchen::toaster, true, 0, 30},         {"CuttingBoard", &Kitchen::cuttingBoard, true, 0, 5},
    {"Window", &Kitchen::window, true, 0, 40},           {"Plant1", &Kitchen::plant1, true, 0, 17},
    {"Plant2", &Kitchen::plant2, true, 0, 17},           {"Cutlery", &Kitchen::cutlery, true, 0, 4},
    {"Cupboard", &Kitchen::cupboard, true, 0, 3},        {"Fridge", &Kitchen::fridge, true, 0, 9},
};

// The cooked dish by the kitchen-dish word 1 to 5.
struct DishRow
{
    const char* name;
    int clickId;
};

// Word n picks row n - 1; for example, word 3 gives "Pizza" with click id 16.
const DishRow DISHES[] = {
    {"FruitSalad", 10}, {"Smoothie", 22}, {"Pizza", 16}, {"Soup", 26}, {"Salad", 19},
};

// Holds frame 0 with the current flips; the animation must not be null.
void Hold(il::TileAnimation* animation, const char* sequence)
{
    animation->Hold(il::HashString(sequence), 0, animation->GetHFlip(), animation->GetVFlip());
}
} // namespace

// Times 5 and 9 become 6 and 10 on arrival, before TimeOfDay is read. Lunch or dinner gets the
// dress-up setup and only the table, held on "Dinner" or "Explore"; the return keeps the explore
// objects from being made.
Kitchen::Kitchen(bool firstVisit, const char* backgroundName, bool hasLeftArrow, bool hasRightArrow)
    : GameSimpleNavScene(firstVisit, backgroundName, hasLeftArrow, hasRightArrow)
{
    // She has come in for lunch or dinner.
    const il::u8 arrived = explore::Save().GetData_TimeOfDay();
    if (arrived == 5 || arrived == 9)
        explore::Save().SetData_TimeOfDay(static_cast<il::u8>(arrived + 1));
    const il::u32 timeOfDay = TimeOfDay();
    if (timeOfDay == LUNCH_TIME || timeOfDay == DINNER_TIME)
    {
        if (GameSceneManager::Get() != nullptr)
            GameSceneManager::Get()->SetupDressUpItemsToFind();
        table = NewAnim("Kitchen_Table", TABLE_DEPTH, il::Vector2(il::Fixed(160), SCREEN_MIDDLE_Y));
        Hold(table, timeOfDay == DINNER_TIME ? "Dinner" : "Explore");
        return;
    }
    BuildExplore();
}

// Objects from KITCHEN_OBJECTS go into the clickables list. The bone and the dish stay out of it;
// the bone is one of Bone1..Bone3 picked at random and is made only while no bone is carried. The
// cat mat appears when the cat is carried or the visiting member is Mogga.
void Kitchen::BuildExplore()
{
    for (const KitchenObject& row : KITCHEN_OBJECTS)
        this->*row.member = AddObject(row.name, row.interruptible, row.activity, row.clickId, true);
    if (!explore::Save().GetData_BoneCarried())
    {
        const std::string name = "Bone" + std::to_string(explore::RandomBelow(3) + 1);
        bone = AddObject(name.c_str(), true, 0, BONE_CLICK_ID, false);
    }
    BuildDish();
    table = NewAnim("Kitchen_Table", TABLE_DEPTH, il::Vector2(il::Fixed(160), SCREEN_MIDDLE_Y));
    Hold(table, "Explore");
    ambience = NewAnim("BG_Kitchen_Ambient", AMBIENCE_DEPTH, il::Vector2(il::Fixed(160), SCREEN_MIDDLE_Y));
    Hold(ambience, "Idle2");
    const bool catHere = familyMember != nullptr && std::string(familyMember->GetName()) == "Mogga";
    if (explore::Save().GetData_MoggaCarried() || catHere)
    {
        catMat = NewAnim("CatMat", explore::CAT_MAT_DEPTH, il::Vector2(familyMemberPoint.x, SCREEN_MIDDLE_Y));
        Hold(catMat, "Idle");
    }
}

// Kitchen owns every object it creates; listed only adds it to the base's clickables for
// highlighting.
Clickable* Kitchen::AddObject(const char* name, bool interruptible, int activity, int clickId, bool listed)
{
    Clickable* object =
        new Clickable(name, OBJECTS_LIBRARY, GetAnimDataMap(), GetWorldEngine(), interruptible, activity, clickId);
    if (listed)
        clickables.push_back(object);
    return object;
}

// Adds the saved dish as an unlisted object.
void Kitchen::BuildDish()
{
    const il::u32 word = explore::Save().GetData_KitchenDish();
    // 0 is no dish; a word beyond the five dishes shows none either.
    if (word == 0 || word > sizeof(DISHES) / sizeof(DISHES[0]))
        return;
    const DishRow& row = DISHES[word - 1];
    dish = AddObject(row.name, true, 0, row.clickId, false);
}

Kitchen::~Kitchen()
{
    // Queued items point at the objects, Mum and the diners: nothing may run after them.
    EmptySequencers();
    // Stopped once: a stop that completes on a later frame must not be waited for here.
    il::SoundManager* sounds = il::SoundManager::sm_pInstance;
    if (dinnerSound != nullptr && sounds != nullptr && dinnerSound->IsPlaying())
        sounds->Stop(explore::EFFECT_CATEGORY);
    // Objects go before the table and characters; phoneMum is deleted directly and nulled.
    DeleteObjects();
    DeleteAnim(table);
    DeleteAnim(ambience);
    DeleteAnim(catMat);
    DeleteAnim(lunchMum);
    delete phoneMum;
    phoneMum = nullptr;
    DeleteDiners();
}

// Every Clickable field is deleted and nulled, including ones never set, since deleting null does
// nothing.
void Kitchen::DeleteObjects()
{
    Clickable** const objects[] = {&fridge, &pot,    &teaPot,  &toaster,  &cuttingBoard, &window,
                                   &plant1, &plant2, &cutlery, &cupboard, &bone,         &dish};
    for (Clickable** object : objects)
    {
        delete *object;
        *object = nullptr;
    }
    // The base's list held them without owning them.
    clickables.clear();
}

// Deletes the five diners and nulls their fields.
void Kitchen::DeleteDiners()
{
    DinnerCharacter** const diners[] = {&dinnerMum, &dinnerDad, &dinnerBram, &dinnerRudwick, &dinnerQuilla};
    for (DinnerCharacter** diner : diners)
    {
        delete *diner;
        *diner = nullptr;
    }
}

// Returns the scene manager's current scene when it is a GameSimpleNavScene, else null, including
// when there is no scene manager.
GameSimpleNavScene* Kitchen::GetScene()
{
    ilfw::SceneManager* scenes = ilfw::SceneManager::sm_pInstance;
    il::Scene* scene = scenes != nullptr ? scenes->GetScene() : nullptr;
    return il::IsKindOf<GameSimpleNavScene>(scene) ? static_cast<GameSimpleNavScene*>(scene) : nullptr;
}

// Base entry runs first, then the time-specific scene; other times add nothing.
void Kitchen::Enter()
{
    GameSimpleNavScene::Enter();
    switch (TimeOfDay())
    {
    case LUNCH_TIME:
        EnterLunch();
        break;
    case AFTER_LUNCH:
        EnterAfterLunch();
        break;
    case DINNER_TIME:
        EnterDinner();
        break;
    default:
        break;
    }
}

void Kitchen::HideArrows()
{
    // Only hidden: the base's arrow test does not look at visibility.
    if (leftArrow != nullptr)
        leftArrow->anim->SetVisible(false);
    if (rightArrow != nullptr)
        rightArrow->anim->SetVisible(false);
}

// Queues ARRIVAL_PAUSE_MS, then a check item on IsQuillaStopped expecting true, ahead of the
// scene's own items.
void Kitchen::QueueWaitForHer()
{
    sequencer.AppendItem(new ilfw::WaitSeqItem(ARRIVAL_PAUSE_MS));
    sequencer.AppendItem(new ilfw::ClassCheckBoolFuncSeqItem(
        &ilfw::ClassReturnFunc<GameSimpleNavScene, &GameSimpleNavScene::IsQuillaStopped>,
        static_cast<GameSimpleNavScene*>(this), true));
}

// The save records cooking started from the story, arrows are hidden, and Mum holds the start of
// "Turns_to_Quilla" at the member point. The queue then waits for the heroine, plays Mum's turn,
// streams her line with her animation synced to it, and calls LaunchRivadoVezu; the heroine's
// reply is started directly.
void Kitchen::EnterLunch()
{
    explore::Save().SetData_CookingFromStory(true);
    HideArrows();
    LoadCharacter(&lunchMum, "Mum", "Turns_to_Quilla", 0, familyMemberPoint.x, false);
    QueueWaitForHer();
    sequencer.AppendItem(new ilfw::PlayAnimSequenceSeqItem(lunchMum, il::HashLiteral("Turns_to_Quilla"), 0, false));
    sequencer.AppendItem(new ilfw::WaitOnAnimSeqItem(lunchMum));
    sequencer.AppendItem(new ilfw::PlayStreamingSoundSeqItem("QUMO0002", explore::VOICE_CATEGORY, 0, true, 100));
    sequencer.AppendItem(new ilfw::SyncAnimSeqItem(lunchMum, {il::HashLiteral("QUMO0002")}));
    if (quilla != nullptr)
        quilla->PlayVo("QUQU0024", true);
    sequencer.AppendItem(explore::Call<&Kitchen::LaunchRivadoVezu>(this));
    sequencer.AppendItem(new ilfw::WaitSeqItem(LAUNCH_PAUSE_MS));
}

// Runs only after lunch with a dish saved and a context pool. Mum is created on the phone; without
// a heroine she is shown but no call is made.
void Kitchen::EnterAfterLunch()
{
    if (explore::Save().GetData_KitchenDish() == 0 || GetContextPool() == nullptr)
        return;
    phoneMum = new FamilyMember("Mum", "Phone_Nod", *GetContextPool(), sequencer,
                                static_cast<unsigned long>(familyMemberPoint.x.ToInt()));
    phoneMum->Init();
    QueueWaitForHer();
    if (quilla == nullptr)
        return;
    // Kept in Mum's list: a later tap on her may pick it again.
    Conversation* call = phoneMum->AddConversation(true);
    call->AddLine(quilla, "QUQU0025")->AddLine(phoneMum, "QUMO0003")->AddLine(quilla, "QUQU0026");
    call->EndConversationExcept(quilla)->Play();
}

// dinner makes Update drive the diners instead of the explore checks.
void Kitchen::EnterDinner()
{
    dinner = true;
    HideArrows();
    StartDinnerSound();
    InitCharacters();
}

// The resident sound is kept in dinnerSound so the destructor can stop it, and it is set to loop
// before it plays; a missing sound only logs.
void Kitchen::StartDinnerSound()
{
    il::MemorySound* sound = il::SoundGroup::FindSound("SFX_DinnerTable");
    if (sound == nullptr)
    {
        il::AutomationPrintf("Kitchen: no resident sound \"SFX_DinnerTable\"; the dinner runs silent\n");
        return;
    }
    dinnerSound = sound;
    sound->SetLoop(true);
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Play(sound, explore::EFFECT_CATEGORY, false);
}

// Depth is CHARACTER_DEPTH plus depthStep; play starts the sequence, otherwise it is held on frame
// 0, and *target receives the animation.
void Kitchen::LoadCharacter(il::TileAnimation** target, const char* library, const char* sequence, il::u32 depthStep,
                            il::Fixed x, bool play)
{
    il::TileAnimation* animation =
        NewAnim(library, CHARACTER_DEPTH + il::Fixed(static_cast<il::s32>(depthStep)), il::Vector2(x, SCREEN_MIDDLE_Y));
    if (play)
        animation->Play(il::HashString(sequence), 0);
    else
        Hold(animation, sequence);
    *target = animation;
}

// The bone is not among the objects checked here. Ambience replays "Idle2" whenever PeriodPassed
// reports AMBIENCE_PERIOD_MS elapsed, and the base update runs last.
void Kitchen::Update(il::u32 ms)
{
    if (phoneMum != nullptr)
        phoneMum->Update(ms);
    Clickable* const objects[] = {pot,    teaPot,  toaster,  cuttingBoard, window, plant1,
                                  plant2, cutlery, cupboard, dish,         fridge};
    for (Clickable* object : objects)
        if (object != nullptr)
            object->CheckAnim();
    if (PeriodPassed(ambienceTimer, ms, AMBIENCE_PERIOD_MS) && ambience != nullptr)
        ambience->Play(il::HashLiteral("Idle2"), 0);
    if (dinner)
    {
        DinnerCharacter* const diners[] = {dinnerMum, dinnerDad, dinnerBram, dinnerRudwick, dinnerQuilla};
        for (DinnerCharacter* diner : diners)
            if (diner != nullptr)
                diner->Update(ms);
    }
    else
        UpdateExplore();
    GameSimpleNavScene::Update(ms);
}

// Does nothing while walking; otherwise runs the first-entry sequence, and queries the cat while
// it is carried and moggaQueried is still false.
void Kitchen::UpdateExplore()
{
    if (walking)
        return;
    FirstEntrySequence();
    if (explore::Save().GetData_MoggaCarried() && !moggaQueried)
        QueryMogga();
}

// Keeps the current story activity as the previous one, stores COOKING - 1 as the story activity
// and leaves forward.
void Kitchen::LaunchRivadoVezu()
{
    explore::Save().SetData_PreviousStoryActivity(explore::Save().GetData_StoryActivity());
    explore::Save().SetData_StoryActivity(explore::COOKING - 1);
    ExitForward();
}

// Dinner ends by advancing past DINNER_TIME. The dish is cleared on every exit, which also lets
// DrawFamilyMember place members again.
void Kitchen::Leave()
{
    if (TimeOfDay() == DINNER_TIME)
        explore::Save().SetData_TimeOfDay(static_cast<il::u8>(DINNER_TIME + 1));
    explore::Save().SetData_KitchenDish(0);
    GameSimpleNavScene::Leave();
}

// Pause and Resume only forward to the base.
void Kitchen::Pause() { GameSimpleNavScene::Pause(); }

void Kitchen::Resume() { GameSimpleNavScene::Resume(); }
} // namespace game
