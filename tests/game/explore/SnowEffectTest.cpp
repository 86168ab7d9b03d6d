// The snow and the burst on their pools: spawning bands and limits, speeds, recycling
// by life and by screen edge, fading, the looped flake animations, and teardown from
// both engines.
#include "game/explore/SnowEffect.h"
#include "engine/core/ContextPool.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/physics/Particle.h"
#include "engine/physics/PhysicsEngine.h"
#include "game/explore/ParticleEffect.h"
#include "tests/game/explore/CountingAllocator.h"
#include "tests/support/AnimFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace
{
using il::Fixed;
using il::u32;
using il::Vector3;

class SnowEffectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed seed makes any std::rand draws the effects make the same on every run.
        std::srand(7);
        // Five three-frame sequences, Snow0 to Snow4, are built by appending a digit to the hash
        // of "Snow"; the variant test matches them against HashString("Snow2") and the like.
        std::vector<formats::AnimSequence> flakes;
        for (char digit = '0'; digit <= '4'; ++digit)
        {
            formats::AnimSequence flake = testsupport::TileSequence(il::HashAppend(il::HashLiteral("Snow"), digit), 3);
            // Each of the three frames gets an "Origin" point at (8, 8).
            flake.points = {{il::HashLiteral("Origin"), std::vector<formats::AnimPoint>(3, {8, 8})}};
            flakes.push_back(flake);
        }
        // The resource is saved and then read back through the data map; the assert stops every
        // test whose flakes would have no art.
        m_anims.Save("SnowFlakes", testsupport::TileResource(flakes));
        m_pData = m_dataMap.GetAnimData("SnowFlakes");
        ASSERT_NE(m_pData, nullptr);
        // The pool points at this test's own engines, so every flake an effect creates can be
        // counted in m_animationEngine and m_physics.
        m_animationContext.m_pAnimationEngine = &m_animationEngine;
        m_animationContext.m_pAnimDataMap = &m_dataMap;
        m_physicsContext.m_pPhysicsEngine = &m_physics;
        m_pool.m_bFilled = 1;
        m_pool.m_pAnimationContext = &m_animationContext;
        m_pool.m_pPhysicsContext = &m_physicsContext;
    }

    // The backyard's settings.
    std::unique_ptr<game::SnowEffect> Backyard(unsigned int count = 20)
    {
        // count is the capacity. The settings that follow are: 16 flakes per spawn call, 1 to 1.5
        // pixels per step, 8000 to 12000 ms of life, alpha falling from 1 to the end value, and
        // variants Snow0 to Snow4.
        std::unique_ptr<game::SnowEffect> snow(new game::SnowEffect(m_pool, m_pData, count));
        snow->m_uSpawnPerCall = 16;
        snow->m_fSpeedMin = 1;
        snow->m_fSpeedMax = Fixed(1.5);
        snow->m_uLifetimeMin = 8000;
        snow->m_uLifetimeMax = 12000;
        snow->m_fAlphaStart = 1;
        // This end alpha shows up as about 0.8 once a flake's full lifetime has passed in the
        // lifetime test.
        snow->m_fAlphaEnd = Fixed::FromRaw(0xCCCC);
        snow->GetPools().SetSequences(il::HashLiteral("Snow"), 0, 4);
        return snow;
    }

    static bool IsFlakeSequence(u32 hash)
    {
        for (char digit = '0'; digit <= '4'; ++digit)
            if (hash == il::HashAppend(il::HashLiteral("Snow"), digit))
                return true;
        return false;
    }

    size_t AnimationsInEngine() const { return m_animationEngine.GetAnimations().size(); }
    size_t ParticlesInEngine() const { return m_physics.GetParticles().size(); }

    testsupport::AnimFolder m_anims;
    il::AnimDataMap m_dataMap;
    il::TileAnimData* m_pData = nullptr;
    il::AnimationEngine m_animationEngine;
    il::PhysicsEngine m_physics{Fixed(1), 8};
    il::AnimationContext m_animationContext;
    il::PhysicsContext m_physicsContext;
    il::ContextPool m_pool;
};

// Three calls on a capacity of 20: the first adds 16, the second only the 4 that still fit, the
// third none. Each flake is counted once in each engine.
TEST_F(SnowEffectTest, SpawnsInItsBandUpToTheCapacity)
{
    auto snow = Backyard();
    snow->SpawnSnow(Vector3(0, 0, Fixed(11)), 240);
    ASSERT_EQ(snow->GetLiveCount(), 16u);
    snow->SpawnSnow(Vector3(0, Fixed(-20), Fixed(11)), 20);
    ASSERT_EQ(snow->GetLiveCount(), 20u);
    snow->SpawnSnow(Vector3(0, Fixed(-20), Fixed(11)), 20);
    EXPECT_EQ(snow->GetLiveCount(), 20u);
    EXPECT_EQ(AnimationsInEngine(), 20u);
    EXPECT_EQ(ParticlesInEngine(), 20u);

    const auto& particles = snow->GetPools().GetParticles();
    const auto& animations = snow->GetPools().GetAnimations();
    for (size_t i = 0; i < particles.size(); ++i)
    {
        SCOPED_TRACE(i);
        const Vector3& at = particles[i]->m_vPosition;
        // The first 16 flakes come from the band 0 to 240 and the last 4 from -20 to 0.
        const Fixed top = i < 16 ? Fixed(0) : Fixed(-20);
        const Fixed bottom = i < 16 ? Fixed(240) : Fixed(0);
        EXPECT_GE(at.x, 0);
        EXPECT_LT(at.x, 320);
        EXPECT_GE(at.y, top);
        EXPECT_LT(at.y, bottom);
        EXPECT_EQ(at.z, 22); // twice the band's depth
        // Straight down, between 1 and 1.5 pixels a step.
        const Vector3& before = particles[i]->m_vPreviousPosition;
        EXPECT_EQ(before.x, at.x);
        EXPECT_GT(at.y - before.y, 1);
        EXPECT_LE(at.y - before.y, Fixed(1.5));
        EXPECT_EQ(animations[i]->GetAlpha(), 1);
        // A flake starts with no elapsed time and a lifetime in [8000, 12000).
        EXPECT_EQ(snow->GetData(i).elapsed, 0u);
        EXPECT_GE(snow->GetData(i).lifetime, 8000u);
        EXPECT_LT(snow->GetData(i).lifetime, 12000u);
    }
}

TEST_F(SnowEffectTest, SpawnsNothingWithoutASpawnCount)
{
    auto snow = Backyard();
    // With zero per call, a spawn adds nothing even though the whole capacity is free.
    snow->m_uSpawnPerCall = 0;
    snow->SpawnSnow(Vector3(0, 0, Fixed(11)), 240);
    EXPECT_EQ(snow->GetLiveCount(), 0u);
    EXPECT_EQ(AnimationsInEngine(), 0u);
}

TEST_F(SnowEffectTest, WithoutFlakeArtThereIsNoSnow)
{
    // Null flake data: spawning and updating do nothing, and only the log shows why.
    game::SnowEffect snow(m_pool, nullptr, 20);
    snow.m_uSpawnPerCall = 16;
    snow.SpawnSnow(Vector3(0, 0, Fixed(11)), 240);
    snow.Update(33);
    EXPECT_EQ(snow.GetLiveCount(), 0u);
    EXPECT_EQ(AnimationsInEngine(), 0u);
    EXPECT_TRUE(testsupport::LogContains("no flake animation"));
}

TEST_F(SnowEffectTest, AFlakeLivesExactlyItsLifetimeAndFades)
{
    // A capacity of 1 keeps exactly one flake to follow.
    auto snow = Backyard(1);
    // An empty range is no division by zero: every flake lives the minimum.
    snow->m_uLifetimeMax = snow->m_uLifetimeMin;
    snow->SpawnSnow(Vector3(0, 0, Fixed(11)), 20);
    ASSERT_EQ(snow->GetData(0).lifetime, 8000u);

    // After 4000 of 8000 ms the alpha has gone half of the way from 1 to the end value: 0.9.
    snow->Update(4000);
    const Fixed halfway = snow->GetPools().GetAnimations()[0]->GetAlpha();
    EXPECT_NEAR(halfway.ToFloat(), 0.9f, 0.001f);
    snow->Update(4000);
    ASSERT_EQ(snow->GetLiveCount(), 1u) << "kept while elapsed equals the lifetime";
    EXPECT_NEAR(snow->GetPools().GetAnimations()[0]->GetAlpha().ToFloat(), 0.8f, 0.001f);
    // One more millisecond makes elapsed 8001, which is past the lifetime, so the flake leaves
    // both engines and frees its slot.
    snow->Update(1);
    EXPECT_EQ(snow->GetLiveCount(), 0u);
    EXPECT_EQ(AnimationsInEngine(), 0u);
    EXPECT_EQ(ParticlesInEngine(), 0u);

    // The freed blocks make room for the next spawn.
    snow->SpawnSnow(Vector3(0, 0, Fixed(11)), 20);
    EXPECT_EQ(snow->GetLiveCount(), 1u);
}

TEST_F(SnowEffectTest, AFlakeBelowTheScreenIsRecycledAndTheOthersMoveDown)
{
    // Capacity and spawn count are both 3, so all three slots are filled.
    auto snow = Backyard(3);
    snow->m_uSpawnPerCall = 3;
    snow->SpawnSnow(Vector3(0, 0, Fixed(11)), 20);
    // This is a copy of the pointers, so it still names the removed particle after the update.
    auto particles = snow->GetPools().GetParticles();
    particles[0]->m_vPosition.y = 240; // on the edge: stays
    // One raw unit below 240 is past the edge, so this flake is recycled.
    particles[1]->m_vPosition.y = Fixed::FromRaw((240 << 16) + 1);
    const u32 lastLifetime = snow->GetData(2).lifetime;
    // Flake 1 goes; flake 2 moves down into slot 1, and its data and animation move with it.
    snow->Update(10);
    ASSERT_EQ(snow->GetLiveCount(), 2u);
    EXPECT_EQ(snow->GetPools().GetParticles()[0], particles[0]);
    EXPECT_EQ(snow->GetPools().GetParticles()[1], particles[2]);
    EXPECT_EQ(snow->GetData(1).lifetime, lastLifetime);
    // The animations follow their particles.
    EXPECT_EQ(snow->GetPools().GetAnimations()[0]->GetPosition().y, 240);
}

TEST_F(SnowEffectTest, FlakesFallWithThePhysicsAndTheirAnimationsLoop)
{
    auto snow = Backyard(1);
    snow->SpawnSnow(Vector3(0, 0, Fixed(11)), 20);
    il::TileAnimation* flake = snow->GetPools().GetAnimations()[0];
    const u32 sequence = flake->GetLastSequenceHash();
    const Fixed start = snow->GetPools().GetParticles()[0]->m_vPosition.y;
    // 30 rounds of a physics step, then 100 ms for the animations and the effect: 3000 ms in all,
    // under the 8000 ms minimum life.
    for (int frame = 0; frame < 30; ++frame)
    {
        m_physics.step(1);
        m_animationEngine.Update(100);
        snow->Update(100);
    }
    // At least one pixel per step over 30 steps; the flake's animation sits at its particle's y.
    EXPECT_GT(flake->GetPosition().y, start + 29);
    EXPECT_EQ(flake->GetPosition().y, snow->GetPools().GetParticles()[0]->m_vPosition.y);
    // 3000 ms is well past three frames, yet the sequence neither ends nor changes, so flake
    // animations loop.
    EXPECT_FALSE(flake->IsAnimEnded());
    EXPECT_EQ(flake->GetLastSequenceHash(), sequence);
}

TEST_F(SnowEffectTest, VariantsComeFromTheRangeOrItsFirstWhenReversed)
{
    struct Case
    {
        il::u8 first, last;
        const char* only; // the one sequence all flakes play, or null for any in range
    } cases[] = {{0, 4, nullptr}, {2, 2, "Snow2"}, {3, 1, "Snow3"}};
    for (const Case& c : cases)
    {
        // The trace joins first and last, for example 31 for the reversed case.
        SCOPED_TRACE(static_cast<int>(c.first) * 10 + c.last);
        auto snow = Backyard();
        snow->GetPools().SetSequences(il::HashLiteral("Snow"), c.first, c.last);
        snow->SpawnSnow(Vector3(0, 0, Fixed(11)), 240);
        for (il::TileAnimation* flake : snow->GetPools().GetAnimations())
        {
            if (c.only != nullptr)
                EXPECT_EQ(flake->GetLastSequenceHash(), il::HashString(c.only));
            else
                EXPECT_TRUE(IsFlakeSequence(flake->GetLastSequenceHash()));
        }
    }
}

TEST_F(SnowEffectTest, DestroyingTheEffectTakesEveryFlakeOutOfBothEngines)
{
    auto snow = Backyard();
    snow->SpawnSnow(Vector3(0, 0, Fixed(11)), 240);
    // 9000 ms ends flakes with lives under 9000 and keeps the others; the assert makes sure some
    // are left for the destructor to remove.
    snow->Update(9000); // some lives end, some go on
    ASSERT_GT(AnimationsInEngine(), 0u);
    snow.reset();
    EXPECT_EQ(AnimationsInEngine(), 0u);
    EXPECT_EQ(ParticlesInEngine(), 0u);
}

// A full field on the backyard's frame: once the lists have grown, neither the falling
// nor the recycling of flakes allocates.
TEST_F(SnowEffectTest, AFullFieldAllocatesNothingPerFrame)
{
    auto snow = Backyard();
    // Lives of 300 to 900 ms over 700 frames of 33 ms (23100 ms) make every flake die and respawn
    // many times.
    snow->m_uLifetimeMin = 300; // short lives: many flakes are reborn in the run
    snow->m_uLifetimeMax = 900;
    snow->SpawnSnow(Vector3(0, 0, Fixed(11)), 240);
    // One frame: a physics step, 33 ms for the animations and the effect, then a spawn in the band
    // above the screen that refills the freed slots up to 20.
    const auto frame = [&]
    {
        m_physics.step(1);
        m_animationEngine.Update(33);
        snow->Update(33);
        snow->SpawnSnow(Vector3(0, Fixed(-20), Fixed(11)), 20);
    };
    // 100 warm-up frames let the lists grow to full size before any allocation is counted.
    for (int i = 0; i < 100; ++i)
        frame();
    // Allocations are counted only from here, over the next 600 frames.
    exploretest::AllocationCounter counter;
    for (int i = 0; i < 600; ++i)
        frame();
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(snow->GetLiveCount(), 20u);
    EXPECT_EQ(AnimationsInEngine(), 20u);
    EXPECT_EQ(ParticlesInEngine(), 20u);
}

TEST_F(SnowEffectTest, TheBurstSpreadsTurnsScalesAndEndsWithItsLife)
{
    // A capacity of 4 against 8 per call caps the burst at 4 particles.
    game::ParticleEffect burst(m_pool, m_pData, 4);
    burst.m_uSpawnPerCall = 8;
    burst.m_fSpawnRadius = 10;
    burst.m_fSpeedMin = 1;
    burst.m_fSpeedMax = 2;
    burst.m_fSpinMin = 90;
    burst.m_fSpinMax = Fixed(90.5);
    burst.m_uLifetimeMin = 1000;
    burst.m_uLifetimeMax = 1000;
    burst.m_fScaleStart = 1;
    burst.m_fScaleEnd = 3;
    burst.m_fAlphaStart = 1;
    burst.m_fAlphaEnd = 0;
    burst.GetPools().SetSequences(il::HashLiteral("Snow"), 1, 1);
    burst.SpawnParticles(Vector3(100, 100, 5));
    ASSERT_EQ(burst.GetLiveCount(), 4u);
    for (il::Particle* particle : burst.GetPools().GetParticles())
    {
        const Vector3 offset = particle->m_vPosition - Vector3(100, 100, 5);
        // The spawn radius is 10, so each offset's squared length is at most 100; the limit of 101
        // leaves room for fixed-point rounding.
        EXPECT_LE(offset.magnitudeSquared(), 101);
        EXPECT_EQ(particle->m_vPosition.z, 5);
    }
    // Halfway through the 1000 ms life, alpha is 0.5 (from 1 to 0) and the scale is 2 (from 1 to
    // 3). Rotation is spin times 500/1000, so it starts at 0 and grows by spin each second.
    burst.Update(500);
    for (size_t i = 0; i < burst.GetLiveCount(); ++i)
    {
        il::TileAnimation* animation = burst.GetPools().GetAnimations()[i];
        EXPECT_NEAR(animation->GetAlpha().ToFloat(), 0.5f, 0.001f);
        EXPECT_NEAR(animation->GetHScale().ToFloat(), 2.0f, 0.001f);
        EXPECT_NEAR((burst.GetData(i).rotation - burst.GetData(i).spin / 2).ToFloat(), 0.0f, 0.01f);
    }
    // 1001 ms in all passes the exact lifetime of 1000 ms, so every particle goes.
    burst.Update(501);
    EXPECT_EQ(burst.GetLiveCount(), 0u);
    EXPECT_EQ(ParticlesInEngine(), 0u);
}
} // namespace
