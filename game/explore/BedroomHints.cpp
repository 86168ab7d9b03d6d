// The bedroom's hint rotation, the first entry's blink of its objects and her comment
// on the cat she carries in.
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/WaitSeqItem.h"
#include "game/explore/Bedroom.h"
#include "game/explore/Clickable.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/ExploreShared.h"
#include "game/shell/GameSaveGame.h"

namespace game
{
namespace
{
// Tags the first-morning narration so that the next hint can cancel it.
const il::u32 NARRATION_ID = 1;
const il::u32 BLINKS = 4;
const il::u32 BEDROOM_HINT_COUNT = 3;

// Plays at once, outside the sequencer, so cancelling items by id does not stop it. Without a
// sound manager it does nothing.
void Narrate(const char* clip)
{
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Play(std::string(clip), explore::VOICE_CATEGORY, explore::FULL_VOLUME);
}
} // namespace

// Queues a call of member F with the value, tagged with the id. Items tagged HINT_ID can then be
// cancelled by ResetHint.
template <void (Bedroom::*F)(bool)>
void Bedroom::QueueCall(bool value, il::u32 id)
{
    sequencer.AppendItem(
        new ilfw::ClassFuncSeqItemWithParam<bool>(&ilfw::ClassFuncWithParam<Bedroom, bool, F>, this, value, id));
}

void Bedroom::QueueWait(il::u32 ms, il::u32 id) { sequencer.AppendItem(new ilfw::WaitSeqItem(ms, id)); }

// Queued after every hint's items, so m_bHintActive is cleared only once they have all run.
void Bedroom::QueueHintEnd()
{
    sequencer.AppendItem(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<Bedroom, &Bedroom::ClearTutorialReminder>, this));
}

void Bedroom::PressedHint()
{
    // A press is ignored while she walks, while the scene is busy, or while an earlier hint is
    // still running.
    if (walking || busy || m_bHintActive)
        return;
    m_bHintActive = true;
    // Clears what is left of the last hint before a new one starts.
    ResetHint();
    GameSimpleNavScene::PressedHint();
    if (TimeOfDay() == explore::FIRST_MORNING_STEP)
    {
        if (quilla != nullptr)
        {
            // Cancels the earlier narration in both her sequencer and the scene's before the line
            // is played again.
            quilla->GetSeq()->TerminateItemID(NARRATION_ID, false);
            sequencer.TerminateItemID(NARRATION_ID, true);
            quilla->PlayVo("QUQU0085b", true);
        }
        QueueNarration("QUNA0100c", NARRATION_ID);
        FlashLeftArrow(true);
    }
    else
    {
        if (hintCounter == 0)
            ObjectsHint();
        else if (hintCounter == 1)
            MirrorHint();
        else
            BoneHint();
        // Example: a counter of 2 plays BoneHint and wraps back to 0.
        hintCounter = (hintCounter + 1) % BEDROOM_HINT_COUNT;
    }
    QueueHintEnd();
}

void Bedroom::ObjectsHint()
{
    // A coin decides between highlighting the objects and flashing both arrows.
    if (il::GameHost::s_pGameHost->GetRandomU32(2) == 1)
    {
        Narrate("QUNA0104");
        QueueCall<&Bedroom::SetHighlightClickables>(true, HINT_ID);
        QueueWait(explore::HINT_HOLD_MS, HINT_ID);
        QueueCall<&Bedroom::SetHighlightClickables>(false, 0);
        return;
    }
    Narrate("QUNA0105");
    FlashLeftArrow(true);
    FlashRightArrow(true);
    QueueWait(explore::HINT_HOLD_MS, HINT_ID);
    // The arrows are turned off by queued calls after the hold. They carry HINT_ID, so a reset can
    // cancel them; ResetHint turns the arrows off itself.
    QueueCall<&Bedroom::FlashLeft>(false, HINT_ID);
    QueueCall<&Bedroom::FlashRight>(false, HINT_ID);
}

void Bedroom::MirrorHint()
{
    if (mirror == nullptr)
        return;
    // Saves the mirror's sequence so that the last item here and ResetHint can restore it.
    savedMirrorSequence = mirror->anim->GetLastSequenceHash();
    Narrate("QUNA0109");
    auto highlight = &ilfw::ClassFuncWithParam<Clickable, bool, &Clickable::Highlight>;
    // Four on/off blinks of BLINK_MS each.
    for (il::u32 i = 0; i < BLINKS; ++i)
    {
        sequencer.AppendItem(new ilfw::ClassFuncSeqItemWithParam<bool>(highlight, mirror, true, HINT_ID));
        QueueWait(explore::BLINK_MS, 0);
        sequencer.AppendItem(new ilfw::ClassFuncSeqItemWithParam<bool>(highlight, mirror, false, HINT_ID));
        QueueWait(explore::BLINK_MS, 0);
    }
    sequencer.AppendItem(new ilfw::PlayAnimSequenceSeqItem(mirror->anim, savedMirrorSequence, 0, true));
}

// Picks the line by whether the bone is already carried.
void Bedroom::BoneHint() { Narrate(GameSaveGame::s_pSaveGame->GetData_BoneCarried() ? "QUNA0108" : "QUNA0107"); }

void Bedroom::ResetHint()
{
    sequencer.TerminateItemID(HINT_ID, true);
    FlashLeftArrow(false);
    FlashRightArrow(false);
    // Restores the mirror only if MirrorHint has saved a sequence.
    if (savedMirrorSequence != 0 && mirror != nullptr)
        mirror->anim->Play(savedMirrorSequence, 0);
}

void Bedroom::SetHighlightClickables(bool on)
{
    // These are exactly the listed objects; the mirror, bed and bone are not highlighted.
    for (Clickable* object : {toyChest, window, poster, rug, doll})
        if (object != nullptr)
            object->Highlight(on);
}

void Bedroom::FirstEntrySequence()
{
    if (s_FirstEntryThisPowerOn)
        return;
    s_FirstEntryThisPowerOn = true;
    if (quilla != nullptr)
    {
        quilla->PlayVo("QUQU0091", true);
        quilla->PlayVo("QUQU0092", true);
    }
    for (il::u32 i = 0; i < BLINKS; ++i)
    {
        // These items use id 0, so ResetHint's HINT_ID cancel leaves the blink alone.
        QueueCall<&Bedroom::SetHighlightClickables>(true, 0);
        QueueWait(explore::BLINK_MS, 0);
        QueueCall<&Bedroom::SetHighlightClickables>(false, 0);
        QueueWait(explore::BLINK_MS, 0);
    }
}

void Bedroom::QueryMogga()
{
    static const char* const MoggaCarriedVOs[] = {"QUQU0084b", "QUQU0084c", "QUQU0084d", "QUQU0084e"};
    if (quilla != nullptr)
        quilla->PlayVo(MoggaCarriedVOs[il::GameHost::s_pGameHost->GetRandomU32(4)], true);
    m_bMoggaQueried = true;
}
} // namespace game
