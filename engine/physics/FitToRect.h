#pragma once
// Fitting a box body to a rectangle drawn in an animation frame: characters fit
// their collision body this way before every physics step, collision rigs each of
// their boxes.
#include "engine/core/Vector3.h"
#include "engine/graphics/Rectangle.h"

namespace il
{
class Particle;
class RectangleHull;

// Moves the particle without changing its velocity: the previous position moves by
// the same amount. The moved flag is set when the position changes.
void PlaceParticle(Particle& particle, const Vector3& position);

// The particle goes to the rectangle's centre (each sum halved toward minus
// infinity) at depth z, keeping its velocity; the box takes the rectangle's size and
// is marked dirty.
void FitToRect(Particle& particle, RectangleHull& hull, const Rectangle& rect, Fixed z);
} // namespace il
