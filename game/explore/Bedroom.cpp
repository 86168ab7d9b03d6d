/*
 * Entry at the day-start step runs the day start before anything is built, and then branches. If
 * the first morning is not done yet, FirstMorning sets the first-morning step and returns with no
 * objects created, so every object pointer stays null and later code checks for null. Otherwise it
 * sets the free-morning step and SetUpRoom builds the room. Update checks that step each frame to
 * start the first entry's blink. Taps go to the base scene first and then to the objects; during
 * the first morning, a tap that hits nothing calls Remind.
 */
#include "game/explore/Bedroom.h"

#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "game/activities/a2/A2Quilla.h"
#include "game/explore/Ambient.h"
#include "game/explore/Clickable.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/ExploreShared.h"
#include "game/explore/FamilyMember.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"

#include <cstring>
#include <string>

namespace game
{
// FirstEntrySequence sets this, and it is never cleared here, so the blink happens once per
// program run across all Bedroom instances.
bool Bedroom::s_FirstEntryThisPowerOn = false;

namespace
{
const char* const BEDROOM_LIBRARY = "Bedroom_Clickables";
const il::Fixed PROP_DEPTH = il::Fixed(23);
const il::Fixed DRESSED_DEPTH = il::Fixed(24);
// Time-of-day values: 2 means the day start is still to do, and 3 means it is done.
const il::u8 DAY_START_STEP = 2;
const il::u8 FREE_MORNING_STEP = 3;
// Names the bone variants Bone1 to Bone3.
const il::u32 BONE_COUNT = 3;

// One draw of a fair coin: true when it hits.
bool Hit() { return il::GameHost::s_pGameHost->GetRandomU32(2) == 1; }
} // namespace

Bedroom::Bedroom(bool firstVisit, const char* background, bool leftArrow, bool rightArrow)
    : GameSimpleNavScene(firstVisit, background, leftArrow, rightArrow)
{
}

Bedroom::~Bedroom()
{
    // Hints, blinks and the objects' responses point at what is deleted below.
    EmptySequencers();
    // The loop works on addresses so that each pointer can be nulled after its object is deleted.
    for (Clickable** object : {&bed, &mirror, &toyChest, &window, &poster, &doll, &rug})
    {
        delete *object;
        *object = nullptr;
    }
    DeleteAnim(ambience);
    DeleteAnim(catMat);
    delete bone;
    bone = nullptr;
    // The dressed heroine is taken out of the world engine before it is deleted.
    if (dressedQuilla != nullptr)
        dressedQuilla->RemoveFromAnimationEngine(GetWorldEngine());
    delete dressedQuilla;
    dressedQuilla = nullptr;
    // Clears the pointers to the listed objects, which the loop above has deleted.
    clickables.clear();
}

void Bedroom::Enter()
{
    GameSimpleNavScene::Enter();
    // Both branches move the time of day away from 2, so entering again the same day does not
    // count the day again.
    if (TimeOfDay() == DAY_START_STEP)
    {
        StartDay();
        if (!explore::Save().GetData_FirstMorningDone())
        {
            FirstMorning();
            // Leaving here skips SetUpRoom, so the first morning has no objects.
            return;
        }
        // Step 3 makes Update start FirstEntrySequence.
        explore::Save().SetData_TimeOfDay(FREE_MORNING_STEP);
    }
    SetUpRoom();
}

void Bedroom::StartDay()
{
    // For example, a saved 19 becomes 20 and earns the achievement. The check is for equality, so
    // it is awarded only on that day.
    const il::u32 days = explore::Save().GetData_Days() + 1;
    explore::Save().SetData_Days(days);
    if (days == DAYS_FOR_ACHIEVEMENT && GameSceneManager::Get() != nullptr)
        GameSceneManager::Get()->AwardAchievement(DAYS_ACHIEVEMENT);
    explore::Save().SetData_KitchenEntryToday(false);
    explore::Save().SetData_PianoToday(0);
    if (GameSceneManager::Get() != nullptr)
        GameSceneManager::Get()->SetupDressUpItemsToFind();
    SetupBackyard();
}

void Bedroom::SetupBackyard()
{
    il::u32 word = 0;
    // Each else draws a new coin, so a later word needs every earlier draw to hit.
    if (!Hit())
        word = 6;
    else if (!Hit())
        word = 5;
    else
        word = Hit() ? 7 : 3;
    explore::Save().SetData_BackyardItems(word);
}

void Bedroom::FirstMorning()
{
    FlashLeftArrow(true);
    if (quilla != nullptr)
    {
        // The nod-then-idle list is added under the same name as the voice clip played next.
        quilla->AddSequenceList("QUQU0085b", {il::HashLiteral("Front_NodOnce"), il::HashLiteral("Front_Idle1"),
                                              il::HashLiteral("Front_Idle1"), il::HashLiteral("Front_Idle1")});
        quilla->PlayVo("QUQU0085b", true);
    }
    QueueNarration("QUNA0100b");
    explore::Save().SetData_TimeOfDay(explore::FIRST_MORNING_STEP);
}

Clickable* Bedroom::NewObject(const char* name, bool interruptible, int activity, int clickId, bool listed)
{
    // Only listed objects go into clickables. The mirror, bed and bone are left out.
    Clickable* object =
        new Clickable(name, BEDROOM_LIBRARY, GetAnimDataMap(), GetWorldEngine(), interruptible, activity, clickId);
    if (listed)
        clickables.push_back(object);
    return object;
}

il::TileAnimation* Bedroom::NewHeld(const char* library, const il::Vector2& position)
{
    il::TileAnimation* animation = NewAnim(library, PROP_DEPTH, position);
    // Holds frame 0 of Idle and keeps the current flips, so the animation rests until it is
    // played.
    animation->Hold(il::HashLiteral("Idle"), 0, animation->GetHFlip(), animation->GetVFlip());
    return animation;
}

void Bedroom::SetUpRoom()
{
    mirror = NewObject("Mirror", false, 2, 41, false);
    toyChest = NewObject("ToyChest", true, 0, 35, true);
    window = NewObject("Window", true, 0, 39, true);
    poster = NewObject("Poster", true, 0, 37, true);
    rug = NewObject("Rug", true, 0, 18, true);
    bed = NewObject("Bed", true, 0, 1, false);
    doll = NewObject("Doll", true, 0, 7, true);
    ambience = NewHeld("BG_Bedroom_Ambient", il::Vector2(il::Fixed(160), il::Fixed(120)));
    // The mat is shown when the cat is carried or when the family member here is named Mogga. It
    // sits under that member's x, at y 120.
    const bool catHere = familyMember != nullptr && std::strcmp(familyMember->GetName(), "Mogga") == 0;
    if (explore::Save().GetData_MoggaCarried() || catHere)
        catMat = NewHeld("CatMat", il::Vector2(familyMemberPoint.x, il::Fixed(120)));
    if (!explore::Save().GetData_BoneCarried())
    {
        // GetRandomU32(3) gives 0 to 2, so the name is "Bone1" to "Bone3". The bone is only
        // created while it is not carried.
        const std::string name = "Bone" + std::to_string(il::GameHost::s_pGameHost->GetRandomU32(BONE_COUNT) + 1);
        bone = NewObject(name.c_str(), true, 0, 6, false);
    }
    // The dressed heroine appears only once a photo exists.
    if (!explore::Save().GetData_NoPhotoYet())
    {
        dressedQuilla = new A2Quilla(GetAnimDataMap(), true);
        dressedQuilla->AddToAnimationEngine(GetWorldEngine());
        dressedQuilla->SetDepth(DRESSED_DEPTH);
    }
}

void Bedroom::Update(il::u32 ms)
{
    // FirstEntrySequence guards itself with the static flag, so calling it every frame is
    // harmless. It waits until she stops walking.
    if (TimeOfDay() == FREE_MORNING_STEP && !walking)
        FirstEntrySequence();
    // m_bMoggaQueried stops the comment from repeating after QueryMogga or SetMoggaQueried has
    // run.
    if (explore::Save().GetData_MoggaCarried() && !walking && !m_bMoggaQueried)
        QueryMogga();
    for (Clickable* object : {mirror, toyChest, window, poster, rug, bed, doll})
        if (object != nullptr)
            object->CheckAnim();
    if (PeriodPassed(ambienceTimer, ms, AMBIENCE_PERIOD_MS) && ambience != nullptr)
        ambience->Play(il::HashLiteral("Idle"), 0);
    GameSimpleNavScene::Update(ms);
}

bool Bedroom::StylusDownR(il::Vector2 point)
{
    // A true result from the base means it has used the tap.
    if (GameSimpleNavScene::StylusDownR(point))
        return true;
    if (TapObjects(point))
    {
        ClickHandled();
        return true;
    }
    // Only one reminder runs at a time. The queued hint end clears m_bHintActive when the
    // sequencer reaches it.
    if (TimeOfDay() == explore::FIRST_MORNING_STEP && !m_bHintActive)
        Remind();
    return false;
}

bool Bedroom::TapObjects(const il::Vector2& point)
{
    // The first hit wins, so this order decides which of two overlapping objects gets the tap.
    if (mirror != nullptr && mirror->ClickedOn(point))
        return true;
    // The mat takes the tap even when no cat is carried.
    if (catMat != nullptr && catMat->HitTest(point))
    {
        if (explore::Save().GetData_MoggaCarried())
            PlaceMogga(true);
        return true;
    }
    for (Clickable* object : {toyChest, window, poster, doll, rug, bed, bone})
        if (object != nullptr && object->ClickedOn(point))
            return true;
    return false;
}

void Bedroom::Remind()
{
    m_bHintActive = true;
    if (quilla != nullptr)
        quilla->PlayVo("QUQU0085b", true);
    QueueNarration("QUNA0100c");
    QueueHintEnd();
}
} // namespace game
