#pragma once
#include "engine/physics/VectorConstraint.h"

namespace il
{
// A vector constraint that moves only the second particle, whatever the fixed
// flags say: an error longer than the offset puts it straight at a + offset,
// a shorter one closes the stiffness's share of the gap.
class BiasedVectorConstraint : public VectorConstraint
{
public:
    using VectorConstraint::VectorConstraint;

    void resolve() override;
};
} // namespace il
