// The members that do not talk: the cat, the dog and the baby brother, their idle
// cycles, their tap reactions, the cat's pick-up and the dog's barks while the
// heroine holds a bone.
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/Sequencer.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/ExploreShared.h"
#include "game/explore/FamilyMember.h"
#include "game/explore/GameScrollerNavScene.h"
#include "game/explore/GameSimpleNavScene.h"
#include "game/explore/StoryWalker.h"
#include "game/explore/WalkingSet.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"

#include <string>

namespace game
{
namespace
{
// The heroine stops this far to the right of the cat.
const il::Fixed BESIDE_CAT = il::Fixed(33);
// The volume of the baby's lines in TapBaby.
const il::u32 VOICE_VOLUME = 100;
// The count must pass 30, so pick-up 31 is the first to award the achievement, and every later
// pick-up awards it again.
const il::u32 PICK_UPS_BEFORE_ACHIEVEMENT = 30;
const il::u32 PICK_UP_ACHIEVEMENT = 8;
const il::u32 DOG_TRAINER_BADGE = 4;
const il::u32 TOP_TRAINER_BADGE = 5;
// One bit per entry of DobboTricks. Seeing tricks 0 through 4 sets bits 0x01 to 0x10, which
// together make 0x1F.
const il::u32 ALL_TRICKS = 0x1F;
// Line numbers run from 1 to 5 here and from 1 to 8 with "almost words", so the clip name always
// ends in a single digit.
const il::u32 BABBLE_LINES = 5;
const il::u32 ALMOST_WORDS_LINES = 8;

struct IdleStep
{
    const char* member;
    const char* now;
    const char* next;
};

// What each member plays when its sequence ends; anything else stays at its end.
const IdleStep IDLE_CYCLE[] = {
    {"Mogga", "Mogga_Sleeping_Idle", "Mogga_Sleeping_Purr"}, {"Mogga", "Mogga_Sleeping_Purr", "Mogga_Sleeping_Meow"},
    {"Mogga", "Mogga_Sleeping_Meow", "Mogga_Sleeping_Idle"}, {"Baby_Rudwick", "Explorer_Idle", "Explorer_Giggle"},
    {"Baby_Rudwick", "Explorer_Giggle", "Explorer_Idle_B"},  {"Baby_Rudwick", "Explorer_Idle_B", "Explorer_Wave"},
    {"Baby_Rudwick", "Explorer_Wave", "Explorer_Idle"},      {"Dobbo", "Dobbo_Idle_Wag", "Dobbo_Idle_Wag"},
};

bool BoneHeld() { return explore::SaveOrNull() != nullptr && explore::SaveOrNull()->GetData_BoneCarried(); }
} // namespace

const char* const FamilyMember::DobboTricks[5] = {"Dobbo_Flip", "Dobbo_Stands_Back_Legs", "Dobbo_Roll_Over",
                                                  "Dobbo_Run_In_Circle", "Dobbo_Stands_Front_Legs"};

// Matches on both the member's name and the hash of the sequence that just ended. Mogga after
// "Mogga_Sleeping_Meow" goes back to "Mogga_Sleeping_Idle", and the dog's wag loops on itself. A
// queued sequence with no row, such as "Dobbo_Eats_Bone", stays on its last frame.
void FamilyMember::NextAnim()
{
    const std::string name = m_pName;
    const il::u32 now = m_pOwnAnim->GetLastSequenceHash();
    for (const IdleStep& step : IDLE_CYCLE)
    {
        if (name == step.member && il::HashString(step.now) == now)
        {
            m_pOwnAnim->Play(il::HashString(step.next), 0);
            return;
        }
    }
}

// The room found here is remembered, so the queued steps and OnReached act on that room. The
// heroine walks to 33 right of the cat, so a cat at x 100 sends her to 133. OnReached runs only
// after she has stopped there.
void FamilyMember::TapCat()
{
    ExplorationQuilla* quilla = GetQuillaCharacter();
    GameSimpleNavScene* room = GetSimpleScene();
    GameScrollerNavScene* livingRoom = room == nullptr ? GetScrollerScene() : nullptr;
    // The tap still counts as taken in ClickedOn, but nothing else happens.
    if (quilla == nullptr || (room == nullptr && livingRoom == nullptr))
        return;
    quilla->busy = true;
    quilla->CancelVo(true);
    const il::Fixed target = m_position.x + BESIDE_CAT;
    if (room != nullptr)
    {
        m_pSimpleRoom = room;
        room->busy = true;
        room->MoveQuillaTo(target);
        QueueTagged(explore::WaitUntilStopped(room));
    }
    else
    {
        m_pScrollerRoom = livingRoom;
        livingRoom->busy = true;
        livingRoom->MoveQuillaTo(target);
        QueueTagged(explore::WaitUntilStopped(livingRoom));
    }
    QueueTagged(explore::Call<&FamilyMember::OnReached>(this));
}

// Needs one of the remembered rooms to be set; OnReached checks that before calling.
void FamilyMember::SetRoomBusy()
{
    if (m_pSimpleRoom != nullptr)
        m_pSimpleRoom->busy = true;
    else
        m_pScrollerRoom->busy = true;
}

// Runs from the sequencer, so it checks the kind, the remembered room and the heroine again.
void FamilyMember::OnReached()
{
    ExplorationQuilla* quilla = GetQuillaCharacter();
    if (m_kind != eCat || (m_pSimpleRoom == nullptr && m_pScrollerRoom == nullptr) || quilla == nullptr)
        return;
    SetRoomBusy();
    if (m_pSimpleRoom != nullptr)
        m_pSimpleRoom->SetMoggaQueried();
    else
        m_pScrollerRoom->moggaQueried = true;
    // The voice line plays at once; everything after it waits its turn in the queue.
    quilla->PlayVo("QUQU0053b", true);
    il::TileAnimation* her = GetQuilla();
    // The cat is hidden once her pick-up sequence is started, and the queue then waits for that
    // sequence to end before the meow, the carrying walk set, the return to the zero position, the
    // saved flag and the input.
    QueueTagged(new ilfw::PlayAnimSequenceSeqItem(her, il::HashLiteral("Picks_up_Mogga"), 0, true));
    QueueTagged(new ilfw::ClassFuncSeqItemWithParam<bool>(
        &ilfw::ClassFuncWithParam<il::Animation, bool, &il::Animation::SetVisible>,
        static_cast<il::Animation*>(m_pOwnAnim), false));
    QueueTagged(new ilfw::WaitOnAnimSeqItem(her));
    QueueSound("SFX_MoggaMeow", explore::EFFECT_CATEGORY, 0, true);
    QueueTagged(explore::Call<&FamilyMember::SwitchMovementHashesToMoggaCarried>(this));
    QueueTagged(explore::Call<&FamilyMember::MoveQuillaToZeroPosition>(this));
    // The carried flag is set only when the queue reaches this step, so it stays false during the
    // pick-up. Nothing is queued without a save game.
    if (explore::SaveOrNull() != nullptr)
        QueueTagged(new ilfw::ClassFuncSeqItemWithParam<bool>(
            &ilfw::ClassFuncWithParam<GameSaveGame, bool, &GameSaveGame::SetData_MoggaCarried>, explore::SaveOrNull(),
            true));
    if (m_pSimpleRoom != nullptr)
        QueueTagged(explore::Call<&GameSimpleNavScene::EnableInput>(m_pSimpleRoom));
    else
        QueueTagged(explore::Call<&GameScrollerNavScene::EnableInput>(m_pScrollerRoom));
    if (explore::SaveOrNull() == nullptr)
        return;
    // The pick-up count goes up right away, not through the queue.
    const il::u32 pickUps = explore::SaveOrNull()->GetData_MoggaPickUps() + 1;
    explore::SaveOrNull()->SetData_MoggaPickUps(pickUps);
    if (pickUps > PICK_UPS_BEFORE_ACHIEVEMENT && GameSceneManager::Get() != nullptr)
        GameSceneManager::Get()->AwardAchievement(PICK_UP_ACHIEVEMENT);
}

void FamilyMember::SwitchMovementHashesToMoggaCarried()
{
    // The simple room takes the walking set itself, while in the living room it goes to the
    // heroine.
    if (m_pSimpleRoom != nullptr)
        m_pSimpleRoom->SetMovementHashes(WalkingSet::MOGGA);
    else if (m_pScrollerRoom != nullptr && m_pScrollerRoom->quilla != nullptr)
        m_pScrollerRoom->quilla->SetMovementHashes(WalkingSet::MOGGA);
}

void FamilyMember::MoveQuillaToZeroPosition()
{
    if (m_pSimpleRoom != nullptr)
        m_pSimpleRoom->MoveQuillaToZeroPosition();
    else if (m_pScrollerRoom != nullptr)
        m_pScrollerRoom->MoveQuillaToZeroPosition();
}

void FamilyMember::TapDog()
{
    GameSimpleNavScene* room = GetSimpleScene();
    GameScrollerNavScene* livingRoom = room == nullptr ? GetScrollerScene() : nullptr;
    const bool offered = room != nullptr ? room->boneOffered : livingRoom != nullptr && livingRoom->boneOffered;
    // The first tap excites the dog, and Excite sets m_bBoneReady. A later tap feeds the bone only
    // if the room has the bone offered.
    if (m_bBoneReady && offered)
        FeedBone();
    else
        Excite();
}

void FamilyMember::FeedBone()
{
    GameSimpleNavScene* room = GetSimpleScene();
    GameScrollerNavScene* livingRoom = room == nullptr ? GetScrollerScene() : nullptr;
    il::TileAnimation* hud = room != nullptr ? room->boneHud : livingRoom->boneHud;
    if (hud != nullptr)
        hud->Hold(il::HashLiteral("BoneHud0"));
    (room != nullptr ? room->boneOffered : livingRoom->boneOffered) = false;
    if (explore::SaveOrNull() != nullptr)
        explore::SaveOrNull()->SetData_BoneCarried(false);
    m_bBoneReady = false;
    QueueOwnSequence("Dobbo_Eats_Bone", DOG_ID);
    // A trick from 0 to 4 indexes DobboTricks; without a host it is always 0, "Dobbo_Flip". Trick
    // 2 gives bit 0x4, which is then merged with the saved mask.
    const il::u32 trick = explore::RandomBelow(5);
    il::u32 seen = 1u << trick;
    if (explore::SaveOrNull() != nullptr)
    {
        seen |= explore::SaveOrNull()->GetData_DogReactions();
        explore::SaveOrNull()->SetData_DogReactions(seen);
    }
    if (GameSceneManager* manager = GameSceneManager::Get())
    {
        // The trainer badge goes with every feeding, and the top badge only once all five trick
        // bits are saved.
        manager->AwardBadge(DOG_TRAINER_BADGE);
        if ((seen & ALL_TRICKS) == ALL_TRICKS)
            manager->AwardBadge(TOP_TRAINER_BADGE);
    }
    // Queue order is eat, bark sound, bark, trick and wag. Every step but the sound carries
    // DOG_ID.
    QueueSound("SFX_DobboBark", explore::EFFECT_CATEGORY, 0, true);
    QueueOwnSequence("Dobbo_Bark", DOG_ID);
    QueueOwnSequence(DobboTricks[trick], DOG_ID);
    QueueOwnSequence("Dobbo_Idle_Wag", DOG_ID);
}

void FamilyMember::Excite()
{
    ExplorationQuilla* quilla = GetQuillaCharacter();
    if (quilla == nullptr)
        return;
    // Arms the feeding for the next tap, whether or not a bone is offered yet.
    m_bBoneReady = true;
    // A new tap starts the reaction over.
    m_pSequencer->TerminateItemID(EXCITED_ID, true);
    quilla->busy = true;
    quilla->CancelVo(true);
    QueueSound("SFX_DobboBark", explore::EFFECT_CATEGORY, EXCITED_ID, true);
    QueueOwnSequence("Dobbo_Idle_Excited", EXCITED_ID);
    const bool bone = BoneHeld();
    if (bone)
        quilla->PlayVo("QUQU0055", true);
    QueueTagged(new ilfw::WaitOnAnimSeqItem(m_pOwnAnim), EXCITED_ID);
    // The narrator's two lines come only while a bone is held and the manager's firstBoneHint is
    // set; they share EXCITED_ID, so a new tap drops them.
    if (bone && GameSceneManager::Get() != nullptr && GameSceneManager::Get()->firstBoneHint)
    {
        QueueSound("QUNA0097", explore::VOICE_CATEGORY, EXCITED_ID, false);
        QueueSound("QUNA0098", explore::VOICE_CATEGORY, EXCITED_ID, false);
    }
    QueueOwnSequence("Dobbo_Idle_Wag", EXCITED_ID);
}

void FamilyMember::StepBarkClock(il::u32 ms)
{
    // The clock keeps its count while no bone is held.
    if (!BoneHeld())
        return;
    // The clock must pass the period, not just reach it. With 6000 ms it resets on the first frame
    // that takes it above 6000. Half the draws queue a bark, and a wag is queued every time.
    m_uBarkClock += ms;
    if (m_uBarkClock <= m_uBarkPeriod)
        return;
    m_uBarkClock = 0;
    if (explore::RandomBelow(2) == 0)
    {
        QueueSound("SFX_DobboBark", explore::EFFECT_CATEGORY, 0, true);
        QueueOwnSequence("Dobbo_Bark", DOG_ID);
    }
    QueueOwnSequence("Dobbo_Idle_Wag", DOG_ID);
}

void FamilyMember::TapBaby()
{
    const bool almostWords = explore::SaveOrNull() != nullptr && explore::SaveOrNull()->GetData_ModAlmostWords();
    const il::u32 line = explore::RandomBelow(almostWords ? ALMOST_WORDS_LINES : BABBLE_LINES) + 1;
    // The wave restarts from frame 0, and when it ends NextAnim moves the baby on to
    // "Explorer_Idle".
    m_pOwnAnim->Play(il::HashLiteral("Explorer_Wave"), 0);
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Play("QURU000" + std::to_string(line), explore::VOICE_CATEGORY, VOICE_VOLUME);
}
} // namespace game
