#pragma once
#include "engine/physics/CollisionInfo.h"

namespace il
{
class AbstractHull;
class HeightMap;
class PolyHull;
class RectangleHull;

// The narrow phase, a set of stateless functions. A pool's sweep hands test() two
// hulls whose x projections overlap; test() applies the skip rules, finds the
// minimum translation with the shape test chosen by double dispatch, lets the
// owners veto, has the resolver push the particles apart and calls both hulls'
// notifier chains with the contact seen from each side.
class CollisionDetector
{
public:
    static void test(AbstractHull& a, AbstractHull& b, CollisionPool& poolA, CollisionPool& poolB,
                     InteractionType::eInteractionType type);

    // Signed distance a must move along the axis to leave b; 0 when the intervals
    // are apart or only touch.
    static Fixed testIntervals(Interval a, Interval b);

    // Shape tests. Moving the first hull by depth * normal separates it from the
    // second; a miss has its hit flag clear.
    static CollisionInfo testOBBvsOBB(RectangleHull& a, RectangleHull& b);
    static CollisionInfo testOBBvsPoly(RectangleHull& box, PolyHull& poly);
    static CollisionInfo testPolyvsPoly(PolyHull& a, PolyHull& b);

    // A point of the contact area, for effects placed at a contact.
    static Vector3 getPointOfIntersection(const CollisionInfo& info);
    // Height maps take part in no test.
    static void testHeightMap(AbstractHull& hull, HeightMap& heightMap, InteractionType::eInteractionType type);
};
} // namespace il
