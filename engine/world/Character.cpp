/*
 * Builds a character from tile animation data and keeps its physics particle and box hull in step
 * with that animation. The constructor makes the animation, selects the collider series and, when
 * the current sequence has one, the Feet anchor; Init then resets the particle and hull, runs
 * Entity::Init and fits the hull. Around each physics step, PrePhysics refits the hull and records
 * how far the animation sits from the particle, and PostPhysics moves the animation to the
 * particle plus that offset. Velocity is never stored: it is the particle's current position minus
 * its previous one.
 */
#include "engine/world/Character.h"

#include "engine/core/ContextPool.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/physics/FitToRect.h"
#include "engine/physics/PhysicsEngine.h"

#include <cassert>

namespace il
{
IL_DEFINE_RTTI(Character, "Character", Entity)

namespace
{
// The default collider series, named both in the constructor's initialiser list and by its
// SetCollider call.
const u32 COLLISION = HashLiteral("Collision");
// The point series that, when the animation has it, anchors the animation.
const u32 FEET = HashLiteral("Feet");
const Fixed HULL_DEPTH(1000);

// A particle at the origin, at rest, of mass 1.
void ResetParticle(Particle& particle)
{
    particle = Particle();
    // Mass and inverse mass are set together, so they stay consistent (1 and 1/1).
    particle.m_fMass = Fixed(1);
    particle.m_fInverseMass = Fixed(1);
    particle.m_bMoved = true;
}
} // namespace

Character::Character(ContextPool& pool, TileAnimData* data)
    : Entity(pool), m_collisionNotifier{nullptr, nullptr, nullptr}, m_pAnimation(nullptr), m_pAnimInfo(nullptr),
      m_uCollider(COLLISION), m_uRegistration(0), m_bFlag(true)
{
    // The particle is reset before the animation exists; the animation is made next.
    ResetParticle(m_particle);
    InitTileAnimation(data);
    SetCollider(COLLISION);
    // Without a Feet series the registration stays 0 and the animation is not anchored.
    if (m_pAnimation->GetPointSeries(FEET, AnimFile::CURRENT_SEQUENCE) != nullptr)
        SetRegistration(FEET);
    m_pAnimation->SetPosition(Vector3());
    // Previous position equals current position, so GetVelocity starts at zero.
    m_particle.m_vPreviousPosition = m_particle.m_vPosition;
}

Character::~Character()
{
    // Enabled and initialised, the character leaves both engines here, while it is
    // still a character.
    Enable(false);
    // The animation is deleted only after Enable(false): DisableImpl removes m_pAnimation from the
    // animation engine, and after UnloadTileAnimation that pointer is null.
    UnloadTileAnimation();
}

void Character::Init()
{
    // The hull is initialised before SizeCollisionToAnimRect, because FitToRect works on
    // m_collisionHull.
    InitializePhysics();
    Entity::Init();
    SizeCollisionToAnimRect();
}

void Character::InitializePhysics()
{
    ResetParticle(m_particle);
    // Initialize pushes the notifier onto the hull's chain: unlinked first, so that a
    // second initialisation does not chain the notifier to itself.
    m_collisionHull.RemoveNotifier(&m_collisionNotifier);
    m_collisionHull.Initialize(&m_particle, Fixed(1), Fixed(1), Fixed(1), Fixed(), &m_collisionNotifier, this,
                               HULL_DEPTH);
    m_collisionNotifier.m_pContext = this;
    // The notifier reaches OnCollision through HullCallback, with this character as its context.
    m_collisionNotifier.m_pCallback = &HullCallback<Character, &Character::OnCollision>;
    m_bFlag = true;
    // Zero until the next fitting recomputes it.
    m_colliderOffset = Vector3();
}

void Character::EnableImpl()
{
    // The animation joins first; Entity::EnableImpl then calls AddToPhysicsEngine, which this
    // class overrides to add the particle.
    AddToAnimationEngine();
    Entity::EnableImpl();
}

void Character::DisableImpl()
{
    // Mirrors EnableImpl: the animation leaves, then Entity::DisableImpl calls
    // RemoveFromPhysicsEngine.
    RemoveFromAnimationEngine();
    Entity::DisableImpl();
}

void Character::AddToAnimationEngine()
{
    // The assert is compiled out when NDEBUG is defined, so release builds do not check the
    // context.
    assert(m_contextPool.m_pAnimationContext != nullptr);
    m_contextPool.m_pAnimationContext->m_pAnimationEngine->AddAnimation(m_pAnimation);
}

void Character::RemoveFromAnimationEngine()
{
    assert(m_contextPool.m_pAnimationContext != nullptr);
    m_contextPool.m_pAnimationContext->m_pAnimationEngine->RemoveAnimation(m_pAnimation);
}

void Character::AddToPhysicsEngine()
{
    assert(m_contextPool.m_pPhysicsContext != nullptr);
    m_contextPool.m_pPhysicsContext->m_pPhysicsEngine->addParticle(&m_particle);
}

void Character::RemoveFromPhysicsEngine()
{
    assert(m_contextPool.m_pPhysicsContext != nullptr);
    m_contextPool.m_pPhysicsContext->m_pPhysicsEngine->removeParticle(&m_particle);
}

void Character::PrePhysics()
{
    // A disabled character keeps the hull from its last fitting.
    if (IsEnabled())
        SizeCollisionToAnimRect();
}

void Character::PostPhysics()
{
    // For example, animation at (100,200) and particle fitted at (100,180) give an offset of
    // (0,20); if physics moves the particle to (104,180), the animation goes to (104,200). The
    // offset's z is 0, so the animation takes the particle's depth.
    if (IsEnabled())
        SetPosition(m_particle.m_vPosition + m_colliderOffset);
}

void Character::SizeCollisionToAnimRect()
{
    // An animation without the series, or a frame without a rectangle, gives zeros.
    const Rectangle rect = m_pAnimInfo->GetRect(m_uCollider, -1, AnimFile::CURRENT_SEQUENCE);
    FitToRect(m_particle, m_collisionHull, rect, GetPosition().z);
    // The offset is taken after FitToRect has moved the particle. It only records the x and y
    // distance between the animation and the particle.
    m_colliderOffset = GetPosition() - m_particle.m_vPosition;
    m_colliderOffset.z = Fixed();
}

Animation* Character::GetAnimation() { return m_pAnimation; }

TileAnimation* Character::GetTileAnimation() { return m_pAnimation; }

void Character::SetPosition(const Vector3& position) { m_pAnimation->SetPosition(position); }

void Character::SetPosition(const Vector2& position) { m_pAnimation->SetPosition(position); }

Vector3 Character::GetPosition() const { return m_pAnimation->GetPosition(); }

Vector3 Character::GetPosition() { return m_pAnimation->GetPosition(); }

const Vector3& Character::GetPositionReference() const { return m_pAnimation->GetPosition(); }

void Character::SetDepth(Fixed depth)
{
    // x and y are kept; only z is replaced.
    const Vector3 position = GetPosition();
    SetPosition(Vector3(position.x, position.y, depth));
}

Fixed Character::GetDepth() { return GetPosition().z; }

RectangleHull& Character::GetCollisionHull() { return m_collisionHull; }

const RectangleHull& Character::GetCollisionHull() const { return m_collisionHull; }

// For example, a position of (10,0,0) with a previous position of (7,0,0) gives a velocity of
// (3,0,0).
Vector3 Character::GetVelocity() { return m_particle.m_vPosition - m_particle.m_vPreviousPosition; }

// Velocity is set by moving the previous position. For example, position (10,5,0) with velocity
// (2,-1,0) gives a previous position of (8,6,0).
void Character::SetVelocity(Vector3 velocity) { m_particle.m_vPreviousPosition = m_particle.m_vPosition - velocity; }

void Character::SetVelocity(Vector2 velocity) { SetVelocity(Vector3(velocity, Fixed())); }

// Only x and y are zeroed; the current z velocity is written back unchanged.
void Character::KillVelocity() { SetVelocity(Vector3(Fixed(), Fixed(), GetVelocity().z)); }

void Character::OnCollision(const CollisionInfo& /*info*/) {}

void Character::SetCollider(u32 name) { m_uCollider = name; }

void Character::SetRegistration(u32 name)
{
    m_uRegistration = name;
    m_pAnimation->SetAnchor(name);
    // The anchor name is set before the anchor is enabled.
    m_pAnimation->SetAnchorEnabled(true);
}

void Character::InitTileAnimation(TileAnimData* data)
{
    assert(data != nullptr);
    m_pAnimation = data->CreateCellAnimation();
    // The info pointer is cached from the animation and is cleared together with it in
    // UnloadTileAnimation.
    m_pAnimInfo = m_pAnimation->GetAnimInfo();
}

void Character::UnloadTileAnimation()
{
    // The character owns the animation made by the data. Both pointers are nulled so no stale
    // animation or info remains.
    delete m_pAnimation;
    m_pAnimation = nullptr;
    m_pAnimInfo = nullptr;
}
} // namespace il
