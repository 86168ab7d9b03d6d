/*
 * Derives frustum planes from a clip matrix and tests points, spheres and boxes against them. Set
 * forms each plane from quadruple 3 plus or minus another quadruple and normalises it. Each test
 * rejects as soon as one plane puts the shape outside.
 */
#include "engine/render3d/Frustum.h"

#include "engine/render3d/Matrix4.h"

namespace il
{
namespace
{
struct Quadruple
{
    Fixed v[4];
};

// Quadruple k is the run of four entries starting at e[4k].
Quadruple Column(const Matrix4& m, u32 k)
{
    return Quadruple{{m.e[4 * k], m.e[4 * k + 1], m.e[4 * k + 2], m.e[4 * k + 3]}};
}

Quadruple Combine(const Quadruple& a, const Quadruple& b, bool add)
{
    Quadruple out;
    for (u32 i = 0; i < 4; ++i)
        out.v[i] = add ? a.v[i] + b.v[i] : a.v[i] - b.v[i];
    return out;
}

// Plane order: top Q3 - Q1, bottom Q3 + Q1, left Q3 + Q0, right Q3 - Q0, near Q3 + Q2,
// far Q3 - Q2.
struct PlaneSource
{
    u32 quadruple;
    bool add;
};
const PlaneSource PLANE_SOURCES[Frustum::PLANE_COUNT] = {{1, false}, {1, true}, {0, true},
                                                         {0, false}, {2, true}, {2, false}};
} // namespace

void Box::Set(const Vector3& low, const Vector3& high)
{
    minimum = low;
    maximum = high;
    for (u32 k = 0; k < 8; ++k)
        corners[k] = Vector3((k & 4) ? high.x : low.x, (k & 2) ? high.y : low.y, (k & 1) ? high.z : low.z);
}

void Frustum::Set(const Matrix4& m)
{
    const Quadruple q3 = Column(m, 3);
    for (u32 i = 0; i < PLANE_COUNT; ++i)
    {
        const Quadruple p = Combine(q3, Column(m, PLANE_SOURCES[i].quadruple), PLANE_SOURCES[i].add);
        const Fixed length = Vector3(p.v[0], p.v[1], p.v[2]).magnitude();
        if (length == Fixed())
            continue;
        // 2^48 / length, shifted right by 16: the quotient 1.0 / length.
        const Fixed inverse = Fixed(1) / length;
        Plane& plane = planes[i];
        // Scaling all four terms by 1 / length keeps the plane but makes Side a true signed
        // distance. For p = (0, 0, 2, 6), the normal becomes (0, 0, 1), the distance 3 and the
        // point (0, 0, -3).
        plane.distance = p.v[3] * inverse;
        plane.normal = Vector3(p.v[0] * inverse, p.v[1] * inverse, p.v[2] * inverse);
        // The plane's point nearest the origin.
        plane.point = plane.normal * -plane.distance;
    }
}

bool Frustum::ContainsPoint(const Vector3& p) const
{
    for (const Plane& plane : planes)
        if (Side(plane, p) < Fixed())
            return false;
    return true;
}

bool Frustum::ContainsSphere(const Vector3& centre, Fixed radius) const
{
    for (const Plane& plane : planes)
        if (Side(plane, centre) < -radius)
            return false;
    return true;
}

bool Frustum::ContainsAxisAlignedBox(const Box& box) const
{
    for (const Plane& plane : planes)
    {
        // A box is dropped only when all eight corners lie on or behind one plane.
        bool anyInside = false;
        for (const Vector3& corner : box.corners)
        {
            if (Side(plane, corner) > Fixed())
            {
                anyInside = true;
                break;
            }
        }
        if (!anyInside)
            return false;
    }
    return true;
}
} // namespace il
