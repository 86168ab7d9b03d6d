/*
 * Builds the spline once in Initialize: each point goes into its own record, each point's tangent
 * comes from its neighbours, then each segment's cubic coefficients come from its two end points
 * and tangents. GetSample splits a 16.16 fixed-point t into segment and fraction and evaluates
 * that record's cubic. Draw samples the curve into GL ES fixed-point vertex arrays for a debug
 * view.
 */
#include "engine/core/CubicSpline.h"

#include <GLES/gl.h>

#include <cassert>
#include <vector>

namespace il
{
namespace
{
const Fixed THREE(3);

// Integer multiples on the raw words wrap in 32 bits like the rest of the arithmetic.
Fixed Times(s32 n, Fixed f)
{
    // Done through u32 so an overflowing product wraps instead of being signed overflow; Times(3,
    // 2.0) turns raw 0x20000 into 0x60000, which is 6.0.
    return Fixed::FromRaw(static_cast<s32>(static_cast<u32>(n) * static_cast<u32>(f.GetRaw())));
}

Vector3 Times(s32 n, const Vector3& v) { return Vector3(Times(n, v.x), Times(n, v.y), Times(n, v.z)); }

void AppendVertex(std::vector<GLfixed>& vertices, const Vector3& v)
{
    vertices.push_back(v.x.GetRaw());
    vertices.push_back(v.y.GetRaw());
    vertices.push_back(v.z.GetRaw());
}
} // namespace

CubicSpline::~CubicSpline() { Reset(); }

void CubicSpline::Reset()
{
    delete[] m_pSegments;
    m_pSegments = nullptr;
    m_uSegmentCount = 0;
}

void CubicSpline::Initialize(const Vector3* points, unsigned long count, bool closed)
{
    if (m_pSegments != nullptr)
        return;
    assert(count >= 1);
    if (count == 0)
        return;
    m_uPointCount = static_cast<u32>(count);
    m_bClosed = closed;
    m_uSegmentCount = closed ? m_uPointCount : m_uPointCount - 1;
    // There is one record per point even when the spline is open. The last record holds the end
    // point and tangent that the previous segment's coefficients and a sample at the final t need;
    // its c and d stay zero.
    m_pSegments = new Segment[m_uPointCount]();
    for (u32 i = 0; i < m_uPointCount; ++i)
        m_pSegments[i].a = points[i];
    ComputeTangents();
    ComputeCoefficients();
}

void CubicSpline::ComputeTangents()
{
    const u32 n = m_uPointCount;
    for (u32 i = 0; i < n; ++i)
    {
        Vector3 before, after;
        if (m_bClosed)
        {
            before = m_pSegments[(i + n - 1) % n].a;
            after = m_pSegments[(i + 1) % n].a;
        }
        else
        {
            // Open ends reuse the point itself, giving one-sided tangents; x values 0, 3, 9 give
            // tangents 1, 3, 2.
            before = m_pSegments[i == 0 ? 0 : i - 1].a;
            after = m_pSegments[i == n - 1 ? n - 1 : i + 1].a;
        }
        m_pSegments[i].b = (after - before) / THREE;
    }
}

void CubicSpline::ComputeCoefficients()
{
    for (u32 i = 0; i < m_uSegmentCount; ++i)
    {
        const u32 next = (m_bClosed && i == m_uPointCount - 1) ? 0 : i + 1;
        const Vector3& p0 = m_pSegments[i].a;
        const Vector3& p1 = m_pSegments[next].a;
        const Vector3& t0 = m_pSegments[i].b;
        const Vector3& t1 = m_pSegments[next].b;
        // Hermite form: with p0 0, p1 3, t0 1, t1 3 this gives c 4 and d -2, and u = 1 yields
        // 0+1+4-2 = 3, the next point.
        m_pSegments[i].c = Times(3, p1 - p0) - Times(2, t0) - t1;
        m_pSegments[i].d = t0 + t1 + Times(2, p0 - p1);
    }
}

Vector3 CubicSpline::GetSample(Fixed t) const
{
    assert(m_pSegments != nullptr);
    // With an arithmetic shift a negative t floors: -0.25 gives segment -1 and fraction 0.75,
    // which a closed four-segment spline maps to segment 3.
    s32 i = t.GetRaw() >> 16;
    const Fixed u = Fixed::FromRaw(t.GetRaw() & 0xFFFF);
    if (m_bClosed)
    {
        const s32 n = static_cast<s32>(m_uSegmentCount);
        i = ((i % n) + n) % n;
    }
    else
    {
        assert(i >= 0 && i <= static_cast<s32>(m_uSegmentCount));
        i = i < 0 ? 0 : (i > static_cast<s32>(m_uSegmentCount) ? static_cast<s32>(m_uSegmentCount) : i);
    }
    const Segment& s = m_pSegments[i];
    return s.a + s.b * u + (s.c * u) * u + ((s.d * u) * u) * u;
}

void CubicSpline::Draw(unsigned long steps)
{
    if (m_pSegments == nullptr)
        return;

    std::vector<GLfixed> curve;
    if (steps >= 1)
    {
        // Each segment gets k samples at fractions j/k, so steps 1 samples at 0 and 0.5. The
        // sample at the segment count then ends an open curve on its last point and returns a
        // closed one to point 0.
        const s32 k = static_cast<s32>(steps) + 1;
        for (u32 i = 0; i < m_uSegmentCount; ++i)
            for (s32 j = 0; j < k; ++j)
                AppendVertex(curve, GetSample(Fixed(static_cast<s32>(i)) + Fixed(j) / Fixed(k)));
        AppendVertex(curve, GetSample(Fixed(static_cast<s32>(m_uSegmentCount))));
    }
    else
    {
        for (u32 i = 0; i < m_uPointCount; ++i)
            AppendVertex(curve, GetSample(Fixed(static_cast<s32>(i))));
    }

    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FIXED, 0, curve.data());
    glLineWidthx(Fixed(2).GetRaw());
    glColor4x(0x10000, 0, 0, 0x10000);
    glDrawArrays(GL_LINE_STRIP, 0, static_cast<GLsizei>(curve.size() / 3));

    // Each record's first vector is its point.
    glVertexPointer(3, GL_FIXED, sizeof(Segment), m_pSegments);
    glPointSizex(Fixed(4).GetRaw());
    glColor4x(0x10000, 0x10000, 0x10000, 0x10000);
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(m_uPointCount));

    std::vector<GLfixed> tangents;
    for (u32 i = 0; i < m_uPointCount; ++i)
    {
        // Each tangent is drawn from a - b to a + b, twice its length and centred on the point.
        AppendVertex(tangents, m_pSegments[i].a - m_pSegments[i].b);
        AppendVertex(tangents, m_pSegments[i].a + m_pSegments[i].b);
    }
    glVertexPointer(3, GL_FIXED, 0, tangents.data());
    glColor4x(0, 0x10000, 0, 0x10000);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(2 * m_uPointCount));
    glDisableClientState(GL_VERTEX_ARRAY);
}
} // namespace il
