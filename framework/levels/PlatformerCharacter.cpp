/*
 * Implements the platformer character. Update refreshes the head position, runs the state machine
 * and passes the animation's sound and state markers to the current state. It then reports
 * animation end and adds gravity. Rigs are set up after the base physics and refreshed before each
 * physics phase. TakeDamage counts each damage id once and calls Die at zero health. The
 * pass-through handler lets a character pass into one-way platforms from below or the side.
 */
#include "framework/levels/PlatformerCharacter.h"

#include "engine/core/ContextPool.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/sound/SoundManager.h"
#include "framework/levels/PlatformerCharacterState.h"

namespace ilfw
{
IL_DEFINE_RTTI(PlatformerCharacter, "PlatformerCharacter", il::Character)

const il::Fixed PlatformerCharacter::s_xHeadAdjustment = il::Fixed(8);

namespace
{
// The tile animation's stand-in for "whatever sequence is playing".
const il::u32 CURRENT_SEQUENCE = 0xB88B88E1u;
// The pass-through pool is looked up by this hashed name on every contact.
const il::u32 PASSTHROUGH_POOL = il::HashLiteral("passthroughPlatform");
const il::u32 FLASH_MS = 400;
} // namespace

// The head position is (-1, -1) until the first Update computes it.
PlatformerCharacter::PlatformerCharacter(il::ContextPool& pool, il::TileAnimData* data)
    : il::Character(pool, data), m_gravityX(), m_gravityY(il::Fixed::FromRaw(0xCCCC)), m_iHealth(10),
      m_uLastDamageId(0xFFFFFFFFu), m_bArenaGuard(false), m_eFacing(Facing::eRight),
      m_vMoveDirection(il::Fixed(1), il::Fixed(), il::Fixed()), m_uHeadPoint(0),
      m_passthroughHandler{
          this, il::ResolveHandlerCallback<PlatformerCharacter, &PlatformerCharacter::OnPassthroughCollision>},
      m_vHeadPosition(il::Fixed(-1), il::Fixed(-1)), m_bGravityOff(false), m_bFlipWithFacing(true)
{
}

// Base Init comes first; then the derived states are registered before InitStateMachine makes one
// of them current.
void PlatformerCharacter::Init()
{
    il::Character::Init();
    SetStateMachineStates();
    InitStateMachine();
}

// Rigs are created only after the base physics exists.
void PlatformerCharacter::InitializePhysics()
{
    il::Character::InitializePhysics();
    InitRigs();
}

// Rigs are refreshed before the base physics step reads the character.
void PlatformerCharacter::PrePhysics()
{
    UpdateRigs();
    il::Character::PrePhysics();
}

void PlatformerCharacter::PostPhysics()
{
    UpdateRigs();
    il::Character::PostPhysics();
}

PlatformerCharacterState* PlatformerCharacter::CurrentState() const
{
    il::StateBase* state = m_states.GetCurrentState();
    // A current state that is not a PlatformerCharacterState also gives null.
    if (!il::IsKindOf<PlatformerCharacterState>(state))
        return nullptr;
    return static_cast<PlatformerCharacterState*>(state);
}

void PlatformerCharacter::Update(il::u32 ms)
{
    // The head position is computed first, so states see this frame's value.
    CalculateHeadPosition();
    if (m_states.GetCurrentState() != nullptr)
        m_states.Update(ms);
    // Markers are dispatched after the state machine update, so a state switched this update
    // receives them.
    DispatchCallbacks();
    PlatformerCharacterState* state = CurrentState();
    if (state != nullptr && m_pAnimation->IsAnimEnded())
        state->OnAnimEnd();
    if (!m_bGravityOff)
        ApplyGravity();
}

void PlatformerCharacter::ApplyGravity()
{
    m_particle.m_vAcceleration += il::Vector3(m_gravityX, m_gravityY, il::Fixed());
}

void PlatformerCharacter::DispatchCallbacks()
{
    const il::u32 sound = m_pAnimation->GetCallback(SOUND_MARKER_SERIES);
    // A callback value of zero means nothing is pending in that series.
    if (sound != 0)
    {
        m_pAnimation->ClearPendingCallback(SOUND_MARKER_SERIES);
        SoundCallback(sound);
    }
    const il::u32 marker = m_pAnimation->GetCallback(STATE_MARKER_SERIES);
    if (marker != 0)
    {
        m_pAnimation->ClearPendingCallback(STATE_MARKER_SERIES);
        StateCallback(marker);
    }
}

void PlatformerCharacter::SoundCallback(il::u32 value)
{
    if (PlatformerCharacterState* state = CurrentState())
        state->OnSoundCallback(value);
}

void PlatformerCharacter::StateCallback(il::u32 value)
{
    if (PlatformerCharacterState* state = CurrentState())
        state->OnStateMarker(value);
}

void PlatformerCharacter::CalculateHeadPosition()
{
    // The animation's head point is used when one is set and present in the current sequence;
    // otherwise the head position is taken from the hull.
    if (m_uHeadPoint != 0 && m_pAnimation->HasPoint(m_uHeadPoint, -1, CURRENT_SEQUENCE))
    {
        m_vHeadPosition = m_pAnimation->GetPoint(m_uHeadPoint, -1, CURRENT_SEQUENCE).xy();
        return;
    }
    const il::Fixed halfWidth = m_collisionHull.GetWidth() / 2;
    const il::Fixed halfHeight = m_collisionHull.GetHeight() / 2;
    const il::Fixed ahead = m_eFacing == Facing::eLeft ? -halfWidth : halfWidth;
    // For example, a 20 by 40 hull at (100, 200) facing left gives a head at (90, 172).
    m_vHeadPosition =
        il::Vector2(m_particle.m_vPosition.x + ahead, m_particle.m_vPosition.y - s_xHeadAdjustment - halfHeight);
}

il::Vector2 PlatformerCharacter::GetHeadPosition() { return m_vHeadPosition; }

void PlatformerCharacter::SetDirection(Facing::eFacing facing)
{
    // Setting the same facing again does nothing, so the flip is not re-applied.
    if (facing == m_eFacing)
        return;
    m_eFacing = facing;
    if (m_bFlipWithFacing)
        m_pAnimation->SetHFlip(facing == Facing::eLeft);
}

void PlatformerCharacter::SetMoveDirection(il::Vector3& direction) { m_vMoveDirection = direction; }
void PlatformerCharacter::SetMoveDirection(const il::Vector3& direction) { m_vMoveDirection = direction; }

bool PlatformerCharacter::TakeDamage(int amount, il::RTTIBase* source, unsigned int damageId)
{
    // Two contacts reporting damage id 7 cost health only once.
    if (damageId == m_uLastDamageId)
        return false;
    m_uLastDamageId = damageId;
    const il::Fixed fifth = il::Fixed::FromRaw(0x3333);
    m_pAnimation->ModulateColor(il::Vector3(il::Fixed(1), fifth, fifth),
                                il::Vector3(il::Fixed(1), il::Fixed(1), il::Fixed(1)), FLASH_MS);
    // Health stops at 0: with health 3, a hit of 5 leaves 0 and calls Die.
    m_iHealth = amount >= m_iHealth ? 0 : m_iHealth - amount;
    if (m_iHealth == 0)
        Die(source);
    return true;
}

void PlatformerCharacter::Die(il::RTTIBase*)
{
    // A run value of -1 returns early, and the guard flag stays as it was.
    if (m_iRunValue == -1)
        return;
    SetArenaGuard(false);
}

bool PlatformerCharacter::HandleAction(il::u32 key, il::u32 value)
{
    switch (key)
    {
    case DIRECTION_KEY:
        // A value of 1 faces right; any other value faces left.
        SetDirection(value == 1 ? Facing::eRight : Facing::eLeft);
        return true;
    case ARENA_GUARD_KEY:
        SetArenaGuard(value != 0);
        return true;
    default:
        return il::Character::HandleAction(key, value);
    }
}

void PlatformerCharacter::PlayAttenuatedSound(const char* name, il::u32 category)
{
    // With no sound manager the sound is skipped; otherwise it plays at volume 100.
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->PlayFromGroup(name, category, 100);
}

void PlatformerCharacter::PlayAttenuatedSound(const std::string& name, il::u32 category)
{
    PlayAttenuatedSound(name.c_str(), category);
}

il::u32 PlatformerCharacter::CalculateSoundVolumeAttenuation(const il::Camera&, il::u32 volume) { return volume; }

bool PlatformerCharacter::OnPassthroughCollision(const il::CollisionInfo& info)
{
    const il::PhysicsContext* physics = m_contextPool.m_pPhysicsContext;
    const il::CollisionPool* platforms = physics != nullptr && physics->m_pCollisionPoolMap != nullptr
                                             ? physics->m_pCollisionPoolMap->GetPool(PASSTHROUGH_POOL)
                                             : nullptr;
    // Contacts outside the pass-through pool, or any contact when the pool cannot be found, stay
    // solid.
    if (platforms == nullptr || info.m_pOther == nullptr || info.m_pOtherPool != platforms)
        return true;
    // Tops are centre y minus half the height, so y grows downward.
    const il::Fixed platformTop = info.m_pOther->getPosition().y - info.m_pOther->GetHeight() / 2;
    const il::Fixed halfHeight = m_collisionHull.GetHeight() / 2;
    const il::Fixed bottom = m_collisionHull.getPosition().y + halfHeight;
    const il::Fixed previousBottom = m_particle.m_vPreviousPosition.y + halfHeight;
    // Less than a pixel of overlap: standing on it, held as usual.
    if (bottom - platformTop < il::Fixed(1))
        return true;
    // For example, a platform top of 95 with a previous bottom of 94 holds the character; a
    // previous bottom of 97, coming from below, lets it pass.
    return platformTop >= previousBottom;
}
} // namespace ilfw
