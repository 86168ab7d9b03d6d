#pragma once
#include "engine/physics/AbstractHull.h"

namespace il
{
// A circle around one particle. Its radius can grow or shrink gradually: after
// ChangeRadius each update moves it half a unit toward the target. The maker owns
// the particle and keeps it alive as long as the hull.
class CircleHull : public AbstractHull
{
public:
    CircleHull(Particle* pParticle, Fixed radius, Fixed elasticity, Fixed friction, CollisionNotifier* pNotifier,
               RTTIBase* pOwner, Fixed depth);
    // An empty circle; the owner places and sizes it later with Initialize.
    CircleHull();

    using AbstractHull::Initialize;
    // Leaves a radius change in progress running.
    virtual void Initialize(Particle* pParticle, Fixed radius, Fixed elasticity, Fixed friction,
                            CollisionNotifier* pNotifier, RTTIBase* pOwner, Fixed depth);

    Interval getProjection(const Vector2& axis) const override;
    // The diameter.
    Fixed GetHeight() const override;
    Fixed GetWidth() const override;
    // Runs a radius change in progress by one step.
    void update() override;
    // An octagon through the top, right, bottom and left of the circle.
    void Draw(const Vector2& offset, u32 colour) override;

    CollisionInfo collide(AbstractHull& other) override;
    CollisionInfo collide(RectangleHull& other) override;
    CollisionInfo collide(CircleHull& other) override;
    CollisionInfo collide(PolyHull& other) override;
    // The crossing nearer to start; a line that only touches the circle reports the
    // touching point, wherever it lies on the line.
    bool intersectsRay(Vector3 start, Vector3 end, Vector3& hit) override;

    // The bounding intervals of the circle on x and y.
    Interval getIntervalX() const;
    Interval getIntervalY() const;

    // Starts moving the radius toward target, one radius step per update.
    void ChangeRadius(Fixed target);

    Fixed GetRadius() const { return m_fRadius; }
    bool IsRadiusChanging() const { return m_bRadiusChanging; }

private:
    Fixed m_fRadius;
    Fixed m_fTargetRadius;
    Fixed m_fRadiusStep;
    bool m_bRadiusChanging;
};
} // namespace il
