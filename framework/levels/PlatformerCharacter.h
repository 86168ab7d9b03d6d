#pragma once
// Base of a physical side-view character: an il::Character with a state machine
// whose states receive the animation's sound and state markers, constant gravity, a
// facing direction that mirrors the animation, health with a once-per-hit damage
// rule and a death hook, a head position, sounds played from the character, a
// one-way-platform test and an arena-guard flag (an arena is done only when none of
// its platformer characters guards it). Concrete characters add their states in
// SetStateMachineStates, make one current in InitStateMachine, and install the
// pass-through handler on whichever hull should use it. Owned by its arena or the
// scene's agent engine like any agent.
#include "engine/core/StateMachine.h"
#include "engine/core/Vector2.h"
#include "engine/physics/CollisionInfo.h"
#include "engine/world/Character.h"

#include <string>

namespace il
{
class Camera;
}

namespace ilfw
{
class PlatformerCharacterState;

struct Facing
{
    enum eFacing
    {
        eLeft = -1,
        eRight = 1,
    };
};

class PlatformerCharacter : public il::Character
{
    IL_DECLARE_RTTI
public:
    // Callback series of the animation read each update.
    static const il::u32 SOUND_MARKER_SERIES = 0x0451252Cu;
    static const il::u32 STATE_MARKER_SERIES = 0x3DBD58FBu;
    // Level attribute keys.
    static const il::u32 DIRECTION_KEY = 0x0B886A44u;
    static const il::u32 ARENA_GUARD_KEY = 0x0F88B018u;
    // Height of the head above the collision box when the animation has no head point.
    static const il::Fixed s_xHeadAdjustment;

    PlatformerCharacter(il::ContextPool& pool, il::TileAnimData* data);
    ~PlatformerCharacter() override = default;

    // The character's own Init (physics with rigs, hull fitted), then the derived
    // states are set and one entered.
    void Init() override;
    void Update(il::u32 ms) override;
    bool HandleAction(il::u32 key, il::u32 value) override;
    void PrePhysics() override;
    void PostPhysics() override;
    void InitializePhysics() override;

    virtual il::Vector2 GetHeadPosition();
    // A memory sound of the loaded sound groups at full volume in that category.
    virtual void PlayAttenuatedSound(const char* name, il::u32 category);
    virtual void PlayAttenuatedSound(const std::string& name, il::u32 category);
    virtual void SetDirection(Facing::eFacing facing);
    virtual void SetMoveDirection(il::Vector3& direction);
    virtual void SetMoveDirection(const il::Vector3& direction);
    // False when the damage id is the last one counted: one hit, however many contacts
    // report it, costs health once. source must not be null.
    virtual bool TakeDamage(int amount, il::RTTIBase* source, unsigned int damageId);
    // The one-way-platform veto: false lets a contact with the pool
    // "passthroughPlatform" pass (the character came from below or the side).
    virtual bool OnPassthroughCollision(const il::CollisionInfo& info);
    virtual bool IsArenaGuard() const { return m_bArenaGuard; }
    virtual void SetArenaGuard(bool guard) { m_bArenaGuard = guard; }
    // Hit hooks for derived characters.
    virtual void OnDamageHit(int, const il::CollisionInfo&) {}
    virtual void OnBodyHit(int, const il::CollisionInfo&) {}
    virtual void OnFeelerHit(int, const il::CollisionInfo&) {}
    virtual void InitStateMachine() {}
    virtual void SetStateMachineStates() {}
    virtual void SwitchToState(il::u32 id) { m_states.SwitchToState(id); }
    virtual void InitRigs() {}
    virtual void UpdateRigs() {}
    // Only a character given a run value dies; it stops guarding its arena.
    virtual void Die(il::RTTIBase* source);
    // No attenuation by distance: the volume comes back unchanged.
    virtual il::u32 CalculateSoundVolumeAttenuation(const il::Camera& camera, il::u32 volume);
    virtual void ApplyGravity();
    // Sound markers before state markers, each cleared once taken.
    virtual void DispatchCallbacks();
    virtual void CalculateHeadPosition();
    virtual void StateCallback(il::u32 value);
    virtual void SoundCallback(il::u32 value);

    int GetHealth() const { return m_iHealth; }
    void SetHealth(int health) { m_iHealth = health; }
    Facing::eFacing GetFacing() const { return m_eFacing; }
    const il::Vector3& GetMoveDirection() const { return m_vMoveDirection; }
    void SetHeadPoint(il::u32 series) { m_uHeadPoint = series; }
    void SetGravityOff(bool off) { m_bGravityOff = off; }
    bool IsGravityOff() const { return m_bGravityOff; }
    il::Fixed GetGravityY() const { return m_gravityY; }
    void SetFlipWithFacing(bool flip) { m_bFlipWithFacing = flip; }
    il::ResolveHandler& GetPassthroughHandler() { return m_passthroughHandler; }
    il::StateMachine& GetStateMachine() { return m_states; }

protected:
    // The current state as a platformer state; null before the first is entered.
    PlatformerCharacterState* CurrentState() const;

    il::Fixed m_gravityX;
    il::Fixed m_gravityY;
    il::StateMachine m_states;
    int m_iHealth;
    il::u32 m_uLastDamageId;
    bool m_bArenaGuard;
    Facing::eFacing m_eFacing;
    il::Vector3 m_vMoveDirection;
    il::u32 m_uHeadPoint;
    il::ResolveHandler m_passthroughHandler;
    il::Vector2 m_vHeadPosition;
    bool m_bGravityOff;
    bool m_bFlipWithFacing;
};
} // namespace ilfw
