/*
 * Builds the heroine's tile animation on the pool's animation engine, starts her on Idle24 and
 * loads her lip-sync table once at construction. PlayVo then queues each voice clip on a
 * sequencer, together with the talking gestures the table lists for that clip name. The destructor
 * takes the animation back out of the engine before freeing it, and skips that step when the pool
 * has no animation context.
 */
#include "game/activities/a3/A3Quilla.h"

#include "engine/core/ContextPool.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/Sequencer.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/SyncAnimSeqItem.h"
#include "game/activities/a3/A3Shared.h"

namespace game
{
namespace
{
using a3::VOICE;
const il::u32 VOICE_PRIORITY = 100;
using a3::SKIPPABLE;

// Each row pairs a clip name with the gesture string handed to the sync item for that clip. PlayVo
// finds rows only by exact clip name, so a clip missing here plays without gestures.
const LipSynchRow LIP_SYNCH[] = {
    {"QUQU0154", "Idle16Talk Idle1*5 NodOnceTalk Idle12Talk Idle1*4 OneArmTalk Idle6Talk Idle1"},
    {"QUQU0155", "Idle6Talk Idle1*2 Idle16Talk Idle1"},
    {"QUQU0156", "Idle6Talk NodOnceTalk"},
    {"QUQU0157", "Nod3Talk Idle1*6"},
    {"QUQU0158", "OneArmTalk Idle1"},
    {"QUQU0159", "Idle16Talk"},
    {"QUQU0160", "HandHipTalk Idle1*3"},
    {"QUQU0161", "Idle6Talk NodOnceTalk Idle1*2"},
    {"QUQU0162", "Idle12Talk Nod3Talk Idle1*4"},
    {"QUQU0163", "Idle16Talk"},
    {"QUQU0164", "Idle6Talk Idle1*3 Nod3Talk"},
    {"QUQU0165b", "OneArmTalk Idle1*4"},
    {"QUQU0165c", "HandHipTalk Idle1*2"},
    {"QUQU0165d", "Idle16Talk Nod3Talk"},
    {"QUQU0165e", "Nod3Talk Idle1*2 Idle16Talk"},
    {"QUQU0165f", "Idle6Talk LookDownTalk Idle1"},
    {"QUQU0165g", "OneArmTalk Idle1*3"},
    {"QUQU0165h", "HandHipTalk Idle16Talk Idle1*2"},
    {"QUQU0165i", "OneArmTalk Idle6Talk"},
    {"QUQU0165j", "Nod3Talk Idle16Talk Idle1*4"},
    {"QUQU0165k", "Idle16Talk*2"},
    {"QUQU0165", "Idle16Talk LookDownTalk Idle6Talk Idle1"},
    {"QUQU0166", "Nod3Talk Idle1*4 OneArmTalk LookDownTalk Idle6Talk"},
    {"QUQU0167", "Idle16Talk LookDownTalk"},
    {"QUQU0168", "Idle16Talk Idle6Talk Idle1"},
    {"QUQU0169", "Idle6Talk Idle1*3 Idle16Talk"},
    {"QUQU0170", "Idle12Talk Idle1*2 Nod3Talk"},
};

// Returns null when the pool has no animation context, so the destructor can skip removal instead
// of dereferencing it.
il::AnimationEngine* EngineOf(const il::ContextPool* pool)
{
    return pool->m_pAnimationContext != nullptr ? pool->m_pAnimationContext->m_pAnimationEngine : nullptr;
}
} // namespace

A3Quilla::A3Quilla(il::ContextPool& pool) : m_pPool(&pool), m_pAnimation(nullptr)
{
    // Unlike the destructor, this assumes the pool already has its animation context and anim data
    // map when the heroine is created.
    il::AnimationContext* context = pool.m_pAnimationContext;
    m_pAnimation = new il::TileAnimation(context->m_pAnimDataMap->GetAnimData("A3_Quilla"));
    context->m_pAnimationEngine->AddAnimation(m_pAnimation);
    m_pAnimation->Play(il::HashLiteral("Idle24"), 0);
    InitLipSynchData();
}

A3Quilla::~A3Quilla()
{
    // Without an engine there is nothing to remove the animation from; it is deleted either way.
    if (il::AnimationEngine* engine = EngineOf(m_pPool))
        engine->RemoveAnimation(m_pAnimation);
    delete m_pAnimation;
}

void A3Quilla::InitLipSynchData() { AddLipSynchRows(m_lipSynch, LIP_SYNCH); }

void A3Quilla::PlayVo(ilfw::Sequencer& sequencer, const std::string& clip, bool skippable)
{
    // Voice and gestures get the same id, SKIPPABLE or 0, so anything that acts on sequencer items
    // by id treats the pair alike.
    const il::u32 id = skippable ? SKIPPABLE : 0;
    sequencer.AppendItem(new ilfw::PlayStreamingSoundSeqItem(clip.c_str(), VOICE, id, true, VOICE_PRIORITY));
    // A lookup never adds a row; the gesture player needs at least one gesture.
    const LipSynchData::const_iterator row = m_lipSynch.find(clip);
    if (row != m_lipSynch.end() && !row->second.empty())
        sequencer.AppendItem(new ilfw::SyncAnimSeqItem(m_pAnimation, row->second, id));
}

void A3Quilla::SetVisible(bool visible) { m_pAnimation->SetVisible(visible); }
} // namespace game
