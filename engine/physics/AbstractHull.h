#pragma once
#include "engine/core/NoCopy.h"
#include "engine/physics/CollisionInfo.h"

namespace il
{
class CircleHull;
class Particle;
class PolyHull;
class RectangleHull;
class RTTIBase;

// The collision shape of one particle: what every hull kind shares. Owners
// (characters, level geometry, rigs) create hulls on their particles and add them
// to collision pools; the pools project them, the detector tests pairs of them by
// double dispatch on collide(), and the resolver moves their particles through
// resolveCollision(). The particle, the notifier links and the resolve handler
// belong to the owner.
class AbstractHull : public NoCopy
{
public:
    AbstractHull(Particle* pParticle, Fixed elasticity, Fixed friction, CollisionNotifier* pNotifier, RTTIBase* pOwner,
                 Fixed depth, bool bSameOwnerCollide);
    AbstractHull();

    // Re-initialises a hull in place; a given notifier is pushed onto the chain.
    virtual void Initialize(Particle* pParticle, Fixed elasticity, Fixed friction, CollisionNotifier* pNotifier,
                            RTTIBase* pOwner, Fixed depth, bool bSameOwnerCollide);

    virtual Interval getProjection(const Vector2& axis) const;
    virtual Interval GetProjectionX() const;
    virtual Interval GetProjectionY() const;
    virtual Interval GetProjectionZ() const;
    virtual Fixed GetHeight() const;
    virtual Fixed GetWidth() const;
    virtual void SetResolveHandler(ResolveHandler* pHandler);
    virtual Vector3 getPosition() const;
    // Shapes that follow their particles recompute themselves here; pools call it
    // when they add and re-project a hull.
    virtual void update();
    // Debug outline in the given 0xRRGGBBAA colour; the offset is not used. Only the
    // physics engine's debug drawing calls it.
    virtual void Draw(const Vector2& offset, u32 colour) = 0;
    // Lands a correction from the resolver on the particle: the position moves by
    // the displacement and the velocity becomes the given one.
    virtual void resolveCollision(Vector3 displacement, Vector3 velocity, Vector3 normal, Fixed depth, Fixed factor);

    // Double dispatch: collide(AbstractHull&) calls the other hull's overload for
    // this hull's concrete type, which runs the shape test. The result follows the
    // shape tests' convention with the hull called through collide(AbstractHull&)
    // as the first hull.
    virtual CollisionInfo collide(AbstractHull& other) = 0;
    virtual CollisionInfo collide(RectangleHull& other) = 0;
    virtual CollisionInfo collide(CircleHull& other) = 0;
    virtual CollisionInfo collide(PolyHull& other) = 0;
    // Whether the segment crosses the hull; hit receives the crossing point.
    virtual bool intersectsRay(Vector3 start, Vector3 end, Vector3& hit) = 0;

    // Through this interface the edges are the centre's coordinates; boxes add
    // const edge getters of their own, which a box's users reach by name. No hull
    // overrides these, and they are not virtual: a box's const getters would otherwise
    // hide a virtual of the same name.
    Fixed GetLeft();
    Fixed GetTop();
    Fixed GetRight();
    Fixed GetBottom();

    // Notifier chain, newest first.
    void AddNotifier(CollisionNotifier* pNotifier);
    void RemoveNotifier(CollisionNotifier* pNotifier);
    CollisionNotifier* GetNotifiers() const { return m_pNotifiers; }
    ResolveHandler* GetResolveHandler() const { return m_pResolveHandler; }

    Particle* GetParticle() const { return m_pParticle; }
    RTTIBase* GetOwner() const { return m_pOwner; }

    bool IsEnabled() const { return m_bEnabled; }
    // Switching a disabled hull on marks it dirty, so its pool projects it anew.
    void SetEnabled(bool bEnabled);
    Fixed GetFriction() const { return m_fFriction; }
    void SetFriction(Fixed friction) { m_fFriction = friction; }
    Fixed GetElasticity() const { return m_fElasticity; }
    void SetElasticity(Fixed elasticity) { m_fElasticity = elasticity; }
    Fixed GetHalfDepth() const { return m_fHalfDepth; }
    void SetHalfDepth(Fixed halfDepth) { m_fHalfDepth = halfDepth; }
    bool IsDirty() const { return m_bDirty; }
    void SetDirty(bool bDirty) { m_bDirty = bDirty; }
    bool WasHitThisIteration() const { return m_bHitThisIteration; }
    void SetHitThisIteration(bool bHit) { m_bHitThisIteration = bHit; }
    bool IsNotifying() const { return m_bNotifying; }
    void SetNotifying(bool bNotifying) { m_bNotifying = bNotifying; }
    bool CollidesWithSameOwner() const { return m_bSameOwnerCollide; }
    void SetCollidesWithSameOwner(bool bCollide) { m_bSameOwnerCollide = bCollide; }

protected:
    Particle* m_pParticle;
    bool m_bEnabled;
    Fixed m_fFriction;
    Fixed m_fElasticity;
    Fixed m_fHalfDepth;
    CollisionNotifier* m_pNotifiers;
    // Identity only: hulls of one owner skip each other unless both allow it.
    RTTIBase* m_pOwner;
    ResolveHandler* m_pResolveHandler;
    // The shape or the enabled state changed: the pool must project it anew.
    bool m_bDirty;
    bool m_bHitThisIteration;
    bool m_bNotifying;
    bool m_bSameOwnerCollide;
};

} // namespace il
