// The living room's objects and input: the clickables, the picture frame with the
// painted pictures, the gift boxes, the bones and bone HUD, the arrows, the cat's mat,
// the first-entry greeting, the hint button's three hints and the inactivity highlight.
#include "engine/core/Debug.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/WaitSeqItem.h"
#include "game/explore/Clickable.h"
#include "game/explore/ExploreShared.h"
#include "game/explore/FamilyMember.h"
#include "game/explore/GameScrollerNavScene.h"
#include "game/explore/GiftTables.h"
#include "game/explore/StoryWalker.h"
#include "game/explore/WalkingSet.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"

#include <string>

namespace game
{
namespace
{
// The animation library that the room's objects, the bones and the picture slots are all built
// from.
const char* const CLICKABLES = "Livingroom_Clickables";
const char* const GIFTS = "DressUpCollectibles";
// ACTIVE and SELECT are the two sequences an arrow alternates between while it flashes; ACTIVE is
// also its resting frame.
const il::u32 ACTIVE = il::HashLiteral("Active");
const il::u32 SELECT = il::HashLiteral("Select");
// The name of the rectangle on the bone HUD that TapBoneHud tests taps against.
const il::u32 HOTSPOT = il::HashLiteral("Hotspot0");
// Held whenever the save says a bone is carried, and again when a pending bone offer is withdrawn.
const il::u32 BONE_HUD_FULL = il::HashLiteral("BoneHud1");
// The arrow's point that a d-pad press taps, in the same screen coordinates that StylusDown
// receives.
const il::u32 MIDDLE = il::HashLiteral("Middle");
// The depth of the bone HUD and the arrows, which live in the screen engine and so do not scroll
// with the room.
const il::Fixed SCREEN_LAYER_DEPTH(15);
const il::Fixed GIFT_DEPTH(21);
// The y shared by every object placed at the middle height of the view.
const il::Fixed MIDDLE_Y(120);
// Where she puts the cat down, right of its mat.
const il::Fixed CAT_MAT_STEP(46);
// Button bits passed to the controller's GetTriggeredButtons.
const il::u32 DPAD_RIGHT = 0x4;
const il::u32 DPAD_LEFT = 0x8;
const il::u32 HINT_BUTTON = 0x200;
// Sound categories: one for the hint button's click, one for the bone HUD's select sound.
const il::u32 HINT_SOUNDS = 6;
const il::u32 SYSTEM = 11;
// Half-period of the greeting and picture-frame flashes: the greeting's initial on, three off/on
// cycles and a last wait give 7 × 250 = 1750 ms before the final switch-off.
const il::u32 FLASH_MS = 250;
// An arrow changes frame only once more than this many milliseconds have added up.
const il::u32 ARROW_FLASH_MS = 500;
// The story counter that counts opened gift boxes; the fifth opening can earn a badge.
const il::u32 GIFTS_OPENED_COUNTER = 7;
// The picture value used without a save; it names "MiniPaintings_0100", a sequence the library
// does not have, so the slot stays hidden.
const il::u32 PICTURE_NONE = 100;

// The room's objects in building order: name, interruptible flag, activity, click id,
// depth (0: the clickable's own) and whether the highlight list holds it.
struct LivingRoomObject
{
    // A pointer to member, so that the building loop can store each new Clickable in its own named
    // field through this->*member.
    Clickable* GameScrollerNavScene::*member;
    const char* name;
    bool flag;
    int activity;
    int clickId;
    int depth;
    bool listed;
};
// The picture frame is built first and left out of the highlight list; CreatePictureSlots reads
// its points after this loop.
const LivingRoomObject LIVING_ROOM_OBJECTS[] = {
    {&GameScrollerNavScene::pictureFrame, "PictureFrame", false, 3, 41, 26, false},
    {&GameScrollerNavScene::book, "Book", true, 0, 2, 0, true},
    {&GameScrollerNavScene::blocks, "Blocks", true, 0, 34, 0, true},
    {&GameScrollerNavScene::sofa, "Sofa", false, 0, 25, 24, true},
    {&GameScrollerNavScene::lamp, "Lamp", true, 0, 12, 0, true},
    {&GameScrollerNavScene::piano, "Piano", false, 0, 14, 0, true},
};

// QueryMogga picks one of these four lines at random.
const char* const MOGGA_CARRIED_VOS[4] = {"QUQU0084b", "QUQU0084c", "QUQU0084d", "QUQU0084e"};

// Does nothing when there is no sound manager; otherwise plays the named sound in the given
// category and passes 100 as the third argument.
void PlayByName(const char* name, il::u32 category)
{
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Play(name, category, 100);
}

// Holds frame 0 of a sequence while keeping the animation's current horizontal and vertical flips.
void HoldFrame0(il::TileAnimation* animation, il::u32 sequence)
{
    animation->Hold(sequence, 0, animation->GetHFlip(), animation->GetVFlip());
}

// Wraps a function that takes the room as void* into a sequencer step; the id defaults to 0.
ilfw::SequencerItem* CallFunction(GameScrollerNavScene* room, void (*function)(void*), il::u32 id = 0)
{
    return new ilfw::ClassFuncSeqItem(function, room, id);
}

// A sequencer step that calls Highlight(on) on the object, so that on/off flashes can be queued
// with waits between them.
ilfw::SequencerItem* HighlightItem(Clickable* object, bool on, il::u32 id)
{
    return new ilfw::ClassFuncSeqItemWithParam<bool>(&ilfw::ClassFuncWithParam<Clickable, bool, &Clickable::Highlight>,
                                                     object, on, id);
}

// Deletes the object and nulls the pointer, so the null checks in StylusDown and a later
// DeleteObjects both see that it is gone.
void DeleteClickable(Clickable*& object)
{
    delete object;
    object = nullptr;
}
} // namespace

// --- Building ---------------------------------------------------------------------------

void GameScrollerNavScene::CreateObjects()
{
    // The gift boxes come first; each one reads pan0Point and the save's current room.
    CreateGiftBox(true);
    CreateGiftBox(false);
    // The bone HUD sits at screen position (160, 120) in the screen engine, which is why
    // TapBoneHud tests it against the unshifted screen point.
    boneHud = NewAnim("BoneCollectHud", screenEngine, SCREEN_LAYER_DEPTH, il::Vector2(il::Fixed(160), MIDDLE_Y));
    // It shows the full HUD when the save says a bone is carried, and otherwise the first frame of
    // "BoneHud0", which is also what appears without a save.
    if (explore::SaveOrNull() != nullptr && explore::SaveOrNull()->GetData_BoneCarried())
        boneHud->Hold(BONE_HUD_FULL, -1, false, false);
    else
        HoldFrame0(boneHud, il::HashLiteral("BoneHud0"));
    // An arrow is built only for a side the constructor asked for; a missing arrow stays null, and
    // TapArrows, the d-pad and the flashing code check for that.
    if (hasLeftArrow)
        CreateArrow(true);
    if (hasRightArrow)
        CreateArrow(false);
    for (const LivingRoomObject& row : LIVING_ROOM_OBJECTS)
    {
        // Each row's name, interruptible flag, activity and click id go straight to the Clickable
        // constructor.
        Clickable* object =
            new Clickable(row.name, CLICKABLES, animDataMap, worldEngine, row.flag, row.activity, row.clickId);
        // A depth of 0 keeps the depth the clickable already has.
        if (row.depth != 0)
            object->anim->SetDepth(il::Fixed(row.depth));
        this->*row.member = object;
        if (row.listed)
            clickables.push_back(object);
    }
    // This must follow the loop, because the slots are placed at points on the picture frame's
    // animation.
    CreatePictureSlots();
    CreateBones();
    CreateAmbience();
    CreateCatMat();
    // The lip-flap library is created at depth 20 on "Front_Idle24" and then hidden straight away.
    lipFlapLibrary =
        NewAnim("Quilla_LipFlap_Library", worldEngine, il::Fixed(20), il::Vector2(il::Fixed(160), MIDDLE_Y));
    lipFlapLibrary->Hold(il::HashLiteral("Front_Idle24"), 0, false, false);
    lipFlapLibrary->SetVisible(false);
}

// It records the box's spawn point, or (0, 0) when there is none, and builds the box only when a
// save exists and the current room is this side's location.
void GameScrollerNavScene::CreateGiftBox(bool left)
{
    GameSaveGame* save = explore::SaveOrNull();
    il::Vector3 point;
    const bool placed = FindSpawnPoint(left ? "CollectibleBoxL" : "CollectibleBoxR", point);
    (left ? giftBoxPointL : giftBoxPointR) = placed ? il::Vector2(point.x, point.y) : il::Vector2();
    const il::Vector2 at = left ? giftBoxPointL : giftBoxPointR;
    const il::u32 location = left ? 2 : 3;
    // A spawn point at exactly (0, 0) counts as missing. The left box belongs to location 2 and
    // the right box to location 3.
    if (save == nullptr || (at.x == il::Fixed() && at.y == il::Fixed()) || save->GetData_CurrentRoom() != location)
        return;
    il::u32& slot = left ? giftBoxSlotL : giftBoxSlotR;
    il::u32& item = left ? giftBoxItemL : giftBoxItemR;
    // Slot 2 means that neither of the save's two gift-box slots belongs here.
    slot = 2;
    item = 0;
    // The loop stops at the first slot whose room matches. For example, a left box with slot 0 in
    // room 3 and slot 1 in room 2 takes slot 1 and its item.
    for (int s = 0; s < 2 && slot == 2; ++s)
    {
        if (save->GetData_GiftBoxRoom(s) != location)
            continue;
        slot = static_cast<il::u32>(s);
        item = save->GetData_GiftBoxItem(s);
    }
    // A stored value that is not a gift item is logged and treated as an empty box.
    if (item != 0 && !IsGiftItem(item))
    {
        il::AutomationPrintf("GameScrollerNavScene: gift box %u holds %u, which is no gift item; no box\n",
                             static_cast<unsigned>(slot), static_cast<unsigned>(item));
        item = 0;
    }
    if (item == 0)
        return;
    il::TileAnimation*& box = left ? giftBoxL : giftBoxR;
    il::TileAnimation*& frame = left ? giftFrameL : giftFrameR;
    // The box stands at its spawn point. Its frame is placed at pan0Point.x for the left box or at
    // x 480 for the right one, and stays hidden until the box is opened.
    box = NewAnim(GIFTS, worldEngine, GIFT_DEPTH, at);
    HoldFrame0(box, il::HashLiteral("GiftBox"));
    frame = NewAnim(GIFTS, worldEngine, explore::GIFT_FRAME_DEPTH,
                    il::Vector2(left ? pan0Point.x : il::Fixed(480), MIDDLE_Y));
    frame->SetVisible(false);
    HoldFrame0(frame, il::HashLiteral("Frame"));
}

void GameScrollerNavScene::CreateArrow(bool left)
{
    Clickable* arrow =
        new Clickable("Active", left ? "ArrowLeft" : "ArrowRight", animDataMap, screenEngine, false, 0, 0);
    // It is kept above the room at depth 15, anchored at "Origin" and positioned at screen (160,
    // 120).
    arrow->anim->SetDepth(SCREEN_LAYER_DEPTH);
    arrow->anim->SetAnchor(il::HashLiteral("Origin"));
    arrow->anim->SetPosition(il::Vector2(il::Fixed(160), MIDDLE_Y));
    HoldFrame0(arrow->anim, ACTIVE);
    (left ? leftArrow : rightArrow) = arrow;
    // Arrows join the highlight list, so the inactivity highlight can pick them too.
    clickables.push_back(arrow);
}

void GameScrollerNavScene::CreatePictureSlots()
{
    // Slots 1 to 3 read save entries 0 to 2; for example, an entry of 3 gives "MiniPaintings_03"
    // and an entry of 10 gives "MiniPaintings_10".
    for (int i = 1; i <= 3; ++i)
    {
        il::TileAnimation* slot = NewAnim(CLICKABLES, worldEngine, il::Fixed(), il::Vector2());
        pictureSlots.push_back(slot);
        const std::string point = "PictureSlot" + std::to_string(i);
        // The point comes from the frame's current sequence, and the slot is placed one depth unit
        // above the frame.
        const il::Vector3 at =
            pictureFrame->anim->GetPoint(il::HashString(point.c_str()), -1, il::AnimFile::CURRENT_SEQUENCE);
        slot->SetPosition(il::Vector3(at.x, at.y, pictureFrame->anim->GetDepth() + il::Fixed(1)));
        const il::u32 value =
            explore::SaveOrNull() != nullptr ? explore::SaveOrNull()->GetData_PictureFrame(i - 1) : PICTURE_NONE;
        // Painting 10 has its own name; the others append their number to "_0", so an
        // empty frame (100) names a sequence no library has.
        const std::string name = value == 10 ? "MiniPaintings_10" : "MiniPaintings_0" + std::to_string(value);
        const il::u32 sequence = il::HashString(name.c_str());
        // A slot whose sequence is missing from the library is hidden instead of held.
        const bool shown = slot->HasSequence(sequence);
        if (shown)
            HoldFrame0(slot, sequence);
        slot->SetVisible(shown);
    }
}

void GameScrollerNavScene::CreateBones()
{
    // Bones appear only when there is a save and no bone is being carried.
    if (explore::SaveOrNull() == nullptr || explore::SaveOrNull()->GetData_BoneCarried())
        return;
    const std::string a = "Bone" + std::to_string(1 + explore::RandomBelow(3));
    const std::string b = "Bone" + std::to_string(4 + explore::RandomBelow(3));
    // Both bones use click id 6 and the interruptible flag; tapping one in StylusDown deletes the
    // other.
    boneA = new Clickable(a.c_str(), CLICKABLES, animDataMap, worldEngine, true, 0, 6);
    boneB = new Clickable(b.c_str(), CLICKABLES, animDataMap, worldEngine, true, 0, 6);
}

void GameScrollerNavScene::CreateCatMat()
{
    const bool carried = explore::SaveOrNull() != nullptr && explore::SaveOrNull()->GetData_MoggaCarried();
    const bool cat = familyMember != nullptr && std::string(familyMember->GetName()) == "Mogga";
    // The mat needs the family member's spawn point, and either a carried cat or a family member
    // named "Mogga" standing in the room.
    if (!hasFamilyMemberPoint || (!carried && !cat))
        return;
    catMat = NewAnim("CatMat", worldEngine, explore::CAT_MAT_DEPTH, il::Vector2(familyMemberPoint.x, MIDDLE_Y));
    HoldFrame0(catMat, il::HashLiteral("Idle"));
}

void GameScrollerNavScene::DeleteObjects()
{
    // The list only copies pointers to objects deleted below, so it is emptied first and no stale
    // entry remains in it.
    clickables.clear();
    DeleteAnim(boneHud, screenEngine);
    DeleteClickable(leftArrow);
    DeleteClickable(rightArrow);
    DeleteAnim(lipFlapLibrary, worldEngine);
    // The slots are deleted from the back while the vector shrinks.
    while (!pictureSlots.empty())
    {
        DeleteAnim(pictureSlots.back(), worldEngine);
        pictureSlots.pop_back();
    }
    // Each pointer is nulled as it goes, so a bone already deleted by a tap is simply skipped.
    for (Clickable** object : {&pictureFrame, &book, &blocks, &sofa, &lamp, &piano, &boneA, &boneB})
        DeleteClickable(*object);
    DeleteAnim(catMat, worldEngine);
    DeleteAnim(ambience1, worldEngine);
    DeleteAnim(ambience2, worldEngine);
    DeleteAnim(giftBoxL, worldEngine);
    DeleteAnim(giftBoxR, worldEngine);
    DeleteAnim(giftFrameL, worldEngine);
    DeleteAnim(giftFrameR, worldEngine);
}

// --- Input ------------------------------------------------------------------------------

bool GameScrollerNavScene::HandleInput(GameScrollerNavSceneView& sceneView)
{
    // Input is reported as handled while the room is paused, input is locked, or the room was
    // never built, so nothing below sees it.
    if (IsPaused() || IsInputLocked() || !m_bBuilt)
        return true;
    // The base scene gets the first chance at input.
    if (ilfw::WorldScene::HandleInput(sceneView))
        return true;
    const il::Screen* screen = sceneView.GetScreen();
    // Only the first touch counts, and only on the frame it is pressed; its screen position goes
    // to StylusDown.
    if (screen != nullptr && !screen->GetTouchStates().empty() && screen->GetTouchStates().front().m_bJustPressed != 0)
    {
        StylusDown(screen->GetTouchStates().front().m_lastPosition);
        return true;
    }
    if (il::Input::s_pInput == nullptr)
        return false;
    il::Controller* controller = il::Input::s_pInput->GetController(0);
    // Left is checked first, so when both directions trigger only left acts. Either press counts
    // as handled even when that side has no arrow.
    for (const il::u32 button : {DPAD_LEFT, DPAD_RIGHT})
    {
        if (controller->GetTriggeredButtons(button) == 0)
            continue;
        ResetInactiveTimer();
        Clickable* arrow = button == DPAD_LEFT ? leftArrow : rightArrow;
        if (arrow != nullptr)
        {
            // The press acts like a tap at the middle of the arrow, so it goes through the same
            // tests as a stylus tap.
            const il::Vector3 middle = arrow->anim->GetPoint(MIDDLE, -1, il::AnimFile::CURRENT_SEQUENCE);
            StylusDown(il::Vector2(middle.x, middle.y));
        }
        return true;
    }
    // The hint button is ignored while she walks or the room is busy.
    if (controller->GetTriggeredButtons(HINT_BUTTON) == 0 || walking || busy)
        return false;
    ResetInactiveTimer();
    PlayHint();
    return true;
}

void GameScrollerNavScene::StylusDown(il::Vector2 point)
{
    if (walking || busy)
        return;
    // Taps arrive in screen coordinates and objects live in level coordinates; with panLeft 320, a
    // tap at x 100 tests level x 420.
    const il::Vector2 level(point.x + panLeft, point.y);
    // The family member gets the first chance, and a tap it takes does not reset the inactivity
    // timer.
    if (familyMember != nullptr && familyMember->ClickedOn(level))
        return;
    ResetInactiveTimer();
    bool used = false;
    // ClickedOn is called before the || is evaluated, so every one of the four objects is asked
    // even after one of them has taken the tap.
    for (Clickable* object : {book, blocks, sofa, lamp})
        used = object->ClickedOn(level) || used;
    if (boneA != nullptr && boneA->ClickedOn(level))
    {
        // Each bone that is tapped removes the other bone.
        DeleteClickable(boneB); // one bone is enough
        used = true;
    }
    // The piano is asked only when none of the objects above took the tap.
    if (!used)
        used = piano->ClickedOn(level);
    if (boneB != nullptr && boneB->ClickedOn(level))
    {
        DeleteClickable(boneA);
        used = true;
    }
    // A tap on the mat puts down a carried cat, and is handled even when no cat is carried.
    if (catMat != nullptr && catMat->HitTest(level) && !bRunning)
    {
        if (explore::SaveOrNull() != nullptr && explore::SaveOrNull()->GetData_MoggaCarried())
            PlaceMogga(true);
        ClickHandled();
        return;
    }
    if (used)
    {
        ClickHandled();
        return;
    }
    // An object asked above may have started a walk without taking the tap.
    if (!walking && TapArrows(point))
        return;
    // Both gift boxes are tested, and each one that is hit opens.
    if (giftBoxL != nullptr && giftBoxL->HitTest(level))
        GiftBoxClickedL();
    if (giftBoxR != nullptr && giftBoxR->HitTest(level))
        GiftBoxClickedR();
    // A miss on the bone HUD withdraws a pending bone offer inside TapBoneHud.
    if (TapBoneHud(point))
        return;
    // The default click sound plays only when the picture frame does not take the tap either.
    if (!pictureFrame->ClickedOn(level))
        PlayByName("h_KROM_DefaultClickSfx_6", explore::EFFECT_CATEGORY);
}

bool GameScrollerNavScene::TapArrows(const il::Vector2& screenPoint)
{
    // Without a save, the location is taken to be 2.
    const il::u32 location = explore::SaveOrNull() != nullptr ? explore::SaveOrNull()->GetData_CurrentRoom() : 2;
    il::u32 newLocation = location;
    for (Clickable* arrow : {leftArrow, rightArrow})
    {
        if (arrow == nullptr || !arrow->anim->HitTest(screenPoint))
            continue;
        const bool left = arrow == leftArrow;
        // This sets the heroine's own busy flag; the room's busy flag is set below.
        quilla->busy = true;
        quilla->CancelVo(true);
        explore::PlayCopy("h_KROM_MenuSelectSfx_6", explore::EFFECT_CATEGORY);
        HoldFrame0(arrow->anim, il::HashLiteral("Trigger"));
        // For example, a right arrow tapped at location 2 turns her to the right, aims her at
        // pan1Point.x, sets panLeft to 320 and makes the location 3.
        quilla->GetTileAnimation()->Play(left ? quilla->frontToLeft : quilla->frontToRight, 0);
        targetX = left ? pan0Point.x : pan1Point.x;
        // panLeft switches at once, so later taps are mapped with the new pan.
        panLeft = left ? il::Fixed() : il::Fixed(320);
        newLocation = left ? newLocation - 1 : newLocation + 1;
    }
    // No arrow hit leaves the location unchanged, and the tap falls through to the tests after
    // this one.
    if (newLocation == location)
        return false;
    if (explore::SaveOrNull() != nullptr)
        explore::SaveOrNull()->SetData_CurrentRoom(newLocation);
    enableOnArrival = true;
    walking = true;
    busy = true;
    return true;
}

bool GameScrollerNavScene::TapBoneHud(const il::Vector2& screenPoint)
{
    // The hotspot comes from the HUD's current sequence and is compared with the unshifted screen
    // point.
    const il::Rectangle hotspot = boneHud->GetRect(HOTSPOT, -1, il::AnimFile::CURRENT_SEQUENCE);
    // An offer happens only while a bone is carried; the HUD turns to its highlight frame and the
    // family member is told that the bone is ready.
    if (hotspot.Contains(screenPoint.x, screenPoint.y) && explore::SaveOrNull() != nullptr &&
        explore::SaveOrNull()->GetData_BoneCarried())
    {
        explore::PlayCopy("h_KROM_MenuSelectSfx_6", SYSTEM);
        HoldFrame0(boneHud, il::HashLiteral("BoneHud1_Highlight"));
        boneOffered = true;
        if (familyMember != nullptr)
            familyMember->m_bBoneReady = true;
        return true;
    }
    ClickHandled();
    return false;
}

void GameScrollerNavScene::ClickHandled()
{
    // Every handled click clears the family member's bone-ready flag, and the full HUD comes back
    // only when an offer was pending.
    if (familyMember != nullptr)
        familyMember->m_bBoneReady = false;
    if (!boneOffered)
        return;
    boneHud->Hold(BONE_HUD_FULL, -1, false, false);
    boneOffered = false;
}

// --- Gift boxes -----------------------------------------------------------------------

void GameScrollerNavScene::GiftBoxClickedL() { OpenGiftBox(true); }

void GameScrollerNavScene::GiftBoxClickedR() { OpenGiftBox(false); }

void GameScrollerNavScene::OpenGiftBox(bool left)
{
    GameSaveGame* save = explore::SaveOrNull();
    // The room stays busy until the queued vanish step clears it.
    busy = true;
    PlayByName("SFX_DressCollect", explore::EFFECT_CATEGORY);
    const il::u32 item = left ? giftBoxItemL : giftBoxItemR;
    const il::u32 slot = left ? giftBoxSlotL : giftBoxSlotR;
    // This is read before the item's bit is set, so it is true only when no gift item had been
    // found before.
    const bool firstEver = (save->GetData_ItemsFound() & ALL_GIFT_ITEMS_MASK) == 0;
    save->SetData_ItemsFound(save->GetData_ItemsFound() | (1u << item));
    const bool allFound = (save->GetData_ItemsFound() & ALL_GIFT_ITEMS_MASK) == ALL_GIFT_ITEMS_MASK;
    const il::u32 opened = save->GetData_StoryCounters(GIFTS_OPENED_COUNTER) + 1;
    save->SetData_StoryCounters(GIFTS_OPENED_COUNTER, opened);
    // The badges exclude one another: the first gift ever earns only the first badge, even if it
    // also completes the set.
    if (firstEver)
        explore::AwardBadge(explore::FIRST_GIFT_BADGE);
    else if (allFound)
        explore::AwardBadge(explore::ALL_GIFTS_BADGE);
    else if (opened == 5)
        explore::AwardBadge(explore::FIFTH_GIFT_BADGE);
    // Clearing the save slot leaves the box empty, so CreateGiftBox builds nothing there next
    // time.
    if (slot < 2)
        save->SetData_GiftBoxItem(static_cast<int>(slot), 0);
    il::TileAnimation* box = left ? giftBoxL : giftBoxR;
    (left ? giftFrameL : giftFrameR)->SetVisible(true);
    // 160 and 480 are the middles of the two 320-wide screens; the box moves there and shows the
    // item's own sequence above its frame.
    box->SetPosition(il::Vector3(il::Fixed(left ? 160 : 480), MIDDLE_Y, explore::OPENED_GIFT_DEPTH));
    HoldFrame0(box, il::HashString(DressUpItemName(item)));
    const char* line = QuillaVOs[explore::RandomBelow(GIFT_LINE_COUNT)];
    // The right box's line plays without her lip-flap.
    if (left)
        quilla->PlayVo(line, true);
    else
        sequencer.AppendItem(
            new ilfw::PlayStreamingSoundSeqItem(line, explore::VOICE_CATEGORY, 0, false, explore::SOUND_PRIORITY));
    // The item stays on show for GIFT_VANISH_MS; after that the vanish step removes it and gives
    // input back.
    sequencer.AppendItem(new ilfw::WaitSeqItem(explore::GIFT_VANISH_MS));
    sequencer.AppendItem(
        left ? CallFunction(this, &ilfw::ClassFunc<GameScrollerNavScene, &GameScrollerNavScene::MakeDressUpItemVanishL>)
             : CallFunction(this,
                            &ilfw::ClassFunc<GameScrollerNavScene, &GameScrollerNavScene::MakeDressUpItemVanishR>));
    // The extra lines for a first gift play after the usual ones, and the narrator's line is
    // queued after the vanish step.
    if (firstEver)
    {
        quilla->PlayVo("QUQU0078", true);
        sequencer.AppendItem(new ilfw::PlayStreamingSoundSeqItem("QUNA0100", explore::VOICE_CATEGORY, 0, false,
                                                                 explore::SOUND_PRIORITY));
    }
    else if (allFound)
        quilla->PlayVo("QUQU0079", true);
}

void GameScrollerNavScene::MakeDressUpItemVanishL()
{
    // Deleting both animations clears the pointers that StylusDown tests, so the box can no longer
    // be tapped.
    DeleteAnim(giftBoxL, worldEngine);
    DeleteAnim(giftFrameL, worldEngine);
    busy = false;
}

void GameScrollerNavScene::MakeDressUpItemVanishR()
{
    DeleteAnim(giftBoxR, worldEngine);
    DeleteAnim(giftFrameR, worldEngine);
    busy = false;
}

// --- The cat ----------------------------------------------------------------------------

void GameScrollerNavScene::PlaceMogga(bool enableAfter)
{
    // Room input stays off until the queued EnableInput, which is only queued when enableAfter is
    // set.
    busy = true;
    quilla->busy = true;
    quilla->CancelVo(true);
    if (!hasFamilyMemberPoint)
    {
        // No mat to put her on: she is simply no longer carried.
        il::AutomationPrintf("GameScrollerNavScene: no place for the cat; it is put down where she stands\n");
        CreateMogga();
        if (enableAfter)
            EnableInput();
        return;
    }
    // She walks to 46 units right of the mat's x, puts the cat down there, and then walks back to
    // pan1Point.x.
    MoveQuillaTo(familyMemberPoint.x + CAT_MAT_STEP);
    il::TileAnimation* animation = quilla->GetTileAnimation();
    sequencer.AppendItem(explore::WaitUntilStopped(this));
    sequencer.AppendItem(new ilfw::ClassFuncSeqItemWithParam<bool>(
        &ilfw::ClassFuncWithParam<il::TileAnimation, bool, &il::TileAnimation::SetLoop>, animation, false));
    sequencer.AppendItem(new ilfw::PlayAnimSequenceSeqItem(animation, il::HashLiteral("Puts_down_Mogga"), 0, false));
    sequencer.AppendItem(new ilfw::WaitOnAnimSeqItem(animation));
    sequencer.AppendItem(
        CallFunction(this, &ilfw::ClassFunc<GameScrollerNavScene, &GameScrollerNavScene::CreateMogga>));
    quilla->PlayVo("QUQU0053c", true, false);
    sequencer.AppendItem(new ilfw::PlayStreamingSoundSeqItem("SFX_MoggaPurr", explore::EFFECT_CATEGORY, 0, true,
                                                             explore::SOUND_PRIORITY));
    sequencer.AppendItem(
        CallFunction(this, &ilfw::ClassFunc<GameScrollerNavScene, &GameScrollerNavScene::MoveQuillaToZeroPosition>));
    sequencer.AppendItem(
        CallFunction(this, &ilfw::ClassFunc<GameScrollerNavScene, &GameScrollerNavScene::CatLoverBadge>));
    // EnableInput runs only after the walk back has finished.
    sequencer.AppendItem(explore::WaitUntilStopped(this));
    if (enableAfter)
        sequencer.AppendItem(
            CallFunction(this, &ilfw::ClassFunc<GameScrollerNavScene, &GameScrollerNavScene::EnableInput>));
}

void GameScrollerNavScene::CreateMogga()
{
    // A family member already in the room shows again using its own animation, or its idle
    // animation when it has none.
    if (familyMember != nullptr)
    {
        // The cat she picked up in this room shows again.
        il::TileAnimation* shown =
            familyMember->GetOwnAnim() != nullptr ? familyMember->GetOwnAnim() : familyMember->GetIdleAnim();
        if (shown != nullptr)
            shown->SetVisible(true);
    }
    else if (hasFamilyMemberPoint)
        familyMember = new FamilyMember("Mogga", "Mogga_Sleeping_Idle", m_contextPool, sequencer,
                                        static_cast<unsigned long>(static_cast<il::s16>(familyMemberPoint.x.ToInt())));
    if (explore::SaveOrNull() != nullptr)
        explore::SaveOrNull()->SetData_MoggaCarried(false);
    // With the cat gone she walks with the DRESS set and stands facing front.
    quilla->SetMovementHashes(WalkingSet::DRESS);
    quilla->GetTileAnimation()->Play(quilla->frontHold, 0);
}

void GameScrollerNavScene::CatLoverBadge() { explore::AwardBadge(explore::CAT_LOVER_BADGE); }

void GameScrollerNavScene::QueryMogga()
{
    // Any one of the four lines may play, and the query is recorded in moggaQueried.
    quilla->PlayVo(MOGGA_CARRIED_VOS[explore::RandomBelow(4)], true);
    moggaQueried = true;
}

// --- Greeting and hints -----------------------------------------------------------------

void GameScrollerNavScene::FirstEntrySequence()
{
    // The static flag makes the greeting play once for the whole run, across every living-room
    // scene.
    if (s_FirstEntryThisPowerOn)
        return;
    s_FirstEntryThisPowerOn = true;
    quilla->PlayVo("QUQU0099", true);
    quilla->PlayVo("QUQU0100", true);
    // Every flash step carries id 1 but the last switch-off, so that cancelling them
    // still leaves the objects un-highlighted.
    sequencer.AppendItem(explore::CallWith<&GameScrollerNavScene::SetHighlightClickables>(this, true, 1));
    for (int i = 0; i < 3; ++i)
    {
        sequencer.AppendItem(new ilfw::WaitSeqItem(FLASH_MS, 1));
        sequencer.AppendItem(explore::CallWith<&GameScrollerNavScene::SetHighlightClickables>(this, false, 1));
        sequencer.AppendItem(new ilfw::WaitSeqItem(FLASH_MS, 1));
        sequencer.AppendItem(explore::CallWith<&GameScrollerNavScene::SetHighlightClickables>(this, true, 1));
    }
    sequencer.AppendItem(new ilfw::WaitSeqItem(FLASH_MS, 1));
    // The closing switch-off is given id 0 instead of 1.
    sequencer.AppendItem(explore::CallWith<&GameScrollerNavScene::SetHighlightClickables>(this, false, 0));
}

void GameScrollerNavScene::SetHighlightClickables(bool on)
{
    // Only the five room objects flash; the arrows and the picture frame are left alone, and null
    // pointers are skipped.
    for (Clickable* object : {book, blocks, sofa, lamp, piano})
        if (object != nullptr)
            object->Highlight(on);
}

void GameScrollerNavScene::PlayHint()
{
    quilla->busy = true;
    quilla->CancelVoForHints(false);
    explore::PlayCopy("h_KROM_HintButtonSfx_6", HINT_SOUNDS);
    // Steps left over from an earlier hint are dropped before the new ones are queued.
    sequencer.TerminateItemID(HINT_ID, true);
    // Input is locked by a sequencer step, so it is locked only when the sequencer reaches that
    // step.
    sequencer.AppendItem(
        new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<il::Scene, &il::Scene::LockInput>, static_cast<il::Scene*>(this)));
    // The first hint picks at random between flashing the room objects and flashing both arrows.
    if (hintStep == 0 && explore::RandomBelow(2) == 1)
    {
        PlayByName("QUNA0104", explore::VOICE_CATEGORY);
        sequencer.AppendItem(explore::CallWith<&GameScrollerNavScene::SetHighlightClickables>(this, true, HINT_ID));
        sequencer.AppendItem(new ilfw::WaitSeqItem(explore::HINT_HOLD_MS, HINT_ID));
        sequencer.AppendItem(explore::CallWith<&GameScrollerNavScene::SetHighlightClickables>(this, false, 0));
    }
    else if (hintStep == 0)
    {
        PlayByName("QUNA0105", explore::VOICE_CATEGORY);
        // The arrows start flashing at once, and the steps that stop them are queued after the
        // hold.
        FlashLeftArrow(true);
        FlashRightArrow(true);
        sequencer.AppendItem(new ilfw::WaitSeqItem(explore::HINT_HOLD_MS, HINT_ID));
        sequencer.AppendItem(explore::CallWith<&GameScrollerNavScene::FlashLeftArrow>(this, false, 0));
        sequencer.AppendItem(explore::CallWith<&GameScrollerNavScene::FlashRightArrow>(this, false, 0));
    }
    else if (hintStep == 1)
    {
        // The frame's sequence is read before the flashes, so it can be restored afterwards.
        const il::u32 shown = pictureFrame->anim->GetLastSequenceHash();
        PlayByName("QUNA0110", explore::VOICE_CATEGORY);
        // Four on/off cycles of 250 ms each keep the frame flashing for 2000 ms.
        for (int i = 0; i < 4; ++i)
        {
            sequencer.AppendItem(HighlightItem(pictureFrame, true, HINT_ID));
            sequencer.AppendItem(new ilfw::WaitSeqItem(FLASH_MS, HINT_ID));
            sequencer.AppendItem(HighlightItem(pictureFrame, false, HINT_ID));
            sequencer.AppendItem(new ilfw::WaitSeqItem(FLASH_MS, HINT_ID));
        }
        // Back to what it showed; waiting for the end of a looping sequence would keep
        // the input locked for good, so only a sequence that ends is waited for.
        sequencer.AppendItem(
            new ilfw::PlayAnimSequenceSeqItem(pictureFrame->anim, shown, 0, pictureFrame->anim->IsLooping()));
    }
    else
        PlayByName(explore::SaveOrNull() != nullptr && explore::SaveOrNull()->GetData_BoneCarried() ? "QUNA0108"
                                                                                                    : "QUNA0107",
                   explore::VOICE_CATEGORY);
    sequencer.AppendItem(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<il::Scene, &il::Scene::UnlockInput>,
                                                    static_cast<il::Scene*>(this)));
    // The hints rotate through 0, 1, 2 and back to 0.
    hintStep = (hintStep + 1) % 3;
}

// --- Inactivity highlight and arrow flashing ----------------------------------------------

void GameScrollerNavScene::HighlightRandomClickable()
{
    // Nothing is highlighted while the list is empty or an arrow is flashing.
    if (clickables.empty())
        return;
    const il::u32 i = explore::RandomBelow(static_cast<il::u32>(clickables.size()));
    if (flashLeft || flashRight)
        return;
    // The index is recorded so that ResetInactiveTimer can switch this highlight off.
    highlightedIndex = static_cast<il::s32>(i);
    Clickable* object = clickables[i];
    highlightSequencer.AppendItem(HighlightItem(object, true, 0));
    // The flash sound plays only when the object is inside the camera's visible rectangle.
    if (object->anim->IsOnScreen(view.GetCamera().GetVisibleRectangle()))
        highlightSequencer.AppendItem(new ilfw::PlayStreamingSoundSeqItem("SFX_HotspotFlash", explore::EFFECT_CATEGORY,
                                                                          0, false, explore::SOUND_PRIORITY));
    highlightSequencer.AppendItem(new ilfw::WaitSeqItem(explore::HIGHLIGHT_MS));
    highlightSequencer.AppendItem(HighlightItem(object, false, 0));
}

void GameScrollerNavScene::ResetInactiveTimer()
{
    if (highlightedIndex != -1)
    {
        // The highlight is switched off directly, because emptying the sequencer also drops the
        // queued off step; the bounds check guards against a list that has been cleared.
        if (static_cast<size_t>(highlightedIndex) < clickables.size())
            clickables[static_cast<size_t>(highlightedIndex)]->Highlight(false);
        highlightedIndex = -1;
    }
    highlightSequencer.Empty();
    inactiveTime = 0;
}

void GameScrollerNavScene::FlashLeftArrow(bool on)
{
    // Only the flag changes here, and the arrow goes back to frame 0 of its Active sequence.
    flashLeft = on;
    if (leftArrow != nullptr)
        HoldFrame0(leftArrow->anim, ACTIVE);
}

void GameScrollerNavScene::FlashRightArrow(bool on)
{
    flashRight = on;
    if (rightArrow != nullptr)
        HoldFrame0(rightArrow->anim, ACTIVE);
}

void GameScrollerNavScene::DoFlashArrow(Clickable* arrow, bool& hilighted, il::u32& elapsed, il::u32 ms)
{
    // The arrow must not be null. Time adds up, and leftover time is dropped at each toggle; for
    // example, 16 ms frames toggle after 32 frames, at 512 ms.
    elapsed += ms;
    if (elapsed <= ARROW_FLASH_MS)
        return;
    elapsed = 0;
    hilighted = !hilighted;
    HoldFrame0(arrow->anim, hilighted ? SELECT : ACTIVE);
}

void GameScrollerNavScene::DoFlashLeftArrow(il::u32 ms)
{
    // These function statics are shared by every living-room scene, so the flash phase carries
    // over from one visit to the next.
    static bool hilighted = false;
    static il::u32 elapsed = 0;
    DoFlashArrow(leftArrow, hilighted, elapsed, ms);
}

void GameScrollerNavScene::DoFlashRightArrow(il::u32 ms)
{
    // The right arrow keeps its own flash phase and timer, apart from the left arrow's.
    static bool hilightedR = false;
    static il::u32 elapsedR = 0;
    DoFlashArrow(rightArrow, hilightedR, elapsedR, ms);
}
} // namespace game
