/*
 * Tests the surface, ladder, sight and target detectors by building bare hulls and characters and
 * delivering collision contacts by hand. Contacts reach a detector through the hull's notifier
 * chain, where each notifier carries a callback and its context. The ladder fixture adds a
 * "Ladder" pool to the shared LevelScene and touches one fixed ladder hull from other bodies. The
 * sight fixture loads a one-frame "Body" animation with a 20 x 20 collision rectangle into an
 * Arena, which owns every character placed in it. Most checks run over tables of cases, with the
 * case printed on failure.
 */
#include "engine/physics/CollisionPool.h"
#include "engine/physics/Particle.h"
#include "engine/physics/RectangleHull.h"
#include "framework/levels/Arena.h"
#include "framework/levels/LadderDetector.h"
#include "framework/levels/PlatformerCharacter.h"
#include "framework/levels/SightHelper.h"
#include "framework/levels/SurfaceDetector.h"
#include "framework/levels/TargetDetector.h"
#include "tests/framework/levels/LevelScene.h"
#include "tests/support/AnimFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using il::Fixed;
using il::Vector3;
using ilfw::Facing;

// A box hull of width x height on its own particle, centred at x, y.
struct Body
{
    // The particle is declared before the hull, so it is already constructed when the hull takes
    // its address; the position is set afterwards, in the body.
    Body(int x, int y, int width, int height)
        : hull(&particle, Fixed(width), Fixed(height), Fixed(1), Fixed(), nullptr, nullptr, Fixed(1000))
    {
        particle.m_vPosition = Vector3(Fixed(x), Fixed(y), Fixed());
    }
    il::Particle particle;
    il::RectangleHull hull;
};

// Only the normal is set, so a detector that reads nothing else can be driven with just a
// direction.
il::CollisionInfo Contact(int normalX, int normalY)
{
    il::CollisionInfo info;
    info.m_vNormal = Vector3(Fixed(normalX), Fixed(normalY), Fixed());
    return info;
}

// Contact flags persist until ClearData, one per normal direction, and the feeler hull's contact
// marks the edge as touched.
TEST(SurfaceDetectorTest, ContactsSetOneFlagPerDirectionUntilCleared)
{
    Body body(100, 100, 10, 20);
    Body edge(100, 112, 4, 4);
    ilfw::SurfaceDetector detector(&body.hull, &edge.hull);
    EXPECT_TRUE(detector.IsEdgeClear());
    // Ground below and a wall to the right in one step.
    for (il::CollisionNotifier* n = body.hull.GetNotifiers(); n != nullptr; n = n->m_pNext)
    {
        // Every notifier on the body hull is called, the detector's among them; a normal of (0, 1)
        // sets only the +y flag and (1, 0) only the +x flag.
        n->m_pCallback(n->m_pContext, Contact(0, 1));
        n->m_pCallback(n->m_pContext, Contact(1, 0));
    }
    EXPECT_TRUE(detector.HasContactNormalYPositive());
    EXPECT_TRUE(detector.HasContactNormalXPositive());
    EXPECT_FALSE(detector.HasContactNormalYNegative());
    EXPECT_FALSE(detector.HasContactNormalXNegative());
    // Only the feeler hull's first notifier is called; one contact there is enough to make
    // IsEdgeClear false.
    edge.hull.GetNotifiers()->m_pCallback(edge.hull.GetNotifiers()->m_pContext, Contact(0, 1));
    EXPECT_FALSE(detector.IsEdgeClear());

    // The feeler exactly level counts as the +x side; left of the body as -x.
    const struct
    {
        int edgeX;
        bool negative;
    } sides[] = {{100, false}, {101, false}, {99, true}};
    for (const auto& side : sides)
    {
        edge.particle.m_vPosition.x = Fixed(side.edgeX);
        detector.Update(16);
        EXPECT_EQ(detector.IsEdgeOnNegativeX(), side.negative) << side.edgeX;
        EXPECT_EQ(detector.IsEdgeOnPositiveX(), !side.negative) << side.edgeX;
    }
    // ClearData resets the contact flags and the edge state together.
    detector.ClearData();
    EXPECT_FALSE(detector.HasContactNormalYPositive());
    EXPECT_FALSE(detector.HasContactNormalXPositive());
    EXPECT_TRUE(detector.IsEdgeClear());
}

// Constructing the detector registers a notifier on the body hull, and destroying it removes it; a
// null feeler hull is accepted.
TEST(SurfaceDetectorTest, LeavesTheHullsWhenDestroyed)
{
    Body body(0, 0, 10, 10);
    {
        ilfw::SurfaceDetector detector(&body.hull, nullptr);
        EXPECT_NE(body.hull.GetNotifiers(), nullptr);
    }
    EXPECT_EQ(body.hull.GetNotifiers(), nullptr);
}

// The ladder spans x 90..110 and y 100..200.
class LadderDetectorTest : public ::testing::Test
{
protected:
    // The ladder body is centred at (100, 150), 20 wide and 100 tall.
    LadderDetectorTest() : ladder(100, 150, 20, 100)
    {
        // The new pool is handed to each detector as its ladder pool; "Wall" already exists in
        // LevelScene and stands for a foreign pool.
        ladders = scene.pools.AddDefinition("Ladder", 0, false);
        other = scene.pools.GetPool(il::HashLiteral("Wall"));
    }

    // One contact of a 10 x 20 hull centred at x, y with the ladder (or a hull of
    // another pool).
    void Touch(Body& body, il::CollisionPool* pool)
    {
        // The contact names the ladder hull as the other party, so the ladder's geometry is what
        // the detector measures against.
        il::CollisionInfo info;
        info.m_pOther = &ladder.hull;
        info.m_pOtherPool = pool;
        info.m_pSelf = &body.hull;
        for (il::CollisionNotifier* n = body.hull.GetNotifiers(); n != nullptr; n = n->m_pNext)
            n->m_pCallback(n->m_pContext, info);
    }

    leveltest::LevelScene scene;
    il::CollisionPool* ladders = nullptr;
    il::CollisionPool* other = nullptr;
    Body ladder;
};

// Mount position 0 is the top end, 1 the bottom end and 2 neither end.
TEST_F(LadderDetectorTest, MountsNearAnEndAndWithinTheCentreLine)
{
    const struct
    {
        const char* name;
        int x, bottom;
        bool grabAnywhere, otherPool;
        bool canMount;
        int position;
        bool touching;
    } cases[] = {
        {"bottom 10 below the top: top end", 100, 110, false, false, true, 0, true},
        {"bottom 11 below the top", 100, 111, false, false, false, 2, true},
        {"bottom at the ladder bottom - 10: bottom end", 100, 190, false, false, true, 1, true},
        {"between the ends, grabbing anywhere", 100, 150, true, false, true, 2, true},
        {"14.x from the centre line", 114, 110, false, false, true, 0, true},
        {"15 from the centre line", 115, 110, false, false, false, 2, true},
        {"another pool's hull", 100, 110, false, true, false, 2, false},
    };
    for (const auto& c : cases)
    {
        // The hull is 20 tall, so centring it at bottom - 10 puts its lower edge exactly at
        // c.bottom; for example 110 is 10 below the ladder top at 100.
        Body body(c.x, c.bottom - 10, 10, 20);
        ilfw::LadderDetector detector;
        detector.Initialise(&body.hull, ladders);
        detector.SetGrabAnywhere(c.grabAnywhere);
        // ClearData runs after the setters and before the touch, so the queries reflect only the
        // single contact that follows.
        detector.ClearData();
        Touch(body, c.otherPool ? other : ladders);
        EXPECT_EQ(detector.CanMount(), c.canMount) << c.name;
        EXPECT_EQ(detector.GetMountPosition(), c.position) << c.name;
        EXPECT_EQ(detector.IsTouching(), c.touching) << c.name;
    }
}

// A mounted 20-tall hull stays on while its centre is at most 44 from the ladder's centre at y 150
// (106 and 194), and is beyond an end at 45 (105 and 195).
TEST_F(LadderDetectorTest, AMountedHullStaysOnWithinTheWidenedEnds)
{
    const struct
    {
        int centreY; // hull 20 tall
        bool beyond;
    } cases[] = {{150, false}, {106, false}, {194, false}, {105, true}, {195, true}};
    for (const auto& c : cases)
    {
        Body body(100, c.centreY, 10, 20);
        ilfw::LadderDetector detector;
        detector.Initialise(&body.hull, ladders);
        detector.SetMounted(true);
        detector.ClearData();
        Touch(body, ladders);
        EXPECT_EQ(detector.IsBeyondEnd(), c.beyond) << c.centreY;
    }
    Body body(100, 150, 10, 20);
    ilfw::LadderDetector detector;
    detector.Initialise(&body.hull, ladders);
    Touch(body, ladders);
    // The reported centre is the ladder hull's centre, not the touching body's.
    EXPECT_EQ(detector.GetLadderCenter(), il::Vector2(Fixed(100), Fixed(150)));
    // Disabling unregisters the detector, leaving the body hull with no notifiers.
    detector.SetEnabled(false);
    EXPECT_EQ(body.hull.GetNotifiers(), nullptr);
}

// Characters of two kinds in one arena.
class Walker : public ilfw::PlatformerCharacter
{
    // Walker and Flier are two run-time types under PlatformerCharacter, so a target detector can
    // filter on either one or on their common parent.
    IL_DECLARE_RTTI
public:
    Walker(il::ContextPool& pool, il::TileAnimData* data) : ilfw::PlatformerCharacter(pool, data) {}
};
// Registering Walker with PlatformerCharacter as its parent lets a filter on
// PlatformerCharacter::typeInfo match it as well.
IL_DEFINE_RTTI(Walker, "Walker", ilfw::PlatformerCharacter)

class Flier : public ilfw::PlatformerCharacter
{
    IL_DECLARE_RTTI
public:
    Flier(il::ContextPool& pool, il::TileAnimData* data) : ilfw::PlatformerCharacter(pool, data) {}
};
IL_DEFINE_RTTI(Flier, "Flier", ilfw::PlatformerCharacter)

class SightTest : public ::testing::Test
{
protected:
    // Init must run before Load, and Load after the "Body" animation has been saved, so that
    // placed characters find their animation data.
    SightTest() : arena(scene)
    {
        formats::AnimSequence idle = testsupport::TileSequence(il::HashLiteral("Idle"), 1);
        idle.rects = {{il::HashLiteral("Collision"), {{0, 0, 20, 20}}}};
        folder.Save("Body", testsupport::TileResource({idle}));
        arena.Init();
        arena.Load();
    }
    ~SightTest() override { arena.Unload(); }

    // A character of the arena at x, y; the arena deletes it.
    template <typename T>
    T* Place(int x, int y)
    {
        // The character is initialised before it is positioned and handed to the arena, which
        // deletes it when it unloads.
        T* character = new T(scene.pool, scene.animData.GetAnimData("Body"));
        character->Init();
        character->SetPosition(Vector3(Fixed(x), Fixed(y), Fixed()));
        arena.AddExternalAgent(character);
        return character;
    }

    testsupport::AnimFolder folder;
    leveltest::LevelScene scene;
    ilfw::Arena arena;
};

// The seer stands at (100, 100) facing right with a half width of 10.
TEST_F(SightTest, TheRegionReachesAheadBehindAndUpToTheFrontReach)
{
    Walker* seer = Place<Walker>(100, 100);
    seer->SetDirection(Facing::eRight);
    seer->GetCollisionHull().SetWidth(Fixed(20));
    ilfw::SightHelper sight(*seer);
    Walker* target = Place<Walker>(0, 0);
    sight.SetTarget(target);
    // A new helper starts with no mode and sees nothing, even with a target set.
    EXPECT_FALSE(sight.CanSee()) << "mode none";
    sight.SetMode(ilfw::SightHelper::eRegion);
    // The front reach is 30 and the back reach 5.
    sight.SetReaches(30, 5);
    const struct
    {
        int x, y;
        bool seen;
    } spots[] = {
        {140, 100, true},  // half width 10 + front reach 30
        {141, 100, false}, //
        {85, 100, true},   // behind: 10 + 5
        {84, 100, false},  //
        {100, 130, true},  // straight below counts as behind, within the front reach down
        {100, 131, false}, //
        {120, 70, true},   // the front reach bounds the height above too
    };
    for (const auto& s : spots)
    {
        target->SetPosition(Vector3(Fixed(s.x), Fixed(s.y), Fixed()));
        EXPECT_EQ(sight.CanSee(), s.seen) << s.x << "," << s.y;
    }
    // With no back reach, a target at the seer's own x counts as behind and is not seen.
    sight.SetReaches(30, 0);
    target->SetPosition(Vector3(Fixed(100), Fixed(110), Fixed()));
    EXPECT_FALSE(sight.CanSee()) << "equal x needs a back reach";
}

TEST_F(SightTest, TheRaySeesUpToItsDistanceUnlessAWallIsBetween)
{
    Walker* seer = Place<Walker>(0, 100);
    Walker* target = Place<Walker>(80, 100);
    // The ray runs between the bodies' particles.
    seer->GetParticle().m_vPosition = seer->GetPosition();
    target->GetParticle().m_vPosition = target->GetPosition();
    il::CollisionPool* walls = scene.pools.GetPool(il::HashLiteral("Wall"));
    // The wall at (40, 0), 10 x 10, starts well clear of the line y = 100.
    Body wall(40, 0, 10, 10);
    walls->addHull(&wall.hull);
    // A sight distance of 100 puts the target at 80 in range.
    ilfw::SightHelper sight(*seer, Fixed(100));
    sight.GetRay().addToIntersectableVector(walls);
    sight.SetTarget(target);
    EXPECT_TRUE(sight.CanSee());
    // The aim is kept until dropped: the wall moves into the line of sight.
    wall.particle.m_vPosition.y = Fixed(100);
    // After each move of the wall's particle the hull is marked dirty before the next check.
    wall.hull.SetDirty(true);
    EXPECT_FALSE(sight.CanSee());
    wall.particle.m_vPosition.y = Fixed(0);
    wall.hull.SetDirty(true);
    EXPECT_TRUE(sight.CanSee());
    // At 101 away the target lies past the sight distance of 100.
    target->SetPosition(Vector3(Fixed(101), Fixed(100), Fixed()));
    EXPECT_FALSE(sight.CanSee()) << "beyond the sight distance";
    // The wall is local and goes out of scope before the fixture's pool, so its hull is removed
    // here.
    walls->removeHull(&wall.hull);
}

// Distances from the owner at (100, 100): above 5, dead 1 (but health 0), behind and ahead 30, the
// flier 60.
TEST_F(SightTest, TheClosestLivingTargetOfTheChosenTypesWinsTiesByListOrder)
{
    Walker* owner = Place<Walker>(100, 100);
    owner->GetCollisionHull().SetWidth(Fixed(20));
    Flier* farFlier = Place<Flier>(160, 100);
    Walker* behind = Place<Walker>(70, 100);
    Walker* ahead = Place<Walker>(130, 100);
    Walker* dead = Place<Walker>(101, 100);
    dead->SetHealth(0);
    Walker* above = Place<Walker>(100, 95);

    // Within 50, the walker 5 above wins; the dead walker at 1 is skipped.
    ilfw::TargetDetector walkers(*owner, Fixed(50), false);
    walkers.AddTargetType(&Walker::typeInfo);
    EXPECT_EQ(walkers.GetClosestTarget(), above);
    // With the third argument true, the walker at y 95 is not picked; behind and ahead then tie at
    // 30 and behind, placed first, wins.
    ilfw::TargetDetector below(*owner, Fixed(50), true);
    below.AddTargetType(&Walker::typeInfo);
    EXPECT_EQ(below.GetClosestTarget(), behind) << "ties go to the first in the list";
    // Disabled characters are skipped, leaving no candidate within range.
    behind->Enable(false);
    ahead->Enable(false);
    EXPECT_EQ(below.GetClosestTarget(), nullptr);

    ilfw::TargetDetector anyone(*owner, Fixed(50), true);
    anyone.AddTargetType(&ilfw::PlatformerCharacter::typeInfo);
    EXPECT_EQ(anyone.GetClosestTarget(), nullptr) << "the flier is 60 away";
    // At a range of 60 the flier, exactly 60 away, is found, so the range bound is inclusive.
    ilfw::TargetDetector far(*owner, Fixed(60), true);
    far.AddTargetType(&ilfw::PlatformerCharacter::typeInfo);
    EXPECT_EQ(far.GetClosestTarget(), farFlier);
    // Once the fixed target is enabled, GetTarget returns it instead of a search result.
    far.SetFixedTarget(behind);
    far.EnableTargetFixed(true);
    EXPECT_EQ(far.GetTarget(), behind);

    // A negative range matches nothing, not even the walker 5 away.
    ilfw::TargetDetector none(*owner, Fixed(-1), false);
    none.AddTargetType(&Walker::typeInfo);
    EXPECT_EQ(none.GetClosestTarget(), nullptr);

    // Through a sight helper looking right: the walker behind is not seen, and the
    // helper's own target comes back afterwards.
    ilfw::SightHelper sight(*owner, Fixed(100));
    sight.SetMode(ilfw::SightHelper::eRegion);
    sight.SetReaches(100, 0);
    owner->SetDirection(Facing::eRight);
    sight.SetTarget(farFlier);
    behind->Enable(true);
    ahead->Enable(true);
    // Built on the sight helper, the detector only accepts targets the helper sees: looking right
    // with no back reach, only ahead qualifies, and the helper's own target is restored
    // afterwards.
    ilfw::TargetDetector seeing(*owner, &sight, true);
    seeing.AddTargetType(&Walker::typeInfo);
    EXPECT_EQ(seeing.GetClosestTarget(), ahead);
    EXPECT_EQ(sight.GetTarget(), farFlier);
}
} // namespace

namespace
{
// The wall at (50, 0), 10 x 10, spans x 45 to 55 and y -5 to 5; InstantRayCheck returns true when
// the line is clear.
TEST(SightRayTest, InstantChecksSeeAroundTheHullsOfThePools)
{
    leveltest::LevelScene scene;
    il::CollisionPool* walls = scene.pools.GetPool(il::HashLiteral("Wall"));
    Body wall(50, 0, 10, 10);
    walls->addHull(&wall.hull);
    const struct
    {
        int fromY, toY;
        bool clear;
    } rays[] = {{0, 0, false}, {20, 20, true}, {-20, 20, false}};
    for (const auto& r : rays)
    {
        Vector3 from(Fixed(0), Fixed(r.fromY), Fixed());
        Vector3 to(Fixed(100), Fixed(r.toY), Fixed());
        Vector3 hit;
        EXPECT_EQ(ilfw::SightHelper::InstantRayCheck(from, to, walls, &hit, nullptr), r.clear) << r.fromY;
        if (!r.clear)
        {
            EXPECT_EQ(hit.x, Fixed(45)) << r.fromY;
        }
    }
    walls->removeHull(&wall.hull);
}
} // namespace
