#include "game/activities/a4/A4Quilla.h"

#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"

namespace game
{
namespace
{
const il::Fixed COOKING_DEPTH = 100;
const il::Fixed POSE_DEPTH = 500;
const il::Vector2 COOKING_POSITION(320, 0);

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
const char* const I5 = "Idle5Talk";
const char* const I6 = "Idle6Talk";
const char* const I12 = "Idle12Talk";
const char* const I16 = "Idle16Talk";
const char* const NOD3 = "Nod3";
const char* const NOD = "NodOnce";
const char* const ARM = "OneArm";
const char* const ARMS = "BothArms";
const char* const HIP = "HandHip";
const char* const UP = "LookUp";

// In the order the table is built.
const LipSynchRow LIP_SYNCH[] = {
    {"QUQU0171", {{I12, 1}, {ARMS, 1}, {HIP, 1}, {NOD, 1}}},
    {"QUQU0172", {{I6, 1}, {I1, 2}, {NOD3, 1}, {I1, 1}, {I12, 1}}},
    {"QUQU0173", {{I16, 1}, {I1, 5}, {UP, 1}, {I1, 9}, {NOD, 1}, {I1, 2}}},
    {"QUQU0174", {{I12, 1}, {I1, 3}, {ARM, 1}, {I1, 7}, {I5, 1}, {I1, 5}, {I12, 1}, {I1, 3}}},
    {"QUQU0175", {{I16, 1}, {I1, 2}, {NOD3, 1}, {I5, 1}, {I1, 1}, {I5, 1}, {I1, 3}}},
    {"QUQU0176", {{NOD, 1}, {I1, 4}, {HIP, 1}, {I1, 3}, {I5, 1}, {I6, 1}, {I1, 4}}},
    {"QUQU0177", {{I12, 2}, {I1, 4}}},
    {"QUQU0179", {{NOD3, 1}, {I1, 5}}},
    {"QUQU0180", {{I12, 2}}},
    {"QUQU0181", {{I12, 1}, {NOD, 1}}},
    {"QUQU0182", {{I6, 1}, {I1, 2}}},
    {"QUQU0183", {{I5, 1}, {I1, 2}}},
    {"QUQU0184", {{I6, 1}, {I1, 2}}},
    {"QUQU0185", {{I5, 1}, {I1, 4}}},
    {"QUQU0186", {{I5, 1}, {I1, 3}}},
    {"QUQU0187", {{I6, 1}, {I1, 4}}},
    {"QUQU0188", {{I5, 1}, {I6, 1}}},
    {"QUQU0189", {{I6, 1}}},
    {"QUQU0190", {{I6, 1}, {I1, 2}}},
    {"QUQU0191", {{I6, 1}, {I1, 2}}},
    {"QUQU0192", {{I12, 1}, {NOD, 1}}},
    {"QUQU0193", {{I6, 1}, {I12, 2}}},
    {"QUQU0194", {{I16, 1}}},
    {"QUQU0195", {{I6, 1}, {I12, 1}, {I1, 4}, {NOD, 1}, {I1, 3}}},
    {"QUQU0196", {{I12, 2}, {I1, 3}}},
    {"QUQU0197", {{I16, 1}}},
    {"QUQU0198", {{I16, 1}}},
    {"QUQU0200", {{I16, 1}, {I1, 3}}},
    {"QUQU0201", {{I16, 1}, {I1, 3}}},
    {"QUQU0205", {{NOD, 1}, {I1, 2}}},
    {"QUQU0207", {{I6, 1}, {I1, 1}, {ARM, 1}, {I1, 3}, {I12, 1}}},
    {"QUQU0207b", {{I16, 1}}},
    {"QUQU0207c", {{UP, 1}}},
    {"QUQU0208", {{I6, 1}, {ARM, 1}, {I1, 1}}},
    {"QUQU0209", {{I6, 1}, {NOD3, 1}}},
    {"QUQU0210", {{I6, 1}, {I1, 6}, {I6, 1}, {I12, 2}, {I1, 2}}},
    {"QUQU0211", {{I12, 2}, {NOD3, 1}, {I1, 1}}},
    {"QUQU0212", {{ARM, 1}, {I1, 2}}},
    {"QUQU0213", {{I12, 2}, {I1, 3}}},
    {"QUQU0214", {{I16, 1}, {I1, 1}}},
    {"QUQU0215", {{ARM, 1}, {I12, 1}, {I1, 9}, {I12, 2}, {I1, 2}}},
    {"QUQU0216", {{I6, 1}, {I1, 1}}},
    {"QUQU0217", {{I6, 1}, {I1, 2}}},
    {"QUQU0218", {{I6, 1}, {I5, 1}, {I1, 4}}},
    {"QUQU0219", {{I12, 1}, {I1, 4}}},
    {"QUQU0220", {{I12, 1}}},
    {"QUQU0221", {{NOD, 1}, {I1, 1}}},
    {"QUQU0222", {{NOD, 1}}},
    {"QUQU0223", {{I12, 1}}},
    {"QUQU0225", {{I12, 1}, {I1, 1}, {ARM, 1}, {I16, 1}, {I1, 5}}},
    {"QUQU0226", {{NOD3, 1}, {I1, 5}, {I6, 1}, {I1, 5}, {NOD, 1}, {I1, 3}}},
    {"QUQU0227", {{I16, 1}, {I1, 4}, {ARMS, 1}, {I1, 4}}},
    {"QUQU0228", {{I12, 1}, {NOD3, 1}, {I1, 1}}},
    {"QUQU0229", {{I16, 1}, {I1, 2}, {ARM, 1}, {I1, 3}}},
    {"QUQU0224", {{ARMS, 1}, {I12, 1}, {I1, 3}}},
    {"QUQU0202", {{I16, 1}, {I1, 1}}},
    {"QUQU0203", {{I12, 2}}},
    {"QUQU0204", {{I6, 1}, {I1, 2}, {I16, 1}, {I1, 1}}},
};
} // namespace

A4Quilla::A4Quilla(il::ContextPool& pool)
    : m_pool(pool), m_pIntro(nullptr), m_pCooking(nullptr), m_pFinal(nullptr), m_pCurrent(nullptr)
{
    InitLipSynchData();
    m_pCooking = MakeAnimation("A4_Quilla");
    m_pCooking->SetAnchor(il::HashLiteral("Origin"));
    m_pCooking->SetPosition(il::Vector3(COOKING_POSITION, COOKING_DEPTH));
    m_pIntro = MakeAnimation("A4_QuillaIntro");
    m_pIntro->SetDepth(POSE_DEPTH);
    m_pFinal = MakeAnimation("A4_QuillaFinal");
    m_pFinal->SetDepth(POSE_DEPTH);
    for (il::TileAnimation* animation : {m_pIntro, m_pCooking, m_pFinal})
    {
        animation->SetVisible(false);
        animation->SetLoop(true);
        m_pool.m_pAnimationContext->m_pAnimationEngine->AddAnimation(animation);
    }
    SetState(eCooking);
}

A4Quilla::~A4Quilla()
{
    for (il::TileAnimation* animation : {m_pIntro, m_pCooking, m_pFinal})
    {
        m_pool.m_pAnimationContext->m_pAnimationEngine->RemoveAnimation(animation);
        delete animation;
    }
}

il::TileAnimation* A4Quilla::MakeAnimation(const char* name)
{
    return new il::TileAnimation(m_pool.m_pAnimationContext->m_pAnimDataMap->GetAnimData(name));
}

void A4Quilla::SetState(eStates state)
{
    il::TileAnimation* const poses[] = {m_pIntro, m_pCooking, m_pFinal};
    for (il::TileAnimation* animation : poses)
        animation->SetVisible(false);
    m_pCurrent = poses[state <= eFinal ? state : eCooking];
    m_pCurrent->SetVisible(true);
    Idle();
}

void A4Quilla::Idle()
{
    m_pCurrent->SetLoop(true);
    m_pCurrent->Play(il::HashLiteral("Idle24"), 0);
}

std::vector<il::u32> A4Quilla::GetSequenceList(const std::string& clip) const
{
    const LipSynchData::const_iterator row = m_lipSynch.find(clip);
    return row != m_lipSynch.end() ? row->second : std::vector<il::u32>();
}

void A4Quilla::InitLipSynchData()
{
    for (const LipSynchRow& row : LIP_SYNCH)
    {
        std::vector<il::u32>& gestures = m_lipSynch[row.clip];
        gestures.clear();
        for (const Gesture& gesture : row.gestures)
            gestures.insert(gestures.end(), gesture.times, il::HashString(gesture.name));
    }
}
} // namespace game
