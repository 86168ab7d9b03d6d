#pragma once
// A polygon of up to 500 points gathered from touch input, with a point-in-polygon
// test, a merge and a move. The bounding box grows with the points and is never
// narrowed.
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"
#include "engine/core/Vector2.h"

namespace il
{
class Shape
{
public:
    static const s32 MAX_POINTS = 500;
    // A new point closer than this to the last one in both axes is dropped.
    static Fixed s_TouchPointSeparation;

    Shape();

    void AddPoint(const Vector2& p);
    // Even-odd test inside the inclusive bounding box.
    bool IsPointInShape(const Vector2& p) const;
    // Keeps this shape's points outside other, then other's points outside this shape
    // (both judged before the merge); at most 500 points are kept.
    void Union(Shape& other);
    void Move(const Vector2& from, const Vector2& to);
    // A line loop in the current GL colour.
    void Draw();

    s32 GetCount() const { return m_iCount; }
    const Vector2& GetPoint(s32 i) const { return m_points[i]; }
    Fixed GetMinX() const { return m_minX; }
    Fixed GetMinY() const { return m_minY; }
    Fixed GetMaxX() const { return m_maxX; }
    Fixed GetMaxY() const { return m_maxY; }

private:
    void Widen(const Vector2& p);

    Vector2 m_points[MAX_POINTS];
    s32 m_iCount;
    Fixed m_minX;
    Fixed m_minY;
    Fixed m_maxX;
    Fixed m_maxY;
};
} // namespace il
