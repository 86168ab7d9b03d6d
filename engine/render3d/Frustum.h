#pragma once
// Six planes with containment tests, used to cull against a camera's viewing volume.
// A point is inside a plane when dot(P - point, normal) is not negative. The camera
// builds its planes itself; Set derives them from a combined clip matrix.
#include "engine/core/FixedPoint.h"
#include "engine/core/Vector3.h"

namespace il
{
class Matrix4;

struct Plane
{
    Vector3 normal;
    Vector3 point;  // a point on the plane
    Fixed distance; // informational: the tests read only normal and point
};

// An axis-aligned box: its two extreme corners and the eight corners, corner k taking
// x from the maximum when k & 4, y when k & 2, z when k & 1. The frustum reads the
// eight corners only; whoever fills a box writes all ten vectors.
struct Box
{
    Vector3 minimum;
    Vector3 maximum;
    Vector3 corners[8];

    // Fills all ten vectors from the two extremes.
    void Set(const Vector3& low, const Vector3& high);
};

class Frustum
{
public:
    static constexpr u32 PLANE_COUNT = 6;
    enum ePlane
    {
        eTop,
        eBottom,
        eLeft,
        eRight,
        eNear,
        eFar
    };

    // Planes from the quadruples (e4k .. e4k+3) of a clip matrix; a plane whose
    // direction has no length is left as it was.
    void Set(const Matrix4& m);
    bool ContainsPoint(const Vector3& p) const;
    bool ContainsSphere(const Vector3& centre, Fixed radius) const;
    // A corner exactly on a plane counts as outside here.
    bool ContainsAxisAlignedBox(const Box& box) const;

    Plane planes[PLANE_COUNT];

private:
    static Fixed Side(const Plane& plane, const Vector3& p) { return (p - plane.point).dot(plane.normal); }
};
} // namespace il
