/*
 * Implements the heroine as a physical character: a movement animation and a hidden lip-flap
 * animation at one depth, a talker for her lines, and a skater that moves her and reports its
 * state changes back to her. Her mode gates the stylus, so only in free skating does a stroke
 * start a path, and only when it begins within START_RADIUS of her. Her hull joins her own
 * collision pool as well as the engine's, and roses are collected in her collision handler. Calls
 * she queues go on the sequencer given to SetSequencer and are dropped before one is set.
 */
#include "game/activities/a5/A5Quilla.h"

#include "engine/core/ContextPool.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/physics/CollisionInfo.h"
#include "engine/physics/CollisionPool.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/Sequencer.h"
#include "game/activities/a5/A5QuestionManager.h"
#include "game/activities/a5/A5QuillaTalker.h"
#include "game/activities/a5/A5Rose.h"
#include "game/activities/a5/A5Scene.h"
#include "game/activities/a5/A5Shared.h"

IL_DEFINE_RTTI(game::A5Quilla, "A5Quilla", il::Character)

namespace game
{
namespace
{
const il::Fixed QUILLA_DEPTH = 30;
using a5::EFFECTS;
using a5::ORIGIN;
using a5::SKIPPABLE;

il::TileAnimData* MovementData(il::ContextPool& pool)
{
    return pool.m_pAnimationContext->m_pAnimDataMap->GetAnimData("Quilla_Skating_Movement");
}

A5QuestionManager* QManOf(A5Scene* scene) { return scene != nullptr ? scene->GetQMan() : nullptr; }
} // namespace

const il::Fixed A5Quilla::START_RADIUS = 60;

A5Quilla::A5Quilla(il::ContextPool& pool, A5Scene* scene)
    : il::Character(pool, MovementData(pool)), m_eMode(eNone), m_bStylusTracing(false), m_uStopCount(0),
      m_pLipFlap(nullptr), m_pSequencer(nullptr), m_pTalker(nullptr), m_pSkater(nullptr), m_pScene(scene),
      m_bInPools(false)
{
    il::TileAnimation* movement = GetTileAnimation();
    movement->SetAnchor(ORIGIN);
    movement->SetAnchorEnabled(true);
    movement->SetDepth(QUILLA_DEPTH);

    il::AnimationContext* context = pool.m_pAnimationContext;
    // The lip-flap is her own animation. It is added to the engine hidden and shown in place of
    // the movement animation by ShowVoAnim. The destructor removes it from the engine and deletes
    // it.
    m_pLipFlap = new il::TileAnimation(context->m_pAnimDataMap->GetAnimData("Quilla_Skating_LipFlap"));
    m_pLipFlap->SetVisible(false);
    m_pLipFlap->SetAnchor(ORIGIN);
    m_pLipFlap->SetAnchorEnabled(true);
    m_pLipFlap->SetDepth(QUILLA_DEPTH);
    context->m_pAnimationEngine->AddAnimation(m_pLipFlap);

    m_pTalker = new A5QuillaTalker(this);
    m_pSkater = new A5QuillaSkater(this);
    // She listens to her own skater, so each of its state changes reaches OnSkateStateChange
    // below.
    m_pSkater->AddStateListener(this);
    SetCollider(il::HashLiteral("Hotspot0"));
    il::Particle& particle = GetParticle();
    // Zero acceleration means nothing adds to the velocity the skater sets in PrePhysics.
    particle.m_vAcceleration = il::Vector3(0, 0, 0);
}

A5Quilla::~A5Quilla()
{
    // Leaves the engines while still the heroine, so that the hull leaves its pool too.
    Enable(false);
    // The lip-flap leaves the engine before it is deleted, so the engine keeps no pointer to it.
    m_contextPool.m_pAnimationContext->m_pAnimationEngine->RemoveAnimation(m_pLipFlap);
    delete m_pLipFlap;
    delete m_pTalker;
    delete m_pSkater;
}

void A5Quilla::SetSequencer(ilfw::Sequencer* sequencer)
{
    // The talker gets the same sequencer, so her lines and the calls from QueueCall run in one
    // queue, in the order they were appended.
    m_pSequencer = sequencer;
    m_pTalker->SetSequencer(sequencer);
}

void A5Quilla::StartFigureTracing()
{
    // Figure mode has no drawn trail and a plain stop with no spin. Direction changes are forced,
    // so every new sector turns her at once (see NextDirection in the skater).
    m_eMode = eFigureTracing;
    m_pSkater->SetDrawPath(false);
    m_pSkater->SetSpinOnStop(false);
    m_pSkater->SetForceDirectionChange(true);
}

void A5Quilla::StartFreeSkating()
{
    m_eMode = eFreeSkating;
    m_pSkater->SetDrawPath(true);
    m_pSkater->SetSpinOnStop(true);
    m_pSkater->SetForceDirectionChange(false);
}

void A5Quilla::StartFinale()
{
    m_eMode = eFinale;
    m_pSkater->StartFinale();
}

void A5Quilla::FinalPose()
{
    // The applause is skipped when there is no sound manager. The finale mode makes
    // IsInFinishedState true and makes the stylus handlers ignore input.
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Play("SFX_MassiveApplause", EFFECTS, 100);
    m_eMode = eFinale;
    GetTileAnimation()->Play(il::HashLiteral("Quilla_End_Activity"), 0);
}

void A5Quilla::Idle()
{
    il::TileAnimation* movement = GetTileAnimation();
    movement->Hold(il::HashLiteral("Quilla_Facing_Down_Idle"), 0, movement->GetHFlip(), movement->GetVFlip());
}

void A5Quilla::ShowVoAnim()
{
    // The lip-flap is placed at her position once, here, and does not follow her afterwards.
    m_pLipFlap->SetPosition(GetTileAnimation()->GetPosition());
    GetTileAnimation()->SetVisible(false);
    m_pLipFlap->SetVisible(true);
}

void A5Quilla::ShowMovementAnim()
{
    GetTileAnimation()->SetVisible(true);
    m_pLipFlap->SetVisible(false);
}

void A5Quilla::QueueCall(void (*function)(void*))
{
    // Without a sequencer the call is neither queued nor run.
    if (m_pSequencer != nullptr)
        m_pSequencer->AppendItem(new ilfw::ClassFuncSeqItem(function, this, 0));
}

void A5Quilla::PlayVo(const std::string& clip, bool skippable, bool showMovement, bool idle)
{
    m_pTalker->PlayVo(clip, skippable);
    // Idle and then ShowMovementAnim are appended after the talker's call, so they run after
    // anything the talker put on the sequencer.
    if (idle)
        QueueCall(&ilfw::ClassFunc<A5Quilla, &A5Quilla::Idle>);
    if (showMovement)
        QueueCall(&ilfw::ClassFunc<A5Quilla, &A5Quilla::ShowMovementAnim>);
}

void A5Quilla::TracePoints(const std::vector<il::Vector2>& points)
{
    m_pSkater->TracePoints(points);
    m_eMode = eFigureTracing;
}

bool A5Quilla::IsFinishedTracing() const { return m_pSkater->IsFinishedTracing(); }

void A5Quilla::StylusDown(il::Vector2 p)
{
    // Any stroke in free skating hides the start spot. With a radius of 60, a touch 60 pixels from
    // her starts a path, while one 61 away is reported as a bad start and traces nothing.
    if (m_eMode != eFreeSkating)
        return;
    A5QuestionManager* manager = QManOf(m_pScene);
    if (manager != nullptr)
        manager->HideStartSpot();
    m_bStylusTracing = (p - GetPosition2()).magnitude() <= START_RADIUS;
    if (!m_bStylusTracing && manager != nullptr)
        manager->BadFreeSkateStart();
    if (m_bStylusTracing)
        m_pSkater->StartTracing();
}

void A5Quilla::StylusHeld(il::Vector2 p)
{
    if (m_eMode != eFreeSkating)
        return;
    // Every held sample in free skating ends the queued item with the SKIPPABLE id. Points are
    // added only for a stroke that began near her, and each is mapped onto the rink by the scene.
    if (m_pSequencer != nullptr)
        m_pSequencer->TerminateItemID(SKIPPABLE, true);
    if (m_bStylusTracing && m_pScene != nullptr)
        m_pSkater->AddTracePoint(m_pScene->GetSkatingRinkPoint(p));
}

void A5Quilla::Update(il::u32 ms) { m_pSkater->Update(ms); }

void A5Quilla::Draw() { m_pSkater->Draw(); }

void A5Quilla::PrePhysics()
{
    // The base runs first; then the skater sets this frame's velocity toward the next path point.
    il::Character::PrePhysics();
    m_pSkater->PrePhysics();
}

void A5Quilla::PostPhysics() { il::Character::PostPhysics(); }

il::CollisionPool* A5Quilla::QuillaPool()
{
    il::PhysicsContext* physics = m_contextPool.m_pPhysicsContext;
    // Returns null when there is no physics context or pool map.
    if (physics == nullptr || physics->m_pCollisionPoolMap == nullptr)
        return nullptr;
    return physics->m_pCollisionPoolMap->GetPool(il::HashLiteral("A5Quilla"));
}

void A5Quilla::AddToPhysicsEngine()
{
    il::Character::AddToPhysicsEngine();
    il::CollisionPool* pool = QuillaPool();
    // m_bInPools stops a second call from adding the hull twice. It ends up false whenever no pool
    // exists, so a later call made with a pool present still adds the hull.
    if (pool != nullptr && !m_bInPools)
        pool->addHull(&GetCollisionHull());
    m_bInPools = pool != nullptr;
}

void A5Quilla::RemoveFromPhysicsEngine()
{
    il::Character::RemoveFromPhysicsEngine();
    il::CollisionPool* pool = QuillaPool();
    // The hull is removed only if it was added, and the flag is cleared either way.
    if (pool != nullptr && m_bInPools)
        pool->removeHull(&GetCollisionHull());
    m_bInPools = false;
}

void A5Quilla::SetPosition(const il::Vector2& position) { il::Character::SetPosition(position); }

void A5Quilla::OnCollision(const il::CollisionInfo& info)
{
    if (info.m_pOther == nullptr)
        return;
    il::RTTIBase* owner = info.m_pOther->GetOwner();
    // Only hulls owned by an A5Rose count, matched by exact type id rather than by derivation.
    // Inactive roses are passed over.
    if (owner == nullptr || owner->GetTypeInfo()->id != A5Rose::typeInfo.id)
        return;
    A5Rose* rose = static_cast<A5Rose*>(owner);
    if (rose->IsActive())
        rose->WasCollected();
}

void A5Quilla::OnSkateStateChange(A5QuillaSkater::eSkateStates state)
{
    // Only coming to rest in free skating counts. The manager is told on stops 1, 4, 7 and so on,
    // because those counts leave 1 when divided by 3.
    if (m_eMode != eFreeSkating || state != A5QuillaSkater::eAtRest)
        return;
    ++m_uStopCount;
    if (m_uStopCount % 3 == 1)
        if (A5QuestionManager* manager = QManOf(m_pScene))
            manager->StylusUpDuringFreeSkate();
}
} // namespace game
