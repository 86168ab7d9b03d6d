/*
 * Runs a one-screen room: the constructor builds the background, arrows, gift box, bone HUD and
 * family member, and Enter either walks the heroine in from the exit line she is owed or stands
 * her at ZERO_POSITION and greets her. A walk has two halves: MoveQuillaTo plays a turn and sets
 * targetX, UpdateQuilla sets walkDirection when the turn ends, and MoveQuilla then moves quillaX
 * each frame until she nears the target (EndWalk) or crosses an exit line, which ends the scene.
 * b_ExitScene and the idle clocks live at file scope, so every room shares them.
 */
#include "game/explore/GameSimpleNavScene.h"

#include "engine/core/Debug.h"
#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/WaitSeqItem.h"
#include "game/explore/Clickable.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/ExploreShared.h"
#include "game/explore/FamilyMember.h"
#include "game/explore/WalkingSet.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"

namespace game
{
IL_DEFINE_RTTI(GameSimpleNavScene, "GameSimpleNavScene", il::Scene)

const il::Fixed GameSimpleNavScene::ZERO_POSITION = il::Fixed(225);
const il::Fixed GameSimpleNavScene::LEFT_EXIT_X = il::Fixed(-60);
const il::Fixed GameSimpleNavScene::RIGHT_EXIT_X = il::Fixed(380);
const il::Fixed GameSimpleNavScene::QUILLA_Y = il::Fixed(120);

namespace
{
// Set by SetExitScene: her next walking step ends the scene. Shared by all rooms.
bool b_ExitScene = false;

const il::u32 NARRATION_PRIORITY = 100;
const il::u32 GREETING_PAUSE_MS = 750;
const il::Fixed BACKGROUND_DEPTH = il::Fixed(27);
const il::Fixed ROOM_QUILLA_DEPTH = il::Fixed(20);
const il::Fixed QUILLA_FPS = il::Fixed(16);
// 2.5625 pixels per 33 ms.
const il::Fixed WALK_PIXELS = il::Fixed(2.5625);
const il::Fixed WALK_MS = il::Fixed(33);
// Upper bounds for TimeOfDay and Location; a saved value above them is logged and read as 0.
const il::u32 LAST_TIME_OF_DAY = 15;
const il::u32 LAST_LOCATION = 8;
// Bits 0 to 5 all set; MarkRoomVisited sets one bit per location it counts.
const il::u8 ALL_ROOMS_VISITED = 63;
const il::u32 ROOMS_BADGE = 0;
// She blinks after this much standing, and idles at length after more than this.
const il::u32 IDLE_BLINK_MS = 4000;
// Tested with >, so the long idle needs at least 30500 ms of pose hold.
const il::u32 LONG_IDLE_MS = 30499;

// A greeting by time of day: the family member's clip, her answer, its once-flag.
struct RoomGreeting
{
    // Matched against TimeOfDay().
    il::u32 timeOfDay;
    // The greeting is skipped when the current location equals this.
    il::u32 notInLocation;
    const char* clip;
    const char* answer;
    // Index of the save's first-arrival flag that Greet reads and sets.
    int onceFlag;
};

// Greet scans these in order and uses only the first match; the three times differ, so at most one
// entry fits a given time.
const RoomGreeting ROOM_GREETINGS[] = {
    {5, explore::KITCHEN, "QUMO0001", "QUQU0022", 0},
    {9, explore::KITCHEN, "QUMO0004", "QUQU0027", 1},
    {13, 1, "QUDA0014", "QUQU0052", 2},
};

// The standing idles of the default set, hashed on first use.
struct StandingIdles
{
    il::u32 zeroToPose = il::HashString("Front_Zero_to_Pose");
    il::u32 poseHold = il::HashString("Front_Pose_Hold");
    il::u32 poseHoldBlink = il::HashString("Front_Pose_Hold_Blink");
    il::u32 poseToZero = il::HashString("Front_Pose_to_Zero");
    il::u32 swingsArms = il::HashString("Swings_Arms_Idle");
    il::u32 stretches = il::HashString("Stretches_Idle");
};

// The idle clocks carry over from room to room for the program run.
il::u32 blinkTime = 0;
il::u32 otherIdleTime = 0;
// Flips at each long idle so swinging arms and stretching alternate.
bool oneOf2Idles = false;
} // namespace

// The background is held on frame 0 of "Idle" before its points are read, so the member and
// gift-box places come from that sequence. At time of day 2 the carried cat is cleared first; if
// she still carries it, the MOGGA walking set replaces DRESS and no family member is drawn.
GameSimpleNavScene::GameSimpleNavScene(bool firstVisit, const char* backgroundName, bool hasLeftArrow,
                                       bool hasRightArrow)
    : ilfw::ActivityScene(firstVisit), targetX(ZERO_POSITION), m_pBackground(backgroundName),
      m_bLeftArrow(hasLeftArrow), m_bRightArrow(hasRightArrow)
{
    SetMovementHashes(WalkingSet::DRESS);
    background = NewAnim(backgroundName, BACKGROUND_DEPTH, il::Vector2(il::Fixed(160), QUILLA_Y));
    background->Hold(il::HashLiteral("Idle"), 0, background->GetHFlip(), background->GetVFlip());
    const il::u32 current = il::HashLiteral("CurrentSequence");
    const il::Vector3 member = background->GetPoint(il::HashLiteral("FamilyMember"), -1, current);
    const il::Vector3 box = background->GetPoint(il::HashLiteral("CollectibleBox"), -1, current);
    familyMemberPoint = il::Vector2(member.x, member.y);
    giftBoxPoint = il::Vector2(box.x, box.y);
    BuildGiftBox();
    // At dinner time boneHud stays null; DeleteAnim accepts that.
    if (TimeOfDay() != explore::DINNER_TIME)
        BuildBoneHud();
    BuildArrows();
    if (TimeOfDay() == 2)
        explore::Save().SetData_MoggaCarried(false);
    if (explore::Save().GetData_MoggaCarried())
        SetMovementHashes(WalkingSet::MOGGA);
    else
        DrawFamilyMember();
}

// The sequencers are emptied before anything is deleted, so no queued item runs against a freed
// animation. The arrows are deleted through their own pointers after clickables is cleared.
GameSimpleNavScene::~GameSimpleNavScene()
{
    EmptySequencers();
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Stop(explore::VOICE_CATEGORY);
    clickables.clear();
    DeleteAnim(background);
    DeleteAnim(boneHud);
    DeleteAnim(giftBox);
    DeleteAnim(giftFrame);
    delete leftArrow;
    delete rightArrow;
    leftArrow = rightArrow = nullptr;
    delete quilla;
    quilla = nullptr;
    delete familyMember;
    familyMember = nullptr;
}

void GameSimpleNavScene::EmptySequencers()
{
    sequencer.Empty();
    highlightSequencer.Empty();
}

void GameSimpleNavScene::BuildArrows()
{
    if (m_bLeftArrow)
        leftArrow = BuildArrow("ArrowLeft");
    if (m_bRightArrow)
        rightArrow = BuildArrow("ArrowRight");
}

// The arrow sits at depth 15 at the background's position and is held on frame 0 of "Active";
// appending it here puts the arrows first in clickables.
Clickable* GameSimpleNavScene::BuildArrow(const char* library)
{
    Clickable* arrow = new Clickable("Active", library, GetAnimDataMap(), GetWorldEngine(), false, 0, 0);
    arrow->anim->SetDepth(il::Fixed(15));
    arrow->anim->SetAnchor(il::HashLiteral("Origin"));
    arrow->anim->SetPosition(il::Vector2(il::Fixed(160), QUILLA_Y));
    arrow->anim->Hold(il::HashLiteral("Active"), 0, arrow->anim->GetHFlip(), arrow->anim->GetVFlip());
    clickables.push_back(arrow);
    return arrow;
}

il::TileAnimation* GameSimpleNavScene::NewAnim(const char* library, il::Fixed depth, const il::Vector2& position)
{
    il::TileAnimation* animation = new il::TileAnimation(GetAnimDataMap().GetAnimData(library));
    GetWorldEngine().AddAnimation(animation);
    animation->SetDepth(depth);
    animation->SetAnchor(il::HashLiteral("Origin"));
    animation->SetPosition(position);
    return animation;
}

// Removes from the world engine before deleting and nulls the caller's pointer, so a second call
// on the same member does nothing.
void GameSimpleNavScene::DeleteAnim(il::TileAnimation*& animation)
{
    if (animation == nullptr)
        return;
    GetWorldEngine().RemoveAnimation(animation);
    delete animation;
    animation = nullptr;
}

void GameSimpleNavScene::PlaySound(const char* name, il::u32 category)
{
    // Without a sound manager nothing plays.
    if (il::SoundManager::sm_pInstance == nullptr)
        return;
    il::StreamingSound sound(name, true);
    il::SoundManager::sm_pInstance->Play(&sound, category, true);
}

void GameSimpleNavScene::QueueNarration(const char* clip, il::u32 id)
{
    sequencer.AppendItem(
        new ilfw::PlayStreamingSoundSeqItem(clip, explore::VOICE_CATEGORY, id, false, NARRATION_PRIORITY));
}

void GameSimpleNavScene::PlayQuilla(il::u32 sequence)
{
    if (quilla != nullptr)
        quilla->GetIdleAnim()->Play(sequence, 0);
}

// Example: a saved 20 is above 15, so it is logged and 0 is returned.
il::u32 GameSimpleNavScene::TimeOfDay()
{
    const il::u32 timeOfDay = explore::Save().GetData_TimeOfDay();
    if (timeOfDay <= LAST_TIME_OF_DAY)
        return timeOfDay;
    il::AutomationPrintf("GameSimpleNavScene: saved time of day %u out of range; taken as 0\n", timeOfDay);
    return 0;
}

il::u32 GameSimpleNavScene::Location()
{
    const il::u32 location = explore::Save().GetData_CurrentRoom();
    if (location <= LAST_LOCATION)
        return location;
    il::AutomationPrintf("GameSimpleNavScene: saved location %u out of range; taken as 0\n", location);
    return 0;
}

// The turn is chosen against the old target, not her position: with target 225 and x = 100 she
// plays frontToLeft, and the walk starts only when UpdateQuilla sees that turn end and sets
// walkDirection to -1.
void GameSimpleNavScene::MoveQuillaTo(il::Fixed x)
{
    if (x == targetX)
        return;
    PlayQuilla(x < targetX ? frontToLeft : frontToRight);
    walking = true;
    targetX = x;
}

// HashNames fills the inherited hashes. In the constructor quilla is still null, so only the
// hashes change there.
void GameSimpleNavScene::SetMovementHashes(const char* library, const char* hold, const char* left, const char* right,
                                           const char* rightWalkToFront, const char* frontToRightWalk,
                                           const char* leftWalkToFront, const char* frontToLeftWalk)
{
    movementLibrary = library;
    HashNames(hold, left, right, rightWalkToFront, frontToRightWalk, leftWalkToFront, frontToLeftWalk);
    if (quilla != nullptr)
        quilla->SetIdleSequences({frontHold});
}

void GameSimpleNavScene::SetMovementHashes(const WalkingSet& set)
{
    SetMovementHashes(set.library, set.frontHold, set.leftWalk, set.rightWalk, set.rightToFront, set.frontToRight,
                      set.leftToFront, set.frontToLeft);
}

std::vector<il::u32> GameSimpleNavScene::GetQuillaIdleSequences() { return {il::HashLiteral("Front_Pose_Hold")}; }

// The room is marked visited before the early return. In the kitchen at dinner time, and at times
// 0 and 14, no heroine is made, quilla stays null, and the PlayQuilla and UpdateQuilla paths do
// nothing.
void GameSimpleNavScene::Enter()
{
    GameSceneManager* scenes = GameSceneManager::Get();
    if (scenes != nullptr && scenes->IsEnteredStoryFromMenu() && explore::Save().GetData_FirstMorningDone())
        AnnounceTimeOfDay();
    MarkRoomVisited();
    const il::u32 timeOfDay = TimeOfDay();
    if ((Location() == explore::KITCHEN && timeOfDay == explore::DINNER_TIME) || timeOfDay == 0 || timeOfDay == 14)
    {
        walking = false;
        return;
    }
    quilla = new ExplorationQuilla(*GetContextPool(), &sequencer, IsOutside());
    quilla->SetIdleSequences(GetQuillaIdleSequences());
    quilla->SetDepth(ROOM_QUILLA_DEPTH);
    quilla->GetIdleAnim()->SetFramesPerSecond(QUILLA_FPS);
    walkDirection = TakeWalkInDirection();
    if (walkDirection != 0)
        EnterWalking(walkDirection);
    else
        EnterStanding();
    // Set after EnterWalking or EnterStanding has chosen quillaX.
    quilla->SetPosition(il::Vector2(quillaX, QUILLA_Y));
    if (familyMember != nullptr)
        familyMember->Init();
    ilfw::ActivityScene::Enter();
}

// Reads the raw saved room, not Location(). Once all six bits are set it returns early, so the
// badge is awarded only on the call that completes the set. Example: visited 31 and location 5
// gives 63 and the badge.
void GameSimpleNavScene::MarkRoomVisited()
{
    const il::u32 location = explore::Save().GetData_CurrentRoom();
    if (location > explore::BACKYARD || explore::Save().GetData_RoomsVisited() == ALL_ROOMS_VISITED)
        return;
    const il::u8 visited = static_cast<il::u8>(explore::Save().GetData_RoomsVisited() | (1u << location));
    explore::Save().SetData_RoomsVisited(visited);
    GameSceneManager* scenes = GameSceneManager::Get();
    if (visited == ALL_ROOMS_VISITED && scenes != nullptr)
        scenes->AwardBadge(ROOMS_BADGE);
}

// Cleared as it is read, so a walk-in applies to one entry only; -1, 0 and 1 are the valid values.
il::s32 GameSimpleNavScene::TakeWalkInDirection()
{
    const il::s32 direction = explore::Save().GetData_PendingWalkIn();
    explore::Save().SetData_PendingWalkIn(0);
    if (direction >= -1 && direction <= 1)
        return direction;
    il::AutomationPrintf("GameSimpleNavScene: saved walk-in direction %d out of range; she stands\n",
                         static_cast<int>(direction));
    return 0;
}

// A positive direction means she walked off to the right, so she enters from LEFT_EXIT_X walking
// right. Input stays blocked until EndWalk sees enableOnArrival. targetX is still ZERO_POSITION,
// so from -60 she covers 285 pixels, about 111 steps of 33 ms, or roughly 3.7 s.
void GameSimpleNavScene::EnterWalking(il::s32 direction)
{
    enableOnArrival = true;
    busy = true;
    quillaX = direction > 0 ? LEFT_EXIT_X : RIGHT_EXIT_X;
    PlayQuilla(direction > 0 ? rightWalk : leftWalk);
}

void GameSimpleNavScene::EnterStanding()
{
    quillaX = ZERO_POSITION;
    PlayQuilla(frontHold);
    walking = false;
    Greet();
}

// The first matching greeting queues a pause, the member's clip and her answer. On the first
// arrival, input is blocked, the flag is saved at once, and an item at the end of the queue
// re-enables input.
void GameSimpleNavScene::Greet()
{
    const il::u32 timeOfDay = TimeOfDay();
    const il::u32 location = Location();
    for (const RoomGreeting& greeting : ROOM_GREETINGS)
    {
        if (greeting.timeOfDay != timeOfDay || greeting.notInLocation == location)
            continue;
        const bool first = !explore::Save().GetData_FirstArrival(greeting.onceFlag);
        if (first)
            busy = true;
        sequencer.AppendItem(new ilfw::WaitSeqItem(GREETING_PAUSE_MS));
        QueueNarration(greeting.clip);
        quilla->PlayVo(greeting.answer, true);
        if (first)
        {
            explore::Save().SetData_FirstArrival(greeting.onceFlag, true);
            sequencer.AppendItem(new ilfw::ClassFuncSeqItem(
                &ilfw::ClassFunc<GameSimpleNavScene, &GameSimpleNavScene::EnableInput>, this));
        }
        return;
    }
}

void GameSimpleNavScene::Leave() { ilfw::ActivityScene::Leave(); }

void GameSimpleNavScene::Pause() { ilfw::ActivityScene::Pause(); }

void GameSimpleNavScene::Resume() { ilfw::ActivityScene::Resume(); }

void GameSimpleNavScene::Update(il::u32 ms)
{
    ilfw::ActivityScene::Update(ms);
    MoveQuilla(ms);
    sequencer.Update(ms);
    highlightSequencer.Update(ms);
    if (leftArrow != nullptr && flashLeft)
        DoFlashLeftArrow(ms);
    if (rightArrow != nullptr && flashRight)
        DoFlashRightArrow(ms);
    if (quilla != nullptr)
        UpdateQuilla(ms);
    if (familyMember != nullptr)
        familyMember->Update(ms);
    StepInactivity(ms);
}

// Her next step with a nonzero walkDirection ends the scene wherever she is. It also lets her walk
// at dinner time, which MoveQuilla otherwise skips.
void GameSimpleNavScene::SetExitScene() { b_ExitScene = true; }

void GameSimpleNavScene::ExitForward()
{
    if (ilfw::SceneManager::sm_pInstance != nullptr)
        ilfw::SceneManager::sm_pInstance->DoneScene(ilfw::ExitReason::eForwardContent);
}

// targetX is left unchanged, so as she moves away from it the end-of-walk test never passes and
// she walks on to the exit line.
void GameSimpleNavScene::TriggerWalkFromBedroomToBathroom()
{
    PlayQuilla(frontToLeft);
    walking = true;
    explore::Save().SetData_CurrentRoom(0);
}

void GameSimpleNavScene::TriggerWalkFromKitchenToBackyard()
{
    PlayQuilla(frontToRight);
    walking = true;
    explore::Save().SetData_CurrentRoom(explore::BACKYARD);
}

// Example: at 33 ms a step is 33 × 2.5625 / 33 = 2.5625 pixels; at 16 ms it is about 1.24.
void GameSimpleNavScene::MoveQuilla(il::u32 ms)
{
    if (walkDirection == 0 || (TimeOfDay() == explore::DINNER_TIME && !b_ExitScene))
        return;
    const il::Fixed step = il::Fixed(static_cast<il::s32>(ms)) * WALK_PIXELS / WALK_MS * il::Fixed(walkDirection);
    quillaX += step;
    // A zero step leaves her where she walked in (on the exit line): no exit then.
    const bool moved = step != il::Fixed();
    if (moved && (b_ExitScene || quillaX <= LEFT_EXIT_X || quillaX >= RIGHT_EXIT_X))
    {
        // The direction is stored so the next room's Enter brings her in from the opposite edge.
        explore::Save().SetData_PendingWalkIn(walkDirection);
        walkDirection = 0;
        b_ExitScene = false;
        if (ilfw::SceneManager::sm_pInstance != nullptr)
            ilfw::SceneManager::sm_pInstance->DoneScene(ilfw::ExitReason::eDone);
    }
    else
    {
        const il::Fixed left = targetX - quillaX;
        const il::Fixed stepSize = step < il::Fixed() ? -step : step;
        // The test runs after the step, so she stops once less than one step remains. Example:
        // walking right from 220 to 222.5625, 2.4375 remains, which is less than 2.5625, so
        // EndWalk snaps her to 225.
        if (stepSize > (left < il::Fixed() ? -left : left))
            EndWalk();
    }
    if (quilla != nullptr)
        quilla->SetPosition(il::Vector2(quillaX, QUILLA_Y));
}

// She turns to the front on the side she was walking. busy is cleared only for a walk-in, which is
// the only path that sets enableOnArrival.
void GameSimpleNavScene::EndWalk()
{
    quillaX = targetX;
    PlayQuilla(walkDirection > 0 ? rightToFront : leftToFront);
    walkDirection = 0;
    walking = false;
    if (enableOnArrival)
    {
        enableOnArrival = false;
        busy = false;
    }
}

// The idle clocks advance only while the walking set's hold is the pose hold. When an animation
// ends, walks loop while walkDirection is set, a finished walk turns to the front, a turn to the
// front goes to the hold, the hold goes to StandingIdle, and a turn from the front starts the walk
// in its direction.
void GameSimpleNavScene::UpdateQuilla(il::u32 ms)
{
    // This static and the one in StandingIdle are separate instances; each hashes its names on its
    // own function's first call.
    static const StandingIdles idles;
    if (frontHold == idles.poseHold)
    {
        blinkTime += ms;
        otherIdleTime += ms;
    }
    il::TileAnimation* body = quilla->GetIdleAnim();
    if (!body->IsAnimEnded())
        return;
    const il::u32 ended = body->GetLastSequenceHash();
    if ((ended == leftWalk || ended == rightWalk) && walkDirection != 0)
        PlayQuilla(ended);
    else if (ended == rightWalk)
        PlayQuilla(rightToFront);
    else if (ended == rightToFront || ended == leftToFront)
        PlayQuilla(frontHold);
    else if (ended == frontHold)
        StandingIdle(ended);
    else if (ended == leftWalk)
        PlayQuilla(leftToFront);
    else if (ended == frontToRight || ended == frontToLeft)
    {
        walkDirection = ended == frontToRight ? 1 : -1;
        PlayQuilla(walkDirection > 0 ? rightWalk : leftWalk);
    }
}

// The idle chain runs pose hold, then pose hold blink after 4000 ms, then back to pose hold. After
// a long idle it runs pose to zero, then swinging arms or stretching, then zero to pose, then pose
// hold. The blink is checked first, so when both are due the blink wins.
void GameSimpleNavScene::StandingIdle(il::u32 ended)
{
    static const StandingIdles idles;
    // In the backyard nothing is replayed, so the ended hold stays ended.
    if (Location() == explore::BACKYARD)
        return;
    il::u32 next = ended;
    if (explore::Save().GetData_MoggaCarried())
        next = frontHold;
    else if (ended == idles.poseHold && blinkTime >= IDLE_BLINK_MS)
    {
        blinkTime = 0;
        next = idles.poseHoldBlink;
    }
    else if (ended == idles.poseHold && otherIdleTime > LONG_IDLE_MS)
    {
        otherIdleTime = 0;
        next = idles.poseToZero;
    }
    else if (ended == idles.poseToZero)
    {
        next = oneOf2Idles ? idles.swingsArms : idles.stretches;
        oneOf2Idles = !oneOf2Idles;
    }
    else if (ended == idles.swingsArms || ended == idles.stretches)
        next = idles.zeroToPose;
    else if (ended == idles.poseHoldBlink || ended == idles.zeroToPose)
        next = idles.poseHold;
    // Storing the next sequence as frontHold makes its end arrive back here through UpdateQuilla's
    // frontHold branch.
    frontHold = next;
    PlayQuilla(next);
}
} // namespace game
