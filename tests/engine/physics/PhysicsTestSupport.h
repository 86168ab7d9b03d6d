#pragma once
// Bodies and counters shared by the physics tests.
#include "engine/core/RTTI.h"
#include "engine/physics/CircleHull.h"
#include "engine/physics/Particle.h"
#include "engine/physics/PolyHull.h"
#include "engine/physics/RectangleHull.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace physicstest
{
using il::Fixed;
using il::Vector2;
using il::Vector3;

inline Fixed Raw(il::s32 raw) { return Fixed::FromRaw(raw); }
// A vector along x, its length given raw.
inline Vector3 RawX(il::s32 raw) { return Vector3(Raw(raw), Fixed(), Fixed()); }

inline Vector3 V3(double x, double y, double z = 0) { return Vector3(Fixed(x), Fixed(y), Fixed(z)); }

inline Vector2 V2(double x, double y) { return Vector2(Fixed(x), Fixed(y)); }

inline il::Particle MakeParticle(const Vector3& position, bool bFixed = false, Fixed mass = Fixed(1))
{
    il::Particle particle;
    particle.m_vReferencePosition = position;
    particle.m_vPreviousPosition = position;
    particle.m_vPosition = position;
    particle.m_fMass = mass;
    particle.m_fInverseMass = Fixed(1) / mass;
    particle.m_bFixed = bFixed;
    return particle;
}

// An owner identity for hulls.
struct Owner : il::RTTIBase
{
};

// A box hull on its own particle, at rest.
struct Box
{
    Box(const Vector3& centre, double width, double height, bool bFixed = false, il::RTTIBase* pOwner = nullptr,
        Fixed mass = Fixed(1))
        : particle(MakeParticle(centre, bFixed, mass)),
          hull(&particle, Fixed(width), Fixed(height), Fixed(), Fixed(), nullptr, pOwner, Fixed(2))
    {
    }

    void SetVelocity(const Vector3& velocity) { particle.m_vPreviousPosition = particle.m_vPosition - velocity; }

    il::Particle particle;
    il::RectangleHull hull;
};

// Clockwise on the y-down screen.
const std::vector<Vector2> SQUARE = {V2(-1, -1), V2(1, -1), V2(1, 1), V2(-1, 1)};
const std::vector<Vector2> TRIANGLE = {V2(-2, -2), V2(2, 2), V2(-2, 2)};

// A polygon hull on a fixed particle, as level geometry makes them.
struct Poly
{
    explicit Poly(const std::vector<Vector2>& points, const Vector3& centre = Vector3(), double depth = 2)
        : particle(MakeParticle(centre, true, Fixed(127))),
          hull(&particle, points, Fixed(), Fixed(1), nullptr, Fixed(depth))
    {
    }

    il::Particle particle;
    il::PolyHull hull;
};

// A circle hull on its own particle, at rest.
struct Circle
{
    Circle(const Vector3& centre, double radius, bool bFixed = false, il::RTTIBase* pOwner = nullptr)
        : particle(MakeParticle(centre, bFixed)),
          hull(&particle, Fixed(radius), Fixed(), Fixed(), nullptr, pOwner, Fixed(2))
    {
    }

    il::Particle particle;
    il::CircleHull hull;
};

// One segment offered to a hull's ray test, with what it should report.
struct RayCase
{
    const char* name;
    Vector3 start, end;
    bool bExpected;
    Vector3 expectedHit;
};

// The hit point is checked only where a crossing is expected: a rectangle's failed
// tries may leave values in it.
template <size_t N>
void ExpectRays(il::AbstractHull& hull, const RayCase (&cases)[N])
{
    for (const RayCase& c : cases)
    {
        Vector3 hit;
        EXPECT_EQ(hull.intersectsRay(c.start, c.end, hit), c.bExpected) << c.name;
        if (c.bExpected)
        {
            EXPECT_EQ(hit, c.expectedHit) << c.name;
        }
    }
}

// A notifier link that records every contact it is told about.
struct Recorder
{
    Recorder() : link{this, &il::HullCallback<Recorder, &Recorder::OnContact>, nullptr} {}

    void OnContact(const il::CollisionInfo& info) { contacts.push_back(info); }

    il::CollisionNotifier link;
    std::vector<il::CollisionInfo> contacts;
};
} // namespace physicstest
