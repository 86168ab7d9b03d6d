/*
 * Runs the living-room heroine as a platformer character whose visible animation belongs to the
 * talking part. Because GetTileAnimation returns her idle animation, the Collision rectangle, the
 * reset pose and the callbacks all read that animation. Every physics pass resizes the interaction
 * hull before and after the base step. Joining and leaving physics adds or removes the body and
 * interaction hulls in named pools, guarded by a flag, and the idle state is the one registered
 * state.
 */
#include "game/explore/StoryWalker.h"

#include "engine/core/ContextPool.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/physics/CollisionPoolMap.h"
#include "game/explore/WalkingSet.h"

namespace game
{
// The class is registered with PlatformerCharacter as its RTTI base.
IL_DEFINE_RTTI(StoryWalker, "StoryWalker", ilfw::PlatformerCharacter)

const il::Fixed StoryWalker::InteractionWidth = il::Fixed(28);
const il::Fixed StoryWalker::InteractionHeight = il::Fixed(52);

namespace
{
const il::u32 IDLE_STATE = il::HashLiteral("Idle");
const il::u32 COLLISION_RECT = il::HashLiteral("Collision");
} // namespace

// The interaction hull follows m_particle at the 28 by 52 default until SetAuxHullsAndParticles
// resizes it. The casts through StoryPlayer pick one RTTIBase among the several bases, and that
// base is given as the owner of both the hull and the idle state.
StoryWalker::StoryWalker(il::ContextPool& pool, ilfw::Sequencer& sequencer, il::TileAnimData* data)
    : StoryPlayer(pool, data), ExplorationQuilla(pool, &sequencer, false),
      m_interactionHull(&m_particle, InteractionWidth, InteractionHeight, il::Fixed(0), il::Fixed(1),
                        &m_interactionNotifier, static_cast<il::RTTIBase*>(static_cast<StoryPlayer*>(this)),
                        il::Fixed(1000)),
      m_interactionNotifier{static_cast<void*>(this),
                            &il::HullCallback<StoryWalker, &StoryWalker::OnInteractionCollision>, nullptr},
      m_idleState(*static_cast<StoryPlayer*>(this), IDLE_STATE)
{
    // The default walking set is stored here, and the walker's own animation is hidden.
    SetMovementHashes(WalkingSet::DRESS);
    m_pAnimation->SetVisible(false);
}

StoryWalker::~StoryWalker()
{
    // The character part's destructor only takes the particle out.
    if (m_bInPhysics)
        RemoveFromPhysicsEngine();
}

// The library name is ignored; only the sequence names are hashed.
void StoryWalker::SetMovementHashes(const char*, const char* hold, const char* left, const char* right,
                                    const char* rightWalkToFront, const char* frontToRightWalk,
                                    const char* leftWalkToFront, const char* frontToLeftWalk)
{
    HashNames(hold, left, right, rightWalkToFront, frontToRightWalk, leftWalkToFront, frontToLeftWalk);
    // frontHold, filled in by HashNames, becomes the only idle sequence.
    SetIdleSequences({frontHold});
}

void StoryWalker::SetMovementHashes(const WalkingSet& set)
{
    SetMovementHashes(set.library, set.frontHold, set.leftWalk, set.rightWalk, set.rightToFront, set.frontToRight,
                      set.leftToFront, set.frontToLeft);
}

void StoryWalker::Init()
{
    // A fixed idle sequence is set and the hull is sized before the base Init runs. Reset then
    // plays frontHold at the current position.
    SetIdleSequences({il::HashLiteral("Front_Pose_Hold")});
    SetAuxHullsAndParticles();
    StoryPlayer::Init();
    // Reset ignores its argument, so passing the current position only satisfies the signature.
    Reset(il::Character::GetPosition());
}

void StoryWalker::Reset(const il::Vector3&)
{
    SetFlipWithFacing(false);
    SetAuxHullsAndParticles();
    il::RectangleHull& body = GetCollisionHull();
    // The hull is re-enabled only when it is off, and it is marked dirty so the physics picks up
    // the change.
    if (!body.IsEnabled())
    {
        body.SetEnabled(true);
        body.SetDirty(true);
    }
    SetGravityOff(true);
    // Controller 0 is cleared only when an input system exists.
    if (il::Input::s_pInput != nullptr)
        il::Input::s_pInput->GetController(0)->Clear();
    GetTileAnimation()->Play(frontHold, 0);
}

void StoryWalker::SetAuxHullsAndParticles()
{
    // The rectangle comes from the current sequence of the heroine's animation. For example, left
    // -10 and right 18 give a width of 28.
    const il::Rectangle rect = GetTileAnimation()->GetLocalRect(COLLISION_RECT, -1, il::AnimFile::CURRENT_SEQUENCE);
    m_interactionHull.SetWidth(rect.right - rect.left);
    m_interactionHull.SetHeight(rect.bottom - rect.top);
    m_interactionHull.SetDirty(true);
}

void StoryWalker::Update(il::u32 ms) { StoryPlayer::Update(ms); }

void StoryWalker::PrePhysics()
{
    // The hull is resized before the base step, so the physics runs with the current rectangle.
    SetAuxHullsAndParticles();
    StoryPlayer::PrePhysics();
}

void StoryWalker::PostPhysics()
{
    StoryPlayer::PostPhysics();
    // The hull is resized again after the base post-physics, so it matches whatever rectangle that
    // work leaves.
    SetAuxHullsAndParticles();
}

il::CollisionPool* StoryWalker::Pool(const char* name)
{
    // With no physics context or pool map, every pool lookup returns null.
    il::PhysicsContext* physics = m_contextPool.m_pPhysicsContext;
    if (physics == nullptr || physics->m_pCollisionPoolMap == nullptr)
        return nullptr;
    return physics->m_pCollisionPoolMap->GetPool(il::HashString(name));
}

void StoryWalker::AddToPhysicsEngine()
{
    // The flag makes a repeated add do nothing. It is set even when neither pool exists, before
    // the base joins physics.
    if (m_bInPhysics)
        return;
    // A scene without these pools (none of the game's) gets no hulls.
    if (il::CollisionPool* pool = Pool("PlayerCollision"))
        pool->addHull(&GetCollisionHull());
    if (il::CollisionPool* pool = Pool("PlayerInteraction"))
        pool->addHull(&m_interactionHull);
    m_bInPhysics = true;
    StoryPlayer::AddToPhysicsEngine();
}

void StoryWalker::RemoveFromPhysicsEngine()
{
    // The flag makes a repeated remove do nothing. The hulls leave their pools before the base
    // removal.
    if (!m_bInPhysics)
        return;
    if (il::CollisionPool* pool = Pool("PlayerCollision"))
        pool->removeHull(&GetCollisionHull());
    if (il::CollisionPool* pool = Pool("PlayerInteraction"))
        pool->removeHull(&m_interactionHull);
    m_bInPhysics = false;
    StoryPlayer::RemoveFromPhysicsEngine();
}

// This returns the talking part's idle animation.
il::TileAnimation* StoryWalker::GetTileAnimation() { return GetIdleAnim(); }

void StoryWalker::SetDepth(il::Fixed depth)
{
    // The depth goes both to the talking part and to the character's z, keeping x and y.
    ExplorationQuilla::SetDepth(depth);
    const il::Vector3 position = il::Character::GetPosition();
    il::Character::SetPosition(il::Vector3(position.x, position.y, depth));
}

void StoryWalker::InitializePhysics()
{
    StoryPlayer::InitializePhysics();
    // The elasticity is set after the base creates the body hull, so the hull has no bounce.
    GetCollisionHull().SetElasticity(il::Fixed(0));
}

void StoryWalker::InitRigs()
{
    // The "Body" rig uses the PlayerBody pool, which may be null. Its hits reach OnBodyHit, which
    // does nothing.
    m_bodyRig.Initialize(m_pAnimInfo, "Body", Pool("PlayerBody"),
                         &il::CollisionRigCallback<StoryWalker, &StoryWalker::OnBodyHit>, static_cast<void*>(this),
                         static_cast<StoryPlayer*>(this));
}

void StoryWalker::UpdateRigs() { m_bodyRig.UpdateRig(il::Fixed(0), il::Fixed(1)); }

// Adding only when absent lets this run more than once without duplicating the idle state.
void StoryWalker::SetStateMachineStates() { m_states.AddStateIfAbsent(&m_idleState); }

void StoryWalker::InitStateMachine() { m_states.InitStateMachine(IDLE_STATE); }

void StoryWalker::HandleInput(il::Controller& controller) { m_idleState.HandleInput(controller); }

// This dereferences the current state, so the state machine must already be initialized.
il::u32 StoryWalker::GetStateName() { return m_states.GetCurrentState()->GetId(); }

void StoryWalker::HandleCallbacks()
{
    // A value of 0 means no marker is pending. The pending marker is cleared before forwarding, so
    // it is handled only once.
    const il::u32 value = m_pAnimInfo->GetCallback(SOUND_MARKER_SERIES);
    if (value == 0)
        return;
    m_pAnimInfo->ClearPendingCallback(SOUND_MARKER_SERIES);
    OnSoundFXCallback(value);
}
} // namespace game
