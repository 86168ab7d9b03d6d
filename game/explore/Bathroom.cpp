/*
 * Runs the bathroom and its morning routine. On a morning entry with the heroine present, a queued
 * script drives her idle animation. It waits for her to stop, then narrates, waits for a sink tap,
 * brushes her teeth on the stool, narrates, waits for a second tap, combs her ears, awards the
 * badge and moves the day on. Outside the morning each sink tap plays one stool action, and hints
 * cycle through three steps. Update drives the reminder, the object animations, both ambience
 * loops, the sink's blink and the heroine's sound markers.
 */
#include "game/explore/Bathroom.h"

#include "engine/core/Debug.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/WaitSeqItem.h"
#include "game/explore/Ambient.h"
#include "game/explore/Clickable.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/ExploreShared.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"

#include <map>
#include <string>

namespace game
{
// The line the reminder repeats. It is a global, so its value carries into later visits in the
// same run.
const char* sLastInstructionalVO = "QUNA0102";

// The only names OnSoundFXCallback recognises. A marker whose value hashes to none of them is
// logged and plays nothing.
const char* BathroomVOs[11] = {"SFX_LinoStep1",          "SFX_LinoStep2",        "SFX_QuillaUpStool",
                               "SFX_QuillaUpToothbrush", "SFX_QuillaBrushTeeth", "SFX_QuillaDownToothbrush",
                               "SFX_QuillaUpComb",       "SFX_QuillaCombEar",    "SFX_QuillaDownComb",
                               "SFX_QuillaTurnStool",    "SFX_QuillaDownStool"};

namespace
{
const char* const BATHROOM_LIBRARY = "Bathroom_Clickables";
// The time of day in which the routine, the reminder and the morning hint apply.
const il::u32 BATHROOM_MORNING = 1;
const il::u32 RISE_AND_SHINE_BADGE = 1;
// The time of day saved when the routine ends, which takes the room out of the morning.
const il::u8 AFTER_THE_MORNING = 3;
const il::Fixed BATHROOM_QUILLA_DEPTH = il::Fixed(19);

// Milliseconds since the routine last heard a tap or reset; kept for the program run.
il::u32 uInactivityCounter = 0;
// The sink's blink, kept from one visit to the next.
bool sinkHilighted = false;
il::u32 sinkElapsed = 0;

// The objects after the bathtub and the sink, in table order: name, flag, click id.
struct BathroomObject
{
    const char* name;
    int clickId;
};

// These come after the sink in m_objects, so Mirror is at index 1.
const BathroomObject BATHROOM_OBJECTS[] = {{"Mirror", 13},      {"Toilet", 31},  {"Towel", 33}, {"TissueBox", 29},
                                           {"ToiletPaper", 32}, {"Picture", 15}, {"Floss", 8},  {"Slippers", 20}};

// Makes a sequencer item that calls the given argument-less base-class member on room.
template <void (GameSimpleNavScene::*F)()>
ilfw::SequencerItem* CallBase(GameSimpleNavScene* room)
{
    return new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<GameSimpleNavScene, F>, room);
}

// The routine queues these between EnableInput and DisableInput, so input is open only while it
// waits for the sink taps.
template <bool (Bathroom::*F)()>
ilfw::SequencerItem* WaitFor(Bathroom* room)
{
    return new ilfw::ClassCheckBoolFuncSeqItem(&ilfw::ClassReturnFunc<Bathroom, F>, room, true);
}

// The id tags the item, so that items queued with HINT_ID can be ended together by ResetHint.
ilfw::SequencerItem* Narration(const char* clip, il::u32 id)
{
    return new ilfw::PlayStreamingSoundSeqItem(clip, explore::VOICE_CATEGORY, id, false, 100);
}
} // namespace

Bathroom::Bathroom(bool firstVisit, const char* backgroundName, bool hasLeftArrow, bool hasRightArrow)
    : GameSimpleNavScene(firstVisit, backgroundName, hasLeftArrow, hasRightArrow)
{
    m_pBrushes = NewAnim(BATHROOM_LIBRARY, il::Fixed(22), explore::SCREEN_CENTRE);
    m_pBrushes->Hold(il::HashLiteral("Brushes"), 0, false, false);
    m_pBathtub = AddClickable("Bathtub", false, 1, 41, false);
    // The sink is listed and becomes m_objects[0], while the bathtub is not listed. StylusDownR
    // therefore starts at index 1 and tests the sink through m_pSinkAnim instead, and the bathtub
    // is deleted separately.
    m_pSink = AddClickable("Sink", false, 0, 21, true);
    for (const BathroomObject& object : BATHROOM_OBJECTS)
        AddClickable(object.name, true, 0, object.clickId, true);
    m_pAmbience1 = new Ambient("BG_Bathroom_Ambient", "Idle", GetAnimDataMap(), GetWorldEngine(), 6000);
    m_pAmbience2 = new Ambient("BG_Bathroom_Ambient", "Idle2", GetAnimDataMap(), GetWorldEngine(), 4000);
    if (!explore::Save().GetData_BoneCarried())
    {
        // Without a game host the draw is 0, so the bone is Bone1.
        const il::u32 n = il::GameHost::s_pGameHost != nullptr ? il::GameHost::s_pGameHost->GetRandomU32(3) : 0;
        const std::string bone = "Bone" + std::to_string(1 + n);
        m_pBone = new Clickable(bone.c_str(), BATHROOM_LIBRARY, GetAnimDataMap(), GetWorldEngine(), true, 0, 6);
    }
    m_pStool = NewAnim(BATHROOM_LIBRARY, il::Fixed(23), explore::SCREEN_CENTRE);
    m_pStool->Hold(il::HashLiteral("Stool_Idle"), 0, false, false);
    m_pSinkAnim = NewAnim(BATHROOM_LIBRARY, il::Fixed(23), explore::SCREEN_CENTRE);
    m_pSinkAnim->Hold(il::HashLiteral("Sink_Idle"), 0, false, false);
}

Bathroom::~Bathroom()
{
    // EmptySequencers runs before anything the queued items point at is freed.
    EmptySequencers();
    DeleteAnim(m_pBrushes);
    delete m_pBathtub;
    for (Clickable* object : m_objects)
        delete object;
    delete m_pAmbience2;
    delete m_pAmbience1;
    delete m_pBone;
    DeleteAnim(m_pStool);
    DeleteAnim(m_pSinkAnim);
}

Clickable* Bathroom::AddClickable(const char* name, bool interruptible, int activity, int clickId, bool listed)
{
    Clickable* object =
        new Clickable(name, BATHROOM_LIBRARY, GetAnimDataMap(), GetWorldEngine(), interruptible, activity, clickId);
    if (listed)
    {
        clickables.push_back(object);
        m_objects.push_back(object);
    }
    return object;
}

il::u32 Bathroom::GetInactivityCounter() { return uInactivityCounter; }

void Bathroom::Enter()
{
    GameSimpleNavScene::Enter();
    // The routine is queued only in the morning and only with a heroine present; busy is set
    // before it is queued.
    if (TimeOfDay() == BATHROOM_MORNING && quilla != nullptr)
    {
        busy = true;
        QueueRoutine();
    }
    // The depth is set on every entry, morning or not.
    if (quilla != nullptr)
        quilla->SetDepth(BATHROOM_QUILLA_DEPTH);
}

void Bathroom::Leave() { GameSimpleNavScene::Leave(); }

void Bathroom::Pause() { GameSimpleNavScene::Pause(); }

void Bathroom::Resume() { GameSimpleNavScene::Resume(); }

void Bathroom::QueueHeroine(const char* sequence, bool noWait, il::u32 id)
{
    sequencer.AppendItem(new ilfw::PlayAnimSequenceSeqItem(m_pQuillaAnim, il::HashString(sequence), 0, noWait, id));
}

void Bathroom::QueueBrushesVisible(bool visible)
{
    sequencer.AppendItem(new ilfw::ClassFuncSeqItemWithParam<bool>(
        &ilfw::ClassFuncWithParam<il::Animation, bool, &il::Animation::SetVisible>,
        static_cast<il::Animation*>(m_pBrushes), visible));
}

void Bathroom::QueueStoolAction(const char* action)
{
    // The turn is queued with noWait and the brushes are hidden right after it. WaitOnAnimSeqItem
    // then holds the sequence until her animation has finished.
    QueueHeroine("Turn_to_stool", true);
    QueueBrushesVisible(false);
    sequencer.AppendItem(new ilfw::WaitOnAnimSeqItem(m_pQuillaAnim));
    QueueHeroine("Climbs_on_stool", false);
    QueueHeroine(action, false);
    QueueHeroine("Climbs_off_stool", false);
    QueueBrushesVisible(true);
}

void Bathroom::QueueRoutine()
{
    // Every queued heroine item uses this pointer, so her idle animation must outlive the routine.
    m_pQuillaAnim = quilla->GetIdleAnim();
    GameSimpleNavScene* base = this;
    sequencer.AppendItem(new ilfw::ClassCheckBoolFuncSeqItem(
        &ilfw::ClassReturnFunc<GameSimpleNavScene, &GameSimpleNavScene::IsQuillaStopped>, base, true));
    // Resetting between steps makes the reminder count from the latest step, not from entry.
    sequencer.AppendItem(explore::Call<&Bathroom::ResetInactivityCounter>(this));
    // A direct call rather than a queued item, so the voice is requested now, before any of the
    // items above have run.
    quilla->PlayVo("QUQU0086", true);
    // With looping turned off, each queued sequence of hers plays once instead of repeating.
    sequencer.AppendItem(new ilfw::ClassFuncSeqItemWithParam<bool>(
        &ilfw::ClassFuncWithParam<il::TileAnimation, bool, &il::TileAnimation::SetLoop>, m_pQuillaAnim, false));
    sequencer.AppendItem(explore::Call<&Bathroom::ResetInactivityCounter>(this));
    sequencer.AppendItem(Narration("QUNA0102", 0));
    sequencer.AppendItem(new ilfw::ClassFuncSeqItemWithParam<bool>(
        &ilfw::ClassFuncWithParam<Bathroom, bool, &Bathroom::SetSinkFlashing>, this, true));
    sequencer.AppendItem(explore::Call<&Bathroom::ClearClick1>(this));
    sequencer.AppendItem(CallBase<&GameSimpleNavScene::EnableInput>(base));
    sequencer.AppendItem(WaitFor<&Bathroom::IsSinkClickedOnce>(this));
    sequencer.AppendItem(CallBase<&GameSimpleNavScene::DisableInput>(base));
    sequencer.AppendItem(explore::Call<&Bathroom::ResetInactivityCounter>(this));
    sequencer.AppendItem(new ilfw::ClassFuncSeqItemWithParam<bool>(
        &ilfw::ClassFuncWithParam<Bathroom, bool, &Bathroom::SetSinkFlashing>, this, false));
    sequencer.AppendItem(new ilfw::PlayAnimSequenceSeqItem(m_pSinkAnim, il::HashLiteral("Sink_Idle"), 0, false));
    QueueStoolAction("Brushes_Teeth");
    sequencer.AppendItem(explore::Call<&Bathroom::ResetInactivityCounter>(this));
    sequencer.AppendItem(Narration("QUNA0102b", 0));
    sequencer.AppendItem(explore::Call<&Bathroom::ResetInactivityCounter>(this));
    // From this point the reminder repeats QUNA0102b.
    sequencer.AppendItem(explore::Call<&Bathroom::SetOtherLastInstructionalVO>(this));
    sequencer.AppendItem(explore::Call<&Bathroom::ClearClick2>(this));
    sequencer.AppendItem(CallBase<&GameSimpleNavScene::EnableInput>(base));
    sequencer.AppendItem(WaitFor<&Bathroom::IsSinkClickedTwice>(this));
    sequencer.AppendItem(CallBase<&GameSimpleNavScene::DisableInput>(base));
    sequencer.AppendItem(explore::Call<&Bathroom::ResetInactivityCounter>(this));
    QueueStoolAction("Comb_Ears");
    sequencer.AppendItem(CallBase<&GameSimpleNavScene::EnableInput>(base));
    sequencer.AppendItem(explore::Call<&Bathroom::ResetInactivityCounter>(this));
    sequencer.AppendItem(Narration("QUNA0103", 0));
    // The last item moves the save past the morning, so later Update and Enter calls skip the
    // reminder and the routine.
    sequencer.AppendItem(explore::Call<&Bathroom::Progress2MorningExplore>(this));
}

void Bathroom::ResetInactivityCounter() { uInactivityCounter = 0; }

void Bathroom::SetOtherLastInstructionalVO() { sLastInstructionalVO = "QUNA0102b"; }

void Bathroom::Progress2MorningExplore()
{
    // The badge needs a scene manager, but the save is updated either way.
    if (GameSceneManager* scenes = GameSceneManager::Get())
        scenes->AwardBadge(RISE_AND_SHINE_BADGE);
    explore::Save().SetData_FirstMorningDone(true);
    explore::Save().SetData_TimeOfDay(AFTER_THE_MORNING);
}

void Bathroom::Update(il::u32 ms)
{
    if (TimeOfDay() == BATHROOM_MORNING)
        StepReminder(ms);
    if (m_pBathtub != nullptr)
        m_pBathtub->CheckAnim();
    for (Clickable* object : m_objects)
        object->CheckAnim();
    m_pAmbience1->Update(ms);
    m_pAmbience2->Update(ms);
    if (m_pSinkAnim != nullptr && m_bSinkFlashing)
        DoFlashSink(ms);
    if (m_pQuillaAnim != nullptr)
        ReadHeroineMarkers();
    GameSimpleNavScene::Update(ms);
}

void Bathroom::StepReminder(il::u32 ms)
{
    uInactivityCounter += ms;
    // The counter goes back to 0 before the checks. A skipped reminder, because no sound manager
    // exists or a voice is already playing, therefore waits a full period before the next try.
    if (uInactivityCounter <= REMINDER_AFTER_MS)
        return;
    uInactivityCounter = 0;
    il::SoundManager* sounds = il::SoundManager::sm_pInstance;
    if (sounds == nullptr || sounds->IsPlaying(explore::VOICE_CATEGORY))
        return;
    // Streamed directly rather than queued, so it can play in the middle of the routine.
    il::StreamingSound reminder(sLastInstructionalVO, true);
    sounds->Play(&reminder, explore::VOICE_CATEGORY, true);
}

void Bathroom::ReadHeroineMarkers()
{
    const il::u32 marker = il::HashLiteral("SoundFX");
    const il::u32 value = m_pQuillaAnim->GetCallback(marker);
    if (value == 0)
        return;
    m_pQuillaAnim->ClearPendingCallback(marker);
    OnSoundFXCallback(value);
}

void Bathroom::OnSoundFXCallback(il::u32 hash)
{
    // Built once, on the first call, from BathroomVOs and keyed by each name's hash.
    static std::map<il::u32, const char*> hash2name;
    if (hash2name.empty())
        for (const char* name : BathroomVOs)
            hash2name[il::HashString(name)] = name;
    const auto found = hash2name.find(hash);
    if (found == hash2name.end())
    {
        il::AutomationPrintf("Fatal error: Could not find VO with hash %u\n", hash);
        return;
    }
    PlaySound(found->second, explore::EFFECT_CATEGORY);
}

void Bathroom::DoFlashSink(il::u32 ms)
{
    sinkElapsed += ms;
    // The same strictly-greater timer as PeriodPassed. Each time it passes FLASH_PERIOD_MS the
    // sink switches between its highlight and idle holds.
    if (sinkElapsed <= FLASH_PERIOD_MS)
        return;
    sinkElapsed = 0;
    sinkHilighted = !sinkHilighted;
    m_pSinkAnim->Hold(il::HashString(sinkHilighted ? "Sink_Highlight" : "Sink_Idle"), 0, false, false);
}

bool Bathroom::ClickedOn(il::TileAnimation* animation, il::Vector2 point)
{
    const il::Rectangle hotspot =
        animation->GetRect(il::HashLiteral("Hotspot0"), -1, il::HashLiteral("CurrentSequence"));
    return hotspot.Contains(point.x, point.y);
}

bool Bathroom::StylusDownR(il::Vector2 point)
{
    // Any tap restarts the reminder count, including taps that are then ignored.
    uInactivityCounter = 0;
    const bool morning = TimeOfDay() == BATHROOM_MORNING;
    bool used = false;
    if (m_pSinkAnim != nullptr && ClickedOn(m_pSinkAnim, point) && !busy)
    {
        // Example: after tap 1 first is true; after tap 2 second is true and first is false; after
        // tap 3 first is true again and second stays true.
        if (!m_bFirstClick)
            m_bFirstClick = true;
        else
        {
            m_bSecondClick = true;
            m_bFirstClick = false;
        }
        // In the morning no tap reaches the base scene or the other objects, and a sink tap only
        // updates the two flags.
        if (morning)
            return true;
        if (!bRunning)
            ClickedOnSink();
        used = true;
    }
    else if (morning)
        return true;
    if (GameSimpleNavScene::StylusDownR(point))
        return true;
    if (m_pBathtub != nullptr)
        used = m_pBathtub->ClickedOn(point) || used;
    // Starts at 1 because m_objects[0] is the sink, which is already handled above.
    for (size_t i = 1; i < m_objects.size(); ++i)
        used = m_objects[i]->ClickedOn(point) || used;
    if (m_pBone != nullptr)
        used = m_pBone->ClickedOn(point) || used;
    return FinishObjectTap(used);
}

void Bathroom::ClickedOnSink()
{
    const int id = m_pSink->GetClickId();
    // Click ids map to bits in two 32-bit save words. Example: id 21 sets bit 21 of word 0, and id
    // 41 would set bit 9 of word 1.
    const int word = id < 32 ? 0 : 1;
    const il::u32 bit = 1u << static_cast<il::u32>(id - 32 * word);
    explore::Save().SetData_ClickablesClicked(word, explore::Save().GetData_ClickablesClicked(word) | bit);
    il::AutomationPrintf("Clicked on Sink, with ID %i\n", id);
    if (quilla == nullptr)
    {
        il::AutomationPrintf("Bathroom: no heroine at the sink\n");
        return;
    }
    busy = true;
    m_pQuillaAnim = quilla->GetIdleAnim();
    // Odd-numbered taps leave m_bFirstClick set and brush her teeth; even-numbered taps comb her
    // ears.
    QueueStoolAction(m_bFirstClick ? "Brushes_Teeth" : "Comb_Ears");
    sequencer.AppendItem(explore::Call<&Bathroom::PlayQuillaFront>(this));
    sequencer.AppendItem(CallBase<&GameSimpleNavScene::EnableInput>(this));
}

void Bathroom::PlayQuillaFront()
{
    PlayQuilla(frontHold);
    // Clearing busy at the end of the queued action lets hints and sink taps through again.
    busy = false;
}

void Bathroom::SetHighlightClickables(bool on)
{
    for (Clickable* object : m_objects)
        object->Highlight(on);
}

void Bathroom::ResetHint()
{
    // Ends the items tagged HINT_ID and stops both arrows, so a new hint does not run on top of an
    // old one.
    sequencer.TerminateItemID(HINT_ID, true);
    FlashLeftArrow(false);
    FlashRightArrow(false);
}

void Bathroom::PressedHint()
{
    if (walking || busy)
        return;
    // Unlike the backyard, the base hint runs before the step is chosen. The morning hint repeats
    // the current instruction according to m_bFirstClick.
    GameSimpleNavScene::PressedHint();
    if (TimeOfDay() == BATHROOM_MORNING)
    {
        PlayNamed(m_bFirstClick ? "QUNA0102b" : "QUNA0102", explore::VOICE_CATEGORY);
        return;
    }
    ResetHint();
    if (m_uHintStep == 0)
        HintStep0();
    else if (m_uHintStep == 1)
        HintStep1();
    else
        sequencer.AppendItem(Narration(explore::Save().GetData_BoneCarried() ? "QUNA0108" : "QUNA0107", HINT_ID));
    // The steps cycle 0, 1, 2, 0, and so on; a morning press does not advance them.
    m_uHintStep = (m_uHintStep + 1) % 3;
}

void Bathroom::HintStep0()
{
    typedef ilfw::ClassFuncSeqItemWithParam<bool> BoolCall;
    // Without a game host the draw is 0, so the arrow hint is chosen.
    const il::u32 draw = il::GameHost::s_pGameHost != nullptr ? il::GameHost::s_pGameHost->GetRandomU32(2) : 0;
    if (draw == 1)
    {
        BoolCall::Function highlight = &ilfw::ClassFuncWithParam<Bathroom, bool, &Bathroom::SetHighlightClickables>;
        sequencer.AppendItem(Narration("QUNA0104", HINT_ID));
        sequencer.AppendItem(new BoolCall(highlight, this, true, HINT_ID));
        sequencer.AppendItem(new ilfw::WaitSeqItem(2000, HINT_ID));
        sequencer.AppendItem(new BoolCall(highlight, this, false));
        return;
    }
    sequencer.AppendItem(Narration("QUNA0105", HINT_ID));
    FlashArrowsFor(2000, HINT_ID);
}

void Bathroom::HintStep1()
{
    // The bathtub's current sequence is read before the blinks are queued, so it is played again
    // afterwards and the bathtub ends up as it was.
    const il::u32 remembered = m_pBathtub->anim->GetLastSequenceHash();
    sequencer.AppendItem(Narration("QUNA0106", HINT_ID));
    QueueBlinks(m_pBathtub, 4, HINT_ID);
    sequencer.AppendItem(new ilfw::PlayAnimSequenceSeqItem(m_pBathtub->anim, remembered, 0, true));
    sequencer.AppendItem(new ilfw::WaitSeqItem(10));
}
} // namespace game
