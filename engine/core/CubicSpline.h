#pragma once
// A cubic Hermite spline through a list of 3D points, open or closed, with sampling
// and a debug drawing. Initialised once from its points; Reset before initialising
// again.
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"
#include "engine/core/Vector3.h"

namespace il
{
class CubicSpline
{
public:
    // The curve of segment i at fraction u is a + b*u + c*u^2 + d*u^3; a is point i
    // and b its tangent.
    struct Segment
    {
        Vector3 a;
        Vector3 b;
        Vector3 c;
        Vector3 d;
    };

    CubicSpline() = default;
    ~CubicSpline();
    CubicSpline(const CubicSpline&) = delete;
    CubicSpline& operator=(const CubicSpline&) = delete;

    void Reset();
    // Does nothing while segments exist.
    void Initialize(const Vector3* points, unsigned long count, bool closed);

    // Whole part of t: the segment (modulo the segment count when closed); fraction:
    // the position in it. An open spline takes t from 0 to the segment count.
    Vector3 GetSample(Fixed t) const;

    // Red line strip of the samples, white points, green tangents.
    void Draw(unsigned long steps);

    u32 GetSegmentCount() const { return m_uSegmentCount; }
    u32 GetPointCount() const { return m_uPointCount; }
    const Segment* GetSegments() const { return m_pSegments; }
    bool IsClosed() const { return m_bClosed; }

private:
    void ComputeTangents();
    void ComputeCoefficients();

    u32 m_uSegmentCount = 0;
    u32 m_uPointCount = 0;
    Segment* m_pSegments = nullptr;
    bool m_bClosed = false;
};
} // namespace il
