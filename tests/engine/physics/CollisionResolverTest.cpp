/*
 * Checks il::CollisionResolver::resolve on two 2-by-2 boxes that are pushed apart along a contact
 * normal by a depth. Each body's move is read from its position, and its velocity from position
 * minus previous position. A table of cases covers landing, bounce, friction, fixed and x-anchored
 * bodies, mass sharing and a zero mass sum. A second test pins how each share rounds. The
 * elasticity cases fit the two elasticities being added and the sum clamped to 0..1: -1 and 0.5
 * give no bounce, and 0.5 and 0.5 give a full exchange.
 */
#include "PhysicsTestSupport.h"

#include "engine/physics/CollisionResolver.h"

#include <gtest/gtest.h>

using namespace physicstest;

namespace
{
// One body's setup; for a fixed side the velocity is also what the check at the end expects back,
// since fixed particles must keep it.
struct Side
{
    double mass;
    bool bFixed;
    bool bAnchored;
    double elasticity;
    double friction;
    Vector3 velocity;
};

TEST(CollisionResolver, PushOutBounceAndSlide)
{
    // A movable unit mass at rest, and a fixed wall; against the wall the other body takes the
    // whole correction, so a falling box moves the full depth.
    const Side resting = {1, false, false, 0, 0, Vector3()};
    const Side wall = {127, true, false, 0, 0, Vector3()};
    // The expected moves are final positions, since both boxes start at the origin; the expected
    // velocities are ignored for fixed sides.
    const struct
    {
        const char* name;
        Side a, b;
        Vector3 normal;
        double depth;
        Vector3 expectedMoveA, expectedVelocityA, expectedMoveB, expectedVelocityB;
    } cases[] = {
        // A box falling at 2.0 onto a fixed floor, 1.0 deep.
        {"lands without bounce",
         {1, false, false, 0, 0, V3(0, 2)},
         wall,
         V3(0, 1),
         -1,
         V3(0, -1),
         V3(0, 0),
         Vector3(),
         Vector3()},
        {"bounces back",
         {1, false, false, 1, 0, V3(0, 2)},
         wall,
         V3(0, 1),
         -1,
         V3(0, -1),
         V3(0, -2),
         Vector3(),
         Vector3()},
        {"elasticity is clamped to 1",
         {1, false, false, 1, 0, V3(0, 2)},
         {127, true, false, 0.5, 0, Vector3()},
         V3(0, 1),
         -1,
         V3(0, -1),
         V3(0, -2),
         Vector3(),
         Vector3()},
        {"negative elasticity counts as 0",
         {1, false, false, -1, 0, V3(0, 2)},
         {127, true, false, 0.5, 0, Vector3()},
         V3(0, 1),
         -1,
         V3(0, -1),
         V3(0, 0),
         Vector3(),
         Vector3()},
        // Sliding down a wall: friction 1 and 1 stops the slide, 0 keeps it.
        {"friction removes the slide",
         {1, false, false, 0, 1, V3(1, 3)},
         {127, true, false, 0, 1, Vector3()},
         V3(1, 0),
         -0.5,
         V3(-0.5, 0),
         V3(0, 0),
         Vector3(),
         Vector3()},
        {"frictionless keeps the slide",
         {1, false, false, 0, 0, V3(1, 3)},
         {127, true, false, 0, 5, Vector3()},
         V3(1, 0),
         -0.5,
         V3(-0.5, 0),
         V3(0, 3),
         Vector3(),
         Vector3()},
        {"friction above 1 clamps to none left",
         {1, false, false, 0, 2, V3(1, 3)},
         {127, true, false, 0, 2, Vector3()},
         V3(1, 0),
         -0.5,
         V3(-0.5, 0),
         V3(0, 0),
         Vector3(),
         Vector3()},
        {"half friction halves the slide",
         {1, false, false, 0, 0.5, V3(1, 3)},
         {127, true, false, 0, 1, Vector3()},
         V3(1, 0),
         -0.5,
         V3(-0.5, 0),
         V3(0, 1.5),
         Vector3(),
         Vector3()},
        // a fixed: b alone takes the whole correction the other way.
        {"only b moves",
         wall,
         {1, false, false, 0, 0, V3(-1, 0)},
         V3(1, 0),
         -2,
         Vector3(),
         Vector3(),
         V3(2, 0),
         V3(0, 0)},
        {"both fixed", wall, wall, V3(1, 0), -2, Vector3(), Vector3(), Vector3(), Vector3()},
        // Two movable bodies share the correction by mass.
        {"equal masses", resting, resting, V3(1, 0), -2, V3(-1, 0), V3(0, 0), V3(1, 0), V3(0, 0)},
        {"masses 1 and 3",
         resting,
         {3, false, false, 0, 0, Vector3()},
         V3(1, 0),
         -2,
         V3(-1.5, 0),
         V3(0, 0),
         V3(0.5, 0),
         V3(0, 0)},
        {"a anchored in x",
         {1, false, true, 0, 0, Vector3()},
         resting,
         V3(1, 0),
         -2,
         V3(0, 0),
         V3(0, 0),
         V3(2, 0),
         V3(0, 0)},
        {"b anchored in x",
         resting,
         {1, false, true, 0, 0, Vector3()},
         V3(1, 0),
         -2,
         V3(-2, 0),
         V3(0, 0),
         V3(0, 0),
         V3(0, 0)},
        {"both anchored share as usual",
         {1, false, true, 0, 0, Vector3()},
         {1, false, true, 0, 0, Vector3()},
         V3(1, 0),
         -2,
         V3(-1, 0),
         V3(0, 0),
         V3(1, 0),
         V3(0, 0)},
        {"anchoring keeps y shared",
         {1, false, true, 0, 0, Vector3()},
         resting,
         V3(0, 1),
         -2,
         V3(0, -1),
         V3(0, 0),
         V3(0, 1),
         V3(0, 0)},
        // Head-on at 2 and 0: inelastic, both take the common velocity; elastic,
        // they exchange it.
        {"inelastic exchange",
         {1, false, false, 0, 0, V3(2, 0)},
         resting,
         V3(1, 0),
         -2,
         V3(-1, 0),
         V3(1, 0),
         V3(1, 0),
         V3(1, 0)},
        {"elastic exchange",
         {1, false, false, 0.5, 0, V3(2, 0)},
         {1, false, false, 0.5, 0, Vector3()},
         V3(1, 0),
         -2,
         V3(-1, 0),
         V3(0, 0),
         V3(1, 0),
         V3(2, 0)},
        {"heavy partner",
         {1, false, false, 1, 0, V3(2, 0)},
         {3, false, false, 0, 0, Vector3()},
         V3(1, 0),
         -2,
         V3(-1.5, 0),
         V3(-1, 0),
         V3(0.5, 0),
         V3(1, 0)},
        // A zero mass sum divides by raw 1: the shares wrap to 0 (nothing moves) and
        // a normal speed of raw 1 becomes 1.0 for both.
        {"masses summing to zero",
         {1, false, false, 0, 0, Vector3(Raw(1), Fixed(), Fixed())},
         {-1, false, false, 0, 0, Vector3()},
         V3(1, 0),
         -2,
         Vector3(),
         V3(1, 0),
         Vector3(),
         V3(1, 0)},
    };
    // Worked example, "masses 1 and 3": a's share is 3/4 and b's is -1/4 of normal times depth,
    // (1, 0) times -2, so a moves -1.5 and b moves +0.5. In "heavy partner" an elasticity sum of 1
    // with masses 1 and 3 turns speeds 2 and 0 into -1 and 1.
    for (const auto& c : cases)
    {
        // Starting both boxes at the origin makes each final position exactly the push-out the
        // resolver applied.
        Box a(V3(0, 0), 2, 2, c.a.bFixed, nullptr, Fixed(c.a.mass));
        Box b(V3(0, 0), 2, 2, c.b.bFixed, nullptr, Fixed(c.b.mass));
        const Side* sides[2] = {&c.a, &c.b};
        Box* boxes[2] = {&a, &b};
        for (int i = 0; i < 2; ++i)
        {
            // Anchoring is set on the particle itself, while elasticity and friction go on the
            // hull that resolve reads.
            boxes[i]->particle.m_bXAnchored = sides[i]->bAnchored;
            boxes[i]->hull.SetElasticity(Fixed(sides[i]->elasticity));
            boxes[i]->hull.SetFriction(Fixed(sides[i]->friction));
            boxes[i]->SetVelocity(sides[i]->velocity);
        }
        // With a negative depth along the normal, a moves toward minus the normal and b along it,
        // each by its mass share.
        il::CollisionResolver::resolve(a.hull, b.hull, c.normal, Fixed(c.depth));
        EXPECT_EQ(a.particle.m_vPosition, c.expectedMoveA) << c.name;
        EXPECT_EQ(b.particle.m_vPosition, c.expectedMoveB) << c.name;
        // Fixed particles keep their velocity untouched.
        const Vector3 velocityA = a.particle.m_vPosition - a.particle.m_vPreviousPosition;
        const Vector3 velocityB = b.particle.m_vPosition - b.particle.m_vPreviousPosition;
        EXPECT_EQ(velocityA, c.a.bFixed ? c.a.velocity : c.expectedVelocityA) << c.name;
        EXPECT_EQ(velocityB, c.b.bFixed ? c.b.velocity : c.expectedVelocityB) << c.name;
    }
}

TEST(CollisionResolver, SharesRoundEachQuotientOnItsOwn)
{
    // Masses 1 and 2: qA = 2/3 rounds down to raw 43690; qB is the quotient of the
    // negated mass, (-1)/3, which rounds toward minus infinity to raw -21846 (the
    // negated quotient would give -21845).
    Box a(V3(0, 0), 2, 2, false, nullptr, Fixed(1));
    Box b(V3(0, 0), 2, 2, false, nullptr, Fixed(2));
    // Worked numbers: depth -1 along (1, 0) makes a move raw -43690 and b raw +21846. Together
    // that is 65536 raw, exactly the 1.0 depth. Negating a's quotient for b would give 21845 and
    // leave the pair one raw unit short.
    il::CollisionResolver::resolve(a.hull, b.hull, V3(1, 0), Fixed(-1));
    EXPECT_EQ(a.particle.m_vPosition.x, Raw(-43690));
    EXPECT_EQ(b.particle.m_vPosition.x, Raw(21846));
}
} // namespace
