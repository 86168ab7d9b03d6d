/*
 * Plays the morning scene. After the opening wait it streams the waking clip and plays the body's
 * Idle sequence, then swaps the body for the lip-flap animation. It then says QUQU0014, and after
 * that one of seven rules of life, drawn so that none repeats until all seven have played. Finally
 * it exits to bedroom step 2. Enter builds both animations and queues the whole scene. A tap at
 * any moment ends it early, and the destructor empties the sequencers before deleting the
 * animations.
 */
#include "game/explore/MorningNISScene.h"

#include "engine/core/Debug.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/WaitSeqItem.h"
#include "game/explore/ExploreShared.h"
#include "game/shell/GameSaveGame.h"

namespace game
{
// DrawRuleOfLife's index picks the clip and is also that rule's bit in the saved mask.
const char* const csRulesOfLife[7] = {"QUQU0015", "QUQU0016", "QUQU0017", "QUQU0018",
                                      "QUQU0019", "QUQU0020", "QUQU0021"};

namespace
{
const il::u32 RULE_COUNT = 7;
// (1 << 7) - 1 = 0x7F, one bit per rule.
const il::u32 ALL_RULES = (1u << RULE_COUNT) - 1;
const il::Fixed NIS_DEPTH = il::Fixed(23);
const il::u32 BEFORE_RULE_MS = 500;
const il::u32 CLOSING_WAIT_MS = 750;
const il::u8 BEDROOM_STEP = 2;

// Her gestures of "Quilla_LipFlap_Bedtime" by clip; the waking clip has none.
const LipSynchRow MORNING_LIP_SYNCH[] = {
    {"QUQU0014", "Idle16Talk Idle1 Stretch Idle1 Idle1"},
    {"QUQU0015", "Nod3 Idle6Talk Idle1 OneArm Idle6Talk Idle1 LookDown Idle6Talk"},
    {"QUQU0016", "Nod3 Idle1*9 Stretch Idle16Talk Idle6Talk Idle1 Nod3 Idle6Talk"},
    {"QUQU0017", "Nod3 Idle6Talk Idle1 OneArm Idle6Talk Idle1 LookUp Idle6Talk"},
    {"QUQU0018", "Nod3 Idle1*9 Stretch Idle16Talk Idle6Talk Idle1*8 Nod3 Idle6Talk*3 Idle1*4 Idle16Talk"},
    {"QUQU0019", "Idle12Talk Idle12Talk Idle1 Stretch Idle1 Idle16Talk Idle1 NodOnce Idle1"},
    {"QUQU0020", "Idle12Talk Idle12Talk Idle1 Nod3 Idle1 OneArm Idle1"},
    {"QUQU0021", "Idle12Talk Idle12Talk Idle1 Idle1 Idle1 OneArm Idle1 LookUp NodOnce Idle1"},
};
} // namespace

MorningNISScene::MorningNISScene(bool firstVisit, const char* background, bool leftArrow, bool rightArrow)
    : GameSimpleNavScene(firstVisit, background, leftArrow, rightArrow)
{
}

MorningNISScene::~MorningNISScene()
{
    // Queued lines point at both animations.
    EmptySequencers();
    DeleteAnim(m_pBody);
    DeleteAnim(m_pLipFlap);
    m_lipSynch.Clear();
}

void MorningNISScene::InitLipSynchData4MorningNISScene() { m_lipSynch.Add(MORNING_LIP_SYNCH); }

// Saved bits above the seven rules are logged and dropped. When all seven are set, the mask
// restarts at 0. The draw is retried until it lands on a clear bit; for example, mask 0b0000101
// leaves indices 1, 3, 4, 5 and 6. The new bit is saved before the line is queued.
il::u32 MorningNISScene::DrawRuleOfLife()
{
    GameSaveGame& save = *GameSaveGame::s_pSaveGame;
    const il::u32 stored = save.GetData_MorningLinesPlayed();
    if ((stored & ~ALL_RULES) != 0)
        il::AutomationPrintf("MorningNISScene: morning line mask 0x%x has stray bits; only the rules' bits kept\n",
                             static_cast<unsigned>(stored));
    il::u32 mask = stored & ALL_RULES;
    if (mask == ALL_RULES)
        mask = 0;
    il::u32 index = il::GameHost::s_pGameHost->GetRandomU32(RULE_COUNT);
    while ((mask & (1u << index)) != 0)
        index = il::GameHost::s_pGameHost->GetRandomU32(RULE_COUNT);
    save.SetData_MorningLinesPlayed(mask | (1u << index));
    return index;
}

void MorningNISScene::Enter()
{
    const il::Vector2 middle(il::Fixed(160), il::Fixed(120));
    m_pBody = NewAnim("Quilla_MorningNIS", NIS_DEPTH, middle);
    m_pLipFlap = NewAnim("Quilla_LipFlap_Bedtime", NIS_DEPTH, middle);
    // The lip-flap stays hidden until SwitchQuillaVisibility swaps it in, after the body's Idle
    // sequence.
    m_pLipFlap->SetVisible(false);
    InitLipSynchData4MorningNISScene();

    sequencer.AppendItem(new ilfw::WaitSeqItem(explore::OPENING_WAIT_MS));
    sequencer.AppendItem(new ilfw::PlayStreamingSoundSeqItem("QUQU0013", explore::VOICE_CATEGORY, explore::SKIPPABLE_ID,
                                                             true, explore::SOUND_PRIORITY));
    sequencer.AppendItem(
        new ilfw::PlayAnimSequenceSeqItem(m_pBody, il::HashLiteral("Idle"), 0, false, explore::SKIPPABLE_ID));
    sequencer.AppendItem(
        new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<MorningNISScene, &MorningNISScene::SwitchQuillaVisibility>, this));
    PlayVo(m_pLipFlap, &sequencer, "QUQU0014", true);
    sequencer.AppendItem(new ilfw::WaitSeqItem(BEFORE_RULE_MS));
    // The rule is drawn and saved during Enter, so it counts as played even if a tap ends the
    // scene before it is said.
    PlayVo(m_pLipFlap, &sequencer, csRulesOfLife[DrawRuleOfLife()], true);
    sequencer.AppendItem(new ilfw::WaitSeqItem(CLOSING_WAIT_MS));
    sequencer.AppendItem(
        new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<MorningNISScene, &MorningNISScene::DoNIS_Exit>, this));
    GameSimpleNavScene::Enter();
}

void MorningNISScene::Update(il::u32 ms)
{
    // Only the first touch calls the exit. The flag stops later touches from ending the scene
    // again.
    if (NisLipSynch::TouchJustDown() && !m_bExitRequested)
    {
        DoNIS_Exit();
        m_bExitRequested = true;
    }
    GameSimpleNavScene::Update(ms);
}

void MorningNISScene::SwitchQuillaVisibility()
{
    m_pBody->SetVisible(false);
    m_pLipFlap->SetVisible(true);
}

void MorningNISScene::DoNIS_Exit() { NisLipSynch::EndScene(BEDROOM_STEP); }
} // namespace game
