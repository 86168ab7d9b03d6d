#pragma once
#include "engine/physics/AbstractHull.h"

namespace il
{
// A box centred on its particle: the hull of every character, volume and
// level-geometry rectangle. Half sizes are kept so that the axis-aligned
// projections need neither products nor quotients; the axes are the world axes
// unless a rotating box turns them.
class RectangleHull : public AbstractHull
{
public:
    RectangleHull(Particle* pParticle, Fixed width, Fixed height, Fixed elasticity, Fixed friction,
                  CollisionNotifier* pNotifier, RTTIBase* pOwner, Fixed depth);
    // An empty box; characters size and place it later with Initialize.
    RectangleHull();

    using AbstractHull::Initialize;
    virtual void Initialize(Particle* pParticle, Fixed width, Fixed height, Fixed elasticity, Fixed friction,
                            CollisionNotifier* pNotifier, RTTIBase* pOwner, Fixed depth);
    // Odd raw sizes lose their last bit: only half sizes are stored.
    virtual void SetWidth(Fixed width);
    virtual void SetHeight(Fixed height);
    // The box's edges (y grows downwards). Called through AbstractHull, the base's
    // getters still answer with the centre.
    virtual Fixed GetLeft() const;
    virtual Fixed GetTop() const;
    virtual Fixed GetRight() const;
    virtual Fixed GetBottom() const;
    // True while the box's axes are the world axes; the detector then uses the
    // cheap projections.
    virtual bool IsAABB();

    Interval getProjection(const Vector2& axis) const override;
    Interval GetProjectionX() const override;
    Interval GetProjectionY() const override;
    Fixed GetHeight() const override;
    Fixed GetWidth() const override;
    // The four edges around the position along the box's own axes.
    void Draw(const Vector2& offset, u32 colour) override;

    CollisionInfo collide(AbstractHull& other) override;
    CollisionInfo collide(RectangleHull& other) override;
    CollisionInfo collide(CircleHull& other) override;
    CollisionInfo collide(PolyHull& other) override;
    // Slab test against the box stretched by the half depth along z; the axes are
    // ignored.
    bool intersectsRay(Vector3 start, Vector3 end, Vector3& hit) override;

    Fixed GetHalfWidth() const { return m_fHalfWidth; }
    Fixed GetHalfHeight() const { return m_fHalfHeight; }
    const Vector2& GetAxis0() const { return m_vAxis0; }
    const Vector2& GetAxis1() const { return m_vAxis1; }

protected:
    Fixed m_fHalfWidth;
    Fixed m_fHalfHeight;
    Vector2 m_vAxis0;
    Vector2 m_vAxis1;
};
} // namespace il
