#pragma once
// Interface of placed, animated things in 3D that the model renderer updates, culls and
// draws: their node, visibility, culled flag and bounds.
#include "engine/core/FixedPoint.h"

namespace il
{
class Transformable;

// An axis-aligned box: minimum x, y, z, then maximum x, y, z.
struct Volume
{
    Fixed minX;
    Fixed minY;
    Fixed minZ;
    Fixed maxX;
    Fixed maxY;
    Fixed maxZ;
};

class Animation3D
{
public:
    virtual ~Animation3D() = default;
    virtual Transformable& GetTransformable() = 0;
    virtual const Transformable& GetTransformable() const = 0;
    virtual bool GetVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool GetCulled() const = 0;
    virtual void SetCulled(bool culled) = 0;
    virtual const Volume& GetBoundingVolume() const = 0;
    virtual Fixed GetBoundingRadius() const = 0;
};
} // namespace il
