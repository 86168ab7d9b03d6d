#pragma once
// Layout look-ups shared by the dress-up scene and its item windows: named points and
// "Hotspot0" hits, both on the animation's current sequence and frame.
#include "engine/core/Hash.h"
#include "engine/core/Vector2.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/TileAnimation.h"

namespace game
{
namespace A2Layout
{
inline il::Vector2 PointOf(const il::TileAnimation* animation, const char* name)
{
    const il::Vector3 point = animation->GetPoint(il::HashString(name), -1, il::AnimFile::CURRENT_SEQUENCE);
    return il::Vector2(point.x, point.y);
}

// Edges included.
inline bool Hits(const il::TileAnimation* animation, const il::Vector2& p)
{
    return animation->GetRect(il::HashLiteral("Hotspot0"), -1, il::AnimFile::CURRENT_SEQUENCE).Contains(p.x, p.y);
}
} // namespace A2Layout
} // namespace game
