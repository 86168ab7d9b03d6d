#pragma once
// The base of every one-screen room of story mode and of the day-cycle cut-scenes:
// the background, the heroine and her walking, the arrows to the neighbouring rooms,
// the room's clickable objects, one family member or pet, the bone HUD, the gift box,
// the inactivity highlight and the room's two sequencers.
//
// The frame, her walk and the exits are in GameSimpleNavScene.cpp; the input, hints
// and highlight in GameSimpleNavSceneInput.cpp; the family member, cat, bone HUD, gift
// box and activity launch in GameSimpleNavSceneFamily.cpp.
//
// A room built on it constructs its own objects after the base, calls the base's
// Enter first and its Update, offers taps to the base's StylusDownR before its own
// objects, and empties both sequencers (EmptySequencers) before it deletes anything
// that queued items point at; the base then deletes what the base made.
#include "engine/core/FixedPoint.h"
#include "engine/core/RTTI.h"
#include "engine/core/Vector2.h"
#include "framework/scenes/ActivityScene.h"
#include "framework/scenes/Sequencer.h"
#include "game/explore/WalkingSet.h"

#include <vector>

namespace il
{
class TileAnimation;
}

namespace game
{
class Clickable;
class ExplorationQuilla;
class FamilyMember;

class GameSimpleNavScene : public ilfw::ActivityScene, public WalkingSet::Hashes
{
    IL_DECLARE_RTTI
public:
    // Her rest place.
    static const il::Fixed ZERO_POSITION;
    // Where she walks in from and walks off to: 60 pixels beyond either edge.
    static const il::Fixed LEFT_EXIT_X;
    static const il::Fixed RIGHT_EXIT_X;
    // The height she stands at.
    static const il::Fixed QUILLA_Y;
    // Time without input before a highlight; the first comes after the difference.
    static constexpr il::u32 INACTIVE_LIMIT_MS = 30000;
    static constexpr il::u32 INACTIVE_START_MS = 20000;
    // The highlight stays this long after its sound.
    static constexpr il::u32 HIGHLIGHT_HOLD_MS = 2000;
    // An arrow flash changes state after more than this.
    static constexpr il::u32 FLASH_PERIOD_MS = 500;
    // The member ids that the save record keeps (the cat and the dog first).
    enum eMember : il::u8
    {
        eMogga,
        eDobbo,
        eMum,
        eDad,
        eBram,
        eBabyRudwick,
        eMemberCount,
    };

    GameSimpleNavScene(bool firstVisit, const char* background, bool leftArrow, bool rightArrow);
    // Empties both sequencers first, then deletes what the base made.
    ~GameSimpleNavScene() override;

    void Update(il::u32 ms) override;
    void Enter() override;
    void Leave() override;
    void Pause() override;
    void Resume() override;
    void PressedA() override;
    void PressedB() override;
    void PressedLeftShoulder() override;
    void PressedRightShoulder() override;
    void PressedDpad(bool left, bool right, bool up, bool down) override;
    void HeldDpad(bool, bool, bool, bool) override {}
    void StylusDown(il::Vector2 point) override;
    void StylusUp(il::Vector2) override {}
    void StylusHeld(il::Vector2) override {}
    void PressedHint() override;
    void PressedPause() override {}
    void PressedMenu() override {}

    // The operations the rooms add, in this order.
    virtual void StylusIsInvalid() { Pause(); }
    virtual void DPadIsInvalid() { Pause(); }
    // The kitchen's closing lines before the dinner exit.
    virtual void FinalConvo() {}
    virtual void ShowTrainingOverlay(bool) {}
    virtual void SetMoggaQueried() {}
    // The base's tap handling; true when the tap was used.
    virtual bool StylusDownR(il::Vector2 point);
    virtual bool IsOutside() { return false; }
    virtual std::vector<il::u32> GetQuillaIdleSequences();

    // Character services.
    void EnableInput() { busy = false; }
    void DisableInput() { busy = true; }
    bool IsQuillaStopped() { return !walking; }
    // Turns her towards x and starts the walk there; nothing when x is the target.
    void MoveQuillaTo(il::Fixed x);
    void MoveQuillaToZeroPosition() { MoveQuillaTo(ZERO_POSITION); }
    // The walking set; her regular idle becomes [frontHold], her animation goes on.
    void SetMovementHashes(const char* library, const char* frontHold, const char* leftWalk, const char* rightWalk,
                           const char* rightWalkToFront, const char* frontToRightWalk, const char* leftWalkToFront,
                           const char* frontToLeftWalk);
    void SetMovementHashes(const WalkingSet& set);

    // Exits.
    void SetExitScene();
    void ExitForward();
    void TriggerWalkFromBedroomToBathroom();
    void TriggerWalkFromKitchenToBackyard();
    void UpdateQuilla(il::u32 ms);
    void MoveQuilla(il::u32 ms);

    // Input help.
    void AnnounceTimeOfDay();
    void ResetInactiveTimer();
    void HighlightRandomClickable();
    void FlashLeftArrow(bool on);
    void FlashRightArrow(bool on);
    void DoFlashLeftArrow(il::u32 ms);
    void DoFlashRightArrow(il::u32 ms);

    // Family member, cat, bone HUD, gift box and activity launch.
    void CreateMogga();
    // She walks to the member's place, puts the carried cat down and walks back.
    void PlaceMogga(bool enableInputAfter);
    void CatLoverBadge();
    // One of the room's own clickables used a tap: the offered bone is withdrawn.
    void ClickHandled();
    void GiftBoxClicked();
    void MakeDressUpItemVanish();
    // Puts the cat down first when she carries it, drops the member's reactions and
    // queues the exit into the door's activity (exit reason 6).
    void LaunchActivity();

    // Members the characters reach.
    ExplorationQuilla* quilla = nullptr;
    ilfw::Sequencer sequencer;
    // The room's input gate (not the heroine's busy flag).
    bool busy = false;
    bool walking = true;
    il::Fixed targetX;
    // The walking set's seven hashes are the WalkingSet::Hashes base's.
    const char* movementLibrary = nullptr;
    // Its point "Quilla" is where the snowball flies from.
    il::TileAnimation* background = nullptr;
    il::TileAnimation* boneHud = nullptr;
    bool boneOffered = false;

    // The room's own state.
    il::Vector2 familyMemberPoint;
    // (0, 0): the room has no place for a gift box.
    il::Vector2 giftBoxPoint;
    il::TileAnimation* giftBox = nullptr;
    il::TileAnimation* giftFrame = nullptr;
    // Which of the day's two gift boxes stands here; NO_GIFT_SLOT none.
    static constexpr il::u32 NO_GIFT_SLOT = 2;
    il::u32 giftBoxSlot = 0;
    il::u32 giftBoxItem = 0;
    FamilyMember* familyMember = nullptr;
    Clickable* leftArrow = nullptr;
    Clickable* rightArrow = nullptr;
    bool flashLeft = false;
    bool flashRight = false;
    // The arrows first, then the objects the room adds for the inactivity highlight.
    std::vector<Clickable*> clickables;
    il::u32 inactiveTime = INACTIVE_START_MS;
    il::u32 inactiveLimit = INACTIVE_LIMIT_MS;
    il::s32 highlightedIndex = -1;
    il::Fixed quillaX;
    il::s32 walkDirection = 0;
    bool enableOnArrival = false;
    ilfw::Sequencer highlightSequencer;

protected:
    // Terminates the running items and drops the rest of both sequencers; every room
    // calls it first in its destructor.
    void EmptySequencers();
    // A new animation of the library in the world engine, anchored at "Origin".
    il::TileAnimation* NewAnim(const char* library, il::Fixed depth, const il::Vector2& position);
    void DeleteAnim(il::TileAnimation*& animation);
    // A streaming sound played as a copy in the category.
    static void PlaySound(const char* name, il::u32 category);
    // A sound by name at once, at volume 100 (the rooms' misses and hint lines).
    static void PlayNamed(const char* name, il::u32 category);
    // The end of a room's own tap test: an object used it (the offered bone is
    // withdrawn) or the miss clicks.
    bool FinishObjectTap(bool used);
    // Both arrows flash now and stop after ms; the queued items carry id.
    void FlashArrowsFor(il::u32 ms, il::u32 id);
    // Queues times blinks of the object's highlight, 250 ms on and 250 ms off.
    void QueueBlinks(Clickable* object, int times, il::u32 id);
    // The clip queued on the scene sequencer, waited for (category 1).
    void QueueNarration(const char* clip, il::u32 id = 0);
    // Plays a sequence of the heroine's body from frame 0; nothing without her.
    void PlayQuilla(il::u32 sequence);
    // The saved time of day and location, each read in range (a damaged value is
    // logged and taken as the fresh one).
    static il::u32 TimeOfDay();
    static il::u32 Location();

    const char* m_pBackground;
    bool m_bLeftArrow;
    bool m_bRightArrow;

private:
    void BuildArrows();
    Clickable* BuildArrow(const char* library);
    void EnterWalking(il::s32 direction);
    void EnterStanding();
    void Greet();
    void MarkRoomVisited();
    il::s32 TakeWalkInDirection();
    void EndWalk();
    void StandingIdle(il::u32 ended);
    void TapArrow(Clickable* arrow, bool left, il::u32& newLocation);
    bool TapRoomThings(const il::Vector2& point);
    bool TapBoneHud(const il::Vector2& point);
    void WithdrawBone();
    void DoFlash(Clickable* arrow, bool& hilighted, il::u32& elapsed, il::u32 ms);
    void StepInactivity(il::u32 ms);
    void BuildBoneHud();
    void BuildGiftBox();
    void DrawFamilyMember();
    FamilyMember* NewMember(il::u8 id);
};
} // namespace game
