/*
 * Registers Entity's runtime type as derived from Agent, and defines the animation test that never
 * hits.
 */
#include "engine/core/Entity.h"

namespace il
{
IL_DEFINE_RTTI(Entity, "Entity", Agent)

bool AnimationHitTest(const Animation&, const Vector2&) { return false; }
} // namespace il
