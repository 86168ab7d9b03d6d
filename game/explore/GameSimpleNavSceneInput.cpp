// The one-screen room's input: taps, buttons and the d-pad, the base part of the hint
// button, the time-of-day announcement, the inactivity highlight and arrow flashing.
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/WaitSeqItem.h"
#include "game/explore/Clickable.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/ExploreShared.h"
#include "game/explore/FamilyMember.h"
#include "game/explore/GameSimpleNavScene.h"
#include "game/shell/GameSaveGame.h"

namespace game
{
namespace
{
// CLICK_SFX is the generic sound for buttons and unused taps; ARROW_SFX plays when an arrow is
// tapped.
const char* const CLICK_SFX = "h_KROM_DefaultClickSfx_6";
const char* const ARROW_SFX = "h_KROM_MenuSelectSfx_6";
// Played by the hint button; HIGHLIGHT_SFX accompanies an inactivity highlight.
const char* const HINT_SFX = "h_KROM_HintButtonSfx_6";
const char* const HIGHLIGHT_SFX = "SFX_HotspotFlash";
// Sound category of button presses.
const il::u32 BUTTON_CATEGORY = 6;
// Location value of the bedroom, used by the cat rule in TapArrow.
const il::u32 BEDROOM = 1;

// Holds frame 0 of the named sequence with the animation's current flips; the animation must not
// be null.
void HoldOn(il::TileAnimation* animation, const char* sequence)
{
    animation->Hold(il::HashString(sequence), 0, animation->GetHFlip(), animation->GetVFlip());
}

// Shared by all rooms for the program run.
bool hilighted = false;
// Milliseconds since the left arrow last toggled; hilightedR and elapsedR are the right arrow's
// pair. Nothing resets them when flashing starts, so a new flash continues the old phase.
il::u32 elapsed = 0;
bool hilightedR = false;
il::u32 elapsedR = 0;
} // namespace

// A face or shoulder button only gives click feedback and restarts the idle count; B and both
// shoulders route here.
void GameSimpleNavScene::PressedA()
{
    PlaySound(CLICK_SFX, BUTTON_CATEGORY);
    ResetInactiveTimer();
}

void GameSimpleNavScene::PressedB() { PressedA(); }

void GameSimpleNavScene::PressedLeftShoulder() { PressedA(); }

void GameSimpleNavScene::PressedRightShoulder() { PressedA(); }

// Up and down are ignored. Left is chosen when it has an arrow, and right only if that test fails.
// The chosen arrow's "Middle" point in its current sequence goes through StylusDownR as a tap, so
// the d-pad follows the same walking and cat rules as touch, on top of the click sound played
// here.
void GameSimpleNavScene::PressedDpad(bool left, bool right, bool, bool)
{
    PlaySound(CLICK_SFX, BUTTON_CATEGORY);
    ResetInactiveTimer();
    const il::u32 middle = il::HashLiteral("Middle");
    const il::u32 current = il::HashLiteral("CurrentSequence");
    Clickable* arrow = left && leftArrow != nullptr ? leftArrow : (right ? rightArrow : nullptr);
    if (arrow == nullptr)
        return;
    const il::Vector3 point = arrow->anim->GetPoint(middle, -1, current);
    StylusDownR(il::Vector2(point.x, point.y));
}

// Forwards the tap; whether it was used is dropped.
void GameSimpleNavScene::StylusDown(il::Vector2 point) { StylusDownR(point); }

// Without a heroine the button does nothing, not even its sound or an idle-count reset.
void GameSimpleNavScene::PressedHint()
{
    if (quilla == nullptr)
        return;
    quilla->busy = true;
    quilla->CancelVoForHints(false);
    PlaySound(HINT_SFX, BUTTON_CATEGORY);
    ResetInactiveTimer();
}

// Returns true when the tap is used, and every tap is swallowed while walking or busy. Both arrows
// are hit-tested, and either can change newLocation through TapArrow. A changed room is saved,
// walking begins and input returns on arrival. At dinner time the final conversation starts and
// SetExitScene is queued behind it.
bool GameSimpleNavScene::StylusDownR(il::Vector2 point)
{
    ResetInactiveTimer();
    if (walking || busy)
        return true;
    const il::u32 location = Location();
    il::u32 newLocation = location;
    if (leftArrow != nullptr && leftArrow->anim->HitTest(point))
        TapArrow(leftArrow, true, newLocation);
    if (rightArrow != nullptr && rightArrow->anim->HitTest(point))
        TapArrow(rightArrow, false, newLocation);
    if (newLocation != location)
    {
        explore::Save().SetData_CurrentRoom(newLocation);
        walking = true;
        busy = true;
        enableOnArrival = true;
        if (TimeOfDay() == explore::DINNER_TIME)
        {
            FinalConvo();
            sequencer.AppendItem(new ilfw::ClassFuncSeqItem(
                &ilfw::ClassFunc<GameSimpleNavScene, &GameSimpleNavScene::SetExitScene>, this));
        }
        return true;
    }
    // The room did not change, which includes a cat put-down in TapArrow, so the same tap is still
    // offered to the gift box, the member and the bone HUD.
    return TapRoomThings(point);
}

// Starts a walk through the arrow, or the cat put-down when the cat may not pass. Example: from
// location 3 going left, newLocation becomes 2. From the bedroom going left with the cat carried,
// it stays unchanged and the walk is left to the queued trigger.
void GameSimpleNavScene::TapArrow(Clickable* arrow, bool left, il::u32& newLocation)
{
    if (quilla != nullptr)
    {
        quilla->busy = true;
        quilla->CancelVo(true);
    }
    PlaySound(ARROW_SFX, explore::EFFECT_CATEGORY);
    HoldOn(arrow->anim, "Trigger");
    // The cat may not leave the bedroom to the left nor the kitchen to the right.
    if (explore::Save().GetData_MoggaCarried() && newLocation == (left ? BEDROOM : explore::KITCHEN))
    {
        PlaceMogga(true);
        if (left)
            sequencer.AppendItem(new ilfw::ClassFuncSeqItem(
                &ilfw::ClassFunc<GameSimpleNavScene, &GameSimpleNavScene::TriggerWalkFromBedroomToBathroom>, this));
        else
            sequencer.AppendItem(new ilfw::ClassFuncSeqItem(
                &ilfw::ClassFunc<GameSimpleNavScene, &GameSimpleNavScene::TriggerWalkFromKitchenToBackyard>, this));
        return;
    }
    // Without a heroine only the direction is recorded: -1 for left, 1 for right.
    if (quilla != nullptr)
        PlayQuilla(left ? frontToLeft : frontToRight);
    else
        walkDirection = left ? -1 : 1;
    newLocation = left ? newLocation - 1 : newLocation + 1;
}

// Opening the gift box does not end the tap: it still reaches the member and then the bone HUD,
// whose miss withdraws any offer.
bool GameSimpleNavScene::TapRoomThings(const il::Vector2& point)
{
    if (giftBox != nullptr && giftBox->HitTest(point))
        GiftBoxClicked();
    if (familyMember != nullptr && familyMember->ClickedOn(point))
        return true;
    return TapBoneHud(point);
}

// Plays at volume 100; nothing happens without a sound manager.
void GameSimpleNavScene::PlayNamed(const char* name, il::u32 category)
{
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Play(name, category, 100);
}

// A used tap cancels the bone offer and counts as handled; an unused one only plays the click
// sound.
bool GameSimpleNavScene::FinishObjectTap(bool used)
{
    if (used)
    {
        ClickHandled();
        return true;
    }
    PlayNamed(CLICK_SFX, explore::EFFECT_CATEGORY);
    return false;
}

// Turns both arrows' flash flag on now, then queues a wait of ms and the switch-off of both, all
// tagged with id, so terminating id stops the whole group. Switching off also holds "Active", so
// an arrow left on "Select" returns to "Active".
void GameSimpleNavScene::FlashArrowsFor(il::u32 ms, il::u32 id)
{
    typedef ilfw::ClassFuncSeqItemWithParam<bool> FlashItem;
    FlashLeftArrow(true);
    FlashRightArrow(true);
    sequencer.AppendItem(new ilfw::WaitSeqItem(ms, id));
    sequencer.AppendItem(new FlashItem(
        &ilfw::ClassFuncWithParam<GameSimpleNavScene, bool, &GameSimpleNavScene::FlashLeftArrow>, this, false, id));
    sequencer.AppendItem(new FlashItem(
        &ilfw::ClassFuncWithParam<GameSimpleNavScene, bool, &GameSimpleNavScene::FlashRightArrow>, this, false, id));
}

// Each blink queues on, wait, off, wait, all tagged id; for example, times 3 gives 12 items
// lasting 6 × explore::BLINK_MS. A times of 0 or below queues nothing.
void GameSimpleNavScene::QueueBlinks(Clickable* object, int times, il::u32 id)
{
    typedef ilfw::ClassFuncSeqItemWithParam<bool> HighlightItem;
    HighlightItem::Function highlight = &ilfw::ClassFuncWithParam<Clickable, bool, &Clickable::Highlight>;
    for (int blink = 0; blink < times; ++blink)
    {
        sequencer.AppendItem(new HighlightItem(highlight, object, true, id));
        sequencer.AppendItem(new ilfw::WaitSeqItem(explore::BLINK_MS, id));
        sequencer.AppendItem(new HighlightItem(highlight, object, false, id));
        sequencer.AppendItem(new ilfw::WaitSeqItem(explore::BLINK_MS, id));
    }
}

// Narrates the first announcement whose lastTimeOfDay is at least the current time, so
// explore::ANNOUNCEMENTS is read as ascending ranges; a time past every entry gets no
// announcement.
void GameSimpleNavScene::AnnounceTimeOfDay()
{
    const il::u32 timeOfDay = TimeOfDay();
    for (const explore::Announcement& announcement : explore::ANNOUNCEMENTS)
    {
        if (timeOfDay <= announcement.lastTimeOfDay)
        {
            QueueNarration(announcement.clip);
            return;
        }
    }
}

// Any input restarts the idle count and drops a pending highlight. The clickable is switched off
// here because emptying highlightSequencer discards its queued off item. This is skipped when an
// arrow is flashing and the index is below the number of arrows present.
void GameSimpleNavScene::ResetInactiveTimer()
{
    if (highlightedIndex != -1)
    {
        const il::u32 arrows = (leftArrow != nullptr ? 1u : 0u) + (rightArrow != nullptr ? 1u : 0u);
        const bool flashingArrow = (flashLeft || flashRight) && static_cast<il::u32>(highlightedIndex) < arrows;
        if (!flashingArrow && static_cast<size_t>(highlightedIndex) < clickables.size())
            clickables[static_cast<size_t>(highlightedIndex)]->Highlight(false);
        highlightedIndex = -1;
    }
    highlightSequencer.Empty();
    inactiveTime = 0;
}

// Counts idle milliseconds only while input is free, the time of day is at least 2 and no arrow is
// flashing. Once the count goes strictly above inactiveLimit, it restarts from 0 and one clickable
// is highlighted.
void GameSimpleNavScene::StepInactivity(il::u32 ms)
{
    if (IsInputLocked() || TimeOfDay() < 2 || flashLeft || flashRight)
        return;
    inactiveTime += ms;
    if (inactiveTime <= inactiveLimit)
        return;
    inactiveTime = 0;
    HighlightRandomClickable();
}

// Picks a clickable at random and queues on, the flash sound, a hold of HIGHLIGHT_HOLD_MS and off
// on the separate highlightSequencer, so ResetInactiveTimer can cancel it without touching the
// main sequencer. highlightedIndex records the pick for that cancel.
void GameSimpleNavScene::HighlightRandomClickable()
{
    if (clickables.empty())
        return;
    const il::u32 index = explore::RandomBelow(static_cast<il::u32>(clickables.size()));
    highlightedIndex = static_cast<il::s32>(index);
    Clickable* clickable = clickables[index];
    typedef ilfw::ClassFuncSeqItemWithParam<bool> HighlightItem;
    HighlightItem::Function highlight = &ilfw::ClassFuncWithParam<Clickable, bool, &Clickable::Highlight>;
    highlightSequencer.AppendItem(new HighlightItem(highlight, clickable, true));
    highlightSequencer.AppendItem(
        new ilfw::PlayStreamingSoundSeqItem(HIGHLIGHT_SFX, explore::EFFECT_CATEGORY, 0, false, 100));
    highlightSequencer.AppendItem(new ilfw::WaitSeqItem(HIGHLIGHT_HOLD_MS));
    highlightSequencer.AppendItem(new HighlightItem(highlight, clickable, false));
}

// Only the flag follows on; both values hold "Active".
void GameSimpleNavScene::FlashLeftArrow(bool on)
{
    flashLeft = on;
    if (leftArrow != nullptr)
        HoldOn(leftArrow->anim, "Active");
}

void GameSimpleNavScene::FlashRightArrow(bool on)
{
    flashRight = on;
    if (rightArrow != nullptr)
        HoldOn(rightArrow->anim, "Active");
}

// Left and right each keep their own toggle state in the file statics.
void GameSimpleNavScene::DoFlashLeftArrow(il::u32 ms) { DoFlash(leftArrow, hilighted, elapsed, ms); }

void GameSimpleNavScene::DoFlashRightArrow(il::u32 ms) { DoFlash(rightArrow, hilightedR, elapsedR, ms); }

// Toggles between "Select" and "Active" once the accumulated time goes strictly past
// FLASH_PERIOD_MS; the excess is dropped, not carried. Example with a period of 250 and 100 ms
// steps: 100, 200, 300 toggles and restarts at 0. arrow must not be null.
void GameSimpleNavScene::DoFlash(Clickable* arrow, bool& isHighlighted, il::u32& flashElapsed, il::u32 ms)
{
    flashElapsed += ms;
    if (flashElapsed <= FLASH_PERIOD_MS)
        return;
    flashElapsed = 0;
    isHighlighted = !isHighlighted;
    HoldOn(arrow->anim, isHighlighted ? "Select" : "Active");
}
} // namespace game
