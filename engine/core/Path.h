#pragma once
// A path read from a level file: points with tangents, a value and the distance from
// the start already measured, plus distance triggers. The world scene's level
// callback creates and fills it; movement helpers ask it for the point at a fraction
// of its length. Points in between are interpolated linearly along the segment that
// holds the distance.
#include "engine/core/Event.h"
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"
#include "engine/core/Vector2.h"

#include <istream>
#include <list>
#include <vector>

namespace il
{
class Path : public EventSource<Path>
{
public:
    struct SplinePoint
    {
        Vector2 position;
        Vector2 tangent;
        Fixed value;
        // Length of the path from its first point to this one; ascending, the first 0.
        Fixed distance;
    };

    struct Trigger
    {
        Fixed distance;
        u32 id;
    };

    Path() = default;
    virtual ~Path() = default;

    // Reads a point count, per point x, y, tangent x, tangent y, value and distance in
    // whole units, then a trigger count and per trigger a whole distance and an id.
    // Appends to what the path already holds.
    void Initialise(std::istream& stream);

    // The distance of the last point (0 for a path without points).
    Fixed GetArcLength() const;

    // t is the fraction of the length, 0 to 1.0.
    void Interpolate(Fixed t, Vector2& position, Vector2& tangent, Fixed& value, Fixed& distance);
    Vector2 Interpolate(Fixed t);

    // Called with the distance reached; no trigger has an effect.
    void CheckTiggers(Fixed distance);

    // Motion parameters from a speed a and a time b, scaled by the host's frame
    // multiplier (ticks of 1/60 s) and the arc length.
    Fixed GetParameterAtConstantSpeed(Fixed a, Fixed b) const;
    Fixed GetParameterWithEaseInOut(Fixed a, Fixed b) const;
    Fixed GetParameterWithSuddenInOut(Fixed a, Fixed b) const;

    const std::vector<SplinePoint>& GetPoints() const { return m_points; }
    const std::list<Trigger>& GetTriggers() const { return m_triggers; }

private:
    // The index i of the segment (i, i + 1) that holds distance s, 0 < s < arc length.
    size_t FindSegment(Fixed s) const;

    std::vector<SplinePoint> m_points;
    std::list<Trigger> m_triggers;
};
} // namespace il
