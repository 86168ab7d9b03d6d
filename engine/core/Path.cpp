/*
 * Reads a path's points and triggers from a level stream and, for a fraction t of its length,
 * gives position, tangent, value and distance by linear interpolation between the points around t
 * × length. A binary search over the stored ascending distances finds that segment. The speed
 * helpers turn a speed and a time into such a fraction, so GameHost::s_pGameHost must exist before
 * they are called.
 */
#include "engine/core/Path.h"

#include "engine/core/Debug.h"
#include "engine/core/FixedMath.h"
#include "engine/core/GameHost.h"

#include <algorithm>
#include <cassert>

namespace il
{
namespace
{
// One tick of the frame multiplier: 1/60 s in 16.16.
const s32 TICK_RAW = 1092;
// Reserving ahead is only an optimisation: a damaged count must not ask for gigabytes.
const s32 MAX_RESERVE = 1024;

// Fields are whole numbers in the file, so 3 becomes Fixed 3; a failed read leaves the stream
// failed for Initialise to check.
Fixed ReadWhole(std::istream& stream)
{
    s32 value = 0;
    stream >> value;
    return Fixed(value);
}

Vector2 Lerp(const Vector2& a, const Vector2& b, Fixed f)
{
    return Vector2(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f);
}

Fixed Lerp(Fixed a, Fixed b, Fixed f) { return a + (b - a) * f; }
} // namespace

void Path::Initialise(std::istream& stream)
{
    s32 count = 0;
    stream >> count;
    // A negative or unreadable count reads no points; at most 1024 slots are reserved, and further
    // points still append.
    if (count > 0)
        m_points.reserve(m_points.size() + static_cast<size_t>(std::min(count, MAX_RESERVE)));
    for (s32 i = 0; i < count && stream; ++i)
    {
        SplinePoint point;
        point.position.x = ReadWhole(stream);
        point.position.y = ReadWhole(stream);
        point.tangent.x = ReadWhole(stream);
        point.tangent.y = ReadWhole(stream);
        point.value = ReadWhole(stream);
        point.distance = ReadWhole(stream);
        // A point is kept only when all six fields were read, so a cut-off file never adds a
        // half-filled point.
        if (stream)
            m_points.push_back(point);
    }

    s32 triggers = 0;
    stream >> triggers;
    for (s32 i = 0; i < triggers && stream; ++i)
    {
        Trigger trigger;
        trigger.distance = ReadWhole(stream);
        trigger.id = 0;
        stream >> trigger.id;
        if (stream)
            m_triggers.push_back(trigger);
    }
    if (!stream)
        AutomationPrintf("Path: level stream ended inside a path (%u points read)",
                         static_cast<unsigned>(m_points.size()));
}

Fixed Path::GetArcLength() const
{
    assert(!m_points.empty());
    return m_points.empty() ? Fixed() : m_points.back().distance;
}

size_t Path::FindSegment(Fixed s) const
{
    // The last point lies beyond s, so "hi" always has a distance above s and the
    // search ends; only a damaged first distance above s could empty the range.
    size_t lo = 0;
    // With distances 0, 10, 25, 40 and s = 30, mid 1 moves lo to 1, then mid 2 has 25 ≤ 30 < 40
    // and returns 2.
    size_t hi = m_points.size() - 1;
    for (;;)
    {
        const size_t mid = lo + (hi - lo) / 2;
        if (s < m_points[mid].distance)
        {
            if (mid == lo)
                return lo;
            hi = mid;
        }
        else if (s < m_points[mid + 1].distance)
            return mid;
        else
            lo = mid;
    }
}

void Path::Interpolate(Fixed t, Vector2& position, Vector2& tangent, Fixed& value, Fixed& distance)
{
    if (m_points.empty())
    {
        position = tangent = Vector2();
        value = distance = Fixed();
        return;
    }
    const Fixed length = GetArcLength();
    const Fixed s = t * length;
    CheckTiggers(s);

    const SplinePoint* from = &m_points.front();
    const SplinePoint* to = from;
    Fixed f;
    // At the start, past the end, or with one point, from and to are the same point, so f has no
    // effect.
    if (s.GetRaw() < 1)
        to = from;
    else if (s >= length || m_points.size() < 2)
        from = to = &m_points.back();
    else
    {
        // With length 40 and t = 0.75, s is 30, segment 2 spans 25..40 and f is 5/15 plus 1/40.
        const size_t mid = FindSegment(s);
        from = &m_points[mid];
        to = &m_points[mid + 1];
        // The second term is part of the motion as levels were tuned against it.
        f = (s - from->distance) / (to->distance - from->distance) + Fixed(1) / length;
    }
    position = Lerp(from->position, to->position, f);
    tangent = Lerp(from->tangent, to->tangent, f);
    value = Lerp(from->value, to->value, f);
    distance = Lerp(from->distance, to->distance, f);
}

Vector2 Path::Interpolate(Fixed t)
{
    Vector2 position, tangent;
    Fixed value, distance;
    Interpolate(t, position, tangent, value, distance);
    return position;
}

void Path::CheckTiggers(Fixed distance)
{
    // No trigger acts in this program: the walk is where one would fire.
    for (const Trigger& trigger : m_triggers)
    {
        if (trigger.distance <= distance)
            continue;
    }
}

Fixed Path::GetParameterAtConstantSpeed(Fixed a, Fixed b) const
{
    assert(GameHost::s_pGameHost != nullptr);
    const s32 multiplier = GameHost::s_pGameHost->GetFrameMultiplier();
    // The multiplier scales the tick: 1 gives raw 1092 (1/60 s), 2 gives 2184 (1/30 s).
    const Fixed frame = Fixed::FromRaw(multiplier * TICK_RAW);
    return ((a * b) / frame) / GetArcLength();
}

Fixed Path::GetParameterWithEaseInOut(Fixed a, Fixed b) const
{
    const Fixed t = GetParameterAtConstantSpeed(a, b);
    // Half a cosine wave with the angle in degrees: t of 0, 0.5 and 1 give 0, 0.5 and 1.
    return (Fixed(1) - il::cos(t * Fixed(180))) / Fixed(2);
}

Fixed Path::GetParameterWithSuddenInOut(Fixed a, Fixed b) const
{
    const Fixed t = GetParameterAtConstantSpeed(a, b);
    // The ease curve mirrored about the straight line: at t = 0.25 ease gives about 0.146 and this
    // gives about 0.354.
    return Fixed(2) * t - GetParameterWithEaseInOut(a, b);
}
} // namespace il
