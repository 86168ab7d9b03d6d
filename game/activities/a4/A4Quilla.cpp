/*
 * Builds the heroine's three pose animations in the constructor and keeps exactly one of them
 * visible through SetState. Each pose is created from its anim data, hidden, set looping and added
 * to the engine, and the destructor removes and deletes all three. Idle restarts the current
 * pose's Idle24 loop; the voice-line item calls it after a line. GetSequenceList reads the
 * lip-sync table built from LIP_SYNCH.
 */
#include "game/activities/a4/A4Quilla.h"

#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"

namespace game
{
namespace
{
// Only the cooking pose gets a position: anchored on its Origin at (320, 0) with depth 100. The
// intro and final poses are given depth 500 and no position.
const il::Fixed COOKING_DEPTH = 100;
const il::Fixed POSE_DEPTH = 500;
const il::Vector2 COOKING_POSITION(320, 0);

// In the order the table is built.
const LipSynchRow LIP_SYNCH[] = {
    {"QUQU0171", "Idle12Talk BothArms HandHip NodOnce"},
    {"QUQU0172", "Idle6Talk Idle1*2 Nod3 Idle1 Idle12Talk"},
    {"QUQU0173", "Idle16Talk Idle1*5 LookUp Idle1*9 NodOnce Idle1*2"},
    {"QUQU0174", "Idle12Talk Idle1*3 OneArm Idle1*7 Idle5Talk Idle1*5 Idle12Talk Idle1*3"},
    {"QUQU0175", "Idle16Talk Idle1*2 Nod3 Idle5Talk Idle1 Idle5Talk Idle1*3"},
    {"QUQU0176", "NodOnce Idle1*4 HandHip Idle1*3 Idle5Talk Idle6Talk Idle1*4"},
    {"QUQU0177", "Idle12Talk*2 Idle1*4"},
    {"QUQU0179", "Nod3 Idle1*5"},
    {"QUQU0180", "Idle12Talk*2"},
    {"QUQU0181", "Idle12Talk NodOnce"},
    {"QUQU0182", "Idle6Talk Idle1*2"},
    {"QUQU0183", "Idle5Talk Idle1*2"},
    {"QUQU0184", "Idle6Talk Idle1*2"},
    {"QUQU0185", "Idle5Talk Idle1*4"},
    {"QUQU0186", "Idle5Talk Idle1*3"},
    {"QUQU0187", "Idle6Talk Idle1*4"},
    {"QUQU0188", "Idle5Talk Idle6Talk"},
    {"QUQU0189", "Idle6Talk"},
    {"QUQU0190", "Idle6Talk Idle1*2"},
    {"QUQU0191", "Idle6Talk Idle1*2"},
    {"QUQU0192", "Idle12Talk NodOnce"},
    {"QUQU0193", "Idle6Talk Idle12Talk*2"},
    {"QUQU0194", "Idle16Talk"},
    {"QUQU0195", "Idle6Talk Idle12Talk Idle1*4 NodOnce Idle1*3"},
    {"QUQU0196", "Idle12Talk*2 Idle1*3"},
    {"QUQU0197", "Idle16Talk"},
    {"QUQU0198", "Idle16Talk"},
    {"QUQU0200", "Idle16Talk Idle1*3"},
    {"QUQU0201", "Idle16Talk Idle1*3"},
    {"QUQU0205", "NodOnce Idle1*2"},
    {"QUQU0207", "Idle6Talk Idle1 OneArm Idle1*3 Idle12Talk"},
    {"QUQU0207b", "Idle16Talk"},
    {"QUQU0207c", "LookUp"},
    {"QUQU0208", "Idle6Talk OneArm Idle1"},
    {"QUQU0209", "Idle6Talk Nod3"},
    {"QUQU0210", "Idle6Talk Idle1*6 Idle6Talk Idle12Talk*2 Idle1*2"},
    {"QUQU0211", "Idle12Talk*2 Nod3 Idle1"},
    {"QUQU0212", "OneArm Idle1*2"},
    {"QUQU0213", "Idle12Talk*2 Idle1*3"},
    {"QUQU0214", "Idle16Talk Idle1"},
    {"QUQU0215", "OneArm Idle12Talk Idle1*9 Idle12Talk*2 Idle1*2"},
    {"QUQU0216", "Idle6Talk Idle1"},
    {"QUQU0217", "Idle6Talk Idle1*2"},
    {"QUQU0218", "Idle6Talk Idle5Talk Idle1*4"},
    {"QUQU0219", "Idle12Talk Idle1*4"},
    {"QUQU0220", "Idle12Talk"},
    {"QUQU0221", "NodOnce Idle1"},
    {"QUQU0222", "NodOnce"},
    {"QUQU0223", "Idle12Talk"},
    {"QUQU0225", "Idle12Talk Idle1 OneArm Idle16Talk Idle1*5"},
    {"QUQU0226", "Nod3 Idle1*5 Idle6Talk Idle1*5 NodOnce Idle1*3"},
    {"QUQU0227", "Idle16Talk Idle1*4 BothArms Idle1*4"},
    {"QUQU0228", "Idle12Talk Nod3 Idle1"},
    {"QUQU0229", "Idle16Talk Idle1*2 OneArm Idle1*3"},
    {"QUQU0224", "BothArms Idle12Talk Idle1*3"},
    {"QUQU0202", "Idle16Talk Idle1"},
    {"QUQU0203", "Idle12Talk*2"},
    {"QUQU0204", "Idle6Talk Idle1*2 Idle16Talk Idle1"},
};
} // namespace

// The pool is copied into m_pool, and its animation context is used for every create, add and
// remove.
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
    // All three poses start hidden and looping, and join the engine before SetState(eCooking)
    // makes the cooking pose the visible current one.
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
        // Each pose leaves the engine before it is deleted.
        m_pool.m_pAnimationContext->m_pAnimationEngine->RemoveAnimation(animation);
        delete animation;
    }
}

il::TileAnimation* A4Quilla::MakeAnimation(const char* name)
{
    // The caller takes ownership; the constructor stores the result in a pose pointer.
    return new il::TileAnimation(m_pool.m_pAnimationContext->m_pAnimDataMap->GetAnimData(name));
}

void A4Quilla::SetState(eStates state)
{
    il::TileAnimation* const poses[] = {m_pIntro, m_pCooking, m_pFinal};
    for (il::TileAnimation* animation : poses)
        animation->SetVisible(false);
    // Indexed by state: eIntro 0, eCooking 1, eFinal 2. A value above eFinal falls back to the
    // cooking pose, for example 3 gives poses[1].
    m_pCurrent = poses[state <= eFinal ? state : eCooking];
    m_pCurrent->SetVisible(true);
    // The new pose always restarts its idle, even when it already was the current one.
    Idle();
}

void A4Quilla::Idle()
{
    // Looping is turned back on because A4QuillaVOSeqItem switches it off while a line plays.
    m_pCurrent->SetLoop(true);
    m_pCurrent->Play(il::HashLiteral("Idle24"), 0);
}

std::vector<il::u32> A4Quilla::GetSequenceList(const std::string& clip) const
{
    // find leaves the table unchanged for an unknown clip, and the result is a copy of the row's
    // list.
    const LipSynchData::const_iterator row = m_lipSynch.find(clip);
    return row != m_lipSynch.end() ? row->second : std::vector<il::u32>();
}

void A4Quilla::InitLipSynchData() { AddLipSynchRows(m_lipSynch, LIP_SYNCH); }
} // namespace game
