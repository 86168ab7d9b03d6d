#pragma once
#include "engine/physics/AbstractHull.h"

#include <vector>

namespace il
{
// A convex polygon around one particle, turned into per-edge normals for the
// separating-axis tests. The level geometry makes one, on a fixed particle at the
// centre of the points, for every level shape that is not an axis-aligned box;
// it lives until the level is unloaded. The point, normal and extent lists belong
// to the hull.
class PolyHull : public AbstractHull
{
public:
    // points are relative to the particle's position, listed clockwise on the
    // y-down screen (so the normals point outward), at least three of them.
    PolyHull(Particle* pParticle, const std::vector<Vector2>& points, Fixed elasticity, Fixed friction,
             RTTIBase* pOwner, Fixed depth);

    // Rebuilds the normals and extents from the given points: edge i runs from
    // point i - 1 to point i (edge 0 from the last point to the first).
    void ConvertPointsToExtents(std::vector<Vector2>& points, Vector2 reference);

    Interval getProjection(const Vector2& axis) const override;
    // Cached between moves: recomputed only while the particle's moved flag or the
    // hull's dirty flag is set.
    Interval GetProjectionX() const override;
    // The edges in corner order, from the last corner to the first.
    void Draw(const Vector2& offset, u32 colour) override;

    CollisionInfo collide(AbstractHull& other) override;
    CollisionInfo collide(RectangleHull& other) override;
    CollisionInfo collide(CircleHull& other) override;
    CollisionInfo collide(PolyHull& other) override;
    // The first edge in corner order that the segment crosses wins, not the one
    // nearest to start.
    bool intersectsRay(Vector3 start, Vector3 end, Vector3& hit) override;

    // Segment p1-p2 against segment p3-p4; collinear segments meet at the middle of
    // the first one.
    static bool LineIntersect(Vector2& p1, Vector2& p2, Vector2& p3, Vector2& p4, Vector2& out);

    const std::vector<Vector2>& GetPoints() const { return m_aPoints; }
    const std::vector<Vector2>& GetNormals() const { return m_aNormals; }
    const std::vector<Fixed>& GetExtents() const { return m_aExtents; }

private:
    void ComputeRayBox();

    std::vector<Vector2> m_aPoints;
    std::vector<Vector2> m_aNormals;
    // Distance of each edge's line from the reference point along its normal.
    std::vector<Fixed> m_aExtents;
    // World-space box that rejects rays; filled by the first ray test and kept.
    Vector3 m_vBoxMin;
    Vector3 m_vBoxMax;
    mutable Interval m_xInterval;
};
} // namespace il
