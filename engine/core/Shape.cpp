/*
 * Collects touch points into a polygon of at most 500 points, dropping each point that lies close
 * to the last kept one. A bounding box gives a quick reject before the even-odd crossing test.
 * Union keeps each shape's points that lie outside the other, and Move shifts every point. Draw
 * hands the points to OpenGL ES as a line loop.
 */
#include "engine/core/Shape.h"

#include <GLES/gl.h>

#include <cstddef>
#include <vector>

namespace il
{
namespace
{
Fixed Abs(Fixed f) { return f < Fixed() ? -f : f; }
} // namespace

// Three whole units in 16.16 form.
Fixed Shape::s_TouchPointSeparation(3);

Shape::Shape() : m_iCount(0) {}

void Shape::Widen(const Vector2& p)
{
    if (p.x < m_minX)
        m_minX = p.x;
    if (p.x > m_maxX)
        m_maxX = p.x;
    if (p.y < m_minY)
        m_minY = p.y;
    if (p.y > m_maxY)
        m_maxY = p.y;
}

void Shape::AddPoint(const Vector2& p)
{
    // Once 500 points are kept, further points are ignored silently.
    if (m_iCount >= MAX_POINTS)
        return;
    // The first point opens the box at its own position, so the uninitialised bounds are never
    // compared.
    if (m_iCount == 0)
    {
        m_minX = m_maxX = p.x;
        m_minY = m_maxY = p.y;
    }
    else
    {
        const Vector2& last = m_points[m_iCount - 1];
        // A point is dropped only when it is close on both axes. After (10,10), the point (12,20)
        // is kept because y moved 10.
        if (Abs(p.x - last.x) < s_TouchPointSeparation && Abs(p.y - last.y) < s_TouchPointSeparation)
            return;
        Widen(p);
    }
    m_points[m_iCount++] = p;
}

bool Shape::IsPointInShape(const Vector2& p) const
{
    // Points on the box edge pass this check and go on to the crossing test.
    if (m_iCount == 0 || p.x < m_minX || p.x > m_maxX || p.y < m_minY || p.y > m_maxY)
        return false;
    bool inside = false;
    for (s32 i = 0; i < m_iCount; ++i)
    {
        const Vector2& a = m_points[i];
        const Vector2& b = m_points[(i + 1) % m_iCount];
        // The half-open test counts a vertex shared by two edges only once. It also guarantees a.y
        // differs from b.y, so the division below never divides by zero.
        const bool straddles = (b.y < p.y && p.y <= a.y) || (a.y < p.y && p.y <= b.y);
        if (!straddles)
            continue;
        // The edge's x at height p.y. Each crossing to the left of p flips inside, so an odd count
        // means p is inside.
        const Fixed x = b.x + (a.x - b.x) * ((p.y - b.y) / (a.y - b.y));
        if (x < p.x)
            inside = !inside;
    }
    return inside;
}

void Shape::Union(Shape& other)
{
    // Both tests are made against the shapes as they were before the merge.
    std::vector<Vector2> merged;
    merged.reserve(MAX_POINTS);
    // When 500 points are reached, the rest are dropped, this shape's points first.
    for (s32 i = 0; i < m_iCount && merged.size() < static_cast<size_t>(MAX_POINTS); ++i)
        if (!other.IsPointInShape(m_points[i]))
            merged.push_back(m_points[i]);
    for (s32 i = 0; i < other.m_iCount && merged.size() < static_cast<size_t>(MAX_POINTS); ++i)
        if (!IsPointInShape(other.m_points[i]))
            merged.push_back(other.m_points[i]);

    // The box is not recomputed, so it still covers any dropped points and other's original box is
    // not added.
    m_iCount = static_cast<s32>(merged.size());
    for (s32 i = 0; i < m_iCount; ++i)
        m_points[i] = merged[i];
}

void Shape::Move(const Vector2& from, const Vector2& to)
{
    const Vector2 delta = to - from;
    for (s32 i = 0; i < m_iCount; ++i)
    {
        m_points[i] += delta;
        // The box only grows: after a move it covers both the old and the new positions.
        Widen(m_points[i]);
    }
}

void Shape::Draw()
{
    // With fewer than two points there is no line to draw.
    if (m_iCount < 2)
        return;
    glEnableClientState(GL_VERTEX_ARRAY);
    // Stride 0 means the points are read as tightly packed pairs of GL_FIXED values.
    glVertexPointer(2, GL_FIXED, 0, m_points);
    glDrawArrays(GL_LINE_LOOP, 0, m_iCount);
    glDisableClientState(GL_VERTEX_ARRAY);
}
} // namespace il
