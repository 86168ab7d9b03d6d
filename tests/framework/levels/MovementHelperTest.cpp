#include "engine/core/Path.h"
#include "engine/physics/CollisionPool.h"
#include "engine/physics/Particle.h"
#include "engine/physics/RectangleHull.h"
#include "framework/levels/BasicGroundMover.h"
#include "framework/levels/PathMoveHelper.h"
#include "framework/levels/PlatformerCharacter.h"
#include "framework/levels/SurfaceDetector.h"
#include "framework/levels/WanderFlightHelper.h"
#include "framework/levels/WanderMoveHelper.h"
#include "framework/levels/WayPointHelper.h"
#include "tests/framework/levels/LevelScene.h"
#include "tests/support/AnimFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace
{
using il::Fixed;
using il::Vector3;
using leveltest::At;

TEST(GroundMoverTest, DirectionsClampBySignAndToleranceIsInclusive)
{
    Vector3 v(Fixed::FromRaw(0x38000), Fixed(), Fixed::FromRaw(-655));
    ilfw::BasicGroundMover::ClampToDirValues(v);
    EXPECT_EQ(v, At(1, 0) + Vector3(Fixed(), Fixed(), Fixed(-1)));
    EXPECT_TRUE(ilfw::BasicGroundMover::TolerablyEqual(At(0, 0), At(3, 4), Fixed(5)));
    EXPECT_FALSE(ilfw::BasicGroundMover::TolerablyEqual(At(0, 0), At(3, 4), Fixed::FromRaw(0x4FFFF)));
}

// One character for the helpers, with a body and a feeler hull for its surface
// detector, whose contacts the tests deliver by hand.
class HelperTest : public ::testing::Test
{
protected:
    HelperTest()
        : bodyHull(&bodyParticle, Fixed(10), Fixed(20), Fixed(1), Fixed(), nullptr, nullptr, Fixed(1000)),
          edgeHull(&edgeParticle, Fixed(4), Fixed(4), Fixed(1), Fixed(), nullptr, nullptr, Fixed(1000)),
          surface(&bodyHull, &edgeHull)
    {
        formats::AnimSequence idle = testsupport::TileSequence(il::HashLiteral("Idle"), 1);
        folder.Save("Body", testsupport::TileResource({idle}));
        character.reset(new ilfw::PlatformerCharacter(scene.pool, scene.animData.GetAnimData("Body")));
    }

    void Contacts(std::initializer_list<std::pair<int, int>> normals)
    {
        for (const auto& n : normals)
        {
            il::CollisionInfo info;
            info.m_vNormal = Vector3(Fixed(n.first), Fixed(n.second), Fixed());
            surface.OnCollision(info);
        }
    }

    testsupport::AnimFolder folder;
    leveltest::LevelScene scene;
    il::Particle bodyParticle, edgeParticle;
    il::RectangleHull bodyHull, edgeHull;
    ilfw::SurfaceDetector surface;
    std::unique_ptr<ilfw::PlatformerCharacter> character;
};

TEST_F(HelperTest, TheWalkerTurnsAtWallsAndLedgesItStandsBy)
{
    const struct
    {
        const char* name;
        std::initializer_list<std::pair<int, int>> normals;
        bool edgeTouched;
        int edgeX; // the body is at 0
        bool ignoreLedges;
        int direction;
    } cases[] = {
        {"walls both sides: the + side is last", {{0, 1}, {-1, 0}, {1, 0}}, true, 5, false, -1},
        {"wall on the - side", {{0, 1}, {-1, 0}}, true, 5, false, 1},
        {"a wall while not standing", {{-1, 0}}, true, 5, false, 1},
        {"ledge ahead on the + side", {{0, 1}}, false, 5, false, -1},
        {"ledge ahead on the - side", {{0, 1}}, false, -5, false, 1},
        {"ledge ignored", {{0, 1}}, false, 5, true, 1},
    };
    for (const auto& c : cases)
    {
        ilfw::WanderMoveHelper walker(*character, &surface);
        walker.SetMoveDirection(At(1, 0));
        walker.SetIgnoreLedges(c.ignoreLedges);
        surface.ClearData();
        Contacts(c.normals);
        if (c.edgeTouched)
            surface.OnEdgeCollision(il::CollisionInfo());
        edgeParticle.m_vPosition.x = Fixed(c.edgeX);
        surface.Update(16);
        walker.Update(16);
        EXPECT_EQ(walker.GetMoveDirection().x, Fixed(c.direction)) << c.name;
    }
}

TEST_F(HelperTest, WaypointsAreVisitedInTurnAndTheLastFinishes)
{
    character->SetPosition(At(100, 100));
    ilfw::WayPointHelper helper(*character, Fixed(3));
    helper.AddWayPoint(At(101, 99));
    helper.AddWayPoint(At(50, 120));
    helper.Update(16);
    // The first point is within 2: the helper heads for the second at once.
    EXPECT_EQ(helper.GetWayPointCount(), 1u);
    EXPECT_EQ(helper.GetMoveDirection(), At(-1, 1));
    EXPECT_EQ(helper.GetMoveVelocity(), At(-3, 3));
    helper.SetHold(1);
    character->SetPosition(At(50, 118));
    helper.Update(16);
    EXPECT_FALSE(helper.IsFinished());
    helper.SetHold(0);
    helper.Update(16);
    EXPECT_TRUE(helper.IsFinished());
    EXPECT_EQ(helper.GetMoveDirection(), Vector3());
    helper.Reset();
    EXPECT_EQ(helper.GetWayPointCount(), 0u);
}

// Level flight to the right; the scene has no "Platform" pool, so its probes are
// clear; without a game host the random draw is always 0.
TEST_F(HelperTest, TheFlierTurnsBeyondItsAreaAndAlternatesPhasesOnItsTimer)
{
    ilfw::WanderFlightHelper flier(*character, &surface, At(2, 1), At(2, 3), At(2, 4), &scene.pools);
    flier.SetArea(Fixed(0), Fixed(0), Fixed(200), Fixed(200));
    const struct
    {
        int x, y;
        Vector3 direction;
    } spots[] = {{200, 200, At(1, 0)}, {201, 100, At(-1, 0)}, {100, -1, At(1, 1)}};
    for (const auto& s : spots)
    {
        character->SetMoveDirection(At(1, 0));
        character->SetPosition(At(s.x, s.y));
        flier.SetMoveDirection(At(1, 0));
        surface.ClearData();
        flier.Update(0);
        EXPECT_EQ(flier.GetMoveDirection(), s.direction) << s.x << "," << s.y;
    }

    // Standing still horizontally, it picks a side (draw 0: blocked +, so it heads -).
    character->SetPosition(At(100, 100));
    character->SetMoveDirection(Vector3());
    flier.SetMoveDirection(Vector3());
    flier.Update(0);
    EXPECT_EQ(flier.GetMoveDirection().x, Fixed(-1));

    // Level flight: after its 5 s the timer starts a 3 s vertical phase (draw 0: sink).
    character->SetMoveDirection(At(-1, 0));
    flier.SetMoveDirection(At(-1, 0));
    for (int i = 0; i < 10; ++i)
        flier.Update(500);
    EXPECT_EQ(flier.GetMoveDirection().y, Fixed(1));
    EXPECT_EQ(flier.GetTimer().GetDuration(), Fixed(3));
    EXPECT_EQ(flier.GetMoveVelocity(), At(-2, 4));
    // Sinking: the next phase is level for 5 s, holding against gravity (y grows down).
    character->SetMoveDirection(At(-1, 1));
    for (int i = 0; i < 7; ++i)
        flier.Update(500);
    EXPECT_EQ(flier.GetMoveDirection().y, Fixed());
    EXPECT_EQ(flier.GetTimer().GetDuration(), Fixed(5));
    EXPECT_EQ(flier.GetMoveVelocity(), At(-2, -1));
}

// A straight path 30 long from (0, 0) to (30, 0) whose points carry the value.
std::unique_ptr<il::Path> Straight(int value)
{
    std::istringstream text("2 0 0 1 0 " + std::to_string(value) + " 0 30 0 1 0 " + std::to_string(value) + " 30 0");
    std::unique_ptr<il::Path> path(new il::Path());
    path->Initialise(text);
    return path;
}

TEST_F(HelperTest, ThePathFollowerApproachesThenMovesFasterWithTheValue)
{
    // Two updates from the start: the second advances by the value met after the first.
    auto after2 = [&](int value, int startX)
    {
        std::unique_ptr<il::Path> path = Straight(value);
        character->SetPosition(At(startX, 0));
        ilfw::PathMoveHelper helper(*character);
        helper.SetPath(path.get());
        helper.SetSpeed(Fixed(4));
        helper.Update(16);
        EXPECT_FALSE(helper.IsApproaching()) << "within one step of the start";
        helper.Update(16);
        return helper.GetTargetPosition().x;
    };
    const Fixed slow = after2(0, 0);
    const Fixed fast = after2(90, 2);
    EXPECT_GT(slow, Fixed());
    EXPECT_GT(fast, slow);
    EXPECT_EQ(after2(-90, 2), fast);

    // Farther than one step: one step of the speed towards the start.
    std::unique_ptr<il::Path> path = Straight(90);
    character->SetPosition(At(-10, 0));
    ilfw::PathMoveHelper helper(*character);
    helper.SetPath(path.get());
    helper.SetSpeed(Fixed(4));
    helper.Update(16);
    EXPECT_TRUE(helper.IsApproaching());
    // (16.16 normalising is a little off.)
    EXPECT_NEAR(helper.GetTargetPosition().x.GetRaw(), Fixed(-6).GetRaw(), 64);
    EXPECT_EQ(helper.GetTargetPosition().y, Fixed());
    // Then to the end, where it holds.
    character->SetPosition(At(0, 0));
    for (int i = 0; i < 200 && !helper.IsEndReached(); ++i)
        helper.Update(16);
    ASSERT_TRUE(helper.IsEndReached());
    helper.Update(16);
    EXPECT_NEAR(helper.GetTargetPosition().x.GetRaw(), Fixed(30).GetRaw(), 64);
}
} // namespace
