#include "engine/world/Character.h"
#include "engine/core/ContextPool.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/physics/FitToRect.h"
#include "engine/physics/PhysicsEngine.h"
#include "engine/world/RefPoint.h"
#include "tests/support/AnimFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
using il::Fixed;
using il::Vector2;
using il::Vector3;

Vector3 V3(double x, double y, double z = 0) { return Vector3(Fixed(x), Fixed(y), Fixed(z)); }

const il::u32 IDLE = il::HashLiteral("Idle");
const il::u32 COLLISION = il::HashLiteral("Collision");
const il::u32 FEET = il::HashLiteral("Feet");

// A scene's worth of services for characters: the animation and physics engines
// with their caches and pools, reached through a filled context pool, and the
// fixture resources:
//   "Hero": two frames whose collision rectangles are (-3, -10, 4, 0) and
//           (-3, -12, 2, 0), the animation's origin at the feet;
//   "Footed": a 16x16 collision rectangle at the origin, anchored on a "Feet" point
//           at (8, 16);
//   "Plain": no collision rectangle.
class CharacterTest : public ::testing::Test
{
protected:
    CharacterTest() : physics(Fixed(1), 825), pools(physics)
    {
        animationContext.m_pAnimationEngine = &animations;
        animationContext.m_pAnimDataMap = &animData;
        physicsContext.m_pPhysicsEngine = &physics;
        physicsContext.m_pCollisionPoolMap = &pools;
        pool.m_bFilled = 1;
        pool.m_pAnimationContext = &animationContext;
        pool.m_pPhysicsContext = &physicsContext;

        formats::AnimSequence hero = testsupport::TileSequence(IDLE, 2);
        hero.rects = {{COLLISION, {{-3, -10, 4, 0}, {-3, -12, 2, 0}}}};
        folder.Save("Hero", testsupport::TileResource({hero}));
        formats::AnimSequence footed = testsupport::TileSequence(IDLE, 1);
        footed.rects = {{COLLISION, {{0, 0, 16, 16}}}};
        footed.points = {{FEET, {{8, 16}}}};
        folder.Save("Footed", testsupport::TileResource({footed}));
        folder.Save("Plain", testsupport::TileResource({testsupport::TileSequence(IDLE, 1)}));
    }

    il::TileAnimData* Data(const char* name) { return animData.GetAnimData(name); }

    bool InAnimationEngine(il::Character& character) const
    {
        const std::list<il::Animation*>& list = animations.GetAnimations();
        return std::count(list.begin(), list.end(), character.GetAnimation()) == 1;
    }

    size_t ParticlesInEngine(il::Character& character) const
    {
        const std::vector<il::Particle*>& list = physics.GetParticles();
        return static_cast<size_t>(std::count(list.begin(), list.end(), &character.GetParticle()));
    }

    testsupport::AnimFolder folder;
    il::AnimationEngine animations;
    il::AnimDataMap animData;
    il::PhysicsEngine physics;
    il::CollisionPoolMap pools;
    il::AnimationContext animationContext;
    il::PhysicsContext physicsContext;
    il::ContextPool pool;
};

TEST_F(CharacterTest, BodyIsSizedAndCentredOnTheCollisionRectangle)
{
    const struct
    {
        const char* name;
        il::u16 frame;
        Vector3 position;
        Vector3 particle;
        Fixed halfWidth, halfHeight;
        Vector3 offset;
    } cases[] = {
        // Left -3 and right 4 around x 100: the centre's x is 100.5.
        {"Hero", 0, V3(100, 50, 7), V3(100.5, 45, 7), Fixed(3.5), Fixed(5), V3(-0.5, 5)},
        // Left -3 and right 2: the centre lies half a unit left of the position.
        {"Hero", 1, V3(100, 50, 7), V3(99.5, 44, 7), Fixed(2.5), Fixed(6), V3(0.5, 6)},
        // Anchored on its feet: the rectangle hangs 16 above the position, 8 either side.
        {"Footed", 0, V3(50, 60), V3(50, 52), Fixed(8), Fixed(8), V3(0, 8)},
        // No collision rectangle: a point body at the origin, at the animation's depth.
        {"Plain", 0, V3(30, 40, 5), V3(0, 0, 5), Fixed(), Fixed(), V3(30, 40)},
    };
    for (const auto& c : cases)
    {
        il::Character character(pool, Data(c.name));
        character.GetTileAnimation()->SetCurrentFrame(c.frame);
        character.SetPosition(c.position);
        character.Init();
        EXPECT_EQ(character.GetParticle().m_vPosition, c.particle) << c.name << c.frame;
        // The fitting adds no velocity.
        EXPECT_EQ(character.GetVelocity(), Vector3()) << c.name << c.frame;
        EXPECT_EQ(character.GetCollisionHull().GetHalfWidth(), c.halfWidth) << c.name << c.frame;
        EXPECT_EQ(character.GetCollisionHull().GetHalfHeight(), c.halfHeight) << c.name << c.frame;
        EXPECT_EQ(character.GetColliderOffset(), c.offset) << c.name << c.frame;

        // After the step the animation keeps its offset from the particle.
        character.GetParticle().m_vPosition += V3(2, -1);
        character.PostPhysics();
        EXPECT_EQ(character.GetPosition(), c.position + V3(2, -1)) << c.name << c.frame;
    }
}

// The centre and half sizes are halved with the fixed-point division, so odd raw
// sums round toward minus infinity.
TEST(CharacterFitting, CentreAndHalfSizesRoundTowardMinusInfinity)
{
    const Fixed RAW_MINUS_ONE = Fixed::FromRaw(-1);
    const struct
    {
        const char* name;
        Fixed left, right;
        Fixed centre, halfWidth;
    } cases[] = {
        {"-3 to 4", Fixed(-3), Fixed(4), Fixed(0.5), Fixed(3.5)},
        {"-3 to 2", Fixed(-3), Fixed(2), Fixed::FromRaw(-32768), Fixed(2.5)},
        {"raw -1 to 0", RAW_MINUS_ONE, Fixed(), RAW_MINUS_ONE, Fixed()},
    };
    for (const auto& c : cases)
    {
        il::Particle particle;
        il::RectangleHull hull;
        hull.Initialize(&particle, Fixed(1), Fixed(1), Fixed(1), Fixed(), nullptr, nullptr, Fixed(1000));
        il::FitToRect(particle, hull, il::Rectangle(c.left, Fixed(-3), c.right, Fixed(4)), Fixed(7));
        EXPECT_EQ(particle.m_vPosition, Vector3(c.centre, Fixed(0.5), Fixed(7))) << c.name;
        EXPECT_EQ(hull.GetHalfWidth(), c.halfWidth) << c.name;
        EXPECT_EQ(hull.GetHalfHeight(), Fixed(3.5)) << c.name;
    }
}

TEST_F(CharacterTest, ConstructionAndPhysicsSetUp)
{
    il::Character footed(pool, Data("Footed"));
    EXPECT_EQ(footed.GetRegistration(), FEET);
    EXPECT_TRUE(footed.GetTileAnimation()->IsAnchorEnabled());
    EXPECT_EQ(footed.GetPosition(), Vector3());

    il::Character hero(pool, Data("Hero"));
    EXPECT_EQ(hero.GetRegistration(), 0u);
    EXPECT_EQ(hero.GetCollider(), 1550129841u);
    EXPECT_EQ(hero.GetAnimation(), hero.GetTileAnimation());
    EXPECT_EQ(&hero.GetPositionReference(), &hero.GetTileAnimation()->GetPosition());
    hero.Init();
    const il::RectangleHull& hull = hero.GetCollisionHull();
    EXPECT_EQ(hull.GetParticle(), &hero.GetParticle());
    EXPECT_EQ(hull.GetOwner(), &hero);
    EXPECT_EQ(hull.GetElasticity(), Fixed(1));
    EXPECT_EQ(hull.GetFriction(), Fixed());
    EXPECT_EQ(hull.GetHalfDepth(), Fixed(500));
    EXPECT_EQ(hero.GetParticle().m_fMass, Fixed(1));
    EXPECT_TRUE(hero.GetParticle().m_bMoved);
    // The notifier is the hull's only link, and stays so when physics is set up again.
    hero.InitializePhysics();
    ASSERT_NE(hull.GetNotifiers(), nullptr);
    EXPECT_EQ(hull.GetNotifiers()->m_pContext, &hero);
    EXPECT_EQ(hull.GetNotifiers()->m_pNext, nullptr);
}

TEST_F(CharacterTest, PrePhysicsFollowsTheAnimationAndKeepsTheVelocity)
{
    il::Character hero(pool, Data("Hero"));
    hero.Init();
    hero.SetVelocity(Vector3(Fixed(1), Fixed(2), Fixed(3)));
    hero.GetParticle().m_bMoved = false;
    hero.PrePhysics();
    // Nothing moved: the flag is left alone.
    EXPECT_FALSE(hero.GetParticle().m_bMoved);
    hero.SetPosition(Vector2(Fixed(10), Fixed()));
    hero.PrePhysics();
    EXPECT_TRUE(hero.GetParticle().m_bMoved);
    EXPECT_EQ(hero.GetParticle().m_vPosition, V3(10.5, -5));
    EXPECT_EQ(hero.GetVelocity(), V3(1, 2, 3));

    // Velocities: the 2D form clears z, killing keeps it.
    hero.SetVelocity(Vector2(Fixed(4), Fixed(5)));
    EXPECT_EQ(hero.GetVelocity(), V3(4, 5, 0));
    hero.SetVelocity(V3(4, 5, 6));
    hero.KillVelocity();
    EXPECT_EQ(hero.GetVelocity(), V3(0, 0, 6));

    hero.SetDepth(Fixed(9));
    EXPECT_EQ(hero.GetDepth(), Fixed(9));
    EXPECT_EQ(hero.GetPosition(), V3(10, 0, 9));

    // Disabled, neither hook does anything.
    hero.Enable(false);
    hero.SetPosition(V3(50, 50));
    hero.PrePhysics();
    hero.PostPhysics();
    EXPECT_EQ(hero.GetParticle().m_vPosition, V3(10.5, -5));
    EXPECT_EQ(hero.GetPosition(), V3(50, 50));
}

TEST_F(CharacterTest, EnablingJoinsAndLeavesBothEnginesOnce)
{
    il::Character* hero = new il::Character(pool, Data("Hero"));
    EXPECT_FALSE(InAnimationEngine(*hero));
    hero->Init();
    EXPECT_TRUE(InAnimationEngine(*hero));
    EXPECT_EQ(ParticlesInEngine(*hero), 1u);
    hero->Enable(false);
    EXPECT_FALSE(InAnimationEngine(*hero));
    EXPECT_EQ(ParticlesInEngine(*hero), 0u);
    hero->Enable(true);
    EXPECT_TRUE(InAnimationEngine(*hero));
    EXPECT_EQ(ParticlesInEngine(*hero), 1u);
    // Deleting an enabled character takes it out of both.
    delete hero;
    EXPECT_TRUE(animations.GetAnimations().empty());
    EXPECT_TRUE(physics.GetParticles().empty());
}

TEST_F(CharacterTest, RunIsAnEntityAttribute)
{
    il::RefPoint point(pool, V3(1, 2));
    EXPECT_TRUE(point.HandleAction(il::HashLiteral("run"), 7));
    EXPECT_EQ(point.GetRunValue(), 7);
    EXPECT_TRUE(point.IsEnabled());
    EXPECT_TRUE(point.HandleAction(il::HashLiteral("enable"), 0));
    EXPECT_FALSE(point.IsEnabled());
    EXPECT_FALSE(point.HandleAction(il::HashLiteral("speed"), 1));
}

// A character that stops on landing, as the game's walkers do; the hull's notifier
// chain brings it the contacts.
class Faller : public il::Character
{
public:
    using il::Character::Character;

    void OnCollision(const il::CollisionInfo& info) override
    {
        contacts.push_back(info);
        if (info.m_vNormal.y > Fixed())
            KillVelocity();
    }

    std::vector<il::CollisionInfo> contacts;
};

TEST_F(CharacterTest, FallsOntoAWallPoolThroughItsPhysicsSteps)
{
    il::CollisionPool* pBodies = pools.AddDefinition("PlayerCollision", 0xFFFFFFFF, false);
    il::CollisionPool* pWalls = pools.AddDefinition("Wall", 0x00FF00FF, false);
    pools.SetInteraction(il::HashString("PlayerCollision"), il::HashString("Wall"),
                         il::InteractionType::eResolveAndNotify);
    il::Particle ground;
    ground.m_fMass = Fixed(127);
    ground.m_fInverseMass = Fixed::FromRaw(516);
    ground.m_bFixed = true;
    ground.m_vPosition = ground.m_vPreviousPosition = V3(160, 110);
    il::RectangleHull floor(&ground, Fixed(320), Fixed(20), Fixed(), Fixed(1), nullptr, nullptr, Fixed(256));
    pWalls->addHull(&floor);

    Faller hero(pool, Data("Hero"));
    hero.GetTileAnimation()->SetLoop(true);
    hero.SetPosition(V3(60, 20, 10));
    hero.Init();
    pBodies->addHull(&hero.GetCollisionHull());
    for (int frame = 0; frame < 60; ++frame)
    {
        hero.GetParticle().m_vAcceleration += V3(0, 0.5);
        hero.PrePhysics();
        physics.step(1);
        hero.PostPhysics();
        animations.Update(50); // the collision rectangle changes every other frame
    }
    // The feet (the animation's origin, the rectangles' bottom edge) stand on the
    // floor's top at y 100, whichever frame shows.
    EXPECT_EQ(hero.GetPosition(), V3(60, 100, 10));
    EXPECT_EQ(hero.GetVelocity(), Vector3());
    ASSERT_FALSE(hero.contacts.empty());
    EXPECT_EQ(hero.contacts.back().m_pOther, &floor);
    EXPECT_EQ(hero.contacts.back().m_vNormal, V3(0, 1));

    pBodies->removeHull(&hero.GetCollisionHull());
    pWalls->removeHull(&floor);
}

class OtherScene : public il::Scene
{
    IL_DECLARE_RTTI
};
IL_DEFINE_RTTI(OtherScene, "OtherScene", il::Scene)

class RefPointScene : public il::Scene
{
public:
    explicit RefPointScene(il::ContextPool& pool) : m_pool(pool) {}
    il::ContextPool* GetContextPool() override { return &m_pool; }
    il::u32 GetNumViews() override { return 0; }
    il::Window* GetView(il::u32) override { return nullptr; }

private:
    il::ContextPool& m_pool;
};

TEST_F(CharacterTest, ContextPoolFindsItsScene)
{
    EXPECT_EQ(pool.GetScene<il::Scene>(), nullptr);
    RefPointScene scene(pool);
    pool.m_pScene = &scene;
    EXPECT_EQ(pool.GetScene<il::Scene>(), &scene);
    EXPECT_EQ(pool.GetScene<OtherScene>(), nullptr);
}

TEST_F(CharacterTest, RefPointFactoryPlacesConfiguredPoints)
{
    il::RefPointFactory factory;
    EXPECT_EQ(factory.GetElementTypeId(), 2069362188u);
    RefPointScene scene(pool);
    il::AgentEntry entry = {factory.GetElementTypeId(), 0, 1, V3(12, 34), &scene, nullptr};
    const il::KeyValuePair style[] = {{il::HashLiteral("run"), 1}, {il::HashLiteral("id"), 5}};
    const il::KeyValuePair own[] = {{il::HashLiteral("run"), 2}};
    const il::AgentStyle agentStyle(style, 2);
    std::unique_ptr<il::Agent> agent(factory.CreateAgent(&entry, &agentStyle, il::AttributeList(own, 1)));
    ASSERT_TRUE(il::IsKindOf<il::RefPoint>(agent.get()));
    il::RefPoint& point = static_cast<il::RefPoint&>(*agent);
    EXPECT_EQ(point.GetPosition(), V3(12, 34));
    EXPECT_EQ(point.GetName(), 5u);
    EXPECT_EQ(point.GetRunValue(), 2); // the style first, then the point's own
    EXPECT_TRUE(point.IsInitialised());
    EXPECT_EQ(point.GetAnimation(), nullptr);
    point.SetPosition(V3(1, 1, 1));
    EXPECT_EQ(point.GetPosition(), V3(1, 1, 1));
    // No physics: the pool's engine never hears of it.
    EXPECT_TRUE(physics.GetParticles().empty());
}
} // namespace
