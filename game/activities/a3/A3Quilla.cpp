#include "game/activities/a3/A3Quilla.h"

#include "engine/core/ContextPool.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/Sequencer.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/SyncAnimSeqItem.h"

namespace game
{
namespace
{
const il::u32 VOICE = 1;
const il::u32 VOICE_PRIORITY = 100;
const il::u32 SKIPPABLE = 1;

// One gesture repeated.
struct Gesture
{
    const char* name;
    int times;
};

struct LipSynchRow
{
    const char* clip;
    std::vector<Gesture> gestures;
};

const char* const I1 = "Idle1";
const char* const I6 = "Idle6Talk";
const char* const I12 = "Idle12Talk";
const char* const I16 = "Idle16Talk";
const char* const NOD = "NodOnceTalk";
const char* const NOD3 = "Nod3Talk";
const char* const ARM = "OneArmTalk";
const char* const HIP = "HandHipTalk";
const char* const DOWN = "LookDownTalk";

const LipSynchRow LIP_SYNCH[] = {
    {"QUQU0154", {{I16, 1}, {I1, 5}, {NOD, 1}, {I12, 1}, {I1, 4}, {ARM, 1}, {I6, 1}, {I1, 1}}},
    {"QUQU0155", {{I6, 1}, {I1, 2}, {I16, 1}, {I1, 1}}},
    {"QUQU0156", {{I6, 1}, {NOD, 1}}},
    {"QUQU0157", {{NOD3, 1}, {I1, 6}}},
    {"QUQU0158", {{ARM, 1}, {I1, 1}}},
    {"QUQU0159", {{I16, 1}}},
    {"QUQU0160", {{HIP, 1}, {I1, 3}}},
    {"QUQU0161", {{I6, 1}, {NOD, 1}, {I1, 2}}},
    {"QUQU0162", {{I12, 1}, {NOD3, 1}, {I1, 4}}},
    {"QUQU0163", {{I16, 1}}},
    {"QUQU0164", {{I6, 1}, {I1, 3}, {NOD3, 1}}},
    {"QUQU0165b", {{ARM, 1}, {I1, 4}}},
    {"QUQU0165c", {{HIP, 1}, {I1, 2}}},
    {"QUQU0165d", {{I16, 1}, {NOD3, 1}}},
    {"QUQU0165e", {{NOD3, 1}, {I1, 2}, {I16, 1}}},
    {"QUQU0165f", {{I6, 1}, {DOWN, 1}, {I1, 1}}},
    {"QUQU0165g", {{ARM, 1}, {I1, 3}}},
    {"QUQU0165h", {{HIP, 1}, {I16, 1}, {I1, 2}}},
    {"QUQU0165i", {{ARM, 1}, {I6, 1}}},
    {"QUQU0165j", {{NOD3, 1}, {I16, 1}, {I1, 4}}},
    {"QUQU0165k", {{I16, 2}}},
    {"QUQU0165", {{I16, 1}, {DOWN, 1}, {I6, 1}, {I1, 1}}},
    {"QUQU0166", {{NOD3, 1}, {I1, 4}, {ARM, 1}, {DOWN, 1}, {I6, 1}}},
    {"QUQU0167", {{I16, 1}, {DOWN, 1}}},
    {"QUQU0168", {{I16, 1}, {I6, 1}, {I1, 1}}},
    {"QUQU0169", {{I6, 1}, {I1, 3}, {I16, 1}}},
    {"QUQU0170", {{I12, 1}, {I1, 2}, {NOD3, 1}}},
};

il::AnimationEngine* EngineOf(const il::ContextPool* pool)
{
    return pool->m_pAnimationContext != nullptr ? pool->m_pAnimationContext->m_pAnimationEngine : nullptr;
}
} // namespace

A3Quilla::A3Quilla(il::ContextPool& pool) : m_pPool(&pool), m_pAnimation(nullptr)
{
    il::AnimationContext* context = pool.m_pAnimationContext;
    m_pAnimation = new il::TileAnimation(context->m_pAnimDataMap->GetAnimData("A3_Quilla"));
    context->m_pAnimationEngine->AddAnimation(m_pAnimation);
    m_pAnimation->Play(il::HashLiteral("Idle24"), 0);
    InitLipSynchData();
}

A3Quilla::~A3Quilla()
{
    if (il::AnimationEngine* engine = EngineOf(m_pPool))
        engine->RemoveAnimation(m_pAnimation);
    delete m_pAnimation;
}

void A3Quilla::InitLipSynchData()
{
    std::vector<il::u32> gestures;
    for (const LipSynchRow& row : LIP_SYNCH)
    {
        for (const Gesture& gesture : row.gestures)
            gestures.insert(gestures.end(), gesture.times, il::HashString(gesture.name));
        m_lipSynch[row.clip] = gestures;
        gestures.clear();
    }
}

void A3Quilla::PlayVo(ilfw::Sequencer& sequencer, const std::string& clip, bool skippable)
{
    const il::u32 id = skippable ? SKIPPABLE : 0;
    sequencer.AppendItem(new ilfw::PlayStreamingSoundSeqItem(clip.c_str(), VOICE, id, true, VOICE_PRIORITY));
    // A lookup never adds a row; the gesture player needs at least one gesture.
    const LipSynchData::const_iterator row = m_lipSynch.find(clip);
    if (row != m_lipSynch.end() && !row->second.empty())
        sequencer.AppendItem(new ilfw::SyncAnimSeqItem(m_pAnimation, row->second, id));
}

void A3Quilla::SetVisible(bool visible) { m_pAnimation->SetVisible(visible); }
} // namespace game
