/*
 * Tests TimerAgent's callback timing, SoundAgent's action keys against a level's string table, and
 * DecorationBase's entry into its first state. The timer callback has no user pointer of its own,
 * so Calls records through a static pointer that each case sets before any update and clears at
 * the end. SoundAgentTest creates the game host, screen manager and sound manager, loads one WAV
 * clip into a memory sound group and feeds a scroller scene a string table with "Other" at index 0
 * and the clip's name at index 1. SoundAgent resolves names through that table, and what its keys
 * do depends on whether the agent is enabled.
 */
#include "engine/core/GameHost.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/sound/SoundGroup.h"
#include "framework/levels/DecorationBase.h"
#include "framework/levels/DecorationState.h"
#include "framework/levels/ScrollerScene.h"
#include "framework/levels/SoundAgent.h"
#include "framework/levels/TimerAgent.h"
#include "tests/engine/sound/SoundFixture.h"
#include "tests/framework/levels/LevelScene.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/LevelWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using il::Fixed;

// Seconds since the start at each callback.
struct Calls
{
    // Record writes through s_pCalls, which must point at a live Calls whenever an agent can fire.
    static void Record(void* agent, unsigned long id)
    {
        s_pCalls->agents.push_back(agent);
        s_pCalls->ids.push_back(id);
    }
    static Calls* s_pCalls;
    std::vector<void*> agents;
    std::vector<unsigned long> ids;
};
// It stays null outside a running case, so a callback fired then would dereference null.
Calls* Calls::s_pCalls = nullptr;

TEST(TimerAgentTest, CallsBackWhenItsTimeRunsOutWhileEnabled)
{
    const struct
    {
        const char* name;
        il::u32 timeKey; // 0: none
        std::vector<int> callsAtStep;
    } cases[] = {
        {"2 s, repeating", 0, {4, 8, 12}},
        {"the time key sets only the first wait", 5, {10, 14}},
    };
    leveltest::LevelScene scene;
    for (const auto& c : cases)
    {
        Calls calls;
        Calls::s_pCalls = &calls;
        int context = 0;
        // A 2 s repeating timer with updates of 500 fires every 4 steps: at 4, 8 and 12.
        ilfw::TimerAgent agent(scene.pool, Fixed(2), true, &Calls::Record, &context);
        if (c.timeKey != 0)
        {
            // The time key sets the first wait to 5 s, so the first call comes at step 10 and the
            // next 2 s later, at step 14.
            EXPECT_TRUE(agent.HandleAction(ilfw::TimerAgent::TIME_KEY, c.timeKey));
        }
        // An update before Init fires nothing.
        agent.Update(500);
        EXPECT_TRUE(calls.ids.empty()) << c.name << ": not running before Init";
        agent.Init();
        std::vector<int> steps;
        for (int step = 1; step <= 14; ++step)
        {
            const size_t before = calls.ids.size();
            agent.Update(500);
            if (calls.ids.size() != before)
                steps.push_back(step);
        }
        EXPECT_EQ(steps, c.callsAtStep) << c.name;
        ASSERT_FALSE(calls.agents.empty());
        EXPECT_EQ(calls.agents[0], &agent) << c.name;
        // The callback receives the agent itself and an id of 0.
        EXPECT_EQ(calls.ids[0], 0u) << c.name;
        // Disabled, it stops.
        agent.Enable(false);
        // Eight more steps cover 4 s, two periods, yet the call count stays the same.
        for (int step = 0; step < 8; ++step)
            agent.Update(500);
        EXPECT_EQ(calls.ids.size(), c.callsAtStep.size()) << c.name;
    }
    Calls::s_pCalls = nullptr;
}

// The smallest concrete scroller: its string table names the level's sounds.
class SoundScroller : public ilfw::ScrollerScene
{
public:
    // Only the overrides needed to construct the scene and name its level are given; the others do
    // nothing.
    SoundScroller() : ilfw::ScrollerScene(1) {}
    il::u32 GetNumViews() override { return 1; }
    std::string GetLevelName(unsigned long) override { return "Room"; }
    std::string GetBackgroundName(unsigned long) override { return "Yard"; }
    void SetupPhysics() override {}
    void RegisterFactories() override {}
};

class SoundAgentTest : public soundtest::SoundFixture
{
protected:
    void SetUp() override
    {
        soundtest::SoundFixture::SetUp();
        // A scroller scene's background needs the screen.
        il::GameHost::Create();
        il::ScreenManager::Create();
        // Five sound ids are set up with their slot counts.
        const il::u32 ids[] = {0, 1, 2, 3, 4};
        const il::u32 slots[] = {1, 1, 1, 1, 2};
        il::SoundManager::Create(5, ids, slots);
        name = soundtest::WavClip("SFX_Door", 200);
        group.reset(new il::SoundGroup(0, "Audio/Memory/"));
        // The clip has to load, since every later check reads the sound through this pointer.
        sound = group->Load(name);
        ASSERT_NE(sound, nullptr);
        formats::LevelWriter writer;
        // Index 1 names the loaded clip, index 0 names "Other", which no group holds, and index 2
        // lies past the table.
        writer.Strings({"Strings", 0, {"Other", name}});
        std::istringstream stream = leveltest::Payload(writer.Text());
        scene.reset(new SoundScroller());
        // The string table reaches the scene through its loader callback, as it would while
        // loading a level.
        scene->FunFileLoaderCallback(nullptr, ilfw::ScrollerScene::STRING_TABLE_ELEMENT, stream);
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp, with the sound fixture's own teardown last.
        group.reset();
        scene.reset();
        il::ScreenManager::Destroy();
        il::GameHost::Destroy();
        soundtest::SoundFixture::TearDown();
    }

    std::string name;
    std::unique_ptr<il::SoundGroup> group;
    il::MemorySound* sound = nullptr;
    std::unique_ptr<SoundScroller> scene;
};

TEST_F(SoundAgentTest, KeysActOnTheNamedSoundAndPlayOnlyWhileEnabled)
{
    ilfw::SoundAgent agent(*scene->GetContextPool());
    agent.Init();
    // Before a name, every key of the table is taken and does nothing.
    EXPECT_TRUE(agent.HandleAction(ilfw::SoundAgent::PLAY_KEY, 1));
    EXPECT_FALSE(sound->IsPlaying());

    EXPECT_TRUE(agent.HandleAction(ilfw::SoundAgent::FILE_NAME_KEY, 1));
    EXPECT_EQ(agent.GetSound(), sound);
    // While disabled, the set-up keys still reach the sound, but PLAY_KEY does not start it.
    agent.Enable(false);
    const struct
    {
        il::u32 key, value;
    } setUp[] = {{ilfw::SoundAgent::VOLUME_KEY, 60},
                 {ilfw::SoundAgent::PRIORITY_KEY, 7},
                 {ilfw::SoundAgent::LOOP_KEY, 1},
                 {ilfw::SoundAgent::PLAY_KEY, 1}};
    for (const auto& key : setUp)
        EXPECT_TRUE(agent.HandleAction(key.key, key.value));
    EXPECT_EQ(sound->GetVolume(), 60u);
    EXPECT_EQ(sound->GetPriority(), 7u);
    EXPECT_TRUE(sound->GetLoop());
    EXPECT_FALSE(sound->IsPlaying());

    agent.Enable(true);
    agent.HandleAction(ilfw::SoundAgent::PLAY_KEY, 1);
    EXPECT_TRUE(sound->IsPlaying());
    // A playing sound is registered in the agent's sound category.
    EXPECT_NE(il::SoundManager::sm_pInstance->GetCategory(ilfw::SoundAgent::SOUND_CATEGORY)->FindSound(sound), nullptr);
    agent.HandleAction(ilfw::SoundAgent::PAUSE_KEY, 1);
    EXPECT_TRUE(sound->IsPaused());
    agent.HandleAction(ilfw::SoundAgent::RESUME_KEY, 1);
    EXPECT_FALSE(sound->IsPaused());
    // Disabling stops it.
    agent.Enable(false);
    EXPECT_FALSE(sound->IsPlaying());
    // Only keys the agent knows return true.
    EXPECT_FALSE(agent.HandleAction(il::HashLiteral("Nothing"), 1));
}

TEST_F(SoundAgentTest, NamesOutsideTheStringTableGiveNoSound)
{
    ilfw::SoundAgent agent(*scene->GetContextPool());
    // Index 2 is past the two-entry table, which is logged and leaves no sound.
    agent.HandleAction(ilfw::SoundAgent::FILE_NAME_KEY, 2);
    EXPECT_EQ(agent.GetSound(), nullptr);
    EXPECT_TRUE(testsupport::LogContains("sound name 2 past the string table's 2"));
    // A name no group holds.
    agent.HandleAction(ilfw::SoundAgent::FILE_NAME_KEY, 0);
    EXPECT_EQ(agent.GetSound(), nullptr);
    // A scene that is not a scroller has no table.
    leveltest::LevelScene plain;
    // A plain LevelScene is not a scroller scene, so there is no table to look names up in.
    ilfw::SoundAgent elsewhere(plain.pool);
    elsewhere.HandleAction(ilfw::SoundAgent::FILE_NAME_KEY, 1);
    EXPECT_EQ(elsewhere.GetSound(), nullptr);
    EXPECT_TRUE(testsupport::LogContains("no scroller scene"));
}

// Records its entries.
class CountingState : public ilfw::DecorationPlayingState
{
public:
    using ilfw::DecorationPlayingState::DecorationPlayingState;
    void OnEnter() override { ++entered; }
    int entered = 0;
};

// Initialize needs states to start from; SetAnimation re-enters the current state.
TEST(DecorationTest, EntersItsFirstStateAndReentersOnANewAnimation)
{
    leveltest::LevelScene scene;
    ilfw::DecorationBase decoration(scene.pool, nullptr);
    // With no states yet, Initialize only logs.
    decoration.Initialize();
    EXPECT_TRUE(testsupport::LogContains("no states to start from"));
    CountingState idle(decoration, 11);
    // The state list ends with a null entry.
    ilfw::DecorationState* states[] = {&idle, nullptr};
    decoration.SetStates(states);
    decoration.Initialize();
    EXPECT_EQ(idle.entered, 1);
    EXPECT_EQ(idle.GetAnimation(), 11u);
    // Changing the animation enters the state again, bringing the count to 2.
    idle.SetAnimation(12);
    EXPECT_EQ(idle.GetAnimation(), 12u);
    EXPECT_EQ(idle.entered, 2);
    EXPECT_EQ(decoration.GetPosition(), il::Vector3());
}
} // namespace
