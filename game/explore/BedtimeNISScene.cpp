/*
 * Runs the bedtime cut-scene. Enter counts the night in the save's story counters. It creates both
 * lip-flap animations at the screen middle, picks one of the three dialogues at random, and queues
 * its two clips and then an exit step on the scene's sequencer. QueueLine sets up each clip so the
 * speaker plays once while the listener loops a listening sequence. A tap in Update ends the scene
 * early, and a flag keeps later taps from calling the exit again. The destructor empties the
 * sequencers before deleting both animations, since queued items point at them.
 */
#include "game/explore/BedtimeNISScene.h"

#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/WaitSeqItem.h"
#include "game/explore/ExploreShared.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"

namespace game
{
// Rows are dialogues and columns are the clips in speaking order; QueueLine tells the speaker from
// each clip's third character.
const char* const BedtimeNISScenees::CLIPS[COUNT][2] = {
    {"QUQU0054", "QUDA0015"},
    {"QUDA0016", "QUQU0054b"},
    {"QUQU0054c", "QUDA0017"},
};

namespace
{
const il::Fixed BEDTIME_QUILLA_DEPTH = il::Fixed(23);
const il::Fixed DAD_DEPTH = il::Fixed(22);
const il::u8 NIGHT_TO_DAY_STEP = 15;
// The seventh of the story counters: bedtimes.
const int BEDTIMES = 6;
// Badges by the night they come on.
const struct
{
    il::u32 night;
    il::u32 badge;
} BEDTIME_BADGES[] = {{1, 6}, {7, 7}};

const LipSynchRow BEDTIME_LIP_SYNCH[] = {
    {"QUQU0054", "Idle12Talk Idle12Talk Idle1"},
    {"QUQU0054b", "Idle6Talk Idle1 NodOnce Idle6Talk Idle16 Idle12Talk Idle1 Idle12Talk Idle12 Idle6Talk Idle24"},
    {"QUQU0054c", "Idle16Talk Idle1 Idle1 Idle1 Idle16Talk Idle1"},
    {"QUDA0015", "Bed_LeanInTalk Bed_Kiss Bed_Talking"},
    {"QUDA0016", "Bed_OneArmTalk"},
    {"QUDA0017", "Bed_TalkingMore Bed_LeanInTalk"},
};

// Adds one to the bedtimes counter and awards a badge only when the new count equals a listed
// night exactly. For example, the seventh bedtime awards badge 7 and the eighth awards nothing.
// Without a scene manager the count still grows.
void CountNight()
{
    const il::u32 nights = explore::Save().GetData_StoryCounters(BEDTIMES) + 1;
    explore::Save().SetData_StoryCounters(BEDTIMES, nights);
    for (const auto& award : BEDTIME_BADGES)
        if (award.night == nights && GameSceneManager::Get() != nullptr)
            GameSceneManager::Get()->AwardBadge(award.badge);
}
} // namespace

BedtimeNISScene::BedtimeNISScene(bool firstVisit, const char* background, bool leftArrow, bool rightArrow)
    : GameSimpleNavScene(firstVisit, background, leftArrow, rightArrow)
{
}

BedtimeNISScene::~BedtimeNISScene()
{
    // Queued lines and loop switches point at both animations.
    EmptySequencers();
    DeleteAnim(m_pQuilla);
    DeleteAnim(m_pDad);
    m_lipSynch.Clear();
}

void BedtimeNISScene::InitLipSynchData4BedtimeNISScene() { m_lipSynch.Add(BEDTIME_LIP_SYNCH); }

void BedtimeNISScene::Enter()
{
    // Counted on entry, so a scene left early by a tap still counts its night.
    CountNight();
    const il::Vector2 middle(il::Fixed(160), il::Fixed(120));
    m_pQuilla = NewAnim("Quilla_LipFlap_Bedtime", BEDTIME_QUILLA_DEPTH, middle);
    m_pQuilla->Play(il::HashLiteral("Idle24"), 0);
    m_pDad = NewAnim("Dad_LipFlap_Bedtime", DAD_DEPTH, middle);
    m_pDad->Play(il::HashLiteral("Bed_Listen"), 0);
    InitLipSynchData4BedtimeNISScene();

    // The opening wait comes first, and the exit step appended last runs only after the items of
    // both clips.
    sequencer.AppendItem(new ilfw::WaitSeqItem(explore::OPENING_WAIT_MS));
    // The random result indexes a row of CLIPS directly.
    const il::u32 dialogue = il::GameHost::s_pGameHost->GetRandomU32(BedtimeNISScenees::COUNT);
    for (const char* clip : BedtimeNISScenees::CLIPS[dialogue])
        QueueLine(clip);
    sequencer.AppendItem(
        new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<BedtimeNISScene, &BedtimeNISScene::DoNIS_Exit>, this));
    // Any carried bone is dropped at every bedtime.
    explore::Save().SetData_BoneCarried(false);
    GameSimpleNavScene::Enter();
}

void BedtimeNISScene::QueueLine(const char* clip)
{
    // The speaker code's first letter: "QU" is hers, anything else Dad's.
    const bool hers = clip[2] == 'Q';
    il::TileAnimation* speaker = hers ? m_pQuilla : m_pDad;
    il::TileAnimation* listener = hers ? m_pDad : m_pQuilla;
    const il::u32 listening = il::HashString(hers ? "Bed_Listen" : "Idle24");
    using SetLoop = ilfw::ClassFuncSeqItemWithParam<bool>;
    using Play = ilfw::ClassFuncSeqItemWithParam<il::u32>;
    auto setLoop = &ilfw::ClassFuncWithParam<il::TileAnimation, bool, &il::TileAnimation::SetLoop>;
    // The speaker stops looping so its spoken sequence can end, and the listener loops. All three
    // steps carry the skippable id.
    sequencer.AppendItem(new SetLoop(setLoop, speaker, false, explore::SKIPPABLE_ID));
    sequencer.AppendItem(new SetLoop(setLoop, listener, true, explore::SKIPPABLE_ID));
    sequencer.AppendItem(new Play(&ilfw::ClassFuncWithParam<il::TileAnimation, il::u32, &il::TileAnimation::Play>,
                                  listener, listening, explore::SKIPPABLE_ID));
    PlayVo(speaker, &sequencer, clip, true);
}

void BedtimeNISScene::Update(il::u32 ms)
{
    // The tap is read before the base update. The flag stops a second tap from calling EndScene
    // again.
    if (NisLipSynch::TouchJustDown() && !m_bExitRequested)
    {
        DoNIS_Exit();
        m_bExitRequested = true;
    }
    GameSimpleNavScene::Update(ms);
}

void BedtimeNISScene::DoNIS_Exit() { NisLipSynch::EndScene(NIGHT_TO_DAY_STEP); }
} // namespace game
