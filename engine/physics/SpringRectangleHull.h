#pragma once
#include "engine/physics/TumbleRectangleHull.h"

namespace il
{
// A tumbling box whose length follows its particles: every update stretches it to
// reach from one particle to the other, keeping the height it was made with. The
// maker owns both particles and keeps them alive as long as the hull.
class SpringRectangleHull : public TumbleRectangleHull
{
public:
    SpringRectangleHull(Particle* pFirst, Particle* pSecond, Fixed height, Fixed elasticity, Fixed friction,
                        CollisionNotifier* pNotifier, RTTIBase* pOwner, Fixed depth);

    void update() override;
    // The width always follows the particles: nothing to set.
    void SetWidth(Fixed width) override;
};
} // namespace il
