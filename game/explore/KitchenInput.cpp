// The kitchen's taps and hints, and the heroine's remarks on entering: the first entry
// of the day, the carried cat, and the dinner's closing lines.
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/WaitSeqItem.h"
#include "game/explore/Clickable.h"
#include "game/explore/DinnerCharacter.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/ExploreShared.h"
#include "game/explore/FamilyMember.h"
#include "game/explore/Kitchen.h"
#include "game/shell/DoneSceneSeqItem.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"

namespace game
{
// The heroine's four remarks on the cat she carries. QueryMogga draws the index with
// RandomBelow(4), so that bound and this array's size must change together.
const char* const Kitchen::MoggaCarriedVOs[4] = {"QUQU0084b", "QUQU0084c", "QUQU0084d", "QUQU0084e"};

namespace
{
const il::u32 POT_REPLAY_PAUSE_MS = 10;
const il::u32 KITCHEN_HINT_COUNT = 3;
// Mum, Dad and Bram's talk bits together make 1|2|4 = 7. The baby's tap carries no bit, so the
// badge depends only on these three, and they are kept in the save across visits.
const il::u8 ALL_TALKED = Kitchen::MUM_TALKED | Kitchen::DAD_TALKED | Kitchen::BRAM_TALKED;
const il::u32 CHATTERBOX_BADGE = 12;
const il::u32 LIVING_ROOM_SECOND_PAN = 3;

} // namespace

// The base scene sees the tap first. Then the room's objects and the cat mat are both offered it,
// and the mat wins if both take it. The diners are offered it only at dinner. If nothing takes the
// tap, the default click sound plays and false is returned.
bool Kitchen::StylusDownR(il::Vector2 point)
{
    if (GameSimpleNavScene::StylusDownR(point))
        return true;
    // The objects are asked before the mat and their answer is kept, so a tap on both still
    // reaches every object.
    const bool objectTook = TapObjects(point);
    if (TapCatMat(point))
        return true;
    if (objectTook)
    {
        ClickHandled();
        return true;
    }
    if (dinner && TapDiners(point))
        return true;
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Play("h_KROM_DefaultClickSfx_6", explore::EFFECT_CATEGORY,
                                             explore::FULL_VOLUME);
    return false;
}

bool Kitchen::TapObjects(const il::Vector2& point)
{
    // Every object is offered the tap, whatever the earlier ones answered.
    bool took = phoneMum != nullptr && phoneMum->ClickedOn(point);
    Clickable* const objects[] = {pot,    teaPot,  toaster,  cuttingBoard, window, plant1,
                                  plant2, cutlery, cupboard, fridge,       bone};
    for (Clickable* object : objects)
        if (object != nullptr && object->ClickedOn(point))
            took = true;
    if (dish != nullptr && dish->ClickedOn(point))
    {
        took = true;
        // Tapping the dish writes 0 to the saved KitchenDish value, on every hit.
        explore::Save().SetData_KitchenDish(0);
    }
    return took;
}

bool Kitchen::TapCatMat(const il::Vector2& point)
{
    if (catMat == nullptr || !catMat->HitTest(point))
        return false;
    if (explore::Save().GetData_MoggaCarried())
        PlaceMogga(true);
    ClickHandled();
    return true;
}

// The first diner whose HandleClick accepts the tap takes it, and later diners are not asked. Its
// bit is ORed into the saved clicks. For example, saved 3 (Mum, Dad) plus Bram's 4 gives 7 and
// awards badge 12. The award call is made again on every later family tap once all three bits are
// set.
bool Kitchen::TapDiners(const il::Vector2& point)
{
    struct Talker
    {
        DinnerCharacter* diner;
        il::u8 bit;
    };
    const Talker talkers[] = {
        {dinnerMum, MUM_TALKED}, {dinnerDad, DAD_TALKED}, {dinnerBram, BRAM_TALKED}, {dinnerRudwick, 0}};
    const Talker* taker = nullptr;
    for (const Talker& talker : talkers)
    {
        if (talker.diner != nullptr && talker.diner->HandleClick(point))
        {
            taker = &talker;
            break;
        }
    }
    if (taker == nullptr)
        return false;
    if (taker->bit != 0)
    {
        dinnerTalked = true;
        const il::u8 bits = static_cast<il::u8>(explore::Save().GetData_KitchenClicks() | taker->bit);
        explore::Save().SetData_KitchenClicks(bits);
        if (bits == ALL_TALKED && GameSceneManager::Get() != nullptr)
            GameSceneManager::Get()->AwardBadge(CHATTERBOX_BADGE);
    }
    // Any family tap sets dinnerTalked, so only the baby's taps before that show word bubbles.
    // Once it is set, every tap taken by a diner ends the dinner.
    if (dinnerTalked)
        EndDinner();
    else
        sequencer.AppendItem(taker->diner->NewShowAllWordBubblesItem(ExplorationCharacter::IDLE_ID));
    return true;
}

// The save writes happen at once. The scene end is appended to the sequencer, after whatever it
// already holds.
void Kitchen::EndDinner()
{
    FinalConvo();
    explore::Save().SetData_PendingWalkIn(0);
    explore::Save().SetData_CurrentRoom(LIVING_ROOM_SECOND_PAN);
    sequencer.AppendItem(new DoneSceneSeqItem(END_ID, ilfw::ExitReason::eDone));
}

void Kitchen::FinalConvo()
{
    if (dinnerDad != nullptr)
        dinnerDad->PlayVo("QUDA0001", false);
    if (dinnerQuilla != nullptr)
        dinnerQuilla->PlayVo("QUQU0029", false);
}

// No hint is given while walking or busy, or at lunch or dinner time, and then the counter does
// not move. Otherwise it cycles 0: objects or arrows, 1: pot, 2: a narration chosen by whether the
// bone is carried. After step 2 it wraps, since (2+1)%3 = 0.
void Kitchen::PressedHint()
{
    const il::u32 timeOfDay = TimeOfDay();
    if (walking || busy || timeOfDay == LUNCH_TIME || timeOfDay == DINNER_TIME)
        return;
    if (hintCounter == 0)
        HintObjectsOrArrows();
    else if (hintCounter == 1)
        HintPot();
    else
        Narrate(explore::Save().GetData_BoneCarried() ? "QUNA0108" : "QUNA0107");
    hintCounter = (hintCounter + 1) % KITCHEN_HINT_COUNT;
    GameSimpleNavScene::PressedHint();
}

void Kitchen::HintObjectsOrArrows()
{
    // On a coin flip, the nine listed objects are highlighted for HINT_HOLD_MS. Otherwise both
    // arrows flash at once, and switching them off is queued after the same hold.
    if (explore::RandomBelow(2) == 1)
    {
        Narrate("QUNA0104");
        QueueHighlights(true);
        sequencer.AppendItem(new ilfw::WaitSeqItem(explore::HINT_HOLD_MS));
        QueueHighlights(false);
        return;
    }
    Narrate("QUNA0105");
    FlashLeftArrow(true);
    FlashRightArrow(true);
    GameSimpleNavScene* room = this;
    sequencer.AppendItem(new ilfw::WaitSeqItem(explore::HINT_HOLD_MS));
    sequencer.AppendItem(explore::CallWith<&GameSimpleNavScene::FlashLeftArrow>(room, false));
    sequencer.AppendItem(explore::CallWith<&GameSimpleNavScene::FlashRightArrow>(room, false));
}

void Kitchen::HintPot()
{
    // The narration plays even when the room has no pot. The pot then blinks four times, its
    // animation's last sequence is queued again, and a 10 ms pause follows.
    Narrate("QUNA0111");
    if (pot == nullptr)
        return;
    QueueBlinks(pot, 4);
    sequencer.AppendItem(new ilfw::PlayAnimSequenceSeqItem(pot->anim, pot->anim->GetLastSequenceHash(), 0, true));
    sequencer.AppendItem(new ilfw::WaitSeqItem(POT_REPLAY_PAUSE_MS));
}

void Kitchen::QueueHighlights(bool on)
{
    sequencer.AppendItem(explore::CallWith<&Kitchen::SetHighlightClickables>(this, on));
}

// A blink of one object, or of the nine listed ones when only is null.
void Kitchen::QueueBlinks(Clickable* only, int times)
{
    // Each blink queues an on step and an off step, each followed by BLINK_MS. So times = 4 queues
    // eight highlight calls and eight waits.
    for (int i = 0; i < times; ++i)
    {
        for (bool on : {true, false})
        {
            if (only != nullptr)
                sequencer.AppendItem(explore::CallWith<&Clickable::Highlight>(only, on));
            else
                QueueHighlights(on);
            sequencer.AppendItem(new ilfw::WaitSeqItem(explore::BLINK_MS));
        }
    }
}

void Kitchen::Narrate(const char* clip)
{
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Play(clip, explore::VOICE_CATEGORY, explore::FULL_VOLUME);
}

void Kitchen::SetHighlightClickables(bool on)
{
    // The pot, bone and dish are not in this list, so they never light with the others.
    Clickable* const listed[] = {fridge, teaPot, toaster, cuttingBoard, window, plant1, plant2, cutlery, cupboard};
    for (Clickable* object : listed)
        if (object != nullptr)
            object->Highlight(on);
}

void Kitchen::FirstEntrySequence()
{
    // The saved flag limits this to the first entry of the day. It is set before the lines are
    // queued. The blinks are queued even without a heroine.
    if (explore::Save().GetData_KitchenEntryToday())
        return;
    explore::Save().SetData_KitchenEntryToday(true);
    if (quilla != nullptr)
    {
        quilla->PlayVo("QUQU0109", true);
        quilla->PlayVo("QUQU0110", true);
    }
    QueueBlinks(nullptr, 4);
}

void Kitchen::QueryMogga()
{
    moggaQueried = true;
    if (quilla != nullptr)
        quilla->PlayVo(MoggaCarriedVOs[explore::RandomBelow(4)], true);
}
} // namespace game
