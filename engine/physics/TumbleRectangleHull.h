#pragma once
#include "engine/physics/RotateRectHull.h"

namespace il
{
// A box that spans two particles and turns with the line between them: centred on
// their midpoint, its first axis along the line. The box follows the particles in
// every update and before every test (except against polygons); a correction moves
// both ends alike. Rays pass through it. The maker owns both particles and keeps
// them alive as long as the hull.
class TumbleRectangleHull : public RotateRectHull
{
public:
    TumbleRectangleHull(Particle* pFirst, Particle* pSecond, Fixed width, Fixed height, Fixed elasticity,
                        Fixed friction, CollisionNotifier* pNotifier, RTTIBase* pOwner, Fixed depth);

    // The midpoint of the two particles.
    Vector3 getPosition() const override;
    // Turns the axes to the line between the particles.
    void update() override;
    // Both ends take the same displacement and the same velocity; the moved flags
    // are left alone.
    void resolveCollision(Vector3 displacement, Vector3 velocity, Vector3 normal, Fixed depth, Fixed factor) override;

    CollisionInfo collide(AbstractHull& other) override;
    CollisionInfo collide(RectangleHull& other) override;
    CollisionInfo collide(CircleHull& other) override;
    using RectangleHull::collide;
    bool intersectsRay(Vector3 start, Vector3 end, Vector3& hit) override;

    // Angle of the line from the first particle to the second, in radians.
    virtual Fixed getZRotation() const;
    // The rotation always follows the particles: nothing to set.
    virtual void setZRotation(Fixed angle);
    // Second position minus first.
    virtual void getDelta(Vector2& delta) const;
    virtual void getDelta(Vector3& delta) const;

    Particle* GetSecondParticle() const { return m_pSecond; }

protected:
    Particle* m_pSecond;
};
} // namespace il
