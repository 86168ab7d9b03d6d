#pragma once
// The steps the constraints share: measuring a pair (stick, rope, spring) and
// landing a correction on it by mass (those and the vector constraint).
#include "engine/core/Vector3.h"

namespace il
{
class Particle;

namespace constraint
{
bool BothFixed(const Particle& a, const Particle& b);
// False when the two particles coincide in the plane (z is not compared).
bool Apart(const Particle& a, const Particle& b);
// difference = a - b, length = its magnitude.
void Measure(const Particle& a, const Particle& b, Vector3& difference, Fixed& length);
// Coincident particles are pushed apart along y: length 1.0, difference (0, 1.0, 0).
void GuardCoincident(Vector3& difference, Fixed& length);

struct Weighting
{
    enum eWeighting
    {
        eCorrectionFirst, // (c * mB) * w: stick and spring
        eWeightFirst,     // c * (mB * w): rope
    };
};

// Moves the pair by the correction c: a fixed partner leaves all of it to the
// other (b gains c, or a loses it); two movable ones share it by mass.
void Correct(Particle& a, Particle& b, const Vector3& c, Weighting::eWeighting weighting);
} // namespace constraint
} // namespace il
