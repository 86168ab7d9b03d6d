/*
 * Implements a collectable rose. The constructor fixes the rose in place and anchors it at Origin
 * with collider Hotspot0. Activate positions it and plays a throw (eThrown) at a depth chosen by
 * inFront. Update waits for the throw to end, then holds one of five random idle poses at idle
 * depth and switches to eLanded. IsActive requires both visibility and eLanded. The physics
 * overrides also put the hull into the "A5Rose" collision pool, and m_bInPool guards against
 * adding or removing it twice.
 */
#include "game/activities/a5/A5Rose.h"

#include "engine/core/ContextPool.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/physics/CollisionPool.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/sound/SoundManager.h"
#include "game/activities/a5/A5Shared.h"

#include <string>

IL_DEFINE_RTTI(game::A5Rose, "A5Rose", il::Character)

namespace game
{
namespace
{
// A landed rose sits at depth 50. During the throw it uses 29 or 31, depending on inFront.
const il::Fixed IDLE_DEPTH = 50;
const il::Fixed IN_FRONT_DEPTH = 29;
const il::Fixed BEHIND_DEPTH = 31;
using a5::EFFECTS;

il::TileAnimData* RoseData(il::ContextPool& pool)
{
    return pool.m_pAnimationContext->m_pAnimDataMap->GetAnimData("A5_Rose");
}
} // namespace

A5Rose::A5Rose(il::ContextPool& pool) : il::Character(pool, RoseData(pool)), m_eState(eLanded), m_bInPool(false)
{
    il::TileAnimation* animation = GetTileAnimation();
    animation->SetAnchor(il::HashLiteral("Origin"));
    animation->SetAnchorEnabled(true);
    animation->SetDepth(IDLE_DEPTH);
    SetCollider(il::HashLiteral("Hotspot0"));
    // A fixed particle keeps the physics step from moving the rose.
    GetParticle().m_bFixed = true;
}

A5Rose::~A5Rose()
{
    // Leaves the engines while still a rose, so that the hull leaves its pool too.
    Enable(false);
}

void A5Rose::Activate(il::Vector2 position, RoseDirection direction, bool inFront)
{
    SetPosition(position);
    il::TileAnimation* animation = GetTileAnimation();
    animation->SetVisible(true);
    animation->SetDepth(inFront ? IN_FRONT_DEPTH : BEHIND_DEPTH);
    m_eState = eThrown;
    // The flip is cleared before the throw because Update may have left it flipped at random.
    animation->SetHFlip(false);
    animation->Play(il::HashString(direction == eRight ? "ThrowRight" : "ThrowLeft"), 0);
}

void A5Rose::Update(il::u32)
{
    il::TileAnimation* animation = GetTileAnimation();
    // Only a thrown rose whose throw animation has ended goes on. Landed roses do nothing here.
    if (m_eState != eThrown || !animation->IsAnimEnded())
        return;
    il::GameHost& host = *il::GameHost::s_pGameHost;
    // The digit is '1' plus a draw below 5, so a draw of 3 holds "Idle4".
    const std::string idle = std::string("Idle") + static_cast<char>('1' + host.GetRandomU32(5));
    // Hold keeps the current flips. The horizontal flip is then drawn anew, so a landed rose faces
    // either way.
    animation->Hold(il::HashString(idle), 0, animation->GetHFlip(), animation->GetVFlip());
    animation->SetDepth(IDLE_DEPTH);
    animation->SetHFlip(host.GetRandomU32(2) == 1);
    m_eState = eLanded;
}

// A rose that is still being thrown, or is hidden, counts as inactive.
bool A5Rose::IsActive() { return GetTileAnimation()->IsVisible() && m_eState == eLanded; }

void A5Rose::Deactivate() { GetTileAnimation()->SetVisible(false); }

void A5Rose::WasCollected()
{
    // With no sound manager, the applause is skipped, but the rose is still hidden and its
    // observers are still told, in the order they were added.
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Play("SFX_BriefApplause", EFFECTS, 100);
    Deactivate();
    for (A5RoseObserver* observer : m_observers)
        observer->RoseWasCollected(this);
}

il::CollisionPool* A5Rose::RosePool()
{
    il::PhysicsContext* physics = m_contextPool.m_pPhysicsContext;
    if (physics == nullptr || physics->m_pCollisionPoolMap == nullptr)
        return nullptr;
    // Returns null when there is no physics context or pool map. In that case the hull is never
    // put into a pool.
    return physics->m_pCollisionPoolMap->GetPool(il::HashLiteral("A5Rose"));
}

void A5Rose::AddToPhysicsEngine()
{
    il::Character::AddToPhysicsEngine();
    il::CollisionPool* pool = RosePool();
    if (pool != nullptr && !m_bInPool)
        pool->addHull(&GetCollisionHull());
    // The flag records whether the hull is now in a pool, so a second add does nothing and a later
    // remove knows to take it out.
    m_bInPool = pool != nullptr;
}

void A5Rose::RemoveFromPhysicsEngine()
{
    il::Character::RemoveFromPhysicsEngine();
    il::CollisionPool* pool = RosePool();
    if (pool != nullptr && m_bInPool)
        pool->removeHull(&GetCollisionHull());
    // The flag is cleared even when no pool was found, since the hull cannot be in one.
    m_bInPool = false;
}
} // namespace game
