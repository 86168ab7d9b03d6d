#pragma once
// The entity most moving things of the game build on: a tile animation that is its
// visible body and a physics particle with a box hull that is its collision body.
// Before each physics step the box is fitted to a rectangle series ("Collision" by
// default) of the animation's current frame; after the step the animation is moved
// to where physics put the particle. The scene (through the context pool) supplies
// the animation and physics engines, and subclasses or the scene put the hull into
// the collision pool they choose. Owned by an agent container, which deletes it.
#include "engine/physics/Particle.h"
#include "engine/physics/RectangleHull.h"
#include "engine/world/Entity.h"

namespace il
{
class AnimInfo;
class TileAnimData;
class TileAnimation;

class Character : public Entity
{
    IL_DECLARE_RTTI

public:
    // The animation is made from the data, which must outlive the character.
    Character(ContextPool& pool, TileAnimData* data);
    // Leaves the animation and physics engines and deletes the animation.
    ~Character() override;

    // Sets up the particle and hull, enables (joining the engines), then fits the
    // hull to the animation.
    void Init() override;
    void Update(u32 /*ms*/) override {}
    Animation* GetAnimation() override;
    // Moving a character moves its animation; the particle follows at the next
    // PrePhysics.
    void SetPosition(const Vector3& position) override;
    Vector3 GetPosition() const override;
    void PrePhysics() override;
    void PostPhysics() override;
    // The particle joins or leaves the physics engine; the hull's pool membership is
    // left alone.
    void AddToPhysicsEngine() override;
    void RemoveFromPhysicsEngine() override;

    virtual TileAnimation* GetTileAnimation();
    virtual Vector3 GetPosition();
    virtual const Vector3& GetPositionReference() const;
    // Keeps the animation's depth.
    virtual void SetPosition(const Vector2& position);
    virtual void SetDepth(Fixed depth);
    virtual Fixed GetDepth();
    virtual RectangleHull& GetCollisionHull();
    virtual const RectangleHull& GetCollisionHull() const;
    // In units per physics step.
    virtual Vector3 GetVelocity();
    virtual void SetVelocity(Vector3 velocity);
    // The z velocity becomes 0.
    virtual void SetVelocity(Vector2 velocity);
    // Stops x and y; z keeps its velocity.
    virtual void KillVelocity();
    // Contacts reported by the hull's notifier chain; subclasses react here.
    virtual void OnCollision(const CollisionInfo& info);
    virtual void InitializePhysics();
    virtual void AddToAnimationEngine();
    virtual void RemoveFromAnimationEngine();
    // Centres the particle on the collider rectangle of the current frame (at the
    // animation's depth) and sizes the hull to it, keeping the velocity. Without that
    // rectangle the hull shrinks to nothing at the origin.
    virtual void SizeCollisionToAnimRect();

    // The rectangle series used from the next fitting on.
    void SetCollider(u32 name);
    // Anchors the animation on that point series: its drawing and world position are
    // offset by the point.
    void SetRegistration(u32 name);
    void InitTileAnimation(TileAnimData* data);
    void UnloadTileAnimation();

    Particle& GetParticle() { return m_particle; }
    const Vector3& GetColliderOffset() const { return m_colliderOffset; }
    u32 GetCollider() const { return m_uCollider; }
    u32 GetRegistration() const { return m_uRegistration; }

protected:
    void EnableImpl() override;
    void DisableImpl() override;

    Particle m_particle;
    RectangleHull m_collisionHull;
    CollisionNotifier m_collisionNotifier;
    // Animation position minus particle position, as of the last fitting.
    Vector3 m_colliderOffset;
    TileAnimation* m_pAnimation;
    AnimInfo* m_pAnimInfo;
    u32 m_uCollider;
    u32 m_uRegistration;
    // Set at construction and by InitializePhysics; kept for subclasses, read by nothing here.
    bool m_bFlag;
};
} // namespace il
