/*
 * Drives the heroine by queuing items on her own sequencer: each Play call appends set-up calls
 * that pick which of her two animations shows, streamed voice or effect clips, gesture lists
 * synced to a voice, body sequences and usually a return to idle. Items queued with id 1 are the
 * ones SkipSkippableContent ends, while id 0 items are left to run. Right-answer lines,
 * wrong-answer lines and tricks are dealt from random exhaustive lists filled in the constructor,
 * which also loads the gesture table from the clip rows below.
 */
#include "game/activities/a1/A1Quilla.h"

#include "engine/core/ContextPool.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/SyncAnimSeqItem.h"
#include "game/activities/a1/A1Shared.h"

namespace game
{
namespace
{
using a1::EFFECTS;
using a1::PRIORITY;
using a1::VOICE;
const il::Fixed DEPTH = 500;
const char* const WRONG_LINE_AFTER_ACTION = "QUQU0131";

// Gesture names per voice clip, turned into the list that PlayVo syncs on the talking animation; a
// clip without a row talks with no gestures.
const LipSynchRow LIP_SYNCH[] = {
    {"QUQU0120A", "Side6 Side24 Side6 Side12*2"},
    {"QUQU0121", "Front24 Front16 Front12 FromCamera"},
    {"QUQU0123", "ToCamera Front16 FromCamera"},
    {"QUQU0126", "Side16"},
    {"QUQU0127", "Side16"},
    {"QUQU0128", "Side12 Side6"},
    {"QUQU0129", "Side16"},
    {"QUQU0131", "Side16"},
    {"QUQU0135", "Front6 Front24 Front6 FromCamera"},
};

// The sequence, line and sound of trick 1 and 2.
struct Trick
{
    const char* sequence;
    const char* sound;
};

// Row 1 serves a dealt trick of 2, row 0 any other value.
const Trick TRICKS[] = {{"Trick1", "SFX_SurfTrick01"}, {"Trick2", "SFX_SurfTrick02"}};
const il::u32 FINALES = 3;
} // namespace

A1Quilla::A1Quilla(il::ContextPool* pool) : m_pPool(pool), m_pBody(nullptr), m_pVoAnim(nullptr)
{
    // Each list is reset only after all its entries are in, before the first deal.
    for (const std::string* line :
         {&m_dialogue.correct1, &m_dialogue.correct2, &m_dialogue.correct3, &m_dialogue.correct4})
        m_rightLines.Add(*line);
    for (const std::string* line : {&m_dialogue.wrong1, &m_dialogue.wrong2, &m_dialogue.wrong3, &m_dialogue.wrong4})
        m_wrongLines.Add(*line);
    m_tricks.Add(1);
    m_tricks.Add(2);
    m_rightLines.Reset();
    m_wrongLines.Reset();
    m_tricks.Reset();
    InitLipSynchData();
    il::AnimationContext* context = pool->m_pAnimationContext;
    // Both animations sit at one depth; ShowVoAnim and ShowActionAnim keep just one of them
    // visible.
    m_pBody = new il::TileAnimation(context->m_pAnimDataMap->GetAnimData("A1_Quilla"));
    m_pVoAnim = new il::TileAnimation(context->m_pAnimDataMap->GetAnimData("A1_Quilla_lipFlap"));
    for (il::TileAnimation* animation : {m_pBody, m_pVoAnim})
    {
        animation->SetDepth(DEPTH);
        context->m_pAnimationEngine->AddAnimation(animation);
    }
    // She starts on the looping idle with the body shown, before anything is queued.
    Idle();
}

A1Quilla::~A1Quilla()
{
    // Queued items point at both animations.
    m_sequencer.Empty();
    for (il::TileAnimation* animation : {m_pBody, m_pVoAnim})
    {
        m_pPool->m_pAnimationContext->m_pAnimationEngine->RemoveAnimation(animation);
        delete animation;
    }
}

void A1Quilla::InitLipSynchData() { AddLipSynchRows(m_lipSynch, LIP_SYNCH); }

std::vector<il::u32> A1Quilla::GetSequenceList(const std::string& clip) { return m_lipSynch[clip]; }

void A1Quilla::QueueSound(const std::string& clip, il::u32 category)
{
    m_sequencer.AppendItem(new ilfw::PlayStreamingSoundSeqItem(clip.c_str(), category, 0, true, PRIORITY));
}

void A1Quilla::QueueIdle()
{
    m_sequencer.AppendItem(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A1Quilla, &A1Quilla::Idle>, this, 0));
}

void A1Quilla::PlayVo(const std::string& clip, bool skippable, bool thenIdle)
{
    // The set-up, clip and gestures of one line share this id, so a skip ends them together; the
    // idle queued after them has id 0 and still runs.
    const il::u32 id = GetSeqId(skippable);
    m_sequencer.AppendItem(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A1Quilla, &A1Quilla::SetupForVo>, this, id));
    m_sequencer.AppendItem(new ilfw::PlayStreamingSoundSeqItem(clip.c_str(), VOICE, id, true, PRIORITY));
    m_sequencer.AppendItem(new ilfw::SyncAnimSeqItem(m_pVoAnim, GetSequenceList(clip), id));
    if (thenIdle)
        QueueIdle();
}

void A1Quilla::PlayAction(const std::string& sequence, bool skippable)
{
    const il::u32 id = GetSeqId(skippable);
    m_sequencer.AppendItem(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A1Quilla, &A1Quilla::SetupForAction>, this, id));
    m_sequencer.AppendItem(new ilfw::PlayAnimSequenceSeqItem(m_pBody, il::HashString(sequence), 0, false, id));
}

void A1Quilla::PlayToCamera(bool skippable)
{
    m_sequencer.AppendItem(
        new ilfw::PlayAnimSequenceSeqItem(m_pVoAnim, il::HashLiteral("ToCamera"), 0, false, GetSeqId(skippable)));
}

void A1Quilla::PlayIntro()
{
    PlayVo(m_dialogue.quillaIntro1, true, false);
    PlayToCamera(true);
    PlayVo(m_dialogue.quillaIntro2, true, true);
}

void A1Quilla::PlayCa() { PlayVo(m_rightLines.GetNext(), false, true); }

void A1Quilla::PlayWa()
{
    // For example, if the dealt line is the special one, the reaction plays first and the line
    // follows with gestures and then idle; any other line starts as a plain sound and the reaction
    // plays over it.
    const std::string line = m_wrongLines.GetNext();
    // That one line comes after the reaction, with gestures; the others over it.
    const bool after = line == WRONG_LINE_AFTER_ACTION;
    if (!after)
        QueueSound(line, VOICE);
    PlayAction("WrongAnswer", false);
    if (after)
        PlayVo(line, false, true);
    else
        QueueIdle();
}

void A1Quilla::PlayCaAndTrick()
{
    // The tricks alternate: the order shuffled at construction repeats.
    const il::u8 trick = m_tricks.Deal();
    // A dealt 2 turns her to the camera and speaks the second trick line with gestures; anything
    // else plays the first line as a sound only; either way the trick's sound, its body sequence
    // and idle follow.
    const Trick& row = TRICKS[trick == 2 ? 1 : 0];
    if (trick == 2)
    {
        PlayToCamera(false);
        PlayVo(m_dialogue.trickLine2, false, false);
    }
    else
    {
        QueueSound(m_dialogue.trickLine1, VOICE);
    }
    QueueSound(row.sound, VOICE);
    PlayAction(row.sequence, false);
    QueueIdle();
}

void A1Quilla::PlayOutro()
{
    PlayToCamera(true);
    PlayVo(m_dialogue.outro, true, false);
    // The draw plus one names the finale, so a draw of 0 picks "SFX_FinaleTrick01" and
    // "FinaleTrick1".
    const std::string finale = std::to_string(il::GameHost::s_pGameHost->GetRandomU32(FINALES) + 1);
    QueueSound("SFX_FinaleTrick0" + finale, EFFECTS);
    // No idle follows: she stays on the finale's last frame.
    PlayAction("FinaleTrick" + finale, true);
}

void A1Quilla::Idle()
{
    ShowActionAnim();
    // Idle loops until a later action switches looping off in SetupForAction.
    m_pBody->SetLoop(true);
    m_pBody->Play(il::HashLiteral("IdleLoop"), 0);
}

void A1Quilla::SetupForVo()
{
    // The talking animation plays its synced list once rather than looping.
    m_pVoAnim->SetLoop(false);
    ShowVoAnim();
}

void A1Quilla::SetupForAction()
{
    ShowActionAnim();
    m_pBody->SetLoop(false);
}

void A1Quilla::ShowVoAnim()
{
    m_pVoAnim->SetVisible(true);
    m_pBody->SetVisible(false);
}

void A1Quilla::ShowActionAnim()
{
    m_pBody->SetVisible(true);
    m_pVoAnim->SetVisible(false);
}
} // namespace game
