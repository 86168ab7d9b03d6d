/*
 * Unit tests for PlatformerCharacter, run through a Hero subclass whose single RecordingState
 * writes each callback the character forwards into Hero's log vector, so the tests can check what
 * was dispatched and in what order. The fixture saves two one-frame tile animations into an asset
 * folder, and each test takes their data by name. Each test builds a fresh character and calls
 * Init before checking damage, facing, marker dispatch, head placement or the one-way platform
 * handler. Table-driven cases stream their name or id into each expectation, so a failure shows
 * which row broke.
 */
#include "framework/levels/PlatformerCharacter.h"
#include "engine/core/ContextPool.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/physics/PhysicsEngine.h"
#include "framework/levels/PlatformerCharacterState.h"
#include "tests/framework/levels/LevelScene.h"
#include "tests/support/AnimFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using il::Fixed;
using il::Vector2;
using il::Vector3;
using ilfw::Facing;
using ilfw::PlatformerCharacter;

// Both saved animations use this sequence name, so Play(IDLE, 0) starts their only frame.
const il::u32 IDLE = il::HashLiteral("Idle");
const il::u32 HEAD = il::HashLiteral("Head");
// Only the damage test sends this key, with value 1; that character dies at zero health, while the
// guard that never receives it does not.
const il::u32 RUN_KEY = 0xB88A75Au;

// Writes what the character tells it, in order.
class RecordingState : public ilfw::PlatformerCharacterState
{
public:
    // The 1 passed to the base matches the 1 that Hero passes to InitStateMachine.
    RecordingState(il::RTTIBase& owner, std::vector<std::string>& log)
        : ilfw::PlatformerCharacterState(owner, 1), m_log(log)
    {
    }
    // Each override appends one entry; marker entries carry their value, so the fixture's 9 and 7
    // come back as "sound 9" and "state 7".
    void OnUpdate(il::u32) override { m_log.push_back("update"); }
    void OnAnimEnd() override { m_log.push_back("end"); }
    void OnStateMarker(il::u32 value) override { m_log.push_back("state " + std::to_string(value)); }
    void OnSoundCallback(il::u32 value) override { m_log.push_back("sound " + std::to_string(value)); }

private:
    // The log is a member of the Hero that owns the state machine holding this state, so the
    // reference lives as long as the state does.
    std::vector<std::string>& m_log;
};

class Hero : public PlatformerCharacter
{
public:
    Hero(il::ContextPool& pool, il::TileAnimData* data) : PlatformerCharacter(pool, data) {}
    void SetStateMachineStates() override
    {
        // The state is allocated with new and handed to m_states; nothing in the tests deletes it.
        m_states.SetOwnsStates(true);
        m_states.AddState(new RecordingState(*this, log));
    }
    void InitStateMachine() override { m_states.InitStateMachine(1); }
    // Logs before forwarding to the base, so the damage test can see how many times Die ran.
    void Die(il::RTTIBase* source) override
    {
        log.push_back("die");
        PlatformerCharacter::Die(source);
    }
    std::vector<std::string> log;
};

// The services of a scene for one character:
//   "Hero": collision box 10 x 20 with its top left at the origin, one frame whose
//           sound and state markers are both set, no head point;
//   "Headed": the same box and a "Head" point at (3, -4).
class PlatformerCharacterTest : public ::testing::Test
{
protected:
    PlatformerCharacterTest()
    {
        formats::AnimSequence hero = testsupport::TileSequence(IDLE, 1);
        hero.rects = {{il::HashLiteral("Collision"), {{0, 0, 10, 20}}}};
        // One value per marker series for the single frame: 7 for state and 9 for sound.
        hero.callbacks = {{PlatformerCharacter::STATE_MARKER_SERIES, {7}},
                          {PlatformerCharacter::SOUND_MARKER_SERIES, {9}}};
        folder.Save("Hero", testsupport::TileResource({hero}));
        formats::AnimSequence headed = testsupport::TileSequence(IDLE, 1);
        // Copying Hero's rects keeps the two boxes identical, so only the head point differs
        // between the resources.
        headed.rects = hero.rects;
        headed.points = {{HEAD, {{3, -4}}}};
        folder.Save("Headed", testsupport::TileResource({headed}));
    }

    il::TileAnimData* Data(const char* name) { return scene.animData.GetAnimData(name); }

    testsupport::AnimFolder folder;
    leveltest::LevelScene scene;
    // These references are declared after scene, and members are initialised in declaration order,
    // so the scene already exists when they bind.
    il::ContextPool& pool = scene.pool;
    il::CollisionPoolMap& pools = scene.pools;
};

TEST_F(PlatformerCharacterTest, DamageCountsEachIdOnceFlashesAndDiesAtZero)
{
    Hero hero(pool, Data("Hero"));
    hero.Init();
    // Value 1 with RUN_KEY is what lets this character die once its health reaches zero.
    hero.HandleAction(RUN_KEY, 1);
    hero.SetArenaGuard(true);
    // Health starts at 10 here, since one hit of 4 leaves 6; the id decides whether a hit counts.
    const struct
    {
        int amount;
        unsigned id;
        bool counted;
        int health;
    } hits[] = {
        {4, 1, true, 6},
        {4, 1, false, 6}, // a second contact of the same hit
        {4, 2, true, 2},
        {4, 3, true, 0}, // floored at 0, and the character dies
    };
    for (const auto& hit : hits)
    {
        // A repeated id returns false and leaves health unchanged. The last hit takes 2 - 4, which
        // is held at 0 instead of going negative.
        EXPECT_EQ(hero.TakeDamage(hit.amount, &hero, hit.id), hit.counted) << hit.id;
        EXPECT_EQ(hero.GetHealth(), hit.health) << hit.id;
    }
    // Die ran exactly once, on the hit that reached zero.
    EXPECT_EQ(hero.log, std::vector<std::string>{"die"});
    // Dying also ends arena guarding.
    EXPECT_FALSE(hero.IsArenaGuard());
    // The red flash shows at the animation's next update and is gone after 400 ms.
    hero.GetTileAnimation()->Update(0);
    EXPECT_EQ(hero.GetTileAnimation()->GetModulationColor(),
              Vector3(Fixed(1), Fixed::FromRaw(0x3333), Fixed::FromRaw(0x3333)));
    hero.GetTileAnimation()->Update(400);
    // After the 400 ms update, a zero update shows the colour back at white (1, 1, 1).
    hero.GetTileAnimation()->Update(0);
    EXPECT_EQ(hero.GetTileAnimation()->GetModulationColor(), Vector3(Fixed(1), Fixed(1), Fixed(1)));

    // Without a run value the character does not die: it keeps guarding.
    Hero guard(pool, Data("Hero"));
    guard.Init();
    guard.SetArenaGuard(true);
    // 20 damage counts and floors health at 0, but this character has no run value, so it stays
    // alive and keeps guarding.
    EXPECT_TRUE(guard.TakeDamage(20, &guard, 5));
    EXPECT_EQ(guard.GetHealth(), 0);
    EXPECT_TRUE(guard.IsArenaGuard());
}

TEST_F(PlatformerCharacterTest, FacingMirrorsTheAnimation)
{
    const struct
    {
        const char* name;
        bool flipWithFacing;
        il::u32 directionValue;
        Facing::eFacing facing;
        bool mirrored;
    } cases[] = {
        {"key 1 faces right", true, 1, Facing::eRight, false},
        {"key 0 faces left", true, 0, Facing::eLeft, true},
        {"key 7 faces left", true, 7, Facing::eLeft, true},
        {"no flip with facing", false, 0, Facing::eLeft, false},
    };
    for (const auto& c : cases)
    {
        // A fresh Hero per case keeps a flip from one row out of the next.
        Hero hero(pool, Data("Hero"));
        hero.Init();
        hero.SetFlipWithFacing(c.flipWithFacing);
        EXPECT_TRUE(hero.HandleAction(PlatformerCharacter::DIRECTION_KEY, c.directionValue)) << c.name;
        EXPECT_EQ(hero.GetFacing(), c.facing) << c.name;
        EXPECT_EQ(hero.GetTileAnimation()->GetHFlip(), c.mirrored) << c.name;
    }

    // An unchanged facing leaves a flip made by someone else alone.
    Hero hero(pool, Data("Hero"));
    hero.Init();
    hero.SetDirection(Facing::eLeft);
    hero.GetTileAnimation()->SetHFlip(false);
    // Setting the same facing again does not reapply the mirror that was cleared by hand.
    hero.SetDirection(Facing::eLeft);
    EXPECT_FALSE(hero.GetTileAnimation()->GetHFlip());
    // HandleAction returns true for keys it knows, such as the guard key with value 2, and false
    // for an unknown hash.
    EXPECT_TRUE(hero.HandleAction(PlatformerCharacter::ARENA_GUARD_KEY, 2));
    EXPECT_TRUE(hero.IsArenaGuard());
    EXPECT_FALSE(hero.HandleAction(il::HashLiteral("unknown"), 1));
}

TEST_F(PlatformerCharacterTest, UpdateDispatchesSoundBeforeStateMarkersThenGravity)
{
    Hero hero(pool, Data("Hero"));
    hero.Init();
    // Starts the one frame, so its markers are taken at the next character Update.
    hero.GetTileAnimation()->Play(IDLE, 0);
    hero.Update(16);
    // The markers are taken once.
    EXPECT_EQ(hero.log, (std::vector<std::string>{"update", "sound 9", "state 7"}));
    // Gravity is applied only to the y acceleration; x and z stay zero.
    EXPECT_EQ(hero.GetParticle().m_vAcceleration, Vector3(Fixed(), Fixed::FromRaw(0xCCCC), Fixed()));
    hero.log.clear();
    // Clearing the acceleration lets the next check see whether gravity is added again.
    hero.GetParticle().m_vAcceleration = Vector3();
    hero.SetGravityOff(true);
    // Advancing 1000 ms runs the one-frame animation past its end, so the next Update reports
    // "end" and no markers. With gravity off, acceleration stays zero.
    hero.GetTileAnimation()->Update(1000);
    hero.Update(16);
    EXPECT_EQ(hero.log, (std::vector<std::string>{"update", "end"}));
    EXPECT_EQ(hero.GetParticle().m_vAcceleration, Vector3());
}

TEST_F(PlatformerCharacterTest, HeadSitsAboveTheBoxAheadOrAtTheHeadPoint)
{
    Hero hero(pool, Data("Hero"));
    hero.SetPosition(Vector3(Fixed(100), Fixed(50), Fixed()));
    hero.Init();
    // Before any Update the head position reads (-1, -1).
    EXPECT_EQ(hero.GetHeadPosition(), Vector2(Fixed(-1), Fixed(-1)));
    // Box centre (105, 60), 10 wide and 20 high: 8 above its top, half a width ahead.
    hero.Update(0);
    // Facing right: the box top is 60 - 10 = 50, so y = 50 - 8 = 42, and x = 105 + 10 / 2 = 110.
    EXPECT_EQ(hero.GetHeadPosition(), Vector2(Fixed(110), Fixed(42)));
    hero.SetDirection(Facing::eLeft);
    hero.Update(0);
    // Facing left moves the head half a width behind the centre instead: 105 - 5 = 100.
    EXPECT_EQ(hero.GetHeadPosition(), Vector2(Fixed(100), Fixed(42)));

    Hero headed(pool, Data("Headed"));
    headed.SetPosition(Vector3(Fixed(100), Fixed(50), Fixed()));
    headed.Init();
    headed.SetHeadPoint(HEAD);
    headed.Update(0);
    // With a head point set, the box is ignored: position (100, 50) plus point (3, -4) gives (103,
    // 46).
    EXPECT_EQ(headed.GetHeadPosition(), Vector2(Fixed(103), Fixed(46)));
}

TEST_F(PlatformerCharacterTest, OneWayPlatformHoldsFromAboveAndPassesFromBelow)
{
    // Only the platform pool gets one-way treatment; the Wall pool stands in for any other pool.
    il::CollisionPool* platforms = pools.AddDefinition("passthroughPlatform", 0, false);
    il::CollisionPool* walls = pools.AddDefinition("Wall", 0, false);
    il::Particle platformParticle;
    platformParticle.m_vPosition = Vector3(Fixed(105), Fixed(80), Fixed());
    // Top edge at y 75.
    il::RectangleHull platform(&platformParticle, Fixed(100), Fixed(10), Fixed(), Fixed(1), nullptr, nullptr,
                               Fixed(256));

    // The hero's box is 20 high: its bottom is the particle's y + 10.
    const struct
    {
        const char* name;
        il::CollisionPool* pool;
        double y, previousY;
        bool resolved;
    } cases[] = {
        {"standing with half a pixel of overlap", platforms, 65.5, 65.5, true},
        {"landing from above", platforms, 68, 64, true},
        {"rising from below", platforms, 68, 72, false},
        {"level with the top from the side", platforms, 68, 68, false},
        {"another pool is always resolved", walls, 68, 72, true},
    };
    for (const auto& c : cases)
    {
        Hero hero(pool, Data("Hero"));
        hero.Init();
        hero.GetParticle().m_vPosition.y = Fixed(c.y);
        hero.GetParticle().m_vPreviousPosition.y = Fixed(c.previousY);
        il::CollisionInfo info;
        info.m_pSelf = &hero.GetCollisionHull();
        info.m_pOther = &platform;
        info.m_pOtherPool = c.pool;
        // The callback is called directly with its own context and a hand-built CollisionInfo,
        // without running any physics step.
        const il::ResolveHandler& handler = hero.GetPassthroughHandler();
        EXPECT_EQ(handler.m_pCallback(handler.m_pContext, info), c.resolved) << c.name;
    }
}
} // namespace
